/*
 * Builds the Hash Value preference page: two check boxes, and a check list with one entry per hash
 * type, where a tick means that type's value is written in capitals. The list is filled for type
 * ids 0 up to HashTypeCount, and the transfer methods index config.capitalLetterHash by the same
 * number, so a row index equals a hash type id. The four buttons all call SetCapital, each fixing
 * whether to tick or clear and whether to act on every entry or only the selected ones.
 */
#include "settings/ui/PrefPageHashValue.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/statbox.h>

#include "hash/HashMgr.h"
#include "settings/MainConfig.h"

PrefPageHashValue::PrefPageHashValue(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar)
    : PrefPageBase(parent, kPanelId, config, toolbar) {
  auto* page = new wxBoxSizer(wxVERTICAL);

  wxStaticBoxSizer* modeGroup = AddGroup(page, _("Computing Mode"));
  binaryCheck = new wxCheckBox(modeGroup->GetStaticBox(), wxID_ANY,
                               _("Compute always in the binary mode  (Please do not change)"));
  modeGroup->Add(binaryCheck, 0, wxALL, 5);

  wxStaticBoxSizer* autoGroup = AddGroup(page, _("Automatic Execution"));
  autoStartCheck = new wxCheckBox(autoGroup->GetStaticBox(), wxID_ANY,
                                  _("Compute immediately after adding the file to the list"));
  autoGroup->Add(autoStartCheck, 0, wxALL, 5);

  wxStaticBoxSizer* caseGroup =
      AddGroup(page, _("Capital Letter / Small Letter"),
               _("Specify the hash to which the value is output by the capital letter."));
  wxWindow* caseBox = caseGroup->GetStaticBox();
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  wxArrayString names;
  for (int type = 0; type < HashTypeCount; ++type) {
    // The display name is converted from UTF-8 into a wxString.
    names.Add(wxString::FromUTF8(HashMgr::Get().GetDisplayName(type)));
  }
  // wxLB_EXTENDED allows several entries to be selected at once, so SetCapital tests each entry
  // with IsSelected instead of reading one selection.
  hashList = new wxCheckListBox(caseBox, wxID_ANY, wxDefaultPosition, wxSize(-1, 200), names, wxLB_EXTENDED);
  row->Add(hashList, 1, wxEXPAND | wxRIGHT, 5);

  auto* buttons = new wxBoxSizer(wxVERTICAL);
  // The outer lambda captures the locals by reference because it runs only inside the constructor.
  // The inner one copies `capital` and `all`, since it runs on later clicks after those locals are
  // gone.
  auto addButton = [&](const wxString& label, const wxString& tip, bool capital, bool all) {
    auto* button = new wxButton(caseBox, wxID_ANY, label);
    button->SetToolTip(tip);
    button->Bind(wxEVT_BUTTON, [this, capital, all](wxCommandEvent&) { SetCapital(capital, all); });
    buttons->Add(button, 0, wxEXPAND | wxBOTTOM, 4);
    return button;
  };
  toCapital = addButton(_("To Capital"), _("Set the selected hash to the capital letter"), true, false);
  toSmall = addButton(_("To Small"), _("Set the selected hash to the small letter"), false, false);
  allCapital = addButton(_("All Capital"), _("Set all hashes to the capital letter"), true, true);
  allSmall = addButton(_("All Small"), _("Set all hashes to the small letter"), false, true);
  row->Add(buttons, 0);
  caseGroup->Add(row, 1, wxEXPAND | wxALL, 5);

  SetSizer(page);
}

PrefPageBase* PrefPageHashValue::Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar) {
  return new PrefPageHashValue(parent, config, toolbar);
}

bool PrefPageHashValue::TransferDataToWindow() {
  binaryCheck->SetValue(config.alwaysComputeBinary);
  autoStartCheck->SetValue(config.autoStartCompute);
  // The loop is bounded by the list count, so capitalLetterHash must hold at least one entry per
  // listed hash type.
  for (unsigned int type = 0; type < hashList->GetCount(); ++type)
    hashList->Check(type, config.capitalLetterHash[type]);
  return true;
}

bool PrefPageHashValue::TransferDataFromWindow() {
  config.alwaysComputeBinary = binaryCheck->GetValue();
  config.autoStartCompute = autoStartCheck->GetValue();
  for (unsigned int type = 0; type < hashList->GetCount(); ++type)
    config.capitalLetterHash[type] = hashList->IsChecked(type);
  return true;
}

void PrefPageHashValue::SetDefaults() {
  const MainConfig defaults;
  config.alwaysComputeBinary = defaults.alwaysComputeBinary;
  config.autoStartCompute = defaults.autoStartCompute;
  config.capitalLetterHash = defaults.capitalLetterHash;
}

void PrefPageHashValue::SetCapital(bool capital, bool all) {
  for (unsigned int type = 0; type < hashList->GetCount(); ++type) {
    // With `all` false, capital true and entries 1 and 3 selected, only those two are ticked. With
    // `all` true, every entry is set whatever the selection.
    if (all || hashList->IsSelected(static_cast<int>(type))) hashList->Check(type, capital);
  }
}
