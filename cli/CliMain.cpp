// vellumix-cli: the command-line companion. It shares the core with the
// window program: the same engines, the same one-file computation.
#include <langinfo.h>
#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/init.h>
#include <wx/log.h>
#include <wx/stdpaths.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "cli/CheckCommand.h"
#include "cli/CliArgs.h"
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
      "  --version            the version\n"
      "  --                   ends the options: every word after it is a name\n"
      "\nShort options combine (-rt MD5) when every letter is an option of the\n"
      "command; any other word that begins with \"-\" is an unknown option.");
}

// The settings of the command line: the file named with -i, read without
// creating or changing anything, or else the built-in defaults. False after
// reporting a problem.
bool LoadSettings(const wxString& file, bool named, const char* exePath) {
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
    CliCommand::Error(SettingsSession::GetInitializedMessage());
  }
  return true;
}

// Takes "-i FILE" (or "--initial FILE") out of `args` into `file`; false
// after reporting one without its file.
bool TakeSettingsFile(CliArgs& args, wxString* file, bool* named) {
  bool missing = false;
  wxString taken;
  if (args.TakeValue("i", "initial", &taken, &missing)) {
    *file = taken;
    *named = true;
  }
  if (missing) CliCommand::CallError("-i needs a settings file");
  return !missing;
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

  // The options before the command: the settings file, the help and the
  // version. The first other word is the command.
  size_t k = 0;
  std::vector<wxString> leading;
  for (; k < args.size() && args[k].length() > 1 && args[k][0] == '-' && args[k] != "--"; ++k) {
    leading.push_back(args[k]);
    if ((args[k] == "-i" || args[k] == "--initial") && k + 1 < args.size()) leading.push_back(args[++k]);
  }
  CliArgs global(leading, "h", "i");
  wxString settingsFile;
  bool named = false;
  if (!TakeSettingsFile(global, &settingsFile, &named)) return CliCommand::BadCall;
  bool help = global.TakeSwitch("h", "help");
  const bool version = global.TakeSwitch("", "version");
  const wxString unknown = global.FirstUnknownOption();
  if (!unknown.empty()) return CliCommand::CallError("unknown option '" + unknown + "'");

  CliCommand* command = nullptr;
  std::unique_ptr<CliArgs> commandArgs;
  if (!help && !version && k < args.size()) {
    const wxString name = args[k];
    for (const auto& candidate : commands) {
      if (candidate->Name() == name) command = candidate.get();
    }
    if (name == "help") {
      help = true;
    } else if (command == nullptr) {
      return CliCommand::CallError("unknown command '" + name + "'");
    } else {
      // The settings file may follow the command as well.
      commandArgs = std::make_unique<CliArgs>(std::vector<wxString>(args.begin() + k + 1, args.end()),
                                              command->ShortSwitches() + "h", command->ShortValued() + "i");
      if (!TakeSettingsFile(*commandArgs, &settingsFile, &named)) return CliCommand::BadCall;
    }
  }
  if (!LoadSettings(settingsFile, named, argv[0])) return CliCommand::BadCall;
  if (help) {
    PrintHelp(commands, CliCommand::Out);
    return CliCommand::Ok;
  }
  if (version) {
    CliCommand::Out(wxString("vellumix-cli ") + kVersion);
    return CliCommand::Ok;
  }
  if (command == nullptr) {
    PrintHelp(commands, CliCommand::Err);
    return CliCommand::BadCall;
  }
  if (commandArgs->TakeSwitch("h", "help")) {
    CliCommand::Out("Usage:\n" + command->Usage());
    return CliCommand::Ok;
  }
  return command->Run(*commandArgs);
}
}  // namespace

int main(int argc, char** argv) {
  int code = CliCommand::Failed;
  try {
    code = Run(argc, argv);
  } catch (const std::bad_alloc&) {
    // Memory the system refuses (a tight ulimit) ends the command with a
    // message and the failure's status, not an abort.
    std::fflush(stdout);
    std::fprintf(stderr, "vellumix-cli: out of memory\n");
    return CliCommand::Failed;
  }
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
