#pragma once

#include <functional>
#include <string>

#include <wx/string.h>

#include "qol/ui/qolFrameBase.h"

class wxStyledTextCtrl;

/**
 * The text window: the file list as text in a plain editor with saving,
 * finding, font, colours, wrapping and a status line. There is at most one;
 * Open reuses it. The look ("TextFont", "TextTextColor", "TextBackColor",
 * "WrapText", "ShowTextStatusbar") is changed in the global settings
 * directly and applied to the control at once, keeping its text, its
 * modified flag, its undo history and the insertion point.
 *
 * The control lays out only the lines it shows, so a list of a million
 * files opens as fast as its text is handed over. Its positions count the
 * bytes of the text in UTF-8; the search works in characters per line and
 * converts.
 */
class TextFrame : public qolFrameBase {
 public:
  static constexpr int kWindowId = 1200;
  static constexpr int kTextId = 1207;

  /** Opens the find dialog for the window, with `initial` as the search
   *  string; the dialog posts 3852 (next) and 3851 (previous) to it. */
  using FindDialogOpener = std::function<void(TextFrame& frame, const wxString& initial)>;

  TextFrame(wxWindow* parent, const wxString& text);
  ~TextFrame() override;

  /** The text window, or null when none is open. */
  static TextFrame* Get();
  /** Shows `text` in the text window: the open one drops its edits without
   *  a question and takes the text, else a new one is made. */
  static TextFrame* Open(wxWindow* parent, const wxString& text);

  /** Replaces the find dialog (tests look at what it is opened with);
   *  without one the find dialog opens. */
  static void SetFindDialogOpener(FindDialogOpener opener);

  /** The text the window was opened with becomes `text`, and the control
   *  shows it unmodified. */
  void SetGivenText(const wxString& text);
  wxStyledTextCtrl* GetTextCtrl() const { return textCtrl; }

  /** Whether the window may close: asks to save a modified text first. */
  bool CanClose();
  /** Asks for a file and saves the text there, asking again after a
   *  failure; false when the user cancels. */
  bool SaveAs();
  /** Writes the text in "TextCharCode" with "TextLfCode" and "TextBom" to
   *  `path` through a replace that keeps the old file on failure; shows
   *  the error dialogs. False when the file was not written or characters
   *  had to be replaced. */
  bool SaveTo(const wxString& path);
  /** Searches for the newest find string (Find Next when `forward`);
   *  true when it was found and selected. */
  bool FindText(bool forward);

 private:
  void CreateTextCtrl();
  /** The font, colours and wrapping of the settings onto the control. */
  void ApplyLook();
  /** The control shows the given text, unmodified, without undo history. */
  void ShowGivenText();
  void BuildMenus();
  void ShowStatusBar(bool show);
  wxString GetFindInitial() const;

  void OnClose(wxCloseEvent& event);
  void OnCloseCommand(wxCommandEvent& event);
  void OnSaveAs(wxCommandEvent& event);
  void OnEdit(wxCommandEvent& event);
  void OnFind(wxCommandEvent& event);
  void OnFindAgain(wxCommandEvent& event);
  void OnDoAgain(wxCommandEvent& event);
  void OnFont(wxCommandEvent& event);
  void OnColour(wxCommandEvent& event);
  void OnWrap(wxCommandEvent& event);
  void OnStatusbar(wxCommandEvent& event);
  void OnUpdateUI(wxUpdateUIEvent& event);

  /** The given text in UTF-8, as the control holds it. */
  std::string givenText;
  wxString lastSavePath;
  wxStyledTextCtrl* textCtrl = nullptr;
};
