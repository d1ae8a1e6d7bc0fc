/*
 * Builds the File List 2 preference page: two check boxes, plus a check list of file-list columns
 * whose ticked entries, in list order, become config.items. The vector `columns` runs parallel to
 * the list, with entry i holding the column id shown at row i. TransferDataToWindow builds it,
 * FillList shows it, OnMove swaps entries in both the vector and the list, and ShownColumns reads
 * the ticks back through it. Button clicks go to OnButton and update-UI events go to
 * OnUpdateButtons, and both switch on the button id.
 */
#include "settings/ui/PrefPageFileList2.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/statbox.h>

#include <algorithm>

#include "filelist/FileColumn.h"
#include "filelist/FileEntry.h"
#include "settings/MainConfig.h"

PrefPageFileList2::PrefPageFileList2(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar)
    : PrefPageBase(parent, kPanelId, config, toolbar) {
  auto* page = new wxBoxSizer(wxVERTICAL);

  wxStaticBoxSizer* speedGroup = AddGroup(page, _("Speed-up"));
  freezeCheck =
      new wxCheckBox(speedGroup->GetStaticBox(), wxID_ANY, _("Stop showing when drawing and speed it up"));
  speedGroup->Add(freezeCheck, 0, wxALL, 5);

  wxStaticBoxSizer* sortGroup = AddGroup(page, _("Sort"));
  sortCheck = new wxCheckBox(sortGroup->GetStaticBox(), wxID_ANY, _("Sort the file name vaguely"));
  sortGroup->Add(sortCheck, 0, wxALL, 5);

  wxStaticBoxSizer* itemGroup =
      AddGroup(page, _("Showing Item"), _("Specify the item shown in the file list."));
  wxWindow* itemBox = itemGroup->GetStaticBox();
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  itemList =
      new wxCheckListBox(itemBox, wxID_ANY, wxDefaultPosition, wxSize(-1, 200), 0, nullptr, wxLB_SINGLE);
  row->Add(itemList, 1, wxEXPAND | wxRIGHT, 5);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  struct ButtonText {
    int id;
    wxString label;
    wxString tip;
  };
  const ButtonText texts[] = {
      {kShowId, _("Show"), _("Set the selected item to the showing")},
      {kHideId, _("Hide"), _("Set the selected item to the non-showing")},
      {kUpId, _("Up"), _("Move the selected item up")},
      {kDownId, _("Down"), _("Move the selected item downward")},
  };
  for (const ButtonText& text : texts) {
    auto* button = new wxButton(itemBox, text.id, text.label);
    button->SetToolTip(text.tip);
    buttons->Add(button, 0, wxEXPAND | wxBOTTOM, 4);
    button->Bind(wxEVT_BUTTON, &PrefPageFileList2::OnButton, this);
    // Update-UI events keep each button's enabled state in step with the current selection,
    // without explicit calls after every change.
    button->Bind(wxEVT_UPDATE_UI, &PrefPageFileList2::OnUpdateButtons, this);
  }
  row->Add(buttons, 0);
  itemGroup->Add(row, 1, wxEXPAND | wxALL, 5);

  SetSizer(page);
}

PrefPageBase* PrefPageFileList2::Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar) {
  return new PrefPageFileList2(parent, config, toolbar);
}

bool PrefPageFileList2::Validate() {
  // At least one column must stay ticked, or the file list would have nothing to show.
  if (ShownColumns().empty()) return Refuse(itemList, _("There is no item displayed in the list"));
  return true;
}

bool PrefPageFileList2::TransferDataToWindow() {
  freezeCheck->SetValue(config.enableListFreeze);
  sortCheck->SetValue(config.sortVague);
  // The shown columns first, in their order, then the others by id.
  columns.clear();
  for (const int id : config.items) {
    // Ids outside 0 to ColumnCount-1 and repeated ids are dropped. For example, items {3, 1, 3,
    // 99} leave columns {3, 1}.
    if (id >= 0 && id < ColumnCount && std::find(columns.begin(), columns.end(), id) == columns.end()) {
      columns.push_back(id);
    }
  }
  // `shown` counts only the valid ticked ids, taken before the unticked ones are appended. In the
  // example above it is 2, and the list continues 0, 2, 4 and so on.
  const size_t shown = columns.size();
  for (int id = 0; id < ColumnCount; ++id) {
    if (std::find(columns.begin(), columns.end(), id) == columns.end()) columns.push_back(id);
  }
  FillList(shown);
  return true;
}

