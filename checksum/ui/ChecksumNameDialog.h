#pragma once

#include "checksum/ChecksumInfo.h"
#include "qol/ui/qolDialogBase.h"

class ChecksumListCtrl;
class HashTypeChoice;
class wxTextCtrl;

/**
 * Adds or edits one registered checksum file name of the preferences' list:
 * the pattern and its hash type ("(Confirm)", "(General File)" or a real
 * type). OK refuses an empty pattern and one the list already holds (letter
 * case aside); the record then takes the pattern, the type and, when it
 * has none, the type the default registered names propose for the pattern.
 */
class ChecksumNameDialog : public qolDialogBase {
 public:
  /** Edits `record`, the record of `row` of `list` (-1: a new record, no
   *  row of the list is the record itself). `record` changes only on OK. */
  ChecksumNameDialog(wxWindow* parent, const wxString& title, const ChecksumListCtrl& list, long row,
                     ChecksumInfo& record);

  /** OK: validates (with a message, keeping the dialog open) and takes the
   *  values into the record. */
  bool TransferDataFromWindow() override;

  wxTextCtrl* GetNameText() const { return nameText; }
  HashTypeChoice* GetHashChoice() const { return hashChoice; }

 private:
  /** The message of the first failing check; empty when the pattern is
   *  acceptable. */
  wxString CheckPattern(const wxString& pattern) const;
  void OnHelp(wxCommandEvent& event);

  const ChecksumListCtrl& list;
  long row;
  ChecksumInfo& record;
  wxTextCtrl* nameText = nullptr;
  HashTypeChoice* hashChoice = nullptr;
};
