#pragma once

#include <wx/statusbr.h>

/**
 * The main window's status bar. The toolkit draws it itself, so a screen
 * reader would find an unnamed panel: the bar names itself with its shown
 * texts whenever one changes.
 */
class MainStatusBar : public wxStatusBar {
 public:
  MainStatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name);

 protected:
  void DoUpdateStatusText(int number) override;

 private:
  void UpdateAccessibleName();
};
