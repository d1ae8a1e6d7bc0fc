/*
 * Opens a new store from qolSystemConfig for each Load or Save and drops it on return. Load resets
 * the defaults, loads the main and toolbar settings and records the file state that IsFileRefused
 * reads. Save chains writing and flushing so that the first failure ends it, and keeps the store's
 * copy of the old content.
 */
#include "settings/SettingsSession.h"

#include <wx/filename.h>
#include <wx/intl.h>

#include "qol/qolSystemConfig.h"

SettingsSession::SettingsSession(const wxString& initialFile, bool readOnly)
    : initialFile(initialFile), readOnly(readOnly) {}

MainConfig::LoadResult SettingsSession::Load(MainConfig& config, qoAuiConfig& toolbar) {
  std::unique_ptr<qolFileConfig> store = qolSystemConfig::Get().CreateConfig(initialFile, true);
  // A refused file gives an empty store: the defaults stay.
  fileState = store->GetFileState();
  config.SetDefaults();
  const MainConfig::LoadResult result = config.Load(*store);
  // The toolbar settings are reset before loading, as the main ones are above.
  toolbar.Init(true);
  toolbar.Load(*store, kToolbarGroup);
  return result;
}

bool SettingsSession::Save(const MainConfig& config, const qoAuiConfig& toolbar) {
  // Cleared first so that a copy from an earlier Save isn't reported for this one.
  keptCopy.clear();
  if (readOnly) return false;
  std::unique_ptr<qolFileConfig> store = qolSystemConfig::Get().CreateConfig(initialFile, false);
  // A store that failed part-way is not flushed, so the file stays whole.
  const bool saved = store && config.Save(*store) && toolbar.Save(*store, kToolbarGroup) && store->Flush();
  if (store) keptCopy = store->GetKeptCopy();
  return saved;
}

bool SettingsSession::IsFileRefused() const {
  // Only Missing and Read count as not refused.
  return fileState != qolFileConfig::FileState::Missing && fileState != qolFileConfig::FileState::Read;
}

wxString SettingsSession::GetFilePath() const {
  wxFileName name(qolSystemConfig::Get().GetStorePath(initialFile));
  name.MakeAbsolute();
  return name.GetFullPath();
}

bool SettingsSession::UsesFile() const {
  return qolSystemConfig::Get().UsesFile(initialFile);
}

wxString SettingsSession::GetSaveErrorMessage() {
  return wxString::Format(_("%s: The setting cannot be saved"), "vellumix");
}

wxString SettingsSession::GetInitializedMessage() {
  return _("The Preferences were initialized");
}

wxString SettingsSession::GetReadErrorMessage(qolFileConfig::FileState state) {
  wxString reason;
  switch (state) {
    case qolFileConfig::FileState::TooLarge:
      reason = _("The settings file is too large.");
      break;
    case qolFileConfig::FileState::NotText:
      reason = _("The settings file is not a text file.");
      break;
    // Any other state gets the general reason.
    default:
      reason = _("The settings file cannot be read.");
      break;
  }
  return reason + "\n" + _("The program starts with the default settings and leaves the file as it is.");
}
