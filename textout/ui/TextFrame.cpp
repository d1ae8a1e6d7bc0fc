/*
 * Shows a text in one top-level window with a plain styled text control, in which the user can
 * edit, search and save the text and change its font, colours, line wrap and status bar. A
 * file-scope pointer tracks the open frame: Open reuses it and replaces its text, and the
 * destructor clears it. The given text is kept as UTF-8 bytes so that Do Again can reload it.
 * Search walks the control's lines through TextSearch, converting the control's byte positions to
 * line and character places and back. View choices live in MainConfig, and ApplyLook applies them
 * again after each change.
 */
#include "textout/ui/TextFrame.h"

#include <wx/colordlg.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/intl.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/statusbr.h>
#include <wx/stc/stc.h>
#include <wx/textdlg.h>
#include <wx/tokenzr.h>
#include <wx/utils.h>

#include <algorithm>

#include "filelist/RowFind.h"
#include "filelist/ui/FindDialog.h"
#include "qol/qolCharCode.h"
#include "qol/qolLineFeed.h"
#include "qol/qolReplaceFile.h"
#include "qol/ui/qolFontConv.h"
#include "qol/ui/qolLogDialog.h"
#include "settings/MainConfig.h"
#include "textout/TextSearch.h"

namespace {
// Set by the constructor; the destructor clears it only while it still points at that frame.
TextFrame* g_frame = nullptr;
// When set, OnFind calls it in place of the local find dialog.
TextFrame::FindDialogOpener g_findOpener;

constexpr int kFontId = 1203;
constexpr int kTextColorId = 1204;
constexpr int kBackColorId = 1205;
constexpr int kWrapId = 1206;
constexpr int kStatusbarId = 1202;
constexpr int kFindPreviousId = 3851;
constexpr int kFindNextId = 3852;

wxColour ToColour(const qolColour& c) {
  return wxColour(c.red, c.green, c.blue);
}

// The control's lines for the search, read one at a time.
class ControlLines : public TextSearch::Lines {
 public:
  // Holds only a reference, so it must not outlive the control; FindText creates it as a
  // temporary.
  explicit ControlLines(const wxStyledTextCtrl& control) : control(control) {}
  long GetCount() const override { return control.GetLineCount(); }
  wxString Get(long line) const override { return control.GetLineText(line); }

 private:
  const wxStyledTextCtrl& control;
};

// A control position (bytes of UTF-8) as a line and a column in characters.
TextSearch::Place ToPlace(wxStyledTextCtrl& control, long position) {
  // CountCharacters counts characters between the line start and the position. For a line starting
  // at byte 10, position 14 with "é" (2 bytes) and two ASCII characters in between gives column 3.
  const int line = control.LineFromPosition(static_cast<int>(position));
  return {line, control.CountCharacters(control.PositionFromLine(line), static_cast<int>(position))};
}

long ToPosition(wxStyledTextCtrl& control, const TextSearch::Place& place) {
  // PositionRelative steps by characters from the line start, turning a column back into a byte
  // position.
  return control.PositionRelative(control.PositionFromLine(static_cast<int>(place.line)),
                                  static_cast<int>(place.column));
}

// The find dialog of the text window, remembered apart from the main
// window's; it posts Find Previous / Next to the window and stays open.
void ShowFindDialog(TextFrame& frame, const wxString& initial) {
  // The name "text" keeps this dialog's remembered state apart from the main window's.
  FindDialog dialog(&frame, "text", initial);
  dialog.ShowModal();
}
}  // namespace

