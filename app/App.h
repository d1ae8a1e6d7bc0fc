#pragma once

#include <wx/app.h>
#include <wx/arrstr.h>
#include <wx/intl.h>
#include <wx/snglinst.h>

#include <memory>
#include <vector>

#include "filelist/EntryList.h"

class wxCmdLineParser;

/** Event id of "process the queue of incoming names"; the event's client
 *  data, when set, is a wxArrayString of new names the window takes over. */
constexpr int ID_PROCESS_QUEUE = 3857;

/**
 * The application object: sets up translation, builds the hash type
 * registry, parses the command line, creates the main window and hands it
 * the names given on the command line.
 */
class App : public wxApp {
 public:
  App();
  ~App() override;

  bool OnInit() override;
  /** Runs the main loop, then saves the settings; a failed save makes the
   *  exit code non-zero. */
  int OnRun() override;
  /** Flushes the clipboard; then, when a worker the
   *  window gave up on still runs (blocked in the system), ends the
   *  process at once with the main loop's exit code: the toolkit's
   *  clean-up would wait for that thread. */
  int OnExit() override;
  void OnInitCmdLine(wxCmdLineParser& parser) override;
  bool OnCmdLineParsed(wxCmdLineParser& parser) override;
  bool OnCmdLineHelp(wxCmdLineParser& parser) override;

  /** Set when start-up ended because the usage was asked for; the program
   *  then exits with success. */
  static bool helpShown;

  /** The settings file named with "-i", or empty. */
  const wxString& GetSettingsFileName() const { return settingsFileName; }
  /** The program's directory; the current directory when it is unknown. */
  wxString GetProgramDirectory() const;
  /** The language code of the locale ("ja" for "ja_JP"), or empty. */
  wxString GetLanguageCode() const;

  /** The entries of the list, under the application lock. The window and
   *  its workers share them. */
  EntryList& GetEntries() { return *entries; }

  /** Writes the global settings and toolbar settings to the store of
   *  `settingsFile` (the file named with "-i", or empty), at exit and when
   *  the preferences are accepted. A failure is told over `parent`: with
   *  the file's path when a file is used. False on a failure. */
  static bool SaveSettings(const wxString& settingsFile, wxWindow* parent);

  /** The arguments as the program converts file names (qolFileNameConv):
   *  bytes that are not valid in the locale's code still name their file,
   *  where the toolkit's own conversion would drop the argument. */
  static std::vector<wxString> DecodeArguments(int argc, char** argv);
  /** The non-empty names of the command line, in order. */
  static wxArrayString CollectNames(const wxArrayString& parameters);
  /** Describes the command line to the parser (switch "h", option "i",
   *  switch "c" to compute what the names bring, any number of names). */
  static void DescribeCommandLine(wxCmdLineParser& parser);

  /** The folders searched for the translation catalogues, in order: "locale"
   *  beside the program, the installed catalogue folder, "locale" under the
   *  current directory. An empty directory adds no folder. */
  static wxArrayString CatalogFolders(const wxString& programDir, const wxString& installedDir,
                                      const wxString& cwd);
  /** The installed catalogue folder: share/locale under the installation
   *  prefix the toolkit detects from the program's path. */
  static wxString InstalledCatalogFolder();
  /** Adds the folders of CatalogFolders as lookup prefixes and loads the
   *  program's catalogue into `locale`. */
  static void LoadCatalogue(wxLocale& locale, const wxString& programDir);
  /** The name of the language of a locale's canonical name, without its
   *  region: "Japanese" for "ja_JP", "English" for "en_US"; empty when the
   *  name is empty or unknown. */
  static wxString LanguageName(const wxString& canonicalName);

 private:
  wxLocale locale;
  const std::shared_ptr<EntryList> entries = std::make_shared<EntryList>();
  std::unique_ptr<wxSingleInstanceChecker> instanceChecker;
  wxString settingsFileName;
  /** The settings file could not be read at start-up: it is not saved
   *  over at exit. */
  bool settingsFileRefused = false;
  wxArrayString names;
  /** Saves the settings at exit; a failure goes to standard error. */
  bool SaveSettingsAtExit();
  /** "-c": compute the list once the names are in it. */
  bool computeNames = false;
  int exitCode = 0;
};

wxDECLARE_APP(App);
