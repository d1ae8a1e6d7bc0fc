#include "app/App.h"

#include <wx/clipbrd.h>
#include <wx/cmdline.h>
#include <wx/config.h>
#include <wx/filename.h>
#include <wx/image.h>
#include <wx/msgdlg.h>
#include <wx/stdpaths.h>
#include <wx/utils.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

#include "app/MainFrame.h"
#include "filelist/WorkerRegistry.h"
#include "hash/HashMgr.h"
#include "qol/qolCharCode.h"
#include "qol/qolFileNameConv.h"
#include "qol/qolSystemConfig.h"
#include "qol/ui/qolDisplays.h"
#include "qol/ui/qolLogDialog.h"
#include "settings/SettingsSession.h"

App::App() {
  SetAppName("vellumix");
  locale.Init(wxLANGUAGE_DEFAULT, wxLOCALE_LOAD_DEFAULT);
}

App::~App() = default;

wxString App::GetProgramDirectory() const {
  const wxString dir = wxFileName(wxStandardPaths::Get().GetExecutablePath()).GetPath();
  return dir.empty() ? wxGetCwd() : dir;
}

wxString App::GetLanguageCode() const {
  const wxString name = locale.GetCanonicalName();
  return name.empty() ? wxString() : name.Left(2).Lower();
}

wxArrayString App::CatalogFolders(const wxString& programDir, const wxString& installedDir,
                                  const wxString& cwd) {
  // The catalogues built with the program sit beside it and win over the
  // installed ones; the current directory comes last, so that a stray
  // "locale" folder where the program is started never replaces them.
  wxArrayString folders;
  if (!programDir.empty()) folders.Add(wxString::Format("%s%clocale", programDir, wxFILE_SEP_PATH));
  if (!installedDir.empty()) folders.Add(installedDir);
  if (!cwd.empty()) folders.Add(wxString::Format("%s%clocale", cwd, wxFILE_SEP_PATH));
  return folders;
}

wxString App::InstalledCatalogFolder() {
#ifdef __UNIX__
  return wxStandardPaths::Get().GetInstallPrefix() + "/share/locale";
#else
  return wxStandardPaths::Get().GetResourcesDir() + wxFILE_SEP_PATH + "locale";
#endif
}

void App::LoadCatalogue(wxLocale& locale, const wxString& programDir) {
  for (const wxString& folder : CatalogFolders(programDir, InstalledCatalogFolder(), wxGetCwd())) {
    wxLocale::AddCatalogLookupPathPrefix(folder);
  }
  locale.AddCatalog("vellumix");
}

wxString App::LanguageName(const wxString& canonicalName) {
  // A locale set up with the system's default language reports no language
  // of its own, only its canonical name; the character-code service knows a
  // language by the name without the region ("Japanese", not "Japanese
  // (Japan)").
  if (canonicalName.empty()) return wxString();
  const wxLanguageInfo* info = wxLocale::FindLanguageInfo(canonicalName.BeforeFirst('_'));
  return info ? info->Description : wxString();
}

void App::DescribeCommandLine(wxCmdLineParser& parser) {
  // The descriptions go through the translation catalogue: the usage text
  // the parser prints is built from them.
  parser.AddSwitch("h", "help", _("show this help message"), wxCMD_LINE_OPTION_HELP);
  parser.AddOption("i", "initial", _("specify the initial file"), wxCMD_LINE_VAL_STRING);
  parser.AddSwitch("c", "compute", _("compute the checksums once the files are in the list"));
  parser.AddParam(_("files"), wxCMD_LINE_VAL_STRING, wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE);
}

void App::OnInitCmdLine(wxCmdLineParser& parser) {
  DescribeCommandLine(parser);
}

bool App::OnCmdLineParsed(wxCmdLineParser& parser) {
  parser.Found("i", &settingsFileName);
  computeNames = parser.Found("c");
  wxArrayString parameters;
  for (size_t i = 0; i < parser.GetParamCount(); ++i) parameters.Add(parser.GetParam(i));
  names = CollectNames(parameters);
  return true;
}

bool App::helpShown = false;

bool App::OnCmdLineHelp(wxCmdLineParser& parser) {
  // The usage asked for goes to standard output, like any program's help.
  helpShown = true;
  std::fputs(parser.GetUsageString().utf8_str(), stdout);
  return false;
}

std::vector<wxString> App::DecodeArguments(int argc, char** argv) {
  std::vector<wxString> texts;
  for (int i = 0; i < argc; ++i) texts.push_back(qolFileNameConv::FromBytes(argv[i]));
  return texts;
}

wxArrayString App::CollectNames(const wxArrayString& parameters) {
  wxArrayString result;
  for (const wxString& name : parameters) {
    if (!name.empty()) result.Add(name);
  }
  return result;
}