TextFrame::TextFrame(wxWindow* parent, const wxString& text)
    // A title of its own, so that the task bar and the window list tell it
    // from the main window.
    : qolFrameBase(parent, kWindowId, wxString::Format(_("%s - List as Text"), "vellumix"), wxString(),
                   wxDEFAULT_FRAME_STYLE, true),
      givenText(text.utf8_string()) {
  // A frame built directly would take the pointer's place; Open reuses the existing frame instead.
  g_frame = this;
  // The icons are borrowed only when the parent is a top-level window.
  if (auto* top = dynamic_cast<wxTopLevelWindow*>(parent)) SetIcons(top->GetIcons());
  // The control must exist before ShowGivenText, the menus and the update-UI handler use it.
  CreateTextCtrl();
  ShowGivenText();
  BuildMenus();
  if (MainConfig::Get().showTextStatusbar) ShowStatusBar(true);
  SetDefaultGeometrySize(wxSize(800, 500));
  // The size 800×500 applies when no saved geometry is restored.
  RestoreGeometry(this, wxSize(800, 500));

  Bind(wxEVT_CLOSE_WINDOW, &TextFrame::OnClose, this);
  Bind(wxEVT_MENU, &TextFrame::OnCloseCommand, this, wxID_CLOSE);
  Bind(wxEVT_MENU, &TextFrame::OnSaveAs, this, wxID_SAVEAS);
  for (int id : {wxID_UNDO, wxID_CUT, wxID_COPY, wxID_PASTE, wxID_SELECTALL})
    Bind(wxEVT_MENU, &TextFrame::OnEdit, this, id);
  Bind(wxEVT_MENU, &TextFrame::OnFind, this, wxID_FIND);
  Bind(wxEVT_MENU, &TextFrame::OnFindAgain, this, kFindPreviousId, kFindNextId);
  Bind(wxEVT_MENU, &TextFrame::OnDoAgain, this, wxID_REVERT);
  Bind(wxEVT_MENU, &TextFrame::OnFont, this, kFontId);
  Bind(wxEVT_MENU, &TextFrame::OnColour, this, kTextColorId, kBackColorId);
  Bind(wxEVT_MENU, &TextFrame::OnWrap, this, kWrapId);
  Bind(wxEVT_MENU, &TextFrame::OnStatusbar, this, kStatusbarId);
  // Bound without an id, so it sees every update-UI event; ids it does not handle are skipped on.
  Bind(wxEVT_UPDATE_UI, &TextFrame::OnUpdateUI, this);
}

TextFrame::~TextFrame() {
  if (g_frame == this) g_frame = nullptr;
}

TextFrame* TextFrame::Get() {
  return g_frame;
}

TextFrame* TextFrame::Open(wxWindow* parent, const wxString& text) {
  TextFrame* frame = g_frame;
  if (frame) {
    // The text is replaced without asking, even when the frame holds unsaved edits; Show and Raise
    // bring the frame forward in either case.
    frame->SetGivenText(text);
  } else {
    frame = new TextFrame(parent, text);
  }
  frame->Show();
  frame->Raise();
  return frame;
}

void TextFrame::SetFindDialogOpener(FindDialogOpener opener) {
  g_findOpener = std::move(opener);
}

void TextFrame::SetGivenText(const wxString& text) {
  // ShowGivenText also resets the undo history and the save point for the new text.
  givenText = text.utf8_string();
  ShowGivenText();
  textCtrl->SetFocus();
}

void TextFrame::CreateTextCtrl() {
  textCtrl = new wxStyledTextCtrl(this, kTextId, wxDefaultPosition, wxDefaultSize, 0, "text");
  // A plain text editor: no margins, no code folding, no styling.
  for (int margin = 0; margin < 5; ++margin) textCtrl->SetMarginWidth(margin, 0);
  textCtrl->SetMarginLeft(4);
  // The lines come with CR LF; typed line breaks do the same.
  textCtrl->SetEOLMode(wxSTC_EOL_CRLF);
  // The horizontal scroll bar follows the widest line shown so far.
  textCtrl->SetScrollWidth(1);
  textCtrl->SetScrollWidthTracking(true);
  ApplyLook();
  // Lays the window out again so the new control fills the client area.
  SendSizeEvent();
}

void TextFrame::ApplyLook() {
  const MainConfig& config = MainConfig::Get();
  wxFont font = qolFontConv::ToFont(config.textFont);
  // An empty or unusable stored font falls back to the default GUI font.
  if (!font.IsOk()) font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  const wxColour text = ToColour(config.textTextColor);
  const wxColour back = ToColour(config.textBackColor);
  textCtrl->StyleSetFont(wxSTC_STYLE_DEFAULT, font);
  textCtrl->StyleSetForeground(wxSTC_STYLE_DEFAULT, text);
  textCtrl->StyleSetBackground(wxSTC_STYLE_DEFAULT, back);
  // StyleClearAll copies the default style to every style, so it must follow the three StyleSet
  // calls for their font and colours to reach the whole text.
  textCtrl->StyleClearAll();
  textCtrl->SetCaretForeground(text);
  // Wrapping and the horizontal scroll bar are switched opposite to each other.
  textCtrl->SetWrapMode(config.wrapText ? wxSTC_WRAP_WORD : wxSTC_WRAP_NONE);
  textCtrl->SetUseHorizontalScrollBar(!config.wrapText);
  textCtrl->Refresh();
}

