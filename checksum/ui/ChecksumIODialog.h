#pragma once

#include "filelist/OpenData.h"
#include "qol/ui/qolDialogBase.h"

class HashTypeChoice;
class qolCharCodeChoice;
class qolDropDownButton;
class qolLfCodeChoice;
class wxCheckBox;
class wxComboBox;
class wxRadioButton;

/**
 * The dialog before a checksum file is opened or saved: it fills the
 * caller's OpenData with the file name, the hash type (open only; saving
 * uses the window's), the character code, the line feed and, for saving,
 * the path style and the byte order mark.
 *
 * Saving proposes a name: the list's own checksum file while the hash type
 * is that of the file (or a registered name of the type), else the default
 * name of the type in its directory or the list's base directory; the Edit
 * menu adds the date, time, directory, host or user name to it or changes
 * its letter case. The format starts from the fixed format
 * ("ChecksumSaveFormatType" 1), the file the list came from, or the last
 * write. Opening starts from the code and line feed of the last read
 * ("Auto Detect" until one is chosen). A name chosen for opening shows what
 * is known of its file: its history record when it has one (the type, code
 * and line feed it was read with), else the type its tag lines or its name
 * tell (ChecksumRecognizer::TypeOfList).
 *
 * OK checks the name (given; readable when opening; the question when it
 * would overwrite), takes the values over a history record of the same file,
 * remembers them as the last read or write, offers to register the name
 * (not for a file whose lines contradict the type chosen) and closes. The history itself is the caller's to
 * update.
 */
class ChecksumIODialog : public qolDialogBase {
 public:
  static constexpr int kWindowId = 1400;
  enum {
    ID_EDIT = 1401,
    ID_BROWSE = 1402,
    ID_FILE_NAME = 1403,
    ID_CHAR_CODE = 1404,
    ID_TO_UPPER = 1406,
    ID_TO_LOWER = 1407,
    /** Add to the head: date, time, date and time, directory, host, user. */
    ID_HEAD_FIRST = 1408,
    ID_HEAD_LAST = 1413,
    /** Add to the end: the same six. */
    ID_END_FIRST = 1414,
    ID_END_LAST = 1419,
  };

  /**
   * `hashType`: the window's current type. `current` and `listBaseDir`: the
   * window's checksum file record and list base directory, from which
   * saving starts. `data` is filled on OK.
   */
  ChecksumIODialog(wxWindow* parent, int hashType, OpenData& data, bool openMode, const OpenData& current,
                   const wxString& listBaseDir);

  /** The controls are filled when the dialog is made; the toolkit's data
   *  transfer leaves them as they are. */
  bool TransferDataToWindow() override { return true; }

  bool IsOpenMode() const { return openMode; }
  wxComboBox* GetFileNameBox() const { return fileName; }
  HashTypeChoice* GetHashChoice() const { return hashChoice; }
  qolCharCodeChoice* GetCharCodeChoice() const { return codeChoice; }
  qolLfCodeChoice* GetLfCodeChoice() const { return lfChoice; }
  wxCheckBox* GetBomCheck() const { return bomCheck; }
  wxCheckBox* GetUnixPathCheck() const { return unixPathCheck; }
  wxRadioButton* GetAbsoluteRadio() const { return absoluteRadio; }
  wxRadioButton* GetRelativeRadio() const { return relativeRadio; }
  qolDropDownButton* GetEditButton() const { return editButton; }

  /** Files dropped on the dialog: the first existing file becomes the name. */
  bool DropFiles(const wxArrayString& names);

 private:
  void CreateControls();
  wxMenu* CreateEditMenu() const;
  /** Fills the record and the controls as the dialog opens. */
  void FillRecord(const OpenData& current, const wxString& listBaseDir);
  /** Shows a record in the controls (the name aside). */
  void ShowRecord(const OpenData& record);
  void UpdateBomEnabled();
  /** The checks of OK; false, with the message given, when the dialog is
   *  to stay open. */
  bool Validate() override;
  void TakeValues();
  void FocusName(bool select);

  void OnHistoryChosen(wxCommandEvent& event);
  /** Open mode: shows what is known of the file the name names. */
  void OnNameChanged(wxCommandEvent& event);
  void OnCharCode(wxCommandEvent& event);
  void OnBrowse(wxCommandEvent& event);
  void OnEditCommand(wxCommandEvent& event);
  void OnOK(wxCommandEvent& event);

  int hashType;
  OpenData& data;
  bool openMode;

  HashTypeChoice* hashChoice = nullptr;
  wxComboBox* fileName = nullptr;
  qolDropDownButton* editButton = nullptr;
  wxRadioButton* absoluteRadio = nullptr;
  wxRadioButton* relativeRadio = nullptr;
  wxCheckBox* unixPathCheck = nullptr;
  qolCharCodeChoice* codeChoice = nullptr;
  wxCheckBox* bomCheck = nullptr;
  qolLfCodeChoice* lfChoice = nullptr;
};