bool PrefPageFileList2::TransferDataFromWindow() {
  config.enableListFreeze = freezeCheck->GetValue();
  config.sortVague = sortCheck->GetValue();
  config.items = ShownColumns();
  return true;
}

void PrefPageFileList2::SetDefaults() {
  const MainConfig defaults;
  config.enableListFreeze = defaults.enableListFreeze;
  config.sortVague = defaults.sortVague;
  config.items = defaults.items;
}

std::vector<int> PrefPageFileList2::ShownColumns() const {
  std::vector<int> shown;
  // Bounded by both sizes, so a list and vector that differ in length never index past either one.
  for (unsigned int i = 0; i < itemList->GetCount() && i < columns.size(); ++i) {
    if (itemList->IsChecked(i)) shown.push_back(columns[i]);
  }
  return shown;
}

void PrefPageFileList2::FillList(size_t shown) {
  wxArrayString names;
  for (const int id : columns) names.Add(FileEntry::GetColumnName(id));
  itemList->Set(names);
  // Ticks the first `shown` rows, which TransferDataToWindow placed first.
  for (size_t i = 0; i < shown && i < columns.size(); ++i) itemList->Check(static_cast<unsigned int>(i));
}

void PrefPageFileList2::OnButton(wxCommandEvent& event) {
  switch (event.GetId()) {
    case kShowId:
      OnShowHide(true);
      break;
    case kHideId:
      OnShowHide(false);
      break;
    case kUpId:
      OnMove(-1);
      break;
    case kDownId:
      OnMove(1);
      break;
    default:
      break;
  }
}

void PrefPageFileList2::OnShowHide(bool show) {
  const int selection = itemList->GetSelection();
  if (selection == wxNOT_FOUND) return;
  itemList->Check(static_cast<unsigned int>(selection), show);
}

void PrefPageFileList2::OnMove(int step) {
  const int selection = itemList->GetSelection();
  const int target = selection + step;
  // Stops when nothing is selected or the move would leave the list. For example, Up on row 0
  // gives target -1 and returns.
  if (selection == wxNOT_FOUND || target < 0 || target >= static_cast<int>(itemList->GetCount())) return;
  // Both ticks are read before the swap and applied crosswise afterwards, so each tick moves with
  // its column.
  const bool movedTicked = itemList->IsChecked(static_cast<unsigned int>(selection));
  const bool otherTicked = itemList->IsChecked(static_cast<unsigned int>(target));
  std::swap(columns[static_cast<size_t>(selection)], columns[static_cast<size_t>(target)]);
  itemList->SetString(static_cast<unsigned int>(selection), FileEntry::GetColumnName(columns[selection]));
  itemList->SetString(static_cast<unsigned int>(target), FileEntry::GetColumnName(columns[target]));
  itemList->Check(static_cast<unsigned int>(selection), otherTicked);
  itemList->Check(static_cast<unsigned int>(target), movedTicked);
  // The selection follows the moved item, so pressing Up or Down again keeps moving the same
  // column.
  itemList->SetSelection(target);
}

void PrefPageFileList2::OnUpdateButtons(wxUpdateUIEvent& event) {
  const int selection = itemList->GetSelection();
  // For an empty list, last is -1, and the selection is wxNOT_FOUND anyway, so Down stays
  // disabled.
  const int last = static_cast<int>(itemList->GetCount()) - 1;
  switch (event.GetId()) {
    case kShowId:
    case kHideId:
      event.Enable(selection != wxNOT_FOUND);
      break;
    case kUpId:
      event.Enable(selection != wxNOT_FOUND && selection > 0);
      break;
    case kDownId:
      event.Enable(selection != wxNOT_FOUND && selection < last);
      break;
    default:
      break;
  }
}