void TextFrame::ShowGivenText() {
  // The given text is no edit: it is put in without recording it for undo,
  // which would otherwise keep a second copy of a large text.
  // Nor does it raise a change event, which would carry a copy of the text.
  const int events = textCtrl->GetModEventMask();
  // The mask is saved beforehand and restored afterwards, so only this one insertion goes without
  // events.
  textCtrl->SetModEventMask(0);
  textCtrl->SetUndoCollection(false);
  textCtrl->SetTextRaw(givenText.c_str());
  textCtrl->SetUndoCollection(true);
  textCtrl->SetModEventMask(events);
  // Emptying the undo buffer and setting the save point make the shown text count as unmodified,
  // so IsModified is false and Undo cannot remove it.
  textCtrl->EmptyUndoBuffer();
  textCtrl->SetSavePoint();
  textCtrl->GotoPos(0);
}

void TextFrame::BuildMenus() {
  auto* file = new wxMenu;
  // The text after \t becomes the item's accelerator.
  file->Append(wxID_SAVEAS, _("&Save As...\tCtrl+S"), _("Save the displayed character string into the file"));
  file->Append(wxID_CLOSE, _("&Close"), _("Close this window"));
  auto* edit = new wxMenu;
  edit->Append(wxID_UNDO, _("&Undo\tCtrl+Z"), _("Undo the last action"));
  edit->Append(wxID_CUT, _("Cu&t\tCtrl+X"), _("Cut the selection and put it on the clipboard"));
  edit->Append(wxID_COPY, _("&Copy\tCtrl+C"), _("Copy the selection and put it on the clipboard"));
  edit->Append(wxID_PASTE, _("&Paste\tCtrl+V"), _("Insert clipboard contents"));
  edit->Append(kFindPreviousId, _("Find P&revious\tShift+F3"), _("Find the previous text string"));
  edit->Append(kFindNextId, _("Find &Next\tF3"), _("Find the next text string"));
  edit->Append(wxID_FIND, _("&Find...\tCtrl+F"), _("Find the text string"));
  edit->Append(wxID_SELECTALL, _("Select &All\tCtrl+A"), _("Select the entire document"));
  // The standard revert id carries Do Again; OnUpdateUI enables it only while the text is
  // modified.
  edit->Append(wxID_REVERT, _("&Do Again From The Beginning"), _("Do again from the beginning"));
  auto* view = new wxMenu;
  view->Append(kFontId, _("&Font..."), _("Specify the font"));
  view->Append(kTextColorId, _("&Text Color..."), _("Specify the text color"));
  view->Append(kBackColorId, _("&Background Color..."), _("Specify the background color"));
  // The check marks are set in OnUpdateUI from the configuration, not here.
  view->AppendCheckItem(kWrapId, _("&Wrap Long Line"), _("Wrap the lines too long to be shown"));
  view->AppendCheckItem(kStatusbarId, _("&Statusbar"), _("Show the statusbar"));
  auto* bar = new wxMenuBar;
  bar->Append(file, _("&File"));
  bar->Append(edit, _("&Edit"));
  bar->Append(view, _("&View"));
  SetMenuBar(bar);
}

void TextFrame::ShowStatusBar(bool show) {
  wxStatusBar* bar = GetStatusBar();
  // The status bar is created on its first showing only; after that it is just shown or hidden,
  // and the size event lays the window out again.
  if (show && !bar) {
    CreateStatusBar(1, wxSTB_DEFAULT_STYLE, wxID_ANY, "status_line");
  } else if (bar) {
    bar->Show(show);
  }
  SendSizeEvent();
}

bool TextFrame::CanClose() {
  // An unmodified text closes without a question.
  if (!textCtrl->IsModified()) return true;
  wxMessageDialog question(this, _("It has been modified.\nWould you like to save the changes?"), GetTitle(),
                           wxYES_NO | wxCANCEL | wxICON_QUESTION);
  switch (question.ShowModal()) {
    case wxID_YES:
      // Yes lets the window close only when the save succeeded; cancelling the file dialog keeps
      // the window open.
      return SaveAs();
    case wxID_NO:
      return true;
    default:
      return false;
  }
}

