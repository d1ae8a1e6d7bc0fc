/*
 * Ties a wxFrame to the geometry records of qolTopLevelWindowBase. Showing the frame restores its
 * geometry once; moves, resizes, hiding, closing and Destroy record it. Each handler skips its
 * event, so the frame's normal handling, the close included, still runs.
 */
#include "qol/ui/qolFrameBase.h"

qolFrameBase::qolFrameBase(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& keyword,
                           long style, bool centreWhenNew)
    : wxFrame(parent, id, title, wxDefaultPosition, wxDefaultSize, style, wxFrameNameStr),
      qolTopLevelWindowBase(centreWhenNew) {
  SetKeyword(keyword);
  Bind(wxEVT_MOVE, &qolFrameBase::OnMove, this);
  Bind(wxEVT_SIZE, &qolFrameBase::OnSize, this);
  // Closing records the place before the frame goes away.
  Bind(wxEVT_CLOSE_WINDOW, &qolFrameBase::OnClose, this);
}

bool qolFrameBase::Show(bool show) {
  if (show) {
    RestoreGeometryOnce(this);
  } else {
    RecordGeometry(this);
  }
  return wxFrame::Show(show);
}

bool qolFrameBase::Destroy() {
  RecordGeometry(this);
  return wxFrame::Destroy();
}

void qolFrameBase::OnMove(wxMoveEvent& event) {
  RecordGeometry(this);
  event.Skip();
}

void qolFrameBase::OnSize(wxSizeEvent& event) {
  RecordGeometry(this);
  event.Skip();
}

void qolFrameBase::OnClose(wxCloseEvent& event) {
  RecordGeometry(this);
  event.Skip();
}
