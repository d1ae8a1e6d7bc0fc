#pragma once

#include <wx/dnd.h>
#include <wx/event.h>

/**
 * The window's drop target: files and folders dropped on it are handed to
 * the window's queue (event 3857) as one list of names. The drop is always
 * accepted; the window drops the names itself while it is busy.
 */
class DropFile : public wxFileDropTarget {
 public:
  explicit DropFile(wxEvtHandler* window) : window(window) {}
  bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& names) override;

 private:
  wxEvtHandler* window;
};
