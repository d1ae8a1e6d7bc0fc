#include "settings/ui/PrefPageBase.h"

#include <wx/msgdlg.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/toplevel.h>

wxStaticBoxSizer* PrefPageBase::AddGroup(wxSizer* page, const wxString& title, const wxString& description) {
  auto* group = new wxStaticBoxSizer(wxVERTICAL, this, title);
  if (!description.empty()) {
    group->Add(new wxStaticText(group->GetStaticBox(), wxID_ANY, description), 0, wxALL, 5);
  }
  page->Add(group, 0, wxEXPAND | wxBOTTOM, 8);
  return group;
}

bool PrefPageBase::Refuse(wxWindow* control, const wxString& message) {
  wxMessageBox(message, _("Error"), wxOK | wxICON_ERROR, wxGetTopLevelParent(this));
  if (control != nullptr) control->SetFocus();
  return false;
}
