// The dialogs the main window opens: find, file information, compute from
// text string and self test. None opens while the window is busy.
#include "app/MainFrame.h"
#include "filelist/ui/FindDialog.h"
#include "settings/MainConfig.h"

void MainFrame::BindDialogCommands() {
  Bind(wxEVT_MENU, &MainFrame::OnFind, this, wxID_FIND);
}

void MainFrame::OnFind(wxCommandEvent&) {
  if (IsBusy()) return;
  const std::vector<wxString>& history = MainConfig::Get().findStrings;
  // The dialog posts Find Previous / Next to this window and stays open.
  FindDialog dialog(this, "main", history.empty() ? wxString() : history.front());
  dialog.ShowModal();
}
