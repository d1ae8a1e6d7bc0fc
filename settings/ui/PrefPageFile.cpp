/*
 * Builds the File preference page, which has a check box for skipping hidden files and a list box
 * of ignored file names edited through Add, Edit and Delete buttons. The list box is the working
 * copy. TransferDataToWindow fills it from config, the button handlers change only the list box,
 * and TransferDataFromWindow copies it back through ListedNames. Edits therefore reach config only
 * when that last call runs.
 */
#include "settings/ui/PrefPageFile.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/statbox.h>

#include "settings/MainConfig.h"
#include "settings/ui/IgnoreFileDialog.h"

PrefPageBase* PrefPageFile::Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar) {
  return new PrefPageFile(parent, config, toolbar);
}

PrefPageFile::PrefPageFile(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar)
    : PrefPageBase(parent, kPanelId, config, toolbar) {
  auto* page = new wxBoxSizer(wxVERTICAL);

  wxStaticBoxSizer* hidden = AddGroup(page, _("Hidden File"));
  hiddenCheck = new wxCheckBox(hidden->GetStaticBox(), wxID_ANY, _("Ignore hidden files"));
  hidden->Add(hiddenCheck, 0, wxALL, 5);

  wxStaticBoxSizer* ignored = AddGroup(page, _("Ignored File Name"));
  wxWindow* box = ignored->GetStaticBox();
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  // wxLB_SINGLE allows one selected row at most, which is what OnEdit and OnDelete rely on when
  // they read GetSelection.
  nameList = new wxListBox(box, kListId, wxDefaultPosition, wxSize(-1, 150), 0, nullptr, wxLB_SINGLE);
  row->Add(nameList, 1, wxEXPAND | wxALL, 5);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  const struct {
    int id;
    wxString label;
    wxString tip;
  } kButtons[] = {
      {kAddId, _("Add..."), _("Add a new file name")},
      {kEditId, _("Edit..."), _("Edit the selected file name")},
      {kDeleteId, _("Delete"), _("Delete the selected file name")},
  };
  for (const auto& b : kButtons) {
    auto* button = new wxButton(box, b.id, b.label);
    button->SetToolTip(b.tip);
    buttons->Add(button, 0, wxEXPAND | wxBOTTOM, 4);
  }
  row->Add(buttons, 0, wxALL, 5);
  ignored->Add(row, 1, wxEXPAND);
  // Proportion 1 on the group's item in the page sizer gives it the spare height, so the name list
  // grows with the page.
  page->GetItem(ignored)->SetProportion(1);
  SetSizer(page);

  Bind(wxEVT_BUTTON, &PrefPageFile::OnAdd, this, kAddId);
  Bind(wxEVT_BUTTON, &PrefPageFile::OnEdit, this, kEditId);
  Bind(wxEVT_BUTTON, &PrefPageFile::OnDelete, this, kDeleteId);
  // A double-click runs the same handler as the Edit button. OnEdit ignores its event, so the
  // different event source does not matter.
  nameList->Bind(wxEVT_LISTBOX_DCLICK, &PrefPageFile::OnEdit, this);
}

bool PrefPageFile::TransferDataToWindow() {
  hiddenCheck->SetValue(config.ignoreHiddenFile);
  nameList->Clear();
  for (const wxString& name : config.ignoreFiles) nameList->Append(name);
  return true;
}

bool PrefPageFile::TransferDataFromWindow() {
  config.ignoreHiddenFile = hiddenCheck->GetValue();
  config.ignoreFiles = ListedNames();
  return true;
}

void PrefPageFile::SetDefaults() {
  // A default-built MainConfig supplies the defaults. Only this page's fields are overwritten, and
  // the controls show them only after TransferDataToWindow runs again.
  const MainConfig defaults;
  config.ignoreHiddenFile = defaults.ignoreHiddenFile;
  config.ignoreFiles = defaults.ignoreFiles;
}

std::vector<wxString> PrefPageFile::ListedNames() const {
  std::vector<wxString> names;
  for (unsigned int i = 0; i < nameList->GetCount(); ++i) names.push_back(nameList->GetString(i));
  return names;
}

void PrefPageFile::OnAdd(wxCommandEvent&) {
  const std::vector<wxString> names = ListedNames();
  // Index -1 and an empty name tell the dialog that a new entry is being made, not an existing one
  // changed.
  IgnoreFileDialog dialog(this, _("Add Ignore File"), names, -1, wxString());
  if (dialog.ShowModal() != wxID_OK) return;
  // Append returns the new row's index, so selecting it lets Edit or Delete act on the name just
  // added.
  nameList->SetSelection(nameList->Append(dialog.GetFileName()));
}

void PrefPageFile::OnEdit(wxCommandEvent&) {
  const int selected = nameList->GetSelection();
  if (selected == wxNOT_FOUND) return;
  const std::vector<wxString> names = ListedNames();
  IgnoreFileDialog dialog(this, _("Edit Ignore File"), names, selected, names[selected]);
  if (dialog.ShowModal() != wxID_OK) return;
  nameList->SetString(static_cast<unsigned int>(selected), dialog.GetFileName());
}

void PrefPageFile::OnDelete(wxCommandEvent&) {
  const int selected = nameList->GetSelection();
  if (selected == wxNOT_FOUND) return;
  nameList->Delete(static_cast<unsigned int>(selected));
  // The next name (or the new last one) is selected so that names can be
  // deleted one after another.
  const int count = static_cast<int>(nameList->GetCount());
  // With three names and row 2 deleted, count is 2 and 2 is not below it, so row 1 is selected.
  // Deleting the only name leaves count 0 and no selection.
  if (count > 0) nameList->SetSelection(selected < count ? selected : count - 1);
}
