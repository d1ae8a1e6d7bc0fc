// The main window's commands on the list rows: copy, delete, clear, the
// binary and text mode, select all and update. Each runs under the entry
// list's lock and does nothing while the window is busy.
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include "app/MainFrame.h"
#include "app/MainMenuTable.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/RowFind.h"
#include "filelist/ui/HashListCtrl.h"
#include "qol/qolLineFeed.h"
#include "settings/MainConfig.h"

namespace {
// Copied names use the platform's own separator ("/" here, "\\" on Windows).
constexpr bool kNativeSlash = wxFILE_SEP_PATH == '/';
}  // namespace

// Both mode items (1004, 1005) share OnSetMode and both find items (3851, 3852) share OnFindAgain;
// each handler tells its items apart by the event id.
void MainFrame::BindListCommands() {
  Bind(wxEVT_MENU, &MainFrame::OnCopy, this, wxID_COPY);
  // The copy-column range runs to 3850, but OnCopyItem drops any id whose offset from
  // kCopyItemFirst is not below kColumnCount.
  Bind(wxEVT_MENU, &MainFrame::OnCopyItem, this, MainMenuTable::kCopyItemFirst, 3850);
  Bind(wxEVT_MENU, &MainFrame::OnDelete, this, wxID_DELETE);
  Bind(wxEVT_MENU, &MainFrame::OnClear, this, wxID_CLEAR);
  Bind(wxEVT_MENU, &MainFrame::OnSetMode, this, 1004, 1005);
  Bind(wxEVT_MENU, &MainFrame::OnSelectAll, this, wxID_SELECTALL);
  Bind(wxEVT_MENU, &MainFrame::OnUpdateFiles, this, 1006);
  Bind(wxEVT_MENU, &MainFrame::OnFindAgain, this, 3851, 3852);
}

// Lines are gathered under the lock, and the lock is released at the block's end, before the
// clipboard is opened.
void MainFrame::CopyRows(const std::function<wxString(const FileEntry&)>& line) {
  wxString text;
  {
    EntryList::Locked locked = entries.Lock();
    // Every line ends with the platform's line break (LF; CR LF on Windows).
    const wxString lineEnd = GetLineFeedText(kDefaultLfCode);
    for (long row : listView->GetSelectedRows()) {
      // A selected row whose entry lookup fails adds no line, so the copied text can be shorter
      // than the selection.
      if (const FileEntry* entry = listView->GetEntry(row)) text << line(*entry) << lineEnd;
    }
  }
  // With nothing gathered, Open is never called; this is also the only path that leaves the
  // clipboard untouched without a Close.
  if (text.empty() || !wxTheClipboard->Open()) return;
  wxTheClipboard->SetData(new wxTextDataObject(text));
  wxTheClipboard->Close();
}

void MainFrame::OnCopy(wxCommandEvent&) {
  if (busy) return;
  // The type and the options are read once, before any line is built, so every copied line uses
  // the same settings.
  const int type = MainConfig::Get().hashType;
  const EntryOptions options = MainConfig::Get().GetEntryOptions();
  CopyRows([&](const FileEntry& entry) {
    return entry.GetChecksumLine(type, kNativeSlash, true, wxString(), options);
  });
}

void MainFrame::OnCopyItem(wxCommandEvent& event) {
  // The column is the id's offset into the Copy Item submenu: kCopyItemFirst + 3 gives column 3.
  const int column = event.GetId() - MainMenuTable::kCopyItemFirst;
  if (busy || column < 0 || column >= MainConfig::kColumnCount) return;
  const int type = MainConfig::Get().hashType;
  const EntryOptions options = MainConfig::Get().GetEntryOptions();
  CopyRows([&](const FileEntry& entry) {
    return entry.GetColumnText(column, type, false, kNativeSlash, options);
  });
}

void MainFrame::ResetListRecord() {
  session.ResetListRecord();
}

