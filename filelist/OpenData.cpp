/*
 * Holds the settings a checksum file was opened or written with, and reads, writes and finds them
 * in the configuration store. Read fills a scratch copy and takes it only when every key was read
 * and a file name is present, so a partial or unreadable group leaves the object unchanged. Write
 * deletes the group first, then writes each key, and the && chain stops at the first call that
 * fails. File names are compared with qolIsSameFileName and character codes with NamesEqual, not
 * as plain strings.
 */
#include "filelist/OpenData.h"

#include "hash/HashBase.h"
#include "qol/qolCharCode.h"
#include "qol/qolConfig.h"
#include "qol/qolLineFeed.h"
#include "qol/qolSameFileName.h"
#include "qol/qolTypedSettings.h"

// The constructor and Reset share one set of defaults, so a new object and a reset one compare
// equal.
OpenData::OpenData() { Reset(); }

void OpenData::Reset() {
  hashType = HashTypeMd5;
  fileName.clear();
  writeAbsolutePath = false;
  writeUnixPath = true;
  charCode = qolCharCode::Get().GetDefaultKeyName();
  writeBom = false;
  lfCode = kDefaultLfCode;
  written = false;
}

bool OpenData::operator==(const OpenData& o) const {
  return hashType == o.hashType && qolIsSameFileName(fileName, o.fileName) &&
         writeAbsolutePath == o.writeAbsolutePath && writeUnixPath == o.writeUnixPath &&
         qolCharCode::Get().NamesEqual(charCode, o.charCode) && writeBom == o.writeBom && lfCode == o.lfCode &&
         written == o.written;
}

bool OpenData::Read(const wxConfigBase& store, const wxString& key) {
  if (!store.HasGroup(key)) return false;
  OpenData read;
  // Read and Write must use the same key names, the "Writed" key for `written` included, or stored
  // settings no longer read back.
  const bool complete =
      ReadHashType(store, key + "/HashType", read.hashType, true) && ReadString(store, key + "/FileName", read.fileName) &&
      ReadBool(store, key + "/WriteAbsolutePath", read.writeAbsolutePath) &&
      ReadBool(store, key + "/WriteUnixPath", read.writeUnixPath) &&
      ReadCharCode(store, key + "/CharCode", read.charCode, true) && ReadBool(store, key + "/WriteBom", read.writeBom) &&
      ReadLfCode(store, key + "/LfCode", read.lfCode) && ReadBool(store, key + "/Writed", read.written);
  if (!complete || read.fileName.empty()) return false;
  *this = read;
  return true;
}

bool OpenData::Write(wxConfigBase& store, const wxString& key) const {
  return DeleteKey(store, key) && WriteHashType(store, key + "/HashType", hashType) &&
         WriteString(store, key + "/FileName", fileName) &&
         WriteBool(store, key + "/WriteAbsolutePath", writeAbsolutePath) &&
         WriteBool(store, key + "/WriteUnixPath", writeUnixPath) && WriteCharCode(store, key + "/CharCode", charCode) &&
         WriteBool(store, key + "/WriteBom", writeBom) && WriteLong(store, key + "/LfCode", lfCode) &&
         WriteBool(store, key + "/Writed", written);
}

// Searches the history front to back and copies out the first record whose file name matches;
// `record` is left untouched when none does.
bool FindOpenData(const OpenDataList& history, const wxString& fileName, OpenData& record) {
  for (const OpenData& data : history) {
    if (qolIsSameFileName(data.fileName, fileName)) {
      record = data;
      return true;
    }
  }
  return false;
}
