/*
 * Builds and drives the "Checksum File 1" page: the drop check boxes, the list of checksum file
 * names with Add, Edit and Delete, and the code and line feed choices for dropped files. The
 * constructor collects in dropControls every control that follows "Enable drag && drop".
 * UpdateEnabling derives all enabled states from that box and the list's selection, and runs after
 * each fill, toggle, selection change, addition and deletion. The list edits records loaded from
 * the settings copy, and TransferDataFromWindow stores them back.
 */
#include "settings/ui/PrefPageChecksum1.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "checksum/ui/ChecksumListCtrl.h"
#include "checksum/ui/ChecksumNameDialog.h"
#include "qol/ui/qolCharCodeChoice.h"
#include "qol/ui/qolLfCodeChoice.h"
#include "settings/MainConfig.h"

// Static, so the order outlives each dialog; both start at the first column, ascending, and are
// handed to each new list.
int PrefPageChecksum1::sortColumn = 0;
bool PrefPageChecksum1::sortAscending = true;

PrefPageBase* PrefPageChecksum1::Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar) {
  return new PrefPageChecksum1(parent, config, toolbar);
}

PrefPageChecksum1::PrefPageChecksum1(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar)
    : PrefPageBase(parent, kPanelId, config, toolbar) {
  auto* page = new wxBoxSizer(wxVERTICAL);

  wxStaticBoxSizer* drop =
      AddGroup(page, _("Drag && Drop"), _("Set the drag and drop of the checksum file."));
  wxWindow* dropBox = drop->GetStaticBox();
  enableDrop = new wxCheckBox(dropBox, kEnableDropId, _("Enable drag && drop"));
  judgeHistory = new wxCheckBox(dropBox, wxID_ANY, _("Judge from the I/O history"));
  showAccept = new wxCheckBox(dropBox, wxID_ANY, _("Show the accept dialog on the checksum I/O dialog"));
  showConfirm =
      new wxCheckBox(dropBox, wxID_ANY, _("Show the accept dialog when the file is drag && dropped"));
  drop->Add(enableDrop, 0, wxALL, 5);
  // The three dependent boxes sit under the first without a top border, and only they join
  // dropControls, never enableDrop itself.
  for (wxCheckBox* check : {judgeHistory, showAccept, showConfirm}) {
    drop->Add(check, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
    dropControls.push_back(check);
  }

  wxStaticBoxSizer* names = AddGroup(page, _("File Name"));
  wxWindow* namesBox = names->GetStaticBox();
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  nameList = new ChecksumListCtrl(namesBox, false, sortColumn, sortAscending);
  nameList->SetMinSize(wxSize(-1, 120));
  row->Add(nameList, 1, wxEXPAND | wxALL, 5);
  // The list greys out with the check boxes while drag and drop is off.
  dropControls.push_back(nameList);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  addButton = new wxButton(namesBox, kAddId, _("Add..."));
  addButton->SetToolTip(_("Add a new file name"));
  editButton = new wxButton(namesBox, kEditId, _("Edit..."));
  editButton->SetToolTip(_("Edit the selected file name"));
  deleteButton = new wxButton(namesBox, kDeleteId, _("Delete"));
  deleteButton->SetToolTip(_("Delete the selected file name"));
  for (wxButton* button : {addButton, editButton, deleteButton})
    buttons->Add(button, 0, wxEXPAND | wxBOTTOM, 4);
  row->Add(buttons, 0, wxALL, 5);
  names->Add(row, 1, wxEXPAND);
  // Proportion 1 lets this group take the page's spare height, so the list grows with the dialog
  // while AddGroup's other groups keep proportion 0.
  page->GetItem(names)->SetProportion(1);

  wxStaticBoxSizer* format = AddGroup(page, _("Format"));
  wxWindow* formatBox = format->GetStaticBox();
  auto* grid = new wxFlexGridSizer(2, 5, 8);
  auto* charLabel = new wxStaticText(formatBox, wxID_ANY, _("Character Code:"));
  charCode = new qolCharCodeChoice(formatBox, wxID_ANY, true);
  auto* lfLabel = new wxStaticText(formatBox, wxID_ANY, _("Line Feed:"));
  lfCode = new qolLfCodeChoice(formatBox, wxID_ANY, true);
  grid->Add(charLabel, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(charCode);
  grid->Add(lfLabel, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(lfCode);
  format->Add(grid, 0, wxALL, 5);
  // The labels join too, so the whole Format group greys out; the explicit list type is needed
  // because the elements have different pointer types.
  for (wxWindow* control : std::initializer_list<wxWindow*>{charLabel, charCode, lfLabel, lfCode}) {
    dropControls.push_back(control);
  }
  SetSizer(page);

  enableDrop->Bind(wxEVT_CHECKBOX, &PrefPageChecksum1::OnEnableDrop, this);
  nameList->Bind(wxEVT_LIST_ITEM_SELECTED, &PrefPageChecksum1::OnSelectionChanged, this);
  nameList->Bind(wxEVT_LIST_ITEM_DESELECTED, &PrefPageChecksum1::OnSelectionChanged, this);
  // Activating a row reaches OnEdit directly, whose enabled check stops it while editing is
  // disabled.
  nameList->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) {
    wxCommandEvent edit(wxEVT_BUTTON, kEditId);
    OnEdit(edit);
  });
  Bind(wxEVT_BUTTON, &PrefPageChecksum1::OnAdd, this, kAddId);
  Bind(wxEVT_BUTTON, &PrefPageChecksum1::OnEdit, this, kEditId);
  Bind(wxEVT_BUTTON, &PrefPageChecksum1::OnDelete, this, kDeleteId);
  // The list's delete and select-all command ids arrive here as menu events; delete shares the
  // button's handler and its enabled check.
  Bind(wxEVT_MENU, &PrefPageChecksum1::OnDelete, this, ChecksumListCtrl::kDeleteCommand);
  Bind(wxEVT_MENU, &PrefPageChecksum1::OnSelectAll, this, ChecksumListCtrl::kSelectAllCommand);
}

bool PrefPageChecksum1::TransferDataToWindow() {
  enableDrop->SetValue(config.enableDropChecksum);
  judgeHistory->SetValue(config.judgeChecksumFromHistory);
  showAccept->SetValue(config.showChecksumAcceptDialog);
  showConfirm->SetValue(config.showChecksumConfirmDialog);
  nameList->Load(config.checksumInfos);
  // The choice fills itself first, so the stored name is selected among fresh entries.
  charCode->TransferDataToWindow();
  charCode->SetSelectionByName(config.dropCharCode);
  // A negative result means the stored line feed couldn't be selected; the choice's own fill then
  // sets the selection.
  if (lfCode->SetSelectionById(config.dropLfCode) < 0) lfCode->TransferDataToWindow();
  // Enabling reads the check box and list just loaded, so it runs last.
  UpdateEnabling();
  return true;
}

bool PrefPageChecksum1::TransferDataFromWindow() {
  config.enableDropChecksum = enableDrop->GetValue();
  config.judgeChecksumFromHistory = judgeHistory->GetValue();
  config.showChecksumAcceptDialog = showAccept->GetValue();
  config.showChecksumConfirmDialog = showConfirm->GetValue();
  config.checksumInfos = nameList->Store();
  const wxString code = charCode->GetSelectedKeyName();
  // An empty key name keeps the stored code instead of clearing it; a negative line feed id
  // likewise keeps the stored one.
  if (!code.empty()) config.dropCharCode = code;
  const LfCodeId lf = lfCode->GetSelectedId();
  if (lf >= 0) config.dropLfCode = lf;
  return true;
}

void PrefPageChecksum1::SetDefaults() {
  // Only this page's fields are copied from a default-constructed MainConfig, so edits made on
  // other pages survive a Reset.
  const MainConfig defaults;
  config.enableDropChecksum = defaults.enableDropChecksum;
  config.judgeChecksumFromHistory = defaults.judgeChecksumFromHistory;
  config.showChecksumAcceptDialog = defaults.showChecksumAcceptDialog;
  config.showChecksumConfirmDialog = defaults.showChecksumConfirmDialog;
  config.checksumInfos = defaults.checksumInfos;
  config.dropCharCode = defaults.dropCharCode;
  config.dropLfCode = defaults.dropLfCode;
}

void PrefPageChecksum1::UpdateEnabling() {
  const bool enabled = enableDrop->GetValue();
  for (wxWindow* control : dropControls) control->Enable(enabled);
  addButton->Enable(enabled);
  // The toolkit's count of selected rows can lag behind a deletion; the
  // rows' own state can't.
  const bool selected = nameList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) >= 0;
  editButton->Enable(enabled && selected);
  deleteButton->Enable(enabled && selected);
}

