/*
 * Shows one list entry for one hash type in a grid of text fields, one row per Field, and steps
 * through the list's rows with Previous and Next. UpdateView locks the entry list, copies the
 * current row's entry into `copy` and remembers its address in `shown`. Edits of the two hash
 * fields go only into `copy`, and UpdateColours recolours the expected and status fields from it.
 * Commit compares `copy` with the entry under the lock, asks before saving, then locks again to
 * write the changes and queue a redraw to the main window. Each step and both close handlers run
 * Commit first.
 */
#include "filelist/ui/InfoDialog.h"

#include <wx/button.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "filelist/EntryList.h"
#include "filelist/FileNameOrder.h"
#include "filelist/ui/HashListCtrl.h"
#include "hash/HashMgr.h"
#include "qol/qolFileName.h"
#include "settings/MainConfig.h"

namespace {
// Column indices handed to FileEntry for the label and the text of the mode and status rows.
constexpr int kModeColumn = 13;
constexpr int kStatusColumn = 11;

// Strips blanks at both ends; hash values pass through here before they are shown, compared or
// stored, so a stray space never counts as an edit.
wxString Trimmed(wxString text) {
  text.Trim(true).Trim(false);
  return text;
}

wxColour ToColour(const qolColour& c) { return wxColour(c.red, c.green, c.blue); }

// Refresh repaints the field so the new colours show even when its text did not change.
void Colour(wxTextCtrl* control, const wxColour& text, const wxColour& back) {
  control->SetForegroundColour(text);
  control->SetBackgroundColour(back);
  control->Refresh();
}
}  // namespace

