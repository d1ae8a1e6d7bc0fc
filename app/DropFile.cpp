#include "app/DropFile.h"

#include "app/App.h"

bool DropFile::OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) {
  if (!names.empty()) {
    wxCommandEvent event(wxEVT_MENU, ID_PROCESS_QUEUE);
    event.SetClientData(new wxArrayString(names));
    wxQueueEvent(window, event.Clone());
  }
  return true;
}
