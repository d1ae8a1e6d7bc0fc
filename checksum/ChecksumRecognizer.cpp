#include "checksum/ChecksumRecognizer.h"

#include "hash/HashBase.h"
#include "hash/HashMgr.h"
#include "hash/HashShortNames.h"
#include "qol/qolFileName.h"
#include "qol/qolWildcard.h"

namespace ChecksumRecognizer {

namespace {
// Index of the first record matching the file name part of `path`, or -1.
int FindIndex(const wxString& path, const ChecksumInfoList& infos) {
  const wxString name = qolWildcard::Lower(qolFileName(path).GetFullName());
  // A dot file (".md5") is never taken for a checksum file.
  if (name.StartsWith(".")) return -1;
  for (size_t i = 0; i < infos.size(); ++i) {
    // A star matches no characters, but an empty name (a path ending in a
    // separator) is matched by an empty pattern alone.
    const bool match = name.empty()
                           ? infos[i].fileName.empty()
                           : qolWildcard(infos[i].fileName, qolWildcard::Escaped).MatchesLowered(name);
    if (match) return static_cast<int>(i);
  }
  return -1;
}
}  // namespace

const ChecksumInfo* FindChecksumInfo(const wxString& path, const ChecksumInfoList& infos) {
  const int i = FindIndex(path, infos);
  return i < 0 ? nullptr : &infos[i];
}

ChecksumInfo* FindChecksumInfo(const wxString& path, ChecksumInfoList& infos) {
  const int i = FindIndex(path, infos);
  return i < 0 ? nullptr : &infos[i];
}

int FindPublishedType(const wxString& path) {
  const qolFileName file(path);
  if (file.GetExt().IsSameAs(wxT("sfv"), false) && !file.GetName().empty()) return HashTypeCrc32;
  const wxString name = file.GetFullName().Upper();
  wxString shortName;
  if (!name.EndsWith(wxT("SUMS"), &shortName) || shortName.empty() || !shortName.IsAscii())
    return HashTypeNone;
  return FindHashShortName(std::string(shortName.ToAscii()));
}

int JudgeChecksumFile(const wxString& path, ChecksumConfirm* confirm, const Rules& rules) {
  if (!rules.enableDropChecksum) return HashTypeNone;
  OpenData history;
  if (rules.judgeFromHistory && rules.history != nullptr && FindOpenData(*rules.history, path, history) &&
      HashMgr::IsValid(history.hashType, true)) {
    return history.hashType;
  }
  if (rules.checksumInfos == nullptr) return HashTypeNone;
  const ChecksumInfo* info = FindChecksumInfo(path, *rules.checksumInfos);
  if (info == nullptr) return HashTypeNone;
  int type = info->hashType;
  if (type == HashTypeConfirm && rules.showConfirmDialog) {
    // The question may change the registered list (its "Save this
    // setting"); nothing of `info` is used after it.
    type = confirm != nullptr ? confirm->Confirm(path, *info) : info->defaultHashType;
  }
  return HashMgr::IsValid(type, true) ? type : HashTypeNone;
}

OpenData MakeDropOpenData(const wxString& path, int hashType, const Rules& rules) {
  OpenData data;
  if (rules.history != nullptr && FindOpenData(*rules.history, path, data)) return data;
  data.hashType = hashType;
  data.fileName = path;
  data.charCode = rules.dropCharCode;
  data.writeBom = false;
  data.lfCode = rules.dropLfCode;
  return data;
}

}  // namespace ChecksumRecognizer
