// The dialogs the main window opens: find, file information, compute from
// text string and self test. None opens while the window is busy.
#include <wx/intl.h>
#include <wx/listctrl.h>

#include "app/MainFrame.h"
#include "filelist/ui/FindDialog.h"
#include "filelist/ui/HashListCtrl.h"
#include "filelist/ui/InfoDialog.h"
#include "settings/MainConfig.h"
#include "tools/ui/ComputeStringDialog.h"
#include "tools/ui/SelfTestDialog.h"

void MainFrame::BindDialogCommands() {
  Bind(wxEVT_MENU, &MainFrame::OnFind, this, wxID_FIND);
  Bind(wxEVT_MENU, &MainFrame::OnFileInformation, this, 1012);
  Bind(wxEVT_MENU, &MainFrame::OnShowFileInfoEvent, this, ID_LIST_SHOW_FILE_INFORMATION);
  Bind(wxEVT_MENU, &MainFrame::OnRedrawEntry, this, InfoDialog::kRedrawEntryCommand);
  Bind(wxEVT_MENU, &MainFrame::OnComputeString, this, 1016);
  Bind(wxEVT_MENU, &MainFrame::OnSelfTest, this, 1059);
  listView->Bind(wxEVT_LIST_ITEM_ACTIVATED, &MainFrame::OnRowActivated, this);
}

void MainFrame::OnFind(wxCommandEvent&) {
  if (IsBusy()) return;
  const std::vector<wxString>& history = MainConfig::Get().findStrings;
  // The dialog posts Find Previous / Next to this window and stays open.
  FindDialog dialog(this, "main", history.empty() ? wxString() : history.front());
  dialog.ShowModal();
}

void MainFrame::ShowFileInfo(int type, long row) {
  if (IsBusy() || row < 0) return;
  InfoDialog dialog(this, _("File Information"), type, listView, row);
  dialog.ShowModal();
}

void MainFrame::OnFileInformation(wxCommandEvent&) {
  const std::vector<long> rows = listView->GetSelectedRows();
  if (!rows.empty()) ShowFileInfo(MainConfig::Get().hashType, rows.front());
}

void MainFrame::OnRowActivated(wxListEvent& event) {
  ShowFileInfo(MainConfig::Get().hashType, event.GetIndex());
}

void MainFrame::OnShowFileInfoEvent(wxCommandEvent& event) {
  // Posted by the list's context menu with the row.
  ShowFileInfo(MainConfig::Get().hashType, event.GetInt());
}

void MainFrame::OnRedrawEntry(wxCommandEvent& event) {
  // The entry is only looked for, under the list's lock: it may be gone.
  listView->RefreshEntry(static_cast<const FileEntry*>(event.GetClientData()));
  // The dialog may have changed the row's values.
  UpdateSummary();
}

void MainFrame::OnComputeString(wxCommandEvent&) {
  if (IsBusy()) return;
  ComputeStringDialog dialog(this);
  dialog.ShowModal();
}

void MainFrame::OnSelfTest(wxCommandEvent&) {
  if (IsBusy()) return;
  SelfTestDialog dialog(this);
  dialog.ShowModal();
}