InfoDialog::InfoDialog(wxWindow* mainWindow, const wxString& titleBase, int hashType, HashListCtrl* listView,
                       long row)
    : qolDialogBase(mainWindow, kWindowId, titleBase, "InfoDialog", wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      mainWindow(mainWindow),
      titleBase(titleBase),
      listView(listView),
      hashType(hashType),
      currentRow(row),
      rowCount(listView->GetItemCount()) {
  const wxString typeName = wxString::FromUTF8(HashMgr::Get().GetDisplayName(hashType));
  struct Row {
    wxString label;
    bool editable;
    wxWindowID id;
  };
  // Listed in Field order, so each row's index is its index into `fields`. Only the two hash rows
  // get fixed ids, since OnValueEdited is bound to them by id and tells them apart by it.
  const Row rows[kFieldCount] = {
      {_("Path"), true, wxID_ANY},
      {_("File Name"), true, wxID_ANY},
      {_("Size"), false, wxID_ANY},
      {_("Modified Time"), false, wxID_ANY},
      {typeName, true, kComputedId},
      {_("Pre-") + typeName, true, kExpectedId},
      {FileEntry::GetColumnName(kModeColumn), false, wxID_ANY},
      {FileEntry::GetColumnName(kStatusColumn), false, wxID_ANY},
  };
  // Three columns a row: the label, the text field (the one growable column) and a star for
  // editable rows.
  auto* grid = new wxFlexGridSizer(3, 5, 5);
  grid->AddGrowableCol(1);
  for (int i = 0; i < kFieldCount; ++i) {
    grid->Add(new wxStaticText(this, wxID_ANY, rows[i].label + _(":")), 0, wxALIGN_CENTER_VERTICAL);
    fields[i] = new wxTextCtrl(this, rows[i].id, wxString(), wxDefaultPosition, wxSize(300, -1),
                               rows[i].editable ? 0 : wxTE_READONLY);
    grid->Add(fields[i], 1, wxEXPAND);
    grid->Add(new wxStaticText(this, wxID_ANY, rows[i].editable ? "*" : ""), 0, wxALIGN_CENTER_VERTICAL);
  }
  // The expected field's own colours, kept so UpdateColours can restore them after a hash mismatch
  // has tinted it.
  expectedText = fields[ExpectedField]->GetForegroundColour();
  expectedBack = fields[ExpectedField]->GetBackgroundColour();

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  previous = new wxButton(this, kPreviousId, _("Previous"));
  previous->SetToolTip(_("Show the previous file"));
  next = new wxButton(this, kNextId, _("Next"));
  next->SetToolTip(_("Show the next file"));
  auto* close = new wxButton(this, kCloseId, _("Close"));
  close->SetToolTip(_("Close the window"));
  buttons->Add(previous, 0, wxRIGHT, 5);
  buttons->Add(next, 0, wxRIGHT, 5);
  buttons->Add(close);
  close->SetDefault();

  auto* all = new wxBoxSizer(wxVERTICAL);
  all->Add(grid, 0, wxEXPAND | wxALL, 10);
  all->Add(new wxStaticText(this, wxID_ANY, _("*: Item which can be edited")), 0, wxLEFT | wxRIGHT, 10);
  all->Add(new wxStaticLine(this), 0, wxEXPAND | wxALL, 10);
  all->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizer(all);
  SetEscapeId(kCloseId);

  UpdateView();
  // Only the width can change; it starts from "InfoSize".
  const wxSize best = GetBestSize();
  SetMinSize(best);
  SetMaxSize(wxSize(-1, best.y));
  const qolSize stored = MainConfig::Get().infoSize;
  // A stored width narrower than the layout needs is widened to it, e.g. a stored 250 with a best
  // width of 420 gives 420; the height is always the best height.
  SetSize(std::max(stored.width, best.x), best.y);

  // OnSize is bound after the first SetSize, so the initial sizing does not overwrite the stored
  // width; `initialised` keeps OnValueEdited and OnSize idle until construction has finished.
  Bind(wxEVT_BUTTON, &InfoDialog::OnStep, this, kPreviousId);
  Bind(wxEVT_BUTTON, &InfoDialog::OnStep, this, kNextId);
  Bind(wxEVT_BUTTON, &InfoDialog::OnCloseButton, this, kCloseId);
  Bind(wxEVT_CLOSE_WINDOW, &InfoDialog::OnCloseWindow, this);
  Bind(wxEVT_TEXT, &InfoDialog::OnValueEdited, this, kComputedId);
  Bind(wxEVT_TEXT, &InfoDialog::OnValueEdited, this, kExpectedId);
  Bind(wxEVT_SIZE, &InfoDialog::OnSize, this);
  initialised = true;
}

bool InfoDialog::Show(bool show) {
  // Centres only when going from hidden to shown, so a call while already shown does not move the
  // dialog.
  if (show && !IsShown()) CentreOnParent();
  return wxDialog::Show(show);
}

int InfoDialog::ShowModal() {
  CentreOnParent();
  return wxDialog::ShowModal();
}

void InfoDialog::UpdateView() {
  // Rows are shown counted from one: row 0 of 5 gives "(1/5)".
  SetTitle(wxString::Format(_("%s (%d/%d)"), titleBase, static_cast<int>(currentRow + 1),
                            static_cast<int>(rowCount)));
  // Every field is emptied first so a row whose entry has gone shows blanks; ChangeValue sets text
  // without sending wxEVT_TEXT, so OnValueEdited does not run for these updates.
  for (wxTextCtrl* field : fields) field->ChangeValue(wxString());
  copy.Reset();
  shown = nullptr;
  const EntryOptions options = MainConfig::Get().GetEntryOptions();
  {
    // The list lock is held only while the entry is looked up and copied. A row outside 0 to
    // rowCount - 1, or an entry no longer in the list, leaves `shown` null and `copy` reset.
    EntryList::Locked locked = listView->GetEntryList().Lock();
    const FileEntry* entry = currentRow >= 0 && currentRow < rowCount ? listView->GetEntry(currentRow) : nullptr;
    if (entry != nullptr && locked.Contains(entry)) {
      shown = entry;
      copy = *entry;
    }
  }
  if (shown != nullptr) {
    // Both hashes are trimmed in the copy, keeping its pre size, so the fields and the comparisons
    // in Commit see the trimmed text.
    copy.StoreNewHash(hashType, Trimmed(copy.GetNewHash(hashType)));
    copy.StorePreHash(hashType, Trimmed(copy.GetPreHash(hashType)), copy.GetPreSize(hashType));
    fields[PathField]->ChangeValue(copy.GetPath());
    fields[NameField]->ChangeValue(copy.GetBaseFileName());
    if (!copy.GetSizeText().empty()) {
      fields[SizeField]->ChangeValue(wxString::Format(_("%s (%s byte)"), copy.GetSizeKbText(), copy.GetSizeText()));
    }
    fields[TimeField]->ChangeValue(copy.GetModifiedTimeText());
    fields[ComputedField]->ChangeValue(copy.GetNewHash(hashType));
    fields[ExpectedField]->ChangeValue(copy.GetPreHash(hashType));
    fields[ModeField]->ChangeValue(copy.GetColumnText(kModeColumn, hashType, false, false, options));
    fields[StatusField]->ChangeValue(copy.GetColumnText(kStatusColumn, hashType, false, false, options));
  }
  UpdateColours();
  // rowCount is the count taken when the dialog opened; with a single row both buttons are
  // disabled.
  previous->Enable(currentRow > 0);
  next->Enable(currentRow < rowCount - 1);
}

void InfoDialog::UpdateColours() {
  const MainConfig& config = MainConfig::Get();
  const wxColour hashErrorText = ToColour(config.listHashErrorTextColor);
  const wxColour hashErrorBack = ToColour(config.listHashErrorBackColor);
  // A mismatch between the computed and expected values tints the expected field with the hash
  // error colours; otherwise its own colours return.
  if (copy.IsHashDifferent(hashType)) {
    Colour(fields[ExpectedField], hashErrorText, hashErrorBack);
  } else {
    Colour(fields[ExpectedField], expectedText, expectedBack);
  }
  // Only the Error and HashError states colour the status field; any other state gives it the
  // dialog's colours.
  switch (copy.GetState(hashType)) {
    case EntryState::Error:
      Colour(fields[StatusField], ToColour(config.listErrorTextColor), ToColour(config.listErrorBackColor));
      break;
    case EntryState::HashError:
      Colour(fields[StatusField], hashErrorText, hashErrorBack);
      break;
    default:
      Colour(fields[StatusField], GetForegroundColour(), GetBackgroundColour());
      break;
  }
}

void InfoDialog::OnValueEdited(wxCommandEvent& event) {
  if (!initialised) return;
  const bool computed = event.GetId() == kComputedId;
  const wxString text = Trimmed(fields[computed ? ComputedField : ExpectedField]->GetValue());
  const wxString current = computed ? copy.GetNewHash(hashType) : copy.GetPreHash(hashType);
  // The comparison ignores letter case, so retyping a value in another case leaves the copy's
  // value untouched.
  if (!text.IsSameAs(current, false)) {
    // Stored in the letter case of "CapitalLetterHash", as computed values are.
    const EntryOptions options = MainConfig::Get().GetEntryOptions();
    if (computed) {
      copy.SetNewHash(hashType, text, options);
    } else {
      copy.SetPreHash(hashType, text, options);
    }
  }
  // The status text is refreshed even when nothing was stored, since it follows the copy's current
  // hashes.
  fields[StatusField]->ChangeValue(copy.GetStatusText(hashType));
  UpdateColours();
}

void InfoDialog::Commit() {
  // The path is trimmed at both ends but the name only at its end, so leading blanks of a name are
  // kept.
  wxString path = Trimmed(fields[PathField]->GetValue());
  wxString name = fields[NameField]->GetValue();
  name.Trim(true);
  copy.SetFileName(qolFileName::EnsureTrailingSeparator(path) + name, wxString());

  EntryList& entries = listView->GetEntryList();
  bool nameChanged = false;
  bool computedChanged = false;
  bool expectedChanged = false;
  {
    EntryList::Locked locked = entries.Lock();
    // An entry removed from the list since UpdateView clears `shown`, which stops the commit with
    // an error message.
    if (shown == nullptr || !locked.Contains(shown)) {
      shown = nullptr;
    } else {
      // Names are compared with ComparePlain and hashes without regard to case against the entry's
      // trimmed values, matching the trimming in UpdateView; only the parts found different here
      // are written later.
      nameChanged = FileNameOrder::ComparePlain(copy.GetPath(), shown->GetPath()) != 0 ||
                    FileNameOrder::ComparePlain(copy.GetBaseFileName(), shown->GetBaseFileName()) != 0;
      computedChanged = !copy.GetNewHash(hashType).IsSameAs(Trimmed(shown->GetNewHash(hashType)), false);
      expectedChanged = !copy.GetPreHash(hashType).IsSameAs(Trimmed(shown->GetPreHash(hashType)), false);
    }
  }
  if (shown == nullptr) {
    wxMessageBox(_("System error"), GetTitle(), wxOK | wxICON_ERROR, this);
    return;
  }
  // Nothing is asked or written when no difference was found; any answer but Yes drops this row's
  // edits.
  if (nameChanged || computedChanged || expectedChanged) {
    if (wxMessageBox(_("Data has been changed. Do you save it?"), GetTitle(), wxYES_NO | wxICON_QUESTION, this) !=
        wxYES) {
      return;
    }
  }
  {
    EntryList::Locked locked = entries.Lock();
    // The question ran an event loop: the entry must still be listed.
    if (!locked.Contains(shown)) return;
    // Written through this pointer only while the lock is held and the list has just confirmed the
    // entry.
    auto* entry = const_cast<FileEntry*>(shown);
    const EntryOptions options = MainConfig::Get().GetEntryOptions();
    // The new name keeps the size and time read before.
    if (nameChanged) entry->SetFileName(copy.GetFullName(), wxString());
    if (computedChanged) entry->SetNewHash(hashType, copy.GetNewHash(hashType), options);
    if (expectedChanged) entry->SetPreHash(hashType, copy.GetPreHash(hashType), options, copy.GetPreSize(hashType));
  }
  // The redraw is queued, not sent, so the main window handles it after this handler returns;
  // wxQueueEvent takes ownership of the heap event.
  if (mainWindow != nullptr) {
    auto* redraw = new wxCommandEvent(wxEVT_MENU, kRedrawEntryCommand);
    redraw->SetClientData(const_cast<FileEntry*>(shown));
    wxQueueEvent(mainWindow, redraw);
  }
}

void InfoDialog::Step(int delta) {
  // Commit runs even at either end of the list, and the step goes on whether the user saved or
  // declined.
  Commit();
  const long row = currentRow + delta;
  if (row < 0 || row >= rowCount) return;
  currentRow = row;
  UpdateView();
}

void InfoDialog::OnStep(wxCommandEvent& event) {
  // Previous acts only above row 0 and Next only below the last row, matching the buttons' enabled
  // state.
  if (event.GetId() == kPreviousId ? currentRow > 0 : currentRow < rowCount - 1) {
    Step(event.GetId() == kPreviousId ? -1 : 1);
  }
}

void InfoDialog::OnCloseButton(wxCommandEvent&) {
  Commit();
  // Ends the modal loop or hides the dialog; the dialog is not destroyed here.
  if (IsModal()) {
    EndModal(wxID_OK);
  } else {
    Hide();
  }
}

// Closing from the title bar takes the same path as Close; the event is not skipped, so the
// default close handling does not run.
void InfoDialog::OnCloseWindow(wxCloseEvent&) {
  Commit();
  if (IsModal()) {
    EndModal(wxID_OK);
  } else {
    Hide();
  }
}

void InfoDialog::OnSize(wxSizeEvent& event) {
  // Only a normal-state size is stored, so maximising or minimising leaves the remembered width in
  // "InfoSize" as it was.
  if (initialised && !IsMaximized() && !IsIconized()) {
    const wxSize size = GetSize();
    MainConfig::Get().infoSize = qolSize{size.x, size.y};
  }
  event.Skip();
}
