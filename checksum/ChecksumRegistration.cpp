#include "checksum/ChecksumRegistration.h"

#include <wx/filename.h>

#include "checksum/ChecksumRecognizer.h"
#include "hash/HashMgr.h"
#include "qol/qolFileName.h"

ChecksumRegistration::ChecksumRegistration(const OpenData& data, bool enableDropChecksum,
                                           bool showAcceptDialog, const ChecksumInfoList& infos) {
  // A name ending in a separator names a directory: there is no file name
  // to register (the path text drops trailing separators, so test first).
  const bool directory = !data.fileName.empty() && wxFileName::IsPathSeparator(data.fileName.Last());
  const wxString fileName = directory ? wxString() : qolFileName(data.fileName).GetFullName();
  if (!enableDropChecksum || !showAcceptDialog || fileName.empty() || !HashMgr::IsValid(data.hashType, true))
    return;
  hashType = data.hashType;
  const ChecksumInfo* info = ChecksumRecognizer::FindChecksumInfo(data.fileName, infos);
  if (info == nullptr) {
    kind = Append;
    settingName = fileName;
  } else if (!HashMgr::IsValid(info->hashType, true)) {
    kind = Retype;
    settingName = info->fileName;
    index = static_cast<size_t>(info - infos.data());
  }
}

void ChecksumRegistration::Apply(ChecksumInfoList& infos) const {
  if (kind == Append) {
    // Only a name that no record matches is offered, so it can't be a
    // duplicate of one.
    infos.emplace_back(hashType, settingName, hashType);
  } else if (kind == Retype && index < infos.size()) {
    infos[index].hashType = hashType;
  }
}
