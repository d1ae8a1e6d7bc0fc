#pragma once

#include <vector>

#include "settings/ui/PrefPageBase.h"

class ChecksumListCtrl;
class qolCharCodeChoice;
class qolLfCodeChoice;
class wxButton;
class wxCheckBox;
class wxListEvent;

/**
 * The page "Checksum File 1": what a dropped checksum file does, the
 * registered checksum file names (added, edited and deleted through the
 * checksum name dialog) and the character code and line feed of a dropped
 * file. Everything but the first check box follows it; Edit and Delete
 * also need a selected name.
 */
class PrefPageChecksum1 : public PrefPageBase {
 public:
  static constexpr int kPanelId = 2800;
  static constexpr int kEnableDropId = 2801;
  static constexpr int kAddId = 2802;
  static constexpr int kEditId = 2803;
  static constexpr int kDeleteId = 2804;

  PrefPageChecksum1(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);
  static PrefPageBase* Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);

  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;
  void SetDefaults() override;

  wxCheckBox* GetEnableDropCheck() const { return enableDrop; }
  wxCheckBox* GetHistoryCheck() const { return judgeHistory; }
  wxCheckBox* GetAcceptCheck() const { return showAccept; }
  wxCheckBox* GetConfirmCheck() const { return showConfirm; }
  ChecksumListCtrl* GetNameList() const { return nameList; }
  qolCharCodeChoice* GetCharCodeChoice() const { return charCode; }
  qolLfCodeChoice* GetLfCodeChoice() const { return lfCode; }

 private:
  /** Enables the controls by the drop check box and the selection. */
  void UpdateEnabling();
  void OnEnableDrop(wxCommandEvent& event);
  void OnSelectionChanged(wxListEvent& event);
  void OnAdd(wxCommandEvent& event);
  void OnEdit(wxCommandEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnSelectAll(wxCommandEvent& event);

  wxCheckBox* enableDrop = nullptr;
  wxCheckBox* judgeHistory = nullptr;
  wxCheckBox* showAccept = nullptr;
  wxCheckBox* showConfirm = nullptr;
  ChecksumListCtrl* nameList = nullptr;
  wxButton* addButton = nullptr;
  wxButton* editButton = nullptr;
  wxButton* deleteButton = nullptr;
  qolCharCodeChoice* charCode = nullptr;
  qolLfCodeChoice* lfCode = nullptr;
  /** The controls that follow "Enable drag && drop" besides the buttons. */
  std::vector<wxWindow*> dropControls;

  // The list's sort order, kept for the whole run.
  static int sortColumn;
  static bool sortAscending;
};