bool TextFrame::SaveAs() {
  // A failed write opens the file dialog again, starting at the same path, until a save succeeds
  // or the user cancels.
  for (;;) {
    wxFileDialog dialog(this, _("Save As"), wxPathOnly(lastSavePath), wxFileNameFromPath(lastSavePath),
                        wxFileSelectorDefaultWildcardStr, wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
    if (dialog.ShowModal() != wxID_OK) return false;
    // The path is remembered for the next dialog even when the write fails.
    lastSavePath = dialog.GetPath();
    if (SaveTo(lastSavePath)) {
      // DiscardEdits marks the text as saved, so closing no longer asks.
      textCtrl->DiscardEdits();
      return true;
    }
  }
}

bool TextFrame::SaveTo(const wxString& path) {
  const MainConfig& config = MainConfig::Get();
  // The configured encoding is looked up by its stored name.
  const CharCodeId code = qolCharCode::Get().FindId(config.textCharCode);
  std::string bytes;
  // Line feeds are converted to the configured kind before encoding.
  const bool encoded =
      qolCharCode::Encode(ConvertLineFeeds(textCtrl->GetValue(), config.textLfCode), code, bytes);
  // The byte order mark is written only when the setting is on, and only as what GetBom gives for
  // the code.
  const std::string bom = config.textBom ? qolCharCode::GetBom(code) : std::string();
  // The new content goes in beside the old file and replaces it in one
  // step, so a failed save leaves the old file as it was (or, for a file
  // written in place, its old content in the copy the message names).
  wxString keptCopy;
  // The byte order mark and the encoded text are passed together as the new content.
  if (!qolReplaceFile(path, {bom, bytes}, wxS_DEFAULT, &keptCopy)) {
    qolLogDialog::ShowWriteError(this, _("File write error"), path, keptCopy);
    return false;
  }
  // The file is already written at this point; returning false makes SaveAs open its dialog again
  // and leaves the text marked as modified.
  if (!encoded) {
    qolLogDialog::Show(nullptr, _("There was a character which was not able to do the code conversion"),
                       path);
    return false;
  }
  return true;
}

wxString TextFrame::GetFindInitial() const {
  // Returns the first non-empty line of the selection: wxTOKEN_STRTOK skips empty tokens, so
  // "\r\nabc\r\ndef" gives "abc".
  for (const wxString& piece : wxStringTokenize(textCtrl->GetSelectedText(), "\r\n", wxTOKEN_STRTOK)) {
    if (!piece.empty()) return piece;
  }
  return wxString();
}

bool TextFrame::FindText(bool forward) {
  const MainConfig& config = MainConfig::Get();
  // The most recent find string is the first in the list; with none, the empty pattern makes the
  // search find nothing.
  wxString pattern = config.findStrings.empty() ? wxString() : config.findStrings.front();
  if (config.findUseEsc) pattern = RowFind::DecodeEscapes(pattern);
  long from = 0, to = 0;
  // The selection arrives as byte positions and is converted to a place below.
  textCtrl->GetSelection(&from, &to);
  const bool selected = from != to;
  TextSearch::Place found;
  // An empty control is never searched. The search starts at the selection's start when there is a
  // selection, else at the caret.
  if (!textCtrl->IsEmpty() &&
      TextSearch::Find(ControlLines(*textCtrl), pattern, forward, config.findIgnoreCase,
                       ToPlace(*textCtrl, selected ? from : textCtrl->GetInsertionPoint()), selected,
                       found)) {
    const long start = ToPosition(*textCtrl, found);
    // The end lies pattern.length() characters after the start, not bytes, so multibyte characters
    // are selected whole.
    const long end = textCtrl->PositionRelative(static_cast<int>(start), static_cast<int>(pattern.length()));
    textCtrl->SetSelection(start, end);
    textCtrl->EnsureCaretVisible();
    textCtrl->SetFocus();
    // Clears a "Not found" left by an earlier search.
    SetStatusText(wxString());
    return true;
  }
  const long caret = textCtrl->GetInsertionPoint();
  // A failed search collapses the selection to the caret.
  textCtrl->SetSelection(caret, caret);
  wxBell();
  // The message is shown only when a status bar exists.
  if (GetStatusBar()) SetStatusText(_("Not found"));
  return false;
}

void TextFrame::OnClose(wxCloseEvent& event) {
  // A close that cannot be vetoed goes ahead without asking to save.
  if (event.CanVeto() && !CanClose()) {
    event.Veto();
    return;
  }
  // Skip lets the default handler destroy the window.
  event.Skip();
}

void TextFrame::OnCloseCommand(wxCommandEvent&) {
  if (CanClose()) {
    // Discarding the edits first keeps OnClose from asking again after the user answered No.
    textCtrl->DiscardEdits();
    Close(true);
  }
}

void TextFrame::OnSaveAs(wxCommandEvent&) {
  SaveAs();
}

void TextFrame::OnEdit(wxCommandEvent& event) {
  // Focus goes to the control first, so the edit commands act on it wherever the focus was.
  textCtrl->SetFocus();
  switch (event.GetId()) {
    case wxID_UNDO:
      if (textCtrl->CanUndo()) textCtrl->Undo();
      break;
    case wxID_CUT:
      if (textCtrl->CanCut()) textCtrl->Cut();
      break;
    case wxID_COPY:
      if (textCtrl->CanCopy()) textCtrl->Copy();
      break;
    case wxID_PASTE:
      if (textCtrl->CanPaste()) textCtrl->Paste();
      break;
    case wxID_SELECTALL:
      textCtrl->SelectAll();
      break;
  }
}

void TextFrame::OnFind(wxCommandEvent&) {
  // With no text there is nothing to search, so no dialog opens.
  if (textCtrl->IsEmpty()) return;
  const wxString initial = GetFindInitial();
  if (g_findOpener) {
    g_findOpener(*this, initial);
  } else {
    ShowFindDialog(*this, initial);
  }
}

void TextFrame::OnFindAgain(wxCommandEvent& event) {
  // Find Next searches forward; Find Previous searches backward.
  FindText(event.GetId() == kFindNextId);
}

void TextFrame::OnDoAgain(wxCommandEvent&) {
  // An unmodified text already matches the given text.
  if (!textCtrl->IsModified()) return;
  wxMessageDialog question(this, _("It has been modified. Do you want to do over again?"), GetTitle(),
                           wxYES_NO | wxICON_QUESTION);
  if (question.ShowModal() != wxID_YES) return;
  // The insertion point stays where it was.
  const long insertion = textCtrl->GetInsertionPoint();
  // The insertion point is clamped to the reloaded text's end, since that text can be shorter than
  // the edited one.
  ShowGivenText();
  textCtrl->GotoPos(static_cast<int>(std::min(insertion, textCtrl->GetLastPosition())));
  textCtrl->SetFocus();
}

void TextFrame::OnFont(wxCommandEvent&) {
  MainConfig& config = MainConfig::Get();
  wxFontData data;
  data.SetInitialFont(qolFontConv::ToFont(config.textFont));
  wxFontDialog dialog(this, data);
  if (dialog.ShowModal() != wxID_OK) return;
  // The chosen font is stored in the configuration, then ApplyLook applies it.
  config.textFont = qolFontConv::ToInfo(dialog.GetFontData().GetChosenFont());
  ApplyLook();
}

void TextFrame::OnColour(wxCommandEvent& event) {
  const bool text = event.GetId() == kTextColorId;
  // A reference into the configuration, so assigning to it changes the stored colour.
  qolColour& setting = text ? MainConfig::Get().textTextColor : MainConfig::Get().textBackColor;
  wxColourData data;
  data.SetColour(ToColour(setting));
  wxColourDialog dialog(this, &data);
  dialog.SetTitle(text ? _("Text Color") : _("Background Color"));
  if (dialog.ShowModal() != wxID_OK) return;
  const wxColour chosen = dialog.GetColourData().GetColour();
  setting = qolColour(chosen.Red(), chosen.Green(), chosen.Blue());
  ApplyLook();
}

void TextFrame::OnWrap(wxCommandEvent&) {
  // Toggles the stored setting; ApplyLook switches the wrap mode and the scroll bar to match.
  MainConfig::Get().wrapText = !MainConfig::Get().wrapText;
  ApplyLook();
}

void TextFrame::OnStatusbar(wxCommandEvent&) {
  MainConfig& config = MainConfig::Get();
  // The new state is the opposite of what is shown, and a missing bar counts as hidden.
  config.showTextStatusbar = !(GetStatusBar() && GetStatusBar()->IsShown());
  ShowStatusBar(config.showTextStatusbar);
}

void TextFrame::OnUpdateUI(wxUpdateUIEvent& event) {
  const MainConfig& config = MainConfig::Get();
  // False when the control is missing or holds no text.
  const bool hasText = textCtrl && !textCtrl->IsEmpty();
  switch (event.GetId()) {
    case wxID_UNDO:
      event.Enable(textCtrl->CanUndo());
      break;
    case wxID_CUT:
      event.Enable(textCtrl->CanCut());
      break;
    case wxID_COPY:
      event.Enable(textCtrl->CanCopy());
      break;
    case wxID_PASTE:
      event.Enable(textCtrl->CanPaste());
      break;
    case wxID_SELECTALL:
      event.Enable(hasText);
      break;
    case wxID_FIND:
      event.Enable(hasText);
      break;
    case kFindPreviousId:
    case kFindNextId:
      // Find Again needs text and a non-empty most recent find string.
      event.Enable(hasText && !config.findStrings.empty() && !config.findStrings.front().empty());
      break;
    case wxID_REVERT:
      event.Enable(textCtrl->IsModified());
      break;
    case kWrapId:
      event.Check(config.wrapText);
      break;
    case kStatusbarId:
      event.Check(config.showTextStatusbar);
      break;
    default:
      // Other ids go on to the other handlers.
      event.Skip();
      break;
  }
}
