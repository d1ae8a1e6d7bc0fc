#include "settings/CharCodeNames.h"

#include <wx/intl.h>

namespace {
struct CodeName {
  int id;
  const char* keyName;
  const char* displayName;
  bool enabled;
};

// The names of the character-code table, in its order; two rows carry id 6
// and lookups by id find the first.
const CodeName kCodes[] = {
    {0, "ASCII", "English (ASCII)", true},
    {1, "EUC-JP", "Japanese (EUC-JP)", true},
    {2, "SHIFT_JIS", "Japanese (SHIFT_JIS)", true},
    {3, "CP932", "Japanese (CP932)", false},
    {4, "ISO-2022-JP", "Japanese (ISO-2022-JP)", false},
    {5, "ISO-2022-JP-2", "Japanese (ISO-2022-JP-2)", false},
    {6, "JIS", "Japanese (JIS)", true},
    {6, "ISO-2022-JP-1", "Japanese (ISO-2022-JP-1)", false},
    {7, "UTF-8", "Unicode (UTF-8)", true},
    {8, "UCS-2", "Unicode (UCS-2)", false},
    {9, "UCS-2BE", "Unicode (UCS-2BE)", false},
    {10, "UCS-2LE", "Unicode (UCS-2LE)", false},
    {11, "UCS-4", "Unicode (UCS-4)", false},
    {12, "UCS-4BE", "Unicode (UCS-4BE)", false},
    {13, "UCS-4LE", "Unicode (UCS-4LE)", false},
    {14, "UTF-16", "Unicode (UTF-16)", true},
    {15, "UTF-16BE", "Unicode (UTF-16BE)", true},
    {16, "UTF-16LE", "Unicode (UTF-16LE)", true},
    {17, "UTF-32", "Unicode (UTF-32)", true},
    {18, "UTF-32BE", "Unicode (UTF-32BE)", true},
    {19, "UTF-32LE", "Unicode (UTF-32LE)", true},
    {20, "AUTO", "Auto Detect", true},
};

wxString Loosen(const wxString& name) {
  wxString s = name;
  s.Replace("-", "");
  s.Replace("_", "");
  return s.Lower();
}

const CodeName* FindRow(int id) {
  for (const CodeName& row : kCodes) {
    if (row.id == id) return &row;
  }
  return nullptr;
}
}  // namespace

int CharCodeNames::FindId(const wxString& name) {
  const wxString wanted = Loosen(name);
  for (const CodeName& row : kCodes) {
    if (Loosen(row.keyName) == wanted || Loosen(row.displayName) == wanted) return row.id;
  }
  return -1;
}

wxString CharCodeNames::GetKeyName(int id) {
  const CodeName* row = FindRow(id);
  return row != nullptr ? wxString(row->keyName) : wxString();
}

wxString CharCodeNames::GetKeyNameOf(const wxString& name) {
  const int id = FindId(name);
  return id >= 0 ? GetKeyName(id) : name;
}

bool CharCodeNames::IsEnabledName(const wxString& name) {
  const CodeName* row = FindRow(FindId(name));
  return row != nullptr && row->enabled;
}

bool CharCodeNames::NamesEqual(const wxString& a, const wxString& b) {
  const int id = FindId(a);
  return id == -1 ? a.IsSameAs(b, false) : id == FindId(b);
}

wxString CharCodeNames::GetDefaultKeyName() {
  static const wxString name = [] {
    if (wxLocale::GetSystemEncoding() == wxFONTENCODING_UTF8) return GetKeyName(7);
    const wxLanguageInfo* info = wxLocale::GetLanguageInfo(wxLocale::GetSystemLanguage());
    if (info != nullptr && info->Description.IsSameAs("japanese", false)) return GetKeyName(2);
    return GetKeyName(0);
  }();
  return name;
}
