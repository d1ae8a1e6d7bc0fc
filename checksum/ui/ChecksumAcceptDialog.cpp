/*
 * Builds the question whether a checksum file name taken in the open or save dialog should be
 * registered, and the helper that decides whether to ask it. OfferRegistration builds a
 * ChecksumRegistration from the record and three settings, shows the dialog only when that offer's
 * kind is not None, and applies the offer to the registered names only on Yes. The dialog's answer
 * handler writes the show setting back from its check box before it ends, so a click on either Yes
 * or No records it.
 */
#include "checksum/ui/ChecksumAcceptDialog.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "checksum/ChecksumRegistration.h"
#include "hash/HashMgr.h"
#include "settings/MainConfig.h"

ChecksumAcceptDialog::ChecksumAcceptDialog(wxWindow* parent, int hashType, const wxString& settingName)
    : qolDialogBase(parent, wxID_ANY, _("Accept Checksum File"), "ChecksumAcceptDialog") {
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_QUESTION, wxART_MESSAGE_BOX)), 0,
           wxALL, 10);
  auto* right = new wxBoxSizer(wxVERTICAL);
  right->Add(new wxStaticText(this, wxID_ANY, _("Do you register as a checksum file?")), 0, wxBOTTOM, 10);
  auto* grid = new wxFlexGridSizer(2, 5, 5);
  grid->AddGrowableCol(1);
  auto addField = [&](const wxString& label, const wxString& value) {
    grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(new wxTextCtrl(this, wxID_ANY, value, wxDefaultPosition, wxSize(220, -1), wxTE_READONLY), 1,
              wxEXPAND);
  };
  addField(_("Setting Name:"), settingName);
  addField(_("Hash Type:"), wxString::FromUTF8(HashMgr::Get().GetDisplayName(hashType)));
  right->Add(grid, 0, wxEXPAND);
  top->Add(right, 1, wxEXPAND | wxTOP | wxRIGHT, 10);
  auto* help = new wxButton(this, wxID_HELP, "?", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
  top->Add(help, 0, wxTOP | wxRIGHT, 10);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  auto* yes = new wxButton(this, wxID_YES, _("Yes"));
  buttons->Add(yes, 0, wxRIGHT, 5);
  buttons->Add(new wxButton(this, wxID_NO, _("No")));
  yes->SetDefault();

  doNotShow = new wxCheckBox(this, wxID_ANY, _("Do not show this dialog next time"));
  // The box shows the inverse of the setting, so a dialog opened while the question is switched on
  // starts unchecked.
  doNotShow->SetValue(!MainConfig::Get().showChecksumAcceptDialog);

  auto* all = new wxBoxSizer(wxVERTICAL);
  all->Add(top, 0, wxEXPAND);
  all->Add(new wxStaticLine(this), 0, wxEXPAND | wxALL, 10);
  all->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  all->Add(doNotShow, 0, wxALL, 10);
  SetSizerAndFit(all);
  // Escape answers No, the same as the No button.
  SetEscapeId(wxID_NO);

  // Both answers share one handler, which ends the dialog with the clicked button's id as its
  // return code.
  Bind(wxEVT_BUTTON, &ChecksumAcceptDialog::OnAnswer, this, wxID_YES);
  Bind(wxEVT_BUTTON, &ChecksumAcceptDialog::OnAnswer, this, wxID_NO);
  Bind(wxEVT_BUTTON, &ChecksumAcceptDialog::OnHelp, this, wxID_HELP);
}

int ChecksumAcceptDialog::ShowModal() {
  wxBell();
  return qolDialogBase::ShowModal();
}

void ChecksumAcceptDialog::OnAnswer(wxCommandEvent& event) {
  MainConfig::Get().showChecksumAcceptDialog = !doNotShow->GetValue();
  // A modal run ends with the button's id; when the dialog is shown modelessly, the id is stored
  // as the return code and the dialog only hides.
  if (IsModal()) {
    EndModal(event.GetId());
  } else {
    SetReturnCode(event.GetId());
    Hide();
  }
}

void ChecksumAcceptDialog::OnHelp(wxCommandEvent&) {
  wxMessageBox(_("When a matched file is drag && dropped,\nit comes to be treated as a checksum file."),
               GetTitle(), wxOK | wxICON_INFORMATION, this);
}

void OfferRegistration(wxWindow* parent, const OpenData& data) {
  MainConfig& config = MainConfig::Get();
  // The offer weighs the record against EnableDropChecksum, the show setting and the registered
  // names; a None kind leaves nothing to ask.
  const ChecksumRegistration offer(data, config.enableDropChecksum, config.showChecksumAcceptDialog,
                                   config.checksumInfos);
  if (offer.GetKind() == ChecksumRegistration::None) return;
  ChecksumAcceptDialog dialog(parent, offer.GetHashType(), offer.GetSettingName());
  // Only Yes changes config.checksumInfos; a No click has already stored the show setting in
  // OnAnswer but leaves the names untouched.
  if (dialog.ShowModal() == wxID_YES) offer.Apply(config.checksumInfos);
}
