#pragma once

#include <wx/string.h>

#include "qoaui/qoAuiConfig.h"
#include "qol/qolFileConfig.h"
#include "settings/MainConfig.h"

/**
 * The settings at start-up and at exit, for the window program and the
 * command line. The store is located by qolSystemConfig (Init() must have
 * run) and is opened for one load or one save and closed right after.
 *
 * Start-up: SettingsSession(initialFile, readOnly).Load(), and when it
 * returns Initialized show GetInitializedMessage(); when the file was
 * refused (IsFileRefused: unreadable, too large, no text) the defaults are
 * in force and GetReadErrorMessage() tells the user, and the file is not
 * to be saved over at exit. Exit: Save(); when it fails show
 * GetSaveErrorMessage() with GetFilePath() (and GetKeptCopy()) as detail.
 * The command line passes readOnly: nothing is then created or written.
 */
class SettingsSession {
 public:
  /** The group of the toolbar settings. */
  static constexpr const char* kToolbarGroup = "zavozudu";

  /** `initialFile` is the file named with the option "i", empty for the
   *  configured or the per-user settings file. */
  SettingsSession(const wxString& initialFile, bool readOnly);

  /** Resets the application settings to their defaults and loads them with
   *  the migration of older versions, then initialises the toolbar settings
   *  (labels shown) and loads them from kToolbarGroup. Loading creates
   *  nothing on disk; a missing or refused file leaves the defaults. */
  MainConfig::LoadResult Load(MainConfig& config = MainConfig::Get(),
                              qoAuiConfig& toolbar = qoAuiConfig::Get());

  /** Opens the store for writing (creating the settings file's missing
   *  directories), writes the application settings, the toolbar settings
   *  and flushes. False when any step fails (always for a read-only
   *  session, and for a file that can't be read); the file then keeps its
   *  previous content, or for a file written in place GetKeptCopy() does. */
  bool Save(const MainConfig& config = MainConfig::Get(), const qoAuiConfig& toolbar = qoAuiConfig::Get());

  /** What the last Load found of the settings file. */
  qolFileConfig::FileState GetFileState() const { return fileState; }
  /** Whether the last Load found a file it could not read (see
   *  qolFileConfig::IsFileRefused). */
  bool IsFileRefused() const;
  /** After a failed Save: the copy of the old content of a settings file
   *  written in place (one with several hard links); empty otherwise. */
  const wxString& GetKeptCopy() const { return keptCopy; }

  /** The full path of the settings file. */
  wxString GetFilePath() const;
  /** Whether a settings file was named (the option or "qosystem.ini")
   *  rather than the per-user store being used. */
  bool UsesFile() const;

  /** "%s: The setting cannot be saved" with the application name. */
  static wxString GetSaveErrorMessage();
  /** "The Preferences were initialized". */
  static wxString GetInitializedMessage();
  /** Why a refused settings file was not read, and that the defaults are
   *  used and the file is left as it is. */
  static wxString GetReadErrorMessage(qolFileConfig::FileState state);

 private:
  wxString initialFile;
  bool readOnly;
  qolFileConfig::FileState fileState = qolFileConfig::FileState::Missing;
  wxString keptCopy;
};