void MainFrame::OnDelete(wxCommandEvent&) {
  if (busy) return;
  // Selected rows are turned into entry pointers before Remove is called, because Remove works on
  // entries rather than row numbers.
  const std::vector<long> rows = listView->GetSelectedRows();
  if (rows.empty()) return;
  bool empty = false;
  {
    EntryList::Locked locked = entries.Lock();
    std::vector<const FileEntry*> removed;
    removed.reserve(rows.size());
    for (long row : rows) {
      if (const FileEntry* entry = listView->GetEntry(row)) removed.push_back(entry);
    }
    listView->DeselectAll();
    locked.Remove(removed);
    // The count is taken while still locked, so it matches the removal just made.
    empty = locked.GetCount() == 0;
  }
  // The row count and the selection are updated after the lock is released.
  listView->UpdateRowCount();
  // The row that had the focus (or the one that took its place) is selected.
  const long focus = listView->GetCurrentRow();
  // A current row left past the new end is skipped, so no row is selected.
  if (focus >= 0 && focus < listView->GetItemCount()) listView->SelectOnly(focus);
  // The list record is reset only when the delete emptied the list.
  if (empty) ResetListRecord();
  UpdateSummary();
}

void MainFrame::OnClear(wxCommandEvent&) {
  if (busy) return;
  listView->ClearRows();
  ResetListRecord();
  UpdateSummary();
}

void MainFrame::OnSetMode(wxCommandEvent& event) {
  // cksum has no binary or text mode.
  if (busy || MainConfig::Get().hashType == 1) return;
  const bool binary = event.GetId() == 1004;
  wxBusyCursor wait;
  // The lock is held until the function returns, so the whole loop, with its per-row refreshes,
  // runs under it.
  EntryList::Locked locked = entries.Lock();
  for (long row : listView->GetSelectedRows()) {
    if (FileEntry* entry = listView->GetEntry(row)) {
      entry->binaryMode = binary;
      listView->RefreshItem(row);
    }
  }
}

void MainFrame::OnSelectAll(wxCommandEvent&) {
  if (busy) return;
  listView->SelectAll();
}

void MainFrame::OnUpdateFiles(wxCommandEvent&) {
  if (busy) return;
  wxBusyCursor wait;
  {
    EntryList::Locked locked = entries.Lock();
    // Each entry's status is refreshed under the lock; the redraw comes after the lock is
    // released.
    for (size_t i = 0; i < locked.GetCount(); ++i) locked.GetEntry(i)->RefreshFileStatus();
  }
  // Freeze and Thaw bracket the refresh so the list redraws once, not row by row.
  listView->Freeze();
  listView->RefreshAllItems();
  listView->Thaw();
  UpdateSummary();
}

void MainFrame::OnFindAgain(wxCommandEvent& event) {
  const MainConfig& config = MainConfig::Get();
  // Only the newest find string is used; with no string, or an empty one, nothing happens and the
  // status text is left unchanged.
  if (busy || config.findStrings.empty() || config.findStrings.front().empty()) return;
  const wxString text =
      config.findUseEsc ? RowFind::DecodeEscapes(config.findStrings.front()) : config.findStrings.front();
  const bool forward = event.GetId() == 3852;
  long found;
  {
    EntryList::Locked locked = entries.Lock();
    // The walk starts from the current row, in the direction the id chose, and yields a negative
    // row when no row matches.
    found = RowFind::Walk(listView->GetItemCount(), listView->GetCurrentRow(), forward,
                          [&](long row) { return listView->RowMatches(row, text, config.findIgnoreCase); });
  }
  if (found >= 0) {
    listView->SelectOnly(found);
    listView->EnsureVisible(found);
    SetStatusText(wxString(), 1);
  } else {
    // On a miss the selection is cleared, the bell sounds and status field 1 reports it; a hit
    // clears that field.
    listView->DeselectAll();
    wxBell();
    SetStatusText(_("Not found"), 1);
  }
}
