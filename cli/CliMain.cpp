// vellumix-cli: the command-line companion. It shares the core with the
// window program: the same engines, the same one-file computation.
#include <cerrno>
#include <clocale>
#include <cstdio>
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

#include <wx/file.h>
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

// The help, to standard output when asked for, to standard error after a
// call without a command.
void PrintHelp(const std::vector<std::unique_ptr<CliCommand>>& commands, void (*print)(const wxString&)) {
  print("Usage: vellumix-cli [-i FILE] COMMAND [OPTIONS] [OPERANDS]\n");
  print("Commands:");
  for (const auto& command : commands) print(command->Usage());
  print(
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
  if (!wxFileExists(file) && !wxDirExists(file)) {
    CliCommand::CallError("settings file '" + file + "' not found");
    return false;
  }
  // A file that is there but can't be read would leave the defaults in
  // force without a word.
  wxLogNull quiet;
  if (wxDirExists(file) || !wxFile(file).IsOpened()) {
    CliCommand::CallError("settings file '" + file + "' can't be read");
    return false;
  }
  // A file too large to be settings, or no text, is refused like an
  // unreadable one, before anything is done with defaults in its place.
  SettingsSession settings(file, true);
  const MainConfig::LoadResult result = settings.Load();
  if (settings.IsFileRefused()) {
    const qolFileConfig::FileState state = settings.GetFileState();
    wxString reason;
    if (state == qolFileConfig::FileState::TooLarge) {
      reason = wxString::Format(": larger than %zu MiB", qolFileConfig::kMaxFileBytes >> 20);
    } else if (state == qolFileConfig::FileState::NotText) {
      reason = ": not a text file";
    }
    CliCommand::CallError("settings file '" + file + "' can't be read" + reason);
    return false;
  }
  // What the window would show in a box goes to standard error.
  if (result == MainConfig::LoadResult::Initialized) {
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

// Runs the command line; the exit code before the output is flushed.
int Run(int argc, char** argv) {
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
    PrintHelp(commands, CliCommand::Err);
    return CliCommand::BadCall;
  }
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
    PrintHelp(commands, CliCommand::Out);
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
}  // namespace

int main(int argc, char** argv) {
  const int code = Run(argc, argv);
  // Output that never arrived (a full disk, a closed pipe) is a failure,
  // whatever the command found.
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0;
  const int error = errno;
  if (!flushed || std::ferror(stdout)) {
    std::fprintf(stderr, "vellumix-cli: can't write to standard output%s%s\n", error != 0 ? ": " : "",
                 error != 0 ? std::strerror(error) : "");
    return code == CliCommand::Ok ? CliCommand::Failed : code;
  }
  return code;
}
