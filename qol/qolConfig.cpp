/*
 * Typed reads and writes on a wxConfigBase store. Every numeric read passes through the long
 * ReadLong, which bounds the value to 32 bits; the int, range, bool, char and colour reads build
 * on it. Records read their members into a local copy that is assigned only when all succeed.
 * Arrays share ReadArray and WriteArray over keys from MakeArrayKey. Writes of records and arrays
 * clear the old key with DeleteKey first. CompareVersion stands apart.
 */
#include "qol/qolConfig.h"

#include <array>
#include <climits>

#include <wx/tokenzr.h>

namespace {
// Font members, in the order they are written.
const char* const kPointSize = "/PointSize";
const char* const kFamily = "/Family";
const char* const kStyle = "/Style";
const char* const kWeight = "/Weight";
const char* const kUnderlined = "/Underlined";
const char* const kFaceName = "/FaceName";
const char* const kEncoding = "/Encoding";

template <class T, class ReadOne>
bool ReadArray(const wxConfigBase& store, const wxString& key, std::vector<T>& value, size_t maxCount,
               ReadOne readOne) {
  // An existing but empty group still returns true and leaves the target cleared.
  if (!KeyExists(store, key)) return false;
  value.clear();
  for (size_t i = 1; i <= maxCount; ++i) {
    T element{};
    // Indexes are 1-based, so the first key read is key/001.
    if (!readOne(store, MakeArrayKey(key, i), element)) break;
    value.push_back(element);
  }
  return true;
}

template <class T, class WriteOne>
bool WriteArray(wxConfigBase& store, const wxString& key, const std::vector<T>& value, WriteOne writeOne) {
  // Deleting first drops elements beyond the new size: writing 2 elements over 5 leaves no
  // key/003. A write that fails midway keeps the elements before it and none after.
  if (!DeleteKey(store, key)) return false;
  for (size_t i = 0; i < value.size(); ++i) {
    if (!writeOne(store, MakeArrayKey(key, i + 1), value[i])) return false;
  }
  return true;
}
}  // namespace

bool ReadLong(const wxConfigBase& store, const wxString& key, long& value) {
  long read = 0;
  if (!store.Read(key, &read)) return false;
  // The stores hold signed 32-bit integers; anything wider is not ours.
  if (read < INT_MIN || read > INT_MAX) return false;
  value = read;
  return true;
}

bool ReadLong(const wxConfigBase& store, const wxString& key, int& value) {
  long read = 0;
  if (!ReadLong(store, key, read)) return false;
  // The cast keeps the value, since ReadLong already rejected anything outside the int range.
  value = static_cast<int>(read);
  return true;
}

bool ReadLongInRange(const wxConfigBase& store, const wxString& key, int& value, long minimum, long maximum) {
  long read = 0;
  // A value outside [minimum, maximum] leaves the target unchanged, just as a missing one does.
  if (!ReadLong(store, key, read) || read < minimum || read > maximum) return false;
  value = static_cast<int>(read);
  return true;
}

bool ReadBool(const wxConfigBase& store, const wxString& key, bool& value) {
  long read = 0;
  if (!ReadLong(store, key, read)) return false;
  // A stored 2 or -1 reads as true.
  value = read != 0;
  return true;
}

bool ReadChar(const wxConfigBase& store, const wxString& key, wxChar& value) {
  int read = 0;
  // The range stops at 0xFFFF, so a stored 0x10000 isn't read even where wxChar has 32 bits.
  if (!ReadLongInRange(store, key, read, 0, 0xFFFF)) return false;
  value = static_cast<wxChar>(read);
  return true;
}

bool ReadString(const wxConfigBase& store, const wxString& key, wxString& value) {
  wxString read;
  if (!store.Read(key, &read)) return false;
  value = read;
  return true;
}

bool ReadColour(const wxConfigBase& store, const wxString& key, qolColour& value) {
  long read = 0;
  if (!ReadLong(store, key, read)) return false;
  value = qolColour::FromLong(read);
  return true;
}

bool ReadPoint(const wxConfigBase& store, const wxString& key, qolPoint& value) {
  qolPoint read;
  // Both members go into a local copy, so when Y is missing the target also keeps its old X.
  if (!ReadLong(store, key + "/X", read.x) || !ReadLong(store, key + "/Y", read.y)) return false;
  value = read;
  return true;
}

bool ReadSize(const wxConfigBase& store, const wxString& key, qolSize& value) {
  qolSize read;
  if (!ReadLong(store, key + "/Width", read.width) || !ReadLong(store, key + "/Height", read.height)) return false;
  value = read;
  return true;
}

