#pragma once

#include "filelist/OpenData.h"
#include "qol/ui/qolDialogBase.h"

class wxCheckBox;

/**
 * The question whether a checksum file name chosen in the open or save
 * dialog is to be registered, so that a dropped file of that name is read
 * as a checksum file of the type. Ends with wxID_YES or wxID_NO; either
 * button stores "ShowChecksumAcceptDialog" as the opposite of "Do not show
 * this dialog next time".
 */
class ChecksumAcceptDialog : public qolDialogBase {
 public:
  ChecksumAcceptDialog(wxWindow* parent, int hashType, const wxString& settingName);

  /** Sounds the system beep as the question opens. */
  int ShowModal() override;

  wxCheckBox* GetDoNotShowCheck() const { return doNotShow; }

 private:
  void OnAnswer(wxCommandEvent& event);
  void OnHelp(wxCommandEvent& event);

  wxCheckBox* doNotShow = nullptr;
};

/**
 * After the open or save dialog took `data`: offers, with the accept dialog,
 * to register its file name (or to give a registered pattern without a type
 * the record's type) when "EnableDropChecksum" and "ShowChecksumAcceptDialog"
 * are on; Yes changes the registered names of the settings.
 */
void OfferRegistration(wxWindow* parent, const OpenData& data);
