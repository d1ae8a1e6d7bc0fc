#pragma once

#include <vector>

#include "settings/ui/PrefPageBase.h"

class wxCheckBox;
class wxCheckListBox;

/**
 * The page "File List 2": list freezing, vague name order and the columns
 * the file list shows, in their order.
 */
class PrefPageFileList2 : public PrefPageBase {
 public:
  static constexpr int kPanelId = 3200;
  static constexpr int kShowId = 3201;
  static constexpr int kHideId = 3202;
  static constexpr int kUpId = 3203;
  static constexpr int kDownId = 3204;

  PrefPageFileList2(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);
  static PrefPageBase* Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);

  bool Validate() override;
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;
  void SetDefaults() override;

  wxCheckBox* GetFreezeCheck() const { return freezeCheck; }
  wxCheckBox* GetSortCheck() const { return sortCheck; }
  wxCheckListBox* GetItemList() const { return itemList; }
  /** The column ids in list order. */
  const std::vector<int>& GetListedColumns() const { return columns; }

 private:
  /** The ticked columns, in list order. */
  std::vector<int> ShownColumns() const;
  /** Fills the list with `columns`, ticking the first `shown` of them. */
  void FillList(size_t shown);
  void OnButton(wxCommandEvent& event);
  void OnShowHide(bool show);
  void OnMove(int step);
  void OnUpdateButtons(wxUpdateUIEvent& event);

  wxCheckBox* freezeCheck;
  wxCheckBox* sortCheck;
  wxCheckListBox* itemList;
  std::vector<int> columns;
};
