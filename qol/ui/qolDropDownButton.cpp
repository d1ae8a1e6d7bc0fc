/*
 * A wxButton with a down arrow on its right that, when clicked, pops up its owned menu at the spot
 * GetPopupPosition picks.
 */
#include "qol/ui/qolDropDownButton.h"

#include <wx/artprov.h>
#include <wx/utils.h>

qolDropDownButton::qolDropDownButton(wxWindow* parent, wxWindowID id, const wxString& label)
    : wxButton(parent, id, label, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT) {
  SetBitmap(wxArtProvider::GetBitmapBundle(wxART_GO_DOWN, wxART_BUTTON, wxSize(12, 12)), wxRIGHT);
  Bind(wxEVT_BUTTON, &qolDropDownButton::OnClick, this, id);
}

void qolDropDownButton::SetMenu(wxMenu* newMenu) {
  menu.reset(newMenu);
}

wxPoint qolDropDownButton::GetPopupPosition() const {
  const wxPoint mouse = ScreenToClient(wxGetMousePosition());
  const wxSize size = GetClientSize();
  // The mouse position is used only inside the client area; otherwise a 40 by 20 button gives its
  // centre, (20, 10).
  if (wxRect(size).Contains(mouse)) return mouse;
  return wxPoint(size.x / 2, size.y / 2);
}

void qolDropDownButton::OnClick(wxCommandEvent& event) {
  if (!menu) {
    // Without a menu, the click passes on as an ordinary button event.
    event.Skip();
    return;
  }
  PopupMenu(menu.get(), GetPopupPosition());
}
