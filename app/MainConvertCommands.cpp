// The main window's directory conversion of the listed names.
#include "app/MainFrame.h"
#include "checksum/ui/ConvertDirDialog.h"
#include "filelist/ui/HashListCtrl.h"

void MainFrame::BindConvertCommands() {
  Bind(wxEVT_MENU, &MainFrame::OnConvertDirectory, this, 1003);
}

void MainFrame::OnConvertDirectory(wxCommandEvent&) {
  // Names change under the workers' feet otherwise.
  if (IsBusy() || listView->GetItemCount() == 0) return;
  ConvertDirDialog dialog(this, *listView, entries, [this] { UpdateSummary(); });
  dialog.ShowModal();
}
