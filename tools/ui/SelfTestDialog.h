#pragma once

#include "qol/ui/qolDialogBase.h"
#include "tools/SelfTest.h"

class wxTextCtrl;

/**
 * "Self Test": Execute runs every engine over the ten test messages and
 * shows the report as it grows, ending with "All OK" or the number of
 * errors and the system beep. While a run is in progress neither button
 * does anything (the report's growth lets clicks through).
 */
class SelfTestDialog : public qolDialogBase, private SelfTestOutput {
 public:
  static constexpr int kExecuteId = wxID_OK;
  static constexpr int kCloseId = wxID_CANCEL;

  explicit SelfTestDialog(wxWindow* parent);

  /** Runs the whole test afresh; true when every test passed. */
  bool RunSelfTest();
  bool IsRunning() const { return running; }
  int GetErrorCount() const { return errorCount; }
  wxTextCtrl* GetOutput() const { return output; }

 private:
  void AppendLine(const wxString& text) override;
  void OnExecute(wxCommandEvent& event);
  void OnClose(wxCommandEvent& event);
  void OnCloseWindow(wxCloseEvent& event);
  void OnUpdateButton(wxUpdateUIEvent& event);

  wxTextCtrl* output = nullptr;
  int errorCount = 0;
  bool running = false;
};
