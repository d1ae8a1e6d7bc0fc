#pragma once

#include <vector>

#include "settings/ui/PrefPageBase.h"

class wxCheckBox;
class wxListBox;

/**
 * The page "File": whether hidden files are skipped, and the list of
 * ignored file names with its Add, Edit and Delete buttons.
 */
class PrefPageFile : public PrefPageBase {
 public:
  static constexpr int kPanelId = 2600;
  static constexpr int kListId = 2601;
  static constexpr int kAddId = 2602;
  static constexpr int kEditId = 2603;
  static constexpr int kDeleteId = 2604;

  PrefPageFile(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);
  static PrefPageBase* Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);

  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;
  void SetDefaults() override;

  wxCheckBox* GetHiddenCheck() const { return hiddenCheck; }
  wxListBox* GetNameList() const { return nameList; }

 private:
  /** The names of the list box, in order. */
  std::vector<wxString> ListedNames() const;
  void OnAdd(wxCommandEvent& event);
  void OnEdit(wxCommandEvent& event);
  void OnDelete(wxCommandEvent& event);

  wxCheckBox* hiddenCheck = nullptr;
  wxListBox* nameList = nullptr;
};
