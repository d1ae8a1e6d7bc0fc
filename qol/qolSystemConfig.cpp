/*
 * Finds the settings file. Init records the application name and executable path, and takes the
 * template from the first "qosystem.ini" found: beside the executable first, then in the data
 * directory. GetConfigFilePath prefers a non-blank initial file, then the expanded template.
 * GetStorePath falls back to the per-user file, and CreateConfig opens a store at that path. Init
 * must run before the others, since they all read the fields it sets.
 */
#include "qol/qolSystemConfig.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include "qol/qolConfig.h"

namespace {
const char* const kSystemFileName = "qosystem.ini";

bool IsBlank(const wxString& text) { return wxString(text).Trim(true).Trim(false).empty(); }

// Where files beside the program are looked for when they are not there.
wxString GetDataDir(const wxString& appName) {
#if defined(__UNIX__) && !defined(__WXMAC__)
  return wxStandardPaths::Get().GetInstallPrefix() + "/share/" + appName;
#else
  wxUnusedVar(appName);
  return wxStandardPaths::Get().GetResourcesDir();
#endif
}
}  // namespace

qolSystemConfig& qolSystemConfig::Get() {
  static qolSystemConfig instance;
  return instance;
}

void qolSystemConfig::Init(const wxString& name, const wxString& path) {
  appName = name;
  exePath = path;
  fileTemplate.clear();
  // Only the first directory holding the file counts; a file there with no usable template still
  // stops the search and leaves the template empty.
  for (const wxString& dir : {GetExeDir(), GetDataDir(appName)}) {
    const wxString iniPath = wxFileName(dir, kSystemFileName).GetFullPath();
    if (wxFileName::FileExists(iniPath)) {
      fileTemplate = ReadTemplate(iniPath);
      break;
    }
  }
}

wxString qolSystemConfig::ReadTemplate(const wxString& iniPath) const {
  std::unique_ptr<qolFileConfig> ini = qolFileConfig::Open(iniPath, true);
  wxString value;
  if (!ReadString(*ini, "/ConfigFileName", value)) return wxString();
  value.Trim(true).Trim(false);
  if (value.empty()) return wxString();
  // A template naming this very file would have the program overwrite it.
  wxFileName named(value);
  // Made absolute against the executable's directory, as GetConfigFilePath does, but before any
  // placeholder is replaced, so only a template naming the file literally is caught.
  named.MakeAbsolute(GetExeDir());
  if (named.SameAs(wxFileName(iniPath))) return wxString();
  return value;
}

wxString qolSystemConfig::GetExeDir() const {
  const wxString dir = wxFileName(exePath).GetPath();
  // An exePath with no directory part, such as a bare program name, gives the current directory.
  return IsBlank(dir) ? wxGetCwd() : dir;
}

wxString qolSystemConfig::GetConfigFilePath(const wxString& initialFile) const {
  if (!IsBlank(initialFile)) return initialFile;
  if (fileTemplate.empty()) return wxString();
  wxString path = fileTemplate;
  path.Replace("@PACKAGE@", appName);
  path.Replace("@HOSTNAME@", wxGetHostName());
  path.Replace("@USERNAME@", wxGetUserId());
  wxFileName name(path);
  name.MakeAbsolute(GetExeDir());
  return name.GetFullPath();
}

bool qolSystemConfig::UsesFile(const wxString& initialFile) const {
  return !IsBlank(initialFile) || !IsBlank(fileTemplate);
}

wxString qolSystemConfig::GetUserStorePath() const {
#if defined(__UNIX__) && !defined(__WXMAC__)
  wxString base;
  // A relative XDG_CONFIG_HOME is ignored, as the XDG base directory rules ask.
  if (!wxGetEnv("XDG_CONFIG_HOME", &base) || !wxIsAbsolutePath(base)) {
    base = wxFileName(wxGetHomeDir(), ".config").GetFullPath();
  }
#else
  const wxString base = wxStandardPaths::Get().GetUserConfigDir();
#endif
  wxFileName name(base, appName + ".ini");
  // The directory goes between base and file name: base/appName/appName.ini, e.g.
  // ~/.config/vellumix/vellumix.ini.
  name.AppendDir(appName);
  return name.GetFullPath();
}

wxString qolSystemConfig::GetStorePath(const wxString& initialFile) const {
  const wxString path = GetConfigFilePath(initialFile);
  return path.empty() ? GetUserStorePath() : path;
}

std::unique_ptr<qolFileConfig> qolSystemConfig::CreateConfig(const wxString& initialFile, bool readOnly) const {
  const wxString path = GetStorePath(initialFile);
  if (!readOnly) {
    // Keeps a failed Mkdir from logging a message; the null return reports the failure instead.
    wxLogNull quiet;
    const wxString dir = wxFileName(path).GetPath();
    if (!dir.empty() && !wxFileName::DirExists(dir) && !wxFileName::Mkdir(dir, wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL)) {
      return nullptr;
    }
  }
  return qolFileConfig::Open(path, readOnly);
}
