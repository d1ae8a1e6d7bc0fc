#include "tools/ui/SelfTestDialog.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "settings/MainConfig.h"

SelfTestDialog::SelfTestDialog(wxWindow* parent)
    : qolDialogBase(parent, wxID_ANY, _("Self Test"), "SelfTestDialog",
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
  auto* execute = new wxButton(this, kExecuteId, _("Execute"));
  execute->SetToolTip(_("Execute the self-test"));
  execute->SetDefault();
  auto* close = new wxButton(this, kCloseId, _("Close"));
  close->SetToolTip(_("Close the window"));
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->Add(execute, 1);
  buttons->Add(close, 0, wxLEFT, 10);

  output = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(350, 150),
                          wxTE_MULTILINE | wxTE_READONLY | wxTE_DONTWRAP | wxHSCROLL);
  output->SetBackgroundColour(GetBackgroundColour());
  output->SetForegroundColour(GetForegroundColour());

  auto* all = new wxBoxSizer(wxVERTICAL);
  all->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
  all->Add(output, 1, wxEXPAND | wxALL, 10);
  SetSizerAndFit(all);

  Bind(wxEVT_BUTTON, &SelfTestDialog::OnExecute, this, kExecuteId);
  Bind(wxEVT_BUTTON, &SelfTestDialog::OnClose, this, kCloseId);
  Bind(wxEVT_CLOSE_WINDOW, &SelfTestDialog::OnCloseWindow, this);
  Bind(wxEVT_UPDATE_UI, &SelfTestDialog::OnUpdateButton, this, kExecuteId);
  Bind(wxEVT_UPDATE_UI, &SelfTestDialog::OnUpdateButton, this, kCloseId);
}

bool SelfTestDialog::RunSelfTest() {
  output->Clear();
  SelfTest test(MainConfig::Get().GetHashFormat());
  const bool passed = test.Run(*this);
  errorCount = test.GetErrorCount();
  wxBell();
  return passed;
}

void SelfTestDialog::AppendLine(const wxString& text) {
  output->AppendText(text + "\n");
  // The report grows while the run proceeds; the running flag keeps the
  // clicks this lets through from nesting a run or closing the dialog.
  UpdateWindowUI(wxUPDATE_UI_RECURSE);
  wxYieldIfNeeded();
}

void SelfTestDialog::OnExecute(wxCommandEvent&) {
  wxBusyCursor wait;
  if (running) return;
  running = true;
  RunSelfTest();
  running = false;
  UpdateWindowUI(wxUPDATE_UI_RECURSE);
  // The buttons were disabled during the run, the focused one with them,
  // which leaves the dialog without a focus: the keys, Escape among them,
  // would reach nothing.
  FindWindow(kExecuteId)->SetFocus();
}

void SelfTestDialog::OnClose(wxCommandEvent&) {
  if (running) return;
  if (IsModal()) {
    EndModal(wxID_CANCEL);
  } else {
    Hide();
  }
}

void SelfTestDialog::OnCloseWindow(wxCloseEvent& event) {
  if (running && event.CanVeto()) {
    event.Veto();
    return;
  }
  event.Skip();
}

void SelfTestDialog::OnUpdateButton(wxUpdateUIEvent& event) {
  event.Enable(!running);
}
