/*
 * Compares, reads and writes registered checksum file name records in a config store, and builds
 * the default lists from the hash short-name table. Read fills a scratch record so that a failed
 * read leaves the target unchanged.
 */
#include "checksum/ChecksumInfo.h"

#include <algorithm>

#include "hash/HashBase.h"
#include "hash/HashShortNames.h"
#include "qol/qolConfig.h"
#include "qol/qolSameFileName.h"
#include "qol/qolTypedSettings.h"

bool ChecksumInfo::operator==(const ChecksumInfo& o) const {
  return hashType == o.hashType && qolIsSameFileName(fileName, o.fileName) && defaultHashType == o.defaultHashType;
}

bool ChecksumInfo::Read(const wxConfigBase& store, const wxString& key, bool realOnly) {
  ChecksumInfo read;
  if (!ReadHashType(store, key + "/HashType", read.hashType, realOnly) ||
      !ReadString(store, key + "/FileName", read.fileName) || read.fileName.empty()) {
    return false;
  }
  // The result is not checked: the default hash type is optional and does not decide whether the
  // read succeeds.
  ReadHashType(store, key + "/DefaultHashType", read.defaultHashType, true);
  *this = read;
  return true;
}

bool ChecksumInfo::Write(wxConfigBase& store, const wxString& key) const {
  // The group is deleted first so that no stale keys remain; the chain stops at the first step
  // that fails.
  return DeleteKey(store, key) && WriteHashType(store, key + "/HashType", hashType) &&
         WriteString(store, key + "/FileName", fileName) &&
         WriteHashType(store, key + "/DefaultHashType", defaultHashType);
}

bool ChecksumInfo::HasWildcard(const wxString& fileName) { return fileName.find_first_of("*?[{") != wxString::npos; }

ChecksumInfoList MakeDefaultChecksumInfos() {
  ChecksumInfoList list;
  const auto add = [&list](const wxString& name, int id) {
    const auto same = [&name](const ChecksumInfo& info) { return qolIsSameFileName(info.fileName, name); };
    if (std::none_of(list.begin(), list.end(), same)) list.emplace_back(HashTypeConfirm, name, id);
  };
  // The table ends at the entry whose id is HashTypeNone.
  for (const HashShortName* p = HashShortNames; p->id != HashTypeNone; ++p) {
    const wxString n = p->shortName;
    add("*." + n, p->id);
    add(n + ".SUM", p->id);
    // For N = "SHA1", this adds "SHA1SUM" and "*.SHA1SUM" after "*.SHA1" and "SHA1.SUM"; a name
    // already ending in "SUM" would only double the suffix.
    if (!n.EndsWith("SUM")) {
      add(n + "SUM", p->id);
      add("*." + n + "SUM", p->id);
    }
  }
  return list;
}

ChecksumInfoList MakeDefaultChecksumNames() {
  ChecksumInfoList list;
  for (const HashShortName* p = HashShortNames; p->id != HashTypeNone; ++p) {
    if (p->primary) list.emplace_back(p->id, wxString(p->shortName) + ".SUM", p->id);
  }
  return list;
}
