#include "settings/SettingsSession.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include "qol/qolSystemConfig.h"

SettingsSession::SettingsSession(const wxString& initialFile, bool readOnly)
    : initialFile(initialFile), readOnly(readOnly) {}

MainConfig::LoadResult SettingsSession::Load(MainConfig& config, qoAuiConfig& toolbar) const {
  std::unique_ptr<qolFileConfig> store = qolSystemConfig::Get().CreateConfig(initialFile, true);
  config.SetDefaults();
  const MainConfig::LoadResult result = config.Load(*store);
  toolbar.Init(true);
  toolbar.Load(*store, kToolbarGroup);
  return result;
}

bool SettingsSession::Save(const MainConfig& config, const qoAuiConfig& toolbar) const {
  if (readOnly) return false;
  std::unique_ptr<qolFileConfig> store = qolSystemConfig::Get().CreateConfig(initialFile, false);
  // A store that failed part-way is not flushed, so the file stays whole.
  return store && config.Save(*store) && toolbar.Save(*store, kToolbarGroup) && store->Flush();
}

wxString SettingsSession::GetFilePath() const {
  wxFileName name(qolSystemConfig::Get().GetStorePath(initialFile));
  name.MakeAbsolute();
  return name.GetFullPath();
}

bool SettingsSession::UsesFile() const { return qolSystemConfig::Get().UsesFile(initialFile); }

wxString SettingsSession::GetSaveErrorMessage() {
  return wxString::Format(_("%s: The setting cannot be saved"), "vellumix");
}

wxString SettingsSession::GetInitializedMessage() { return _("The Preferences were initialized"); }
