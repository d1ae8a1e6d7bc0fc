#pragma once

#include <wx/dialog.h>

#include <vector>

class wxTextCtrl;

/**
 * Adds or edits one ignored file name (a name or a wildcard pattern) of the
 * preferences' list. OK refuses an empty name and one the list already
 * holds at another position (names compared as file names are on this
 * platform).
 */
class IgnoreFileDialog : public wxDialog {
 public:
  static constexpr int kWindowId = 1300;

  /** `names` is the list edited; `editIndex` the position of the name
   *  being edited, -1 for a new one; `value` the text shown at first. */
  IgnoreFileDialog(wxWindow* parent, const wxString& title, const std::vector<wxString>& names, int editIndex,
                   const wxString& value);

  /** False, with the message and the focus on the text, for an empty or
   *  already listed name. */
  bool Validate() override;

  /** The name typed. */
  wxString GetFileName() const;
  wxTextCtrl* GetNameText() const { return nameText; }

 private:
  const std::vector<wxString>& names;
  int editIndex;
  wxTextCtrl* nameText = nullptr;
};
