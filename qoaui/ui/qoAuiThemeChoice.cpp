/*
 * Fills a choice with the translated names of themes 0 to kThemeCount - 1. Each index is stored as
 * its item's client data, so SetTheme and GetTheme map between themes and items without relying on
 * item positions.
 */
#include "qoaui/ui/qoAuiThemeChoice.h"

#include <wx/intl.h>

#include "qoaui/qoAuiConfig.h"

qoAuiThemeChoice::qoAuiThemeChoice(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxChoice(parent, id, pos, size, 0, nullptr, 0, wxDefaultValidator, "choice") {
  for (int index = 0; index < qoAuiConfig::kThemeCount; ++index) {
    // The trailing blanks keep the closed choice from fitting its text too
    // tightly.
    Append(wxGetTranslation(qoAuiConfig::GetThemeName(index)) + "    ",
           reinterpret_cast<void*>(static_cast<wxIntPtr>(index)));
  }
}

void qoAuiThemeChoice::SetTheme(int index) {
  for (unsigned int item = 0; item < GetCount(); ++item) {
    // An index that matches no item, such as -1, selects item 0.
    if (static_cast<int>(reinterpret_cast<wxIntPtr>(GetClientData(item))) == index) {
      SetSelection(static_cast<int>(item));
      return;
    }
  }
  SetSelection(0);
}

int qoAuiThemeChoice::GetTheme() const {
  const int item = GetSelection();
  if (item == wxNOT_FOUND) return -1;
  return static_cast<int>(reinterpret_cast<wxIntPtr>(GetClientData(static_cast<unsigned int>(item))));
}