bool ReadFont(const wxConfigBase& store, const wxString& key, qolFontInfo& value) {
  if (!KeyExists(store, key)) return false;
  qolFontInfo read;
  const bool complete = ReadLong(store, key + kPointSize, read.pointSize) &&
                        ReadLong(store, key + kFamily, read.family) && ReadLong(store, key + kStyle, read.style) &&
                        ReadLong(store, key + kWeight, read.weight) &&
                        ReadBool(store, key + kUnderlined, read.underlined) &&
                        ReadString(store, key + kFaceName, read.faceName) &&
                        ReadLong(store, key + kEncoding, read.encoding);
  // A font that WriteFont stored as unset reads all seven members yet fails IsSet, so this returns
  // false.
  if (!complete || !read.IsSet()) return false;
  value = read;
  return true;
}

bool ReadIntArray(const wxConfigBase& store, const wxString& key, std::vector<int>& value, size_t maxCount) {
  return ReadArray(store, key, value, maxCount,
                   [](const wxConfigBase& s, const wxString& k, int& v) { return ReadLong(s, k, v); });
}

bool ReadStringArray(const wxConfigBase& store, const wxString& key, std::vector<wxString>& value,
                     size_t maxCount) {
  return ReadArray(store, key, value, maxCount, ReadString);
}

bool WriteLong(wxConfigBase& store, const wxString& key, long value) { return store.Write(key, value); }

bool WriteBool(wxConfigBase& store, const wxString& key, bool value) { return WriteLong(store, key, value ? 1 : 0); }

bool WriteString(wxConfigBase& store, const wxString& key, const wxString& value) {
  return store.Write(key, value);
}

bool WriteColour(wxConfigBase& store, const wxString& key, const qolColour& value) {
  return WriteLong(store, key, value.ToLong());
}

bool WritePoint(wxConfigBase& store, const wxString& key, const qolPoint& value) {
  // A refused delete stops the chain before any member is written.
  return DeleteKey(store, key) && WriteLong(store, key + "/X", value.x) && WriteLong(store, key + "/Y", value.y);
}

bool WriteSize(wxConfigBase& store, const wxString& key, const qolSize& value) {
  return DeleteKey(store, key) && WriteLong(store, key + "/Width", value.width) &&
         WriteLong(store, key + "/Height", value.height);
}

bool WriteFont(wxConfigBase& store, const wxString& key, const qolFontInfo& value) {
  const qolFontInfo font = value.IsSet() ? value : qolFontInfo();
  return DeleteKey(store, key) && WriteLong(store, key + kPointSize, font.pointSize) &&
         WriteLong(store, key + kFamily, font.family) && WriteLong(store, key + kStyle, font.style) &&
         WriteLong(store, key + kWeight, font.weight) && WriteBool(store, key + kUnderlined, font.underlined) &&
         WriteString(store, key + kFaceName, font.faceName) && WriteLong(store, key + kEncoding, font.encoding);
}

bool WriteIntArray(wxConfigBase& store, const wxString& key, const std::vector<int>& value) {
  return WriteArray(store, key, value, [](wxConfigBase& s, const wxString& k, int v) { return WriteLong(s, k, v); });
}

bool WriteStringArray(wxConfigBase& store, const wxString& key, const std::vector<wxString>& value) {
  return WriteArray(store, key, value, WriteString);
}

wxString MakeArrayKey(const wxString& key, size_t index) {
  // Index 7 gives key/007; from 1000 on the number is simply wider, as in key/1000.
  return wxString::Format("%s/%03d", key, static_cast<int>(index));
}

bool KeyExists(const wxConfigBase& store, const wxString& key) {
  return store.HasGroup(key) || store.HasEntry(key);
}

bool DeleteKey(wxConfigBase& store, const wxString& key) {
  // The false argument keeps the parent group when deleting the entry leaves it empty.
  if (store.HasGroup(key) && !store.DeleteGroup(key)) return false;
  if (store.HasEntry(key) && !store.DeleteEntry(key, false)) return false;
  return true;
}

int CompareVersion(const wxString& a, const wxString& b) {
  const auto parse = [](const wxString& text) {
    std::array<long, 3> parts{0, 0, 0};
    // wxTOKEN_RET_EMPTY_ALL keeps empty parts as tokens, so in "1..3" the empty second part fails
    // ToLong and ends parsing, giving 1, 0, 0.
    wxStringTokenizer tokens(wxString(text).Trim(true).Trim(false), ".", wxTOKEN_RET_EMPTY_ALL);
    for (size_t i = 0; i < parts.size() && tokens.HasMoreTokens(); ++i) {
      long n = 0;
      // ToLong needs the whole token to be a number, so "1.2rc.5" stops at "2rc" and parses as 1,
      // 0, 0.
      if (!tokens.GetNextToken().ToLong(&n, 10)) break;
      parts[i] = n;
    }
    return parts;
  };
  const std::array<long, 3> pa = parse(a);
  const std::array<long, 3> pb = parse(b);
  for (size_t i = 0; i < pa.size(); ++i) {
    // For "2.10" against "2.9" the parts are 2, 10, 0 and 2, 9, 0, so the result is 1.
    if (pa[i] != pb[i]) return pa[i] > pb[i] ? 1 : -1;
  }
  return 0;
}
