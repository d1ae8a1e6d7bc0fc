#pragma once

#include "settings/ui/PrefPageBase.h"

class ChecksumListCtrl;
class wxButton;
class wxCheckBox;
class wxListEvent;

/**
 * The page "Checksum File 2": the cksum line form, and the default names
 * the save dialog proposes, one per hash type, edited (never added or
 * removed) through the default name dialog.
 */
class PrefPageChecksum2 : public PrefPageBase {
 public:
  static constexpr int kPanelId = 2900;
  static constexpr int kEditId = 2901;

  PrefPageChecksum2(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);
  static PrefPageBase* Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);

  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;
  void SetDefaults() override;

  wxCheckBox* GetPosixCheck() const { return posixCheck; }
  ChecksumListCtrl* GetNameList() const { return nameList; }
  wxButton* GetEditButton() const { return editButton; }

 private:
  void UpdateEnabling();
  void OnEdit(wxCommandEvent& event);

  wxCheckBox* posixCheck = nullptr;
  ChecksumListCtrl* nameList = nullptr;
  wxButton* editButton = nullptr;

  // The list's sort order, kept for the whole run.
  static int sortColumn;
  static bool sortAscending;
};
