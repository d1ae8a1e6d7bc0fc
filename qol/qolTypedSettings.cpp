/*
 * Converts the program's own setting kinds to and from stored values over the general helpers.
 * Hash types and character codes are stored by name and looked up in their registries; line feed
 * codes are stored as a number checked against a range. A read leaves the target untouched unless
 * the stored value is found and accepted.
 */
#include "qol/qolTypedSettings.h"

#include "hash/HashMgr.h"
#include "qol/qolCharCode.h"
#include "qol/qolConfig.h"

bool ReadHashType(const wxConfigBase& store, const wxString& key, int& value, bool realOnly) {
  wxString name;
  if (!ReadString(store, key, name)) return false;
  const int id = HashMgr::Get().FindByName(name.utf8_string());
  if (!HashMgr::IsValid(id, realOnly)) return false;
  value = id;
  return true;
}

bool WriteHashType(wxConfigBase& store, const wxString& key, int value) {
  return WriteString(store, key, wxString::FromUTF8(HashMgr::Get().GetName(value)));
}

bool ReadCharCode(const wxConfigBase& store, const wxString& key, wxString& value, bool enabledOnly) {
  wxString name;
  if (!ReadString(store, key, name)) return false;
  const qolCharCode& codes = qolCharCode::Get();
  const CharCodeId id = codes.FindId(name);
  // Whatever name FindId accepts, the value kept is that code's key name.
  if (id == CharCode::None || (enabledOnly && !codes.IsEnabled(id))) return false;
  value = codes.GetKeyName(id);
  return true;
}

bool WriteCharCode(wxConfigBase& store, const wxString& key, const wxString& value, bool asKeyName) {
  return WriteString(store, key, asKeyName ? qolCharCode::Get().GetKeyNameOf(value) : value);
}

bool ReadLfCode(const wxConfigBase& store, const wxString& key, int& value) {
  return ReadLongInRange(store, key, value, kMinLfCode, kMaxLfCode);
}
