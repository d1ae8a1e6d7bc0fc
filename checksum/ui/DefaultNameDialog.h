#pragma once

#include "qol/ui/qolDialogBase.h"

class ChecksumListCtrl;
class wxStaticText;
class wxTextCtrl;

/**
 * Edits the default checksum file name templates of the preferences' list,
 * one row at a time: the template of a row's hash type (the type itself is
 * not edited). Previous and Next keep the edit and step through the rows,
 * from the first to the last and back round; OK keeps it and closes.
 */
class DefaultNameDialog : public qolDialogBase {
 public:
  static constexpr int kPreviousId = 1451;
  static constexpr int kNextId = 1452;

  DefaultNameDialog(wxWindow* parent, const wxString& title, ChecksumListCtrl& list, long row);

  /** Validates (with a message, keeping the dialog where it is) and writes
   *  the template into the row. */
  bool TransferDataFromWindow() override;

  long GetRow() const { return row; }
  wxTextCtrl* GetNameText() const { return nameText; }
  wxStaticText* GetHashText() const { return hashText; }

 private:
  /** Shows the row's record and selects the row in the list. */
  void ShowRow();
  void Step(int by);
  void OnPrevious(wxCommandEvent& event);
  void OnNext(wxCommandEvent& event);
  void OnHelp(wxCommandEvent& event);

  ChecksumListCtrl& list;
  long row;
  wxStaticText* hashText = nullptr;
  wxTextCtrl* nameText = nullptr;
};
