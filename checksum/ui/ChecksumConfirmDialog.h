#pragma once

#include <wx/string.h>

#include "checksum/ChecksumInfo.h"
#include "qol/ui/qolDialogBase.h"

class HashTypeChoice;
class wxCheckBox;
class wxRadioButton;
class wxStaticText;

/**
 * "Confirm Checksum File": asks how to add a file whose name matched a
 * registered name of the type "(Confirm)", read as a checksum file of a
 * chosen type or added as an ordinary file. OK may save the answer into the
 * registered name ("Save this setting") and switch the question off
 * ("ShowChecksumConfirmDialog"); closing the dialog any other way changes
 * nothing.
 */
class ChecksumConfirmDialog : public qolDialogBase {
 public:
  /** For the file `path`, which matched the registered record `matched`. */
  ChecksumConfirmDialog(wxWindow* parent, const wxString& path, const ChecksumInfo& matched);

  /** Shows the dialog modally: a real hash type to read the file as a
   *  checksum file, -2 to add it as an ordinary file, -1 when the dialog was
   *  closed without OK. */
  int Ask();
  /** The answer OK took; -1 until then. */
  int GetResult() const { return result; }

  /** OK: takes the answer and applies the two check boxes to the
   *  settings; false (the dialog stays open) when reading is chosen without
   *  a real hash type. */
  bool TransferDataFromWindow() override;

  wxRadioButton* GetReadButton() const { return readButton; }
  wxRadioButton* GetUsualButton() const { return usualButton; }
  HashTypeChoice* GetHashChoice() const { return hashChoice; }
  wxCheckBox* GetSaveBox() const { return saveBox; }
  wxCheckBox* GetHideBox() const { return hideBox; }

 private:
  void OnRadio(wxCommandEvent& event);
  /** "Hash Type:" is live only while reading is chosen. */
  void UpdateHashEnabling();

  ChecksumInfo matched;
  int result = -1;
  wxRadioButton* readButton = nullptr;
  wxRadioButton* usualButton = nullptr;
  wxStaticText* hashLabel = nullptr;
  HashTypeChoice* hashChoice = nullptr;
  wxCheckBox* saveBox = nullptr;
  wxCheckBox* hideBox = nullptr;
};
