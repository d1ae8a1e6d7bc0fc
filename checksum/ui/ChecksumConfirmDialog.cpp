/*
 * Builds the question asked for a file whose name matched a "(Confirm)" registered name, and turns
 * the answer into a hash type. The constructor shows the path, the name and the matched setting, a
 * read-or-add choice whose hash type list is live only for reading, and two check boxes. Ask runs
 * the dialog modally: when OK passes TransferDataFromWindow, that call sets the result and writes
 * both settings, and any other end returns HashTypeNone. The dialog keeps a copy of the matched
 * record, which is what lets a saved answer find its registered entry again.
 */
#include "checksum/ui/ChecksumConfirmDialog.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "hash/HashMgr.h"
#include "hash/HashTypes.h"
#include "hash/ui/HashTypeChoice.h"
#include "qol/qolFileName.h"
#include "settings/MainConfig.h"

ChecksumConfirmDialog::ChecksumConfirmDialog(wxWindow* parent, const wxString& path,
                                             const ChecksumInfo& matched)
    : qolDialogBase(parent, wxID_ANY, _("Confirm Checksum File"), wxString()), matched(matched) {
  const qolFileName file(path);
  auto* top = new wxBoxSizer(wxVERTICAL);

  // The icon beside the three facts of the file.
  auto* head = new wxBoxSizer(wxHORIZONTAL);
  head->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_QUESTION, wxART_MESSAGE_BOX)),
            0, wxALL, 5);
  auto* facts = new wxFlexGridSizer(2, 5, 5);
  facts->AddGrowableCol(1);
  const auto addFact = [this, facts](const wxString& label, const wxString& value) {
    facts->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    facts->Add(new wxTextCtrl(this, wxID_ANY, value, wxDefaultPosition, wxSize(300, -1), wxTE_READONLY), 1,
               wxEXPAND);
  };
  addFact(_("Path:"), file.GetPath());
  addFact(_("File Name:"), file.GetFullName());
  addFact(_("Setting Name:"), matched.fileName);
  head->Add(facts, 1, wxEXPAND | wxALL, 5);
  top->Add(head, 0, wxEXPAND);
  top->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, 5);

  top->Add(
      new wxStaticText(this, wxID_ANY, _("The above file is like the checksum file.\nHow do you add it?")), 0,
      wxALL, 5);
  readButton = new wxRadioButton(this, wxID_ANY, _("Read the content as a checksum file"), wxDefaultPosition,
                                 wxDefaultSize, wxRB_GROUP);
  top->Add(readButton, 0, wxALL, 5);
  auto* hashRow = new wxBoxSizer(wxHORIZONTAL);
  hashLabel = new wxStaticText(this, wxID_ANY, _("Hash Type:"));
  hashChoice = new HashTypeChoice(this, wxID_ANY, true);
  // The pattern's own type when it has one, else the window's current type
  // (which the choice shows from its construction).
  if (HashMgr::IsValid(matched.defaultHashType, true)) hashChoice->SelectHashType(matched.defaultHashType);
  // Indented under its radio button.
  hashRow->AddSpacer(20);
  hashRow->Add(hashLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  hashRow->Add(hashChoice, 0);
  top->Add(hashRow, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
  usualButton = new wxRadioButton(this, wxID_ANY, _("Treat this file as usual"));
  top->Add(usualButton, 0, wxALL, 5);
  top->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, 5);

  auto* ok = new wxButton(this, wxID_OK, _("OK"));
  ok->SetDefault();
  top->Add(ok, 0, wxALIGN_CENTER | wxALL, 5);
  top->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
  saveBox = new wxCheckBox(this, wxID_ANY, _("Save this setting"));
  hideBox = new wxCheckBox(this, wxID_ANY, _("Do not show this dialog next time"));
  top->Add(saveBox, 0, wxLEFT | wxRIGHT | wxTOP, 5);
  top->Add(hideBox, 0, wxALL, 5);

  // Reading is preselected and saving is off, so pressing OK alone reads the file as the shown
  // type and changes no registered name.
  readButton->SetValue(true);
  saveBox->SetValue(false);
  // The hide box shows the inverse of ShowChecksumConfirmDialog.
  hideBox->SetValue(!MainConfig::Get().showChecksumConfirmDialog);
  // Sets the initial enabled state; the two radio handlers keep it in step from then on.
  UpdateHashEnabling();
  readButton->Bind(wxEVT_RADIOBUTTON, &ChecksumConfirmDialog::OnRadio, this);
  usualButton->Bind(wxEVT_RADIOBUTTON, &ChecksumConfirmDialog::OnRadio, this);
  // There is no Cancel button: the frame's close box would otherwise press
  // OK. It and the Escape key end the dialog without an answer.
  SetEscapeId(wxID_CANCEL);
  // On Escape, EndModal is called directly with wxID_CANCEL, so TransferDataFromWindow never runs
  // and no setting changes; outside a modal run the key goes on to the default handling.
  Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE && IsModal()) {
      EndModal(wxID_CANCEL);
    } else {
      event.Skip();
    }
  });

  SetSizerAndFit(top);
  ok->SetFocus();
}

int ChecksumConfirmDialog::Ask() {
  // The result is set only by TransferDataFromWindow, which runs when OK is pressed; a run that
  // ends any other way returns HashTypeNone.
  return ShowModal() == wxID_OK ? result : HashTypeNone;
}

bool ChecksumConfirmDialog::TransferDataFromWindow() {
  // Choosing the ordinary-file option leaves the answer at HashTypeGeneral; only the read button
  // takes the type from the choice.
  int answer = HashTypeGeneral;
  if (readButton->GetValue()) {
    answer = hashChoice->GetHashType();
    // Returning false keeps the dialog open and leaves both the result and the settings as they
    // were.
    if (!HashMgr::IsValid(answer, true)) return false;
  }
  result = answer;
  MainConfig& config = MainConfig::Get();
  if (saveBox->GetValue()) {
    // The record that matched, found again by value: the dialog keeps a copy.
    for (ChecksumInfo& info : config.checksumInfos) {
      // The first record equal by value takes the answer, so saving "treat as usual" sets that
      // record's type to HashTypeGeneral.
      if (info == matched) {
        info.hashType = answer;
        break;
      }
    }
  }
  // Stored on every accepted OK, whether or not the answer itself is saved.
  config.showChecksumConfirmDialog = !hideBox->GetValue();
  return true;
}

void ChecksumConfirmDialog::OnRadio(wxCommandEvent&) {
  UpdateHashEnabling();
}

void ChecksumConfirmDialog::UpdateHashEnabling() {
  const bool reading = readButton->GetValue();
  hashLabel->Enable(reading);
  hashChoice->Enable(reading);
}
