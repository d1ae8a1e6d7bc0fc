#pragma once

#include <wx/frame.h>

#include "qol/ui/qolTopLevelWindowBase.h"

/**
 * The base of the program's secondary top-level windows (the text window):
 * a frame that remembers its place and size under a keyword, restored when
 * it is first shown and recorded on every move and resize, and when it is
 * hidden, closed or destroyed.
 */
class qolFrameBase : public wxFrame, public qolTopLevelWindowBase {
 public:
  /** `keyword` empty: the window is remembered under its title. */
  qolFrameBase(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& keyword,
               long style = wxDEFAULT_FRAME_STYLE, bool centreWhenNew = true);

  bool Show(bool show = true) override;
  bool Destroy() override;

 private:
  void OnMove(wxMoveEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnClose(wxCloseEvent& event);
};
