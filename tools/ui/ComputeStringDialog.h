#pragma once

#include "qol/ui/qolDialogBase.h"

class HashTypeChoice;
class qolCharCodeChoice;
class wxTextCtrl;

/**
 * "Compute From Text String": the bytes a typed text becomes in a chosen
 * character code, their number, a hexadecimal dump and their hash value of
 * a chosen type, as the command line's `string` prints them. The inputs of
 * the last Compute are kept in "ComputeStringHashType", "ComputeStringText"
 * and "ComputeStringCharCode". Resizable in width only.
 */
class ComputeStringDialog : public qolDialogBase {
 public:
  static constexpr int kComputeId = wxID_OK;
  static constexpr int kCloseId = wxID_CANCEL;

  explicit ComputeStringDialog(wxWindow* parent);

  /** The settings' inputs, empty results. */
  bool TransferDataToWindow() override;
  /** Fails, with a message, unless a real hash type is selected. */
  bool Validate() override;
  /** Stores the inputs in the settings; fails unless a real type is selected. */
  bool TransferDataFromWindow() override;
  /** Validates, stores and fills the three result fields. */
  void Compute();

  HashTypeChoice* GetHashChoice() const { return hashChoice; }
  wxTextCtrl* GetTextEntry() const { return textEntry; }
  qolCharCodeChoice* GetCodeChoice() const { return codeChoice; }
  wxTextCtrl* GetLengthField() const { return lengthField; }
  wxTextCtrl* GetDumpField() const { return dumpField; }
  wxTextCtrl* GetValueField() const { return valueField; }

 private:
  void OnCompute(wxCommandEvent& event);
  void OnClose(wxCommandEvent& event);

  HashTypeChoice* hashChoice = nullptr;
  wxTextCtrl* textEntry = nullptr;
  qolCharCodeChoice* codeChoice = nullptr;
  wxTextCtrl* lengthField = nullptr;
  wxTextCtrl* dumpField = nullptr;
  wxTextCtrl* valueField = nullptr;
};
