#pragma once

#include <memory>

#include <wx/string.h>

#include "qol/qolFileConfig.h"

/**
 * Locates the settings. "qosystem.ini" beside the executable (or in the
 * installed data directory) may name the settings file in its root entry
 * "ConfigFileName", a template with the placeholders "@PACKAGE@",
 * "@HOSTNAME@" and "@USERNAME@". A file given on the command line wins over
 * it. With neither, the per-user settings file is used (on Linux
 * $XDG_CONFIG_HOME/vellumix/vellumix.ini, by default under ~/.config).
 *
 * One instance serves the process (Get()); Init() fills it once at start-up.
 */
class qolSystemConfig {
 public:
  static qolSystemConfig& Get();

  /** Stores the application name and the executable's path and reads the
   *  template; a missing file or key leaves it empty. */
  void Init(const wxString& appName, const wxString& exePath);

  /** The settings file: a non-blank initial file unchanged; else the
   *  template with its placeholders replaced, made absolute against the
   *  executable's directory; else empty (the per-user store is meant). */
  wxString GetConfigFilePath(const wxString& initialFile) const;
  /** Whether the initial file or the template is non-blank. */
  bool UsesFile(const wxString& initialFile) const;
  /** The per-user settings file, used when no file is configured. */
  wxString GetUserStorePath() const;
  /** GetConfigFilePath(), or the per-user file when that is empty. */
  wxString GetStorePath(const wxString& initialFile) const;

  /** A new store for one load or one save, owned by the caller. A store
   *  for writing first gets the missing directories of its file (null when
   *  they can't be made); a read-only store creates nothing on disk. */
  std::unique_ptr<qolFileConfig> CreateConfig(const wxString& initialFile, bool readOnly) const;

  const wxString& GetAppName() const { return appName; }
  const wxString& GetExePath() const { return exePath; }
  /** The template from "ConfigFileName", trimmed; empty when none. */
  const wxString& GetFileTemplate() const { return fileTemplate; }
  /** The executable's directory, or the current directory. */
  wxString GetExeDir() const;

 private:
  wxString ReadTemplate(const wxString& iniPath) const;

  wxString appName;
  wxString exePath;
  wxString fileTemplate;
};