void PrefPageChecksum1::OnEnableDrop(wxCommandEvent&) {
  UpdateEnabling();
}

void PrefPageChecksum1::OnSelectionChanged(wxListEvent& event) {
  // Skip lets the list's own handling of the selection event go on.
  event.Skip();
  UpdateEnabling();
}

void PrefPageChecksum1::OnAdd(wxCommandEvent&) {
  if (!addButton->IsEnabled()) return;
  ChecksumInfo record;
  // Unlike OnEdit, the dialog gets row -1 and a default-constructed record.
  ChecksumNameDialog dialog(this, _("Add Checksum File"), *nameList, -1, record);
  if (dialog.ShowModal() != wxID_OK) return;
  // The new record is tracked by its address, because sorting moves it to another row.
  const ChecksumInfo* added = nameList->GetRecord(nameList->AddRecord(record));
  // The new name takes its place in the list's order and is selected.
  nameList->SortRows();
  // Every row's selection and focus are rewritten, so only the new name stays selected; e.g. with
  // A, new, C after sorting, only row 1 gets both states and is scrolled into view.
  for (long row = 0; row < nameList->GetItemCount(); ++row) {
    const bool isAdded = nameList->GetRecord(row) == added;
    nameList->SetItemState(row, isAdded ? wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED : 0,
                           wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    if (isAdded) nameList->EnsureVisible(row);
  }
  UpdateEnabling();
}

void PrefPageChecksum1::OnEdit(wxCommandEvent&) {
  if (!editButton->IsEnabled()) return;
  // With several rows selected, the first one is edited.
  const long row = nameList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
  const ChecksumInfo* current = nameList->GetRecord(row);
  if (current == nullptr) return;
  // The dialog works on a copy; the row changes only on OK.
  ChecksumInfo record = *current;
  ChecksumNameDialog dialog(this, _("Edit Checksum File"), *nameList, row, record);
  if (dialog.ShowModal() != wxID_OK) return;
  nameList->SetRecord(row, record);
}

void PrefPageChecksum1::OnDelete(wxCommandEvent&) {
  if (!deleteButton->IsEnabled()) return;
  nameList->DeleteSelected();
  // The selection changed, so Edit and Delete are recomputed from the rows' state.
  UpdateEnabling();
}

void PrefPageChecksum1::OnSelectAll(wxCommandEvent&) {
  // Select-all is ignored while drag and drop is off, matching the disabled list.
  if (enableDrop->GetValue()) nameList->SelectAllRows();
}
