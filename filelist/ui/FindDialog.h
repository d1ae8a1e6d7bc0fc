#pragma once

#include "qol/ui/qolDialogBase.h"

class wxCheckBox;
class wxComboBox;

/**
 * The search string with its history ("FindStrings", newest first) and the
 * options "Ignore case" and "Use escape sequence". Previous and Next keep
 * the string and the options in the settings and post 3851 or 3852 to the
 * parent, which searches; the dialog stays open until Close.
 *
 * The main window and the text window each have their own: `keywordPrefix`
 * ("main", "text") keeps their places apart.
 */
class FindDialog : public qolDialogBase {
 public:
  static constexpr int kWindowId = 2000;
  static constexpr int kPreviousId = 2001;
  static constexpr int kNextId = 2002;
  static constexpr int kCloseId = 5101;
  /** The commands posted to the parent. */
  static constexpr int kFindPreviousCommand = 3851;
  static constexpr int kFindNextCommand = 3852;

  FindDialog(wxWindow* parent, const wxString& keywordPrefix, const wxString& initialText);

  wxComboBox* GetSearchBox() const { return searchBox; }
  wxCheckBox* GetIgnoreCaseCheck() const { return ignoreCase; }
  wxCheckBox* GetUseEscapeCheck() const { return useEscape; }

 private:
  void OnFind(wxCommandEvent& event);
  void OnClose(wxCommandEvent& event);

  wxComboBox* searchBox = nullptr;
  wxCheckBox* ignoreCase = nullptr;
  wxCheckBox* useEscape = nullptr;
};
