/*
 * Builds a preference page with two check boxes, each in its own titled group, for ignoring hidden
 * directories and searching sub-directories. It copies those two settings between the boxes and
 * the settings copy. There is no validation or enabling logic, and Reset restores just these two
 * fields from a default-constructed MainConfig.
 */
#include "settings/ui/PrefPageDirectory.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/statbox.h>

#include "settings/MainConfig.h"

PrefPageBase* PrefPageDirectory::Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar) {
  return new PrefPageDirectory(parent, config, toolbar);
}

PrefPageDirectory::PrefPageDirectory(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar)
    : PrefPageBase(parent, kPanelId, config, toolbar) {
  auto* page = new wxBoxSizer(wxVERTICAL);
  wxStaticBoxSizer* hidden = AddGroup(page, _("Hidden Directory"));
  hiddenCheck = new wxCheckBox(hidden->GetStaticBox(), wxID_ANY, _("Ignore hidden directories"));
  hidden->Add(hiddenCheck, 0, wxALL, 5);
  wxStaticBoxSizer* sub = AddGroup(page, _("Sub Directory"));
  subDirCheck = new wxCheckBox(sub->GetStaticBox(), wxID_ANY, _("Search sub-directories, too"));
  sub->Add(subDirCheck, 0, wxALL, 5);
  SetSizer(page);
}

bool PrefPageDirectory::TransferDataToWindow() {
  hiddenCheck->SetValue(config.ignoreHiddenDir);
  subDirCheck->SetValue(config.addSubDir);
  return true;
}

bool PrefPageDirectory::TransferDataFromWindow() {
  config.ignoreHiddenDir = hiddenCheck->GetValue();
  config.addSubDir = subDirCheck->GetValue();
  return true;
}

void PrefPageDirectory::SetDefaults() {
  const MainConfig defaults;
  config.ignoreHiddenDir = defaults.ignoreHiddenDir;
  config.addSubDir = defaults.addSubDir;
}
