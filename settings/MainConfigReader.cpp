/*
 * Copies settings from a wxConfigBase store into a MainConfig as the key table visits them. The
 * overload picked by each key's kind applies that kind's rule, and a missing or rejected value
 * leaves the member as it was. ReadVersion must run first, since every version check compares
 * against the version it reads.
 */
#include "settings/MainConfigReader.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "hash/HashMgr.h"
#include "qol/qolSameFileName.h"
#include "qol/qolWindowInfo.h"
#include "qol/qolTypedSettings.h"

using namespace mainconfigkeys;

namespace {
// Registered names are unique by file name; a set keeps a long stored list
// from costing quadratic time.
class UniqueNames {
 public:
  // Names are keyed by qolFileNameKey, so names equal as file names count as one. Seeding the set
  // from the list makes Append skip names already there, and of two with the same name the first
  // one kept wins.
  explicit UniqueNames(ChecksumInfoList& list) : list(list) {
    for (const ChecksumInfo& info : list) names.insert(qolFileNameKey(info.fileName).ToStdWstring());
  }
  void Append(const ChecksumInfo& info) {
    if (names.insert(qolFileNameKey(info.fileName).ToStdWstring()).second) list.push_back(info);
  }

 private:
  ChecksumInfoList& list;
  std::unordered_set<std::wstring> names;
};
}  // namespace

bool MainConfigReader::ReadVersion() {
  ReadString(store, "Version", version);
  // version starts as MainConfig::kVersion, so a store without a version passes this check.
  return !IsOlderThan(kOldestReadable);
}

void MainConfigReader::operator()(const char* key, const LibraryKey&) { LoadLibrarySettings(store, key); }

void MainConfigReader::operator()(const char* key, int MainConfig::*member, const LongKey& kind) {
  // Keys newer than the store's version are skipped, and the member keeps its value.
  if (kind.since != nullptr && IsOlderThan(kind.since)) return;
  long value = 0;
  // A failed read or a value the kind rejects leaves the member unchanged.
  if (ReadLong(store, key, value) && kind.Accepts(value)) config.*member = static_cast<int>(value);
}

void MainConfigReader::operator()(const char* key, int MainConfig::*member, const HashTypeKey&) {
  ReadHashType(store, key, config.*member, true);
}

void MainConfigReader::operator()(const char* key, wxString MainConfig::*member, const CharCodeKey&) {
  ReadCharCode(store, key, config.*member, false);
}

void MainConfigReader::operator()(const char* key, qolColour MainConfig::*member, const ColourKey& kind) {
  // Stores older than kRowColoursRenamed keep the colour under the kind's old key, when the kind
  // has one.
  const bool legacy = kind.legacyKey != nullptr && IsOlderThan(kRowColoursRenamed);
  ReadColour(store, legacy ? kind.legacyKey : key, config.*member);
}

void MainConfigReader::operator()(const char* key, std::vector<wxString> MainConfig::*member,
                                  const StringArrayKey& kind) {
  // Without empty strings to drop, a list cut to a limit needs no more than
  // that many elements read: a runaway list in the file costs nothing more.
  const size_t limit = kind.limit != nullptr ? static_cast<size_t>(std::max(config.*kind.limit, 0)) : SIZE_MAX;
  std::vector<wxString> values;
  // A negative limit counts as 0. With dropEmpty the whole list is read, because empties go before
  // the cut: with limit 2 and stored "", "a", "b" the result must be "a", "b", whereas reading
  // only two would keep just "a".
  if (!ReadStringArray(store, key, values, kind.dropEmpty ? SIZE_MAX : limit)) return;
  if (kind.dropEmpty) {
    values.erase(std::remove_if(values.begin(), values.end(), [](const wxString& s) { return s.empty(); }),
                 values.end());
  }
  if (values.size() > limit) values.resize(limit);
  config.*member = std::move(values);
}

void MainConfigReader::operator()(const char* key, std::array<bool, HashTypeCount> MainConfig::*member,
                                  const CapitalLettersKey&) {
  for (int id = 0; id < HashTypeCount; ++id) {
    // Each hash type has its own entry: the key, "/", and HashMgr's name for the id.
    ReadBool(store, wxString(key) + "/" + wxString::FromUTF8(HashMgr::Get().GetName(id)), (config.*member)[id]);
  }
}

