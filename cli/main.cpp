// vellumix-cli: the command-line companion of the window program.
#include <cstdio>

#include <wx/cmdline.h>
#include <wx/init.h>

#include "hash/HashMgr.h"
#include "qoaui/qoAuiConfig.h"
#include "qol/qolSystemConfig.h"
#include "settings/MainConfig.h"
#include "settings/SettingsSession.h"

namespace {
const wxCmdLineEntryDesc kCommandLine[] = {
    {wxCMD_LINE_SWITCH, "h", "help", "show this help message", wxCMD_LINE_VAL_NONE, wxCMD_LINE_OPTION_HELP},
    {wxCMD_LINE_OPTION, "i", "initial", "specify the initial file", wxCMD_LINE_VAL_STRING, 0},
    {wxCMD_LINE_PARAM, nullptr, nullptr, "files", wxCMD_LINE_VAL_STRING,
     wxCMD_LINE_PARAM_OPTIONAL | wxCMD_LINE_PARAM_MULTIPLE},
    {wxCMD_LINE_NONE, nullptr, nullptr, nullptr, wxCMD_LINE_VAL_NONE, 0},
};

// The settings of the command line: the file named with "-i", read without
// creating or changing anything, or else the built-in defaults (the window
// program's own settings are not read).
void LoadSettings(const wxCmdLineParser& parser) {
  wxString settingsFile;
  if (!parser.Found("i", &settingsFile)) {
    MainConfig::Get().SetDefaults();
    qoAuiConfig::Get().Init(true);
    return;
  }
  if (SettingsSession(settingsFile, true).Load() == MainConfig::LoadResult::Initialized) {
    std::fprintf(stderr, "%s\n", static_cast<const char*>(SettingsSession::GetInitializedMessage().utf8_str()));
  }
}
}  // namespace

int main(int argc, char** argv) {
  wxInitializer initializer(argc, argv);
  if (!initializer.IsOk()) {
    std::fprintf(stderr, "vellumix-cli: the toolkit could not be initialised\n");
    return 1;
  }
  HashMgr::Get().Build();

  wxCmdLineParser parser(kCommandLine, argc, argv);
  switch (parser.Parse()) {
    case -1: return 0;  // the usage was asked for and shown
    case 0: break;
    default: return 2;
  }

  qolSystemConfig::Get().Init("vellumix", argv[0]);
  LoadSettings(parser);
  return 0;
}
