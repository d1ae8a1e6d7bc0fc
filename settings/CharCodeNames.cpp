#include "settings/CharCodeNames.h"

#include "qol/qolCharCode.h"

// The names come from the character-code service, so the settings and the
// codecs share one table.

int CharCodeNames::FindId(const wxString& name) { return qolCharCode::Get().FindId(name); }

wxString CharCodeNames::GetKeyName(int id) { return qolCharCode::Get().GetKeyName(id); }

wxString CharCodeNames::GetKeyNameOf(const wxString& name) { return qolCharCode::Get().GetKeyNameOf(name); }

bool CharCodeNames::IsEnabledName(const wxString& name) {
  const int id = FindId(name);
  return id == kAutoDetect || qolCharCode::Get().IsEnabled(id);
}

bool CharCodeNames::NamesEqual(const wxString& a, const wxString& b) { return qolCharCode::Get().NamesEqual(a, b); }

wxString CharCodeNames::GetDefaultKeyName() {
  const qolCharCode& codes = qolCharCode::Get();
  return codes.GetKeyName(codes.GetDefaultCode());
}