void MainConfigReader::operator()(const char* key, std::vector<int> MainConfig::*member, const ColumnsKey&) {
  std::vector<int> stored;
  if (!ReadIntArray(store, key, stored)) return;
  std::vector<int> columns;
  for (int id : stored) {
    // Out-of-range ids and repeats are dropped and the first of each is kept: with kColumnCount 5,
    // stored {2, 9, 2, 0} gives {2, 0}.
    if (id >= 0 && id < MainConfig::kColumnCount && std::find(columns.begin(), columns.end(), id) == columns.end()) {
      columns.push_back(id);
    }
  }
  config.*member = columns;
}

void MainConfigReader::operator()(const char* key, std::array<int, MainConfig::kColumnCount> MainConfig::*member,
                                  const ColumnWidthsKey&) {
  std::vector<int> stored;
  // At most kColumnCount values are read. A width outside 0 to kMaxWidth keeps the current one.
  if (!ReadIntArray(store, key, stored, MainConfig::kColumnCount)) return;
  for (size_t i = 0; i < stored.size(); ++i) {
    if (stored[i] >= 0 && stored[i] <= ColumnWidthsKey::kMaxWidth) (config.*member)[i] = stored[i];
  }
}

void MainConfigReader::operator()(const char* key, ChecksumInfoList MainConfig::*member, const DefaultNamesKey&) {
  ChecksumInfoList& names = config.*member;
  // Stored entries only update the first listed entry with the same hash type and never add one.
  // An entry that fails to read is skipped without ending the loop, which stops at the first
  // missing group.
  for (size_t i = 1; store.HasGroup(MakeArrayKey(key, i)); ++i) {
    ChecksumInfo stored;
    if (!stored.Read(store, MakeArrayKey(key, i), true)) continue;
    for (ChecksumInfo& name : names) {
      if (name.hashType == stored.hashType) {
        name.fileName = stored.fileName;
        name.defaultHashType = stored.defaultHashType;
        break;
      }
    }
  }
}

void MainConfigReader::operator()(const char* key, ChecksumInfoList MainConfig::*member, const PatternsKey& kind) {
  ChecksumInfoList& list = config.*member;
  // Older versions lacked the wildcard patterns among the defaults.
  ChecksumInfoList setAside;
  // For such stores the default wildcard patterns are set aside here and appended after the stored
  // list.
  if (IsOlderThan(PatternsKey::kMergeBefore)) {
    for (const ChecksumInfo& info : kind.Default()) {
      if (ChecksumInfo::HasWildcard(info.fileName)) setAside.push_back(info);
    }
  }
  const bool replace = KeyExists(store, key);
  // With no key, the current list stays, plus any set-aside patterns.
  if (!replace && setAside.empty()) return;
  if (replace) list.clear();
  UniqueNames unique(list);
  for (size_t i = 1; replace && store.HasGroup(MakeArrayKey(key, i)); ++i) {
    ChecksumInfo stored;
    if (stored.Read(store, MakeArrayKey(key, i), false)) unique.Append(stored);
  }
  // Set-aside patterns whose name the list already has are skipped.
  for (const ChecksumInfo& info : setAside) unique.Append(info);
}

void MainConfigReader::operator()(const char* key, OpenDataList MainConfig::*member, const HistoryKey&) {
  // A present key replaces the history, even with no readable record; reading stops at the first
  // record that fails.
  if (!KeyExists(store, key)) return;
  OpenDataList& history = config.*member;
  history.clear();
  for (size_t i = 1;; ++i) {
    OpenData record;
    if (!record.Read(store, MakeArrayKey(key, i))) break;
    history.push_back(record);
  }
}

void MainConfigReader::operator()(const char* key, int MainConfig::*member, const ChoiceKey& kind) {
  wxString stored;
  if (!ReadString(store, key, stored)) return;
  // Names are tried up to the first empty one. No match leaves the member, and with repeated names
  // the last match wins.
  for (int i = 0; !kind.name(i).empty(); ++i) {
    if (stored == kind.name(i)) config.*member = i;
  }
}

