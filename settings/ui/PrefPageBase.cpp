/*
 * Helpers shared by the preference pages: titled group boxes, a failed validation's error box, and
 * font settings. A font setting is blank (no size above zero and no face name) or must convert
 * through qolFontConv into a valid wxFont. Whenever a setting makes no valid font, the shown,
 * chosen-from and sampled font falls back to the platform's default GUI font.
 */
#include "settings/ui/PrefPageBase.h"

#include <wx/fontdlg.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include "qol/ui/qolFontConv.h"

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

bool PrefPageBase::IsUsableFont(const qolFontInfo& font) {
  // Example: size 0 with an empty face name counts as the platform font without converting
  // anything, while size 0 with a face name must still convert to a valid font.
  const bool platformFont = font.pointSize <= 0 && font.faceName.empty();
  return platformFont || qolFontConv::ToFont(font).IsOk();
}

wxFont PrefPageBase::ShownFont(const qolFontInfo& font) {
  const wxFont made = qolFontConv::ToFont(font);
  return made.IsOk() ? made : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
}

bool PrefPageBase::ChooseFont(qolFontInfo& font) {
  wxFontData data;
  data.SetInitialFont(ShownFont(font));
  wxFontDialog dialog(this, data);
  if (dialog.ShowModal() != wxID_OK) return false;
  const wxFont chosen = dialog.GetFontData().GetChosenFont();
  // When OK returns an invalid font, `font` is left untouched and the result is false.
  if (!chosen.IsOk()) return false;
  font = qolFontConv::ToInfo(chosen);
  return true;
}

void PrefPageBase::ShowFontSample(wxTextCtrl* sample, const qolFontInfo& font) {
  const wxFont shown = ShownFont(font);
  sample->SetFont(shown);
  sample->ChangeValue(wxString::Format("%s, %d pt", shown.GetFaceName(), shown.GetPointSize()));
  // The new text and font change the field's natural size; clearing the cached best size lets the
  // next layout fit it.
  sample->InvalidateBestSize();
}