bool App::OnInit() {
  // Names are bytes: one that isn't UTF-8 still names its file. Set here,
  // after the toolkit chose its own converter while it started.
  qolFileNameConv::Install();
#ifdef __UNIX__
  // A save written in place into a FIFO whose reader went away must fail
  // like any short write, not end the program with the user's list.
  std::signal(SIGPIPE, SIG_IGN);
#endif

  // The program's catalogue; the toolkit's own, which names the standard
  // buttons, came with the locale at construction.
  LoadCatalogue(locale, GetProgramDirectory());

  // The character-code service learns the locale: its language decides the
  // detection, its charset the default code.
  qolCharCode::Get().Init(LanguageName(locale.GetCanonicalName()), qolCharCode::SystemCharset());

  wxInitAllImageHandlers();
  HashMgr::Get().Build(std::string(_("(Confirm)").utf8_str()), std::string(_("(General File)").utf8_str()));

  // Parses the command line; the help switch or an error ends start-up here.
  if (!wxApp::OnInit()) return false;

  // The settings: the file named with "-i", the one "qosystem.ini" names,
  // or the per-user store; defaults first, then what the store holds.
  // Remembered window places are fitted to the displays attached now.
  qolInstallDisplayProvider();
  qolSystemConfig::Get().Init(GetAppName(), wxStandardPaths::Get().GetExecutablePath());
  MainConfig::SetDefaultTextExternalCommand(MainConfig::FindTextOpenCommand());
  SettingsSession settings(settingsFileName, false);
  if (settings.Load() == MainConfig::LoadResult::Initialized) {
    wxMessageBox(SettingsSession::GetInitializedMessage(), GetAppName(), wxOK | wxICON_INFORMATION);
  }
  // A settings file that could not be read (too large, no text, a read
  // error) leaves the defaults in force; it is the user's, so it is not
  // saved over at exit.
  settingsFileRefused = settings.IsFileRefused();
  entries->Lock().Reserve(1024);

  // A second instance opens at the toolkit's default position.
  instanceChecker =
      std::make_unique<wxSingleInstanceChecker>(wxString::Format(".%s-%s", GetAppName(), wxGetUserId()));
  const bool another = instanceChecker->IsAnotherRunning();
  const qolPoint saved = MainConfig::Get().framePosition;
  MainFrame* frame =
      new MainFrame(another || !saved.IsSet() ? wxDefaultPosition : wxPoint(saved.x, saved.y), entries);
  frame->SetSettingsFile(settingsFileName);
  frame->Show();
  SetTopWindow(frame);

  if (!names.empty()) {
    // The file manager's "Compute" and "Verify" actions: the list is
    // computed once the names are in it (and checksum files read).
    if (computeNames) frame->ComputeWhenQueueEnds();
    MainFrame::PostNames(frame, names);
  }
  // Told once, over the window, when the main loop runs.
  if (settingsFileRefused) {
    const wxString message = SettingsSession::GetReadErrorMessage(settings.GetFileState());
    const wxString path = settings.GetFilePath();
    frame->CallAfter([frame, message, path] { qolLogDialog::Show(frame, message, path); });
  }
  return true;
}

bool App::SaveSettings(const wxString& settingsFile, wxWindow* parent) {
  SettingsSession settings(settingsFile, false);
  if (settings.Save()) return true;
  const wxString message = SettingsSession::GetSaveErrorMessage();
  if (settings.UsesFile()) {
    qolLogDialog::ShowWriteError(parent, message, settings.GetFilePath(), settings.GetKeptCopy());
  } else {
    wxMessageBox(message, wxTheApp->GetAppName(), wxOK | wxICON_ERROR, parent);
  }
  return false;
}

int App::OnRun() {
  exitCode = wxApp::OnRun();
  // The settings are saved once the window is gone, here, where a failure
  // can still make the exit code: a program that lost the user's settings
  // must not end as if all went well. No window is left to own a message
  // box, so the failure goes to standard error.
  if (!settingsFileRefused && !SaveSettingsAtExit() && exitCode == 0) exitCode = 1;
  return exitCode;
}

bool App::SaveSettingsAtExit() {
  SettingsSession settings(settingsFileName, false);
  if (settings.Save()) return true;
  wxString message = SettingsSession::GetSaveErrorMessage();
  if (settings.UsesFile()) message << ": " << settings.GetFilePath();
  if (!settings.GetKeptCopy().empty()) message << " (" << settings.GetKeptCopy() << ")";
  std::fprintf(stderr, "%s\n", static_cast<const char*>(message.utf8_str()));
  return false;
}

int App::OnExit() {
  // Text the program put on the clipboard stays after it ends.
  if (wxTheClipboard->Open()) {
    wxTheClipboard->Flush();
    wxTheClipboard->Close();
  }
  instanceChecker.reset();
  delete wxConfigBase::Set(nullptr);
  if (WorkerRegistry::GetAbandonedCount() > 0) {
    // A worker blocked in the system (a FIFO nobody writes, a stalled
    // mount) would hold the toolkit's end of its threads for as long as
    // it stays blocked. Everything of the user's is saved by now.
    std::fflush(nullptr);
    std::_Exit(exitCode);
  }
  return wxApp::OnExit();
}
