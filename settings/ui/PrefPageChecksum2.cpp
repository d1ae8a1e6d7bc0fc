/*
 * Builds the "Checksum File 2" page: a POSIX cksum check box and a single-selection list of
 * default save names with one Edit button. The names are loaded from the settings copy and stored
 * back on transfer. Edit is enabled only while a row is selected, and editing goes through
 * DefaultNameDialog, which writes into the list's rows itself.
 */
#include "settings/ui/PrefPageChecksum2.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/statbox.h>

#include "checksum/ui/ChecksumListCtrl.h"
#include "checksum/ui/DefaultNameDialog.h"
#include "settings/MainConfig.h"

// Static, so the order outlives each dialog; it starts at the first column, ascending.
int PrefPageChecksum2::sortColumn = 0;
bool PrefPageChecksum2::sortAscending = true;

PrefPageBase* PrefPageChecksum2::Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar) {
  return new PrefPageChecksum2(parent, config, toolbar);
}

PrefPageChecksum2::PrefPageChecksum2(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar)
    : PrefPageBase(parent, kPanelId, config, toolbar) {
  auto* page = new wxBoxSizer(wxVERTICAL);

  wxStaticBoxSizer* cksum = AddGroup(page, _("Cksum"));
  posixCheck =
      new wxCheckBox(cksum->GetStaticBox(), wxID_ANY, _("Treat cksum by the POSIX conforming format"));
  cksum->Add(posixCheck, 0, wxALL, 5);

  wxStaticBoxSizer* names =
      AddGroup(page, _("Default Saving File Name"),
               _("Set an initial value of the file name of the checksum saving dialog."));
  wxWindow* box = names->GetStaticBox();
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  // One default name per type: the list selects one row at a time.
  nameList = new ChecksumListCtrl(box, false, sortColumn, sortAscending, wxLC_REPORT | wxLC_SINGLE_SEL);
  nameList->SetMinSize(wxSize(-1, 160));
  row->Add(nameList, 1, wxEXPAND | wxALL, 5);
  editButton = new wxButton(box, kEditId, _("Edit..."));
  editButton->SetToolTip(_("Edit the selected file name"));
  row->Add(editButton, 0, wxALL, 5);
  names->Add(row, 1, wxEXPAND);
  page->GetItem(names)->SetProportion(1);
  SetSizer(page);

  // Selection and deselection both recompute Edit's state; Skip lets the list handle the event as
  // well.
  nameList->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& event) {
    event.Skip();
    UpdateEnabling();
  });
  nameList->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent& event) {
    event.Skip();
    UpdateEnabling();
  });
  // Activating a row edits it as the button does.
  nameList->Bind(wxEVT_LIST_ITEM_ACTIVATED, [this](wxListEvent&) {
    wxCommandEvent edit(wxEVT_BUTTON, kEditId);
    OnEdit(edit);
  });
  Bind(wxEVT_BUTTON, &PrefPageChecksum2::OnEdit, this, kEditId);
  // Entries can't be deleted here: the list's Delete key does nothing.
  Bind(
      wxEVT_MENU, [](wxCommandEvent&) {}, ChecksumListCtrl::kDeleteCommand);
}

bool PrefPageChecksum2::TransferDataToWindow() {
  posixCheck->SetValue(config.cksumConformPosix);
  // Loading comes before UpdateEnabling so Edit's state reflects the freshly loaded rows.
  nameList->Load(config.defaultChecksumNames);
  UpdateEnabling();
  return true;
}

bool PrefPageChecksum2::TransferDataFromWindow() {
  config.cksumConformPosix = posixCheck->GetValue();
  // The stored rows include every template the dialog accepted.
  config.defaultChecksumNames = nameList->Store();
  return true;
}

void PrefPageChecksum2::SetDefaults() {
  // Only this page's two fields come from a default-constructed MainConfig.
  const MainConfig defaults;
  config.cksumConformPosix = defaults.cksumConformPosix;
  config.defaultChecksumNames = defaults.defaultChecksumNames;
}

void PrefPageChecksum2::UpdateEnabling() {
  editButton->Enable(nameList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED) >= 0);
}

void PrefPageChecksum2::OnEdit(wxCommandEvent&) {
  const long row = nameList->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
  // A negative row means nothing is selected, so no dialog opens; this matters for activation,
  // which bypasses the button.
  if (row < 0) return;
  // The dialog writes every template it accepts into the list's rows.
  DefaultNameDialog dialog(this, _("Edit Default Saving File Name"), *nameList, row);
  // The result is ignored because accepted templates are already in the rows.
  dialog.ShowModal();
}
