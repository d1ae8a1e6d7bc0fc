/*
 * Ties a wxDialog to the geometry records of qolTopLevelWindowBase. Showing the dialog, modal or
 * not, restores its geometry through RestoreGeometryOnce. Every move, resize, hide, EndModal and
 * Destroy records it. The move and size handlers skip their events, so the dialog's own handling
 * still runs.
 */
#include "qol/ui/qolDialogBase.h"

#include <wx/button.h>

qolDialogBase::qolDialogBase(wxWindow* parent, wxWindowID id, const wxString& title, const wxString& keyword,
                             long style, bool centreWhenNew)
    : wxDialog(parent, id, title, wxDefaultPosition, wxDefaultSize, style, wxDialogNameStr),
      qolTopLevelWindowBase(centreWhenNew) {
  SetKeyword(keyword);
  Bind(wxEVT_MOVE, &qolDialogBase::OnMove, this);
  Bind(wxEVT_SIZE, &qolDialogBase::OnSize, this);
}

bool qolDialogBase::Show(bool show) {
  if (show) {
    RestoreGeometryOnce(this);
  } else {
    // The last place is kept while the window is still shown.
    RecordGeometry(this);
  }
  return wxDialog::Show(show);
}

int qolDialogBase::ShowModal() {
  RestoreGeometryOnce(this);
  return wxDialog::ShowModal();
}

void qolDialogBase::EndModal(int returnCode) {
  // Recorded before wxDialog::EndModal hides the dialog, while its place is still current.
  RecordGeometry(this);
  wxDialog::EndModal(returnCode);
}

bool qolDialogBase::Destroy() {
  RecordGeometry(this);
  return wxDialog::Destroy();
}

void qolDialogBase::OnMove(wxMoveEvent& event) {
  RecordGeometry(this);
  event.Skip();
}

void qolDialogBase::OnSize(wxSizeEvent& event) {
  RecordGeometry(this);
  event.Skip();
}

wxStdDialogButtonSizer* qolDialogBase::CreateCloseButtons(const wxString& okLabel, const wxString& cancelLabel) {
  auto* buttons = new wxStdDialogButtonSizer();
  auto* ok = new wxButton(this, wxID_OK, okLabel);
  // OK is made the default button, so Enter activates it.
  ok->SetDefault();
  buttons->AddButton(ok);
  buttons->AddButton(new wxButton(this, wxID_CANCEL, cancelLabel));
  buttons->Realize();
  return buttons;
}
