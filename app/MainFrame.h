#pragma once

#include <wx/arrstr.h>
#include <wx/frame.h>

class wxListBox;

/**
 * The main window. For now it shows the names handed to it; the list view,
 * menus, toolbar and workers replace this body as they are built.
 */
class MainFrame : public wxFrame {
 public:
  explicit MainFrame(const wxPoint& position);

  /** The names received so far, in order. */
  const wxArrayString& GetReceivedNames() const { return received; }

 private:
  void OnProcessQueue(wxCommandEvent& event);

  wxListBox* nameList;
  wxArrayString received;
};
