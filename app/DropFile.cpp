/*
 * Passes each non-empty drop to the window's queue; every drop is accepted.
 */
#include "app/DropFile.h"

#include "app/MainFrame.h"

bool DropFile::OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) {
  if (!names.empty()) MainFrame::PostNames(window, names);
  return true;
}
