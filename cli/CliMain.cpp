// vellumix-cli: the command-line companion. It shares the core with the
// window program: the same engines, the same one-file computation.
#include <clocale>
#include <cstring>
#include <langinfo.h>
#include <memory>
#include <vector>

#include <wx/init.h>
#include <wx/log.h>

#include "cli/CliArgs.h"
#include "cli/CheckCommand.h"
#include "cli/CliCommand.h"
#include "cli/HashCommand.h"
#include "cli/SelfTestCommand.h"
#include "cli/StringCommand.h"
#include "cli/TypesCommand.h"
#include "hash/HashMgr.h"
#include "qol/qolFileNameConv.h"
#include "qol/qolSystemConfig.h"
#include "settings/MainConfig.h"
#include "settings/SettingsSession.h"

#include <wx/filefn.h>
#include <wx/stdpaths.h>

namespace {
const char kVersion[] = VELLUMIX_VERSION;

std::vector<std::unique_ptr<CliCommand>> MakeCommands() {
  std::vector<std::unique_ptr<CliCommand>> commands;
  commands.push_back(std::make_unique<HashCommand>());
  commands.push_back(std::make_unique<CheckCommand>());
  commands.push_back(std::make_unique<SelfTestCommand>());
  commands.push_back(std::make_unique<StringCommand>());
  commands.push_back(std::make_unique<TypesCommand>());
  return commands;
}

void PrintHelp(const std::vector<std::unique_ptr<CliCommand>>& commands) {
  CliCommand::Out("Usage: vellumix-cli [-i FILE] COMMAND [OPTIONS] [OPERANDS]\n");
  CliCommand::Out("Commands:");
  for (const auto& command : commands) CliCommand::Out(command->Usage());
  CliCommand::Out(
      "\nOptions:\n"
      "  -i, --initial FILE   read the settings from FILE (letter case, cksum form,\n"
      "                       walk and recognition rules); without it the built-in\n"
      "                       defaults hold, whatever the window program's settings\n"
      "  --help               this help\n"
      "  --version            the version");
}

// The settings of the command line: the file named with -i, read without
// creating or changing anything, or else the built-in defaults. Takes the
// option out of `args` wherever it stands; false after reporting a problem.
bool LoadSettings(std::vector<wxString>& args, const char* exePath) {
  CliArgs all(args);
  wxString file;
  bool missing = false;
  const bool named = all.TakeValue("i", "initial", &file, &missing);
  if (missing) {
    CliCommand::CallError("-i needs a settings file");
    return false;
  }
  args = all.Remaining();
  qolSystemConfig::Get().Init("vellumix", wxString(exePath));
  MainConfig::Get().SetDefaults();
  if (!named) return true;
  if (!wxFileExists(file)) {
    CliCommand::CallError("settings file '" + file + "' not found");
    return false;
  }
  // What the window would show in a box goes to standard error.
  if (SettingsSession(file, true).Load() == MainConfig::LoadResult::Initialized) {
    CliCommand::Err(SettingsSession::GetInitializedMessage());
  }
  return true;
}

// File names and texts are taken as UTF-8 when the locale names no charset
// (the plain C locale of a fresh machine).
void UseUtf8Locale() {
  std::setlocale(LC_ALL, "");
  const char* codeset = nl_langinfo(CODESET);
  if (codeset == nullptr || std::strcmp(codeset, "UTF-8") != 0) {
    if (std::setlocale(LC_CTYPE, "C.UTF-8") == nullptr) std::setlocale(LC_CTYPE, "en_US.UTF-8");
  }
}
}  // namespace

int main(int argc, char** argv) {
  UseUtf8Locale();
  // The toolkit gets the program name only: it would refuse (with a
  // warning) an argument that isn't valid in the locale's code, and the
  // arguments are converted below as names are.
  int toolkitArgc = 1;
  wxInitializer initializer(toolkitArgc, argv);
  if (!initializer.IsOk()) {
    std::fprintf(stderr, "vellumix-cli: can't initialise the toolkit's base library\n");
    return CliCommand::Failed;
  }
  // The core reports problems by status; the command line words them itself.
  wxLog::EnableLogging(false);
  // Names are bytes: one that isn't UTF-8 still names its file.
  qolFileNameConv::Install();
  HashMgr::Get().Build();

  std::vector<wxString> args;
  for (int i = 1; i < argc; ++i) args.push_back(qolFileNameConv::FromBytes(argv[i]));
  const auto commands = MakeCommands();
  if (!LoadSettings(args, argv[0])) return CliCommand::BadCall;
  if (args.empty()) {
    PrintHelp(commands);
    return CliCommand::BadCall;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintHelp(commands);
    return CliCommand::Ok;
  }
  if (args[0] == "--version") {
    CliCommand::Out(wxString("vellumix-cli ") + kVersion);
    return CliCommand::Ok;
  }
  const wxString name = args[0];
  args.erase(args.begin());
  for (const auto& command : commands) {
    if (command->Name() != name) continue;
    CliArgs commandArgs(args);
    if (commandArgs.TakeSwitch("h", "help")) {
      CliCommand::Out("Usage:\n" + command->Usage());
      return CliCommand::Ok;
    }
    return command->Run(commandArgs);
  }
  if (name.StartsWith("-")) return CliCommand::CallError("unknown option '" + name + "'");
  return CliCommand::CallError("unknown command '" + name + "'");
}
