#include "checksum/ChecksumRecognizer.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/strconv.h>

#include <string>

#include "checksum/ChecksumByteLines.h"
#include "checksum/ChecksumLineParser.h"
#include "hash/HashBase.h"
#include "hash/HashMgr.h"
#include "hash/HashShortNames.h"
#include "qol/qolCharCode.h"
#include "qol/qolFileName.h"
#include "qol/qolWildcard.h"

namespace ChecksumRecognizer {

namespace {
// The most bytes of a file the look at its head takes.
constexpr size_t kHeadBytes = 64 * 1024;

// The text of the first lines of the regular file `path` (a FIFO or a
// device could block or never end). Without a byte order mark each byte is
// one character: the values, tags and marks the lines are judged by are
// ASCII, whatever the code of the names. A line cut off at the end of what
// was read is left out.
bool ReadHead(const wxString& path, wxString& text) {
  wxStructStat status;
  if (wxStat(path, &status) != 0 || !S_ISREG(status.st_mode)) return false;
  wxFile file;
  if (!file.Open(path)) return false;
  std::string bytes(kHeadBytes, '\0');
  const ssize_t got = file.Read(&bytes[0], bytes.size());
  if (got <= 0) return false;
  bytes.resize(static_cast<size_t>(got));
  size_t markLength = 0;
  const CharCodeId id = qolCharCode::DetectBom(bytes.data(), bytes.size(), &markLength);
  if (id == CharCode::None) {
    text = wxString(bytes.data(), wxConvISO8859_1, bytes.size());
  } else {
    text = ChecksumByteLines(bytes.data() + markLength, bytes.size() - markLength, id).DecodeHead(kHeadBytes);
  }
  if (bytes.size() == kHeadBytes) {
    const size_t lastBreak = text.find_last_of(wxT("\r\n"));
    if (lastBreak != wxString::npos) text.erase(lastBreak + 1);
  }
  return true;
}

bool IsSfvName(const wxString& path) {
  return qolFileName(path).GetExt().IsSameAs(wxT("sfv"), false);
}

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

bool IsPublishedName(const wxString& path) {
  const qolFileName file(path);
  if (file.GetExt().IsSameAs(wxT("sfv"), false) && !file.GetName().empty()) return true;
  const wxString name = file.GetFullName().Upper();
  return name.length() > 4 && name.EndsWith(wxT("SUMS"));
}

int TypeFromName(const wxString& path, const ChecksumInfoList& infos) {
  if (const ChecksumInfo* info = FindChecksumInfo(path, infos)) {
    if (HashMgr::IsValid(info->hashType, true)) return info->hashType;
    if (info->hashType == HashTypeConfirm && HashMgr::IsValid(info->defaultHashType, true))
      return info->defaultHashType;
  }
  return FindPublishedType(path);
}

int FindFirstTagType(const wxString& path) {
  wxString text;
  if (!ReadHead(path, text)) return HashTypeNone;
  int type = HashTypeNone;
  const wxChar* begin = text.wx_str();
  ChecksumLineParser::ForEachLine(begin, begin + text.length(),
                                  [&type](const wxChar* b, const wxChar* e, size_t) {
                                    if (type < 0) type = ChecksumLineParser::FindTagType(b, e);
                                  });
  return type;
}

LinesFit CheckLinesFit(const wxString& path, int hashType, bool cksumConformPosix) {
  wxString text;
  if (!HashMgr::IsValid(hashType, true) || !ReadHead(path, text)) return LinesFit::Unknown;
  const ChecksumLineParser parser(hashType, cksumConformPosix, IsSfvName(path));
  LinesFit fit = LinesFit::Unknown;
  const wxChar* begin = text.wx_str();
  ChecksumLineParser::ForEachLine(begin, begin + text.length(),
                                  [&](const wxChar* b, const wxChar* e, size_t) {
                                    if (fit == LinesFit::Fit) return;
                                    ChecksumLineParser::Fields fields;
                                    if (parser.Parse(b, e, fields)) {
                                      fit = LinesFit::Fit;
                                    } else if (!parser.IsIgnored(b, e)) {
                                      fit = LinesFit::Contradict;
                                    }
                                  });
  return fit;
}

int TypeOfList(const wxString& path, const ChecksumInfoList& infos, bool cksumConformPosix) {
  const int tagged = FindFirstTagType(path);
  if (tagged >= 0) return tagged;
  const int named = TypeFromName(path, infos);
  if (named < 0 || CheckLinesFit(path, named, cksumConformPosix) == LinesFit::Contradict) return HashTypeNone;
  return named;
}

int JudgeChecksumFile(const wxString& path, ChecksumConfirm* confirm, const Rules& rules) {
  if (!rules.enableDropChecksum) return HashTypeNone;
  OpenData history;
  if (rules.judgeFromHistory && rules.history != nullptr && FindOpenData(*rules.history, path, history) &&
      HashMgr::IsValid(history.hashType, true)) {
    return history.hashType;
  }
  const ChecksumInfo* info =
      rules.checksumInfos != nullptr ? FindChecksumInfo(path, *rules.checksumInfos) : nullptr;
  if (info == nullptr) {
    if (!IsPublishedName(path)) return HashTypeNone;
    const int published = FindPublishedType(path);
    return published >= 0 ? published : FindFirstTagType(path);
  }
  int type = info->hashType;
  if (type == HashTypeConfirm && rules.showConfirmDialog) {
    // The question may change the registered list (its "Save this
    // setting"); nothing of `info` is used after it.
    type = confirm != nullptr ? confirm->Confirm(path, *info) : info->defaultHashType;
    if (type == HashTypeNone) return kJudgeCancelled;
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
