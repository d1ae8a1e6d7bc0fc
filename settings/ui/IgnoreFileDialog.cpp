/*
 * Builds a modal dialog with one text field for an ignored file name and checks the entry when OK
 * is pressed. wxDialog's default OK handling calls Validate, which rejects an empty name or one
 * already in the list. The dialog keeps only a reference to the caller's list, so that list must
 * outlive it.
 */
#include "settings/ui/IgnoreFileDialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "qol/qolSameFileName.h"

IgnoreFileDialog::IgnoreFileDialog(wxWindow* parent, const wxString& title,
                                   const std::vector<wxString>& names, int editIndex, const wxString& value)
    : wxDialog(parent, kWindowId, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE, "dialog"),
      names(names),
      editIndex(editIndex) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(new wxStaticText(this, wxID_ANY, _("File Name (Enable Wildcard):")), 0, wxLEFT | wxRIGHT | wxTOP,
             10);
  nameText = new wxTextCtrl(this, wxID_ANY, value, wxDefaultPosition, wxSize(320, -1));
  sizer->Add(nameText, 0, wxEXPAND | wxALL, 10);
  sizer->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  auto* buttons = new wxStdDialogButtonSizer();
  auto* ok = new wxButton(this, wxID_OK, _("OK"));
  ok->SetDefault();
  buttons->AddButton(ok);
  buttons->AddButton(new wxButton(this, wxID_CANCEL, _("Cancel")));
  buttons->Realize();
  sizer->Add(buttons, 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(sizer);
  CentreOnParent();
  // Focus and full selection let the user type over the starting text at once.
  nameText->SetFocus();
  nameText->SelectAll();
}

wxString IgnoreFileDialog::GetFileName() const {
  return nameText->GetValue();
}

bool IgnoreFileDialog::Validate() {
  const wxString name = GetFileName();
  wxString message;
  if (name.empty()) {
    message = _("The file name is not input");
  } else {
    for (size_t i = 0; i < names.size(); ++i) {
      // The name's own position is skipped, so saving an edit unchanged passes; with editIndex -1
      // every entry is compared.
      if (static_cast<int>(i) != editIndex && qolIsSameFileName(names[i], name)) {
        message = _("It has already been registered");
        break;
      }
    }
  }
  if (message.empty()) return true;
  wxMessageBox(message, _("Error"), wxOK | wxICON_ERROR, this);
  nameText->SetFocus();
  return false;
}
