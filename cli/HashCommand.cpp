#include "cli/HashCommand.h"

#include <wx/file.h>
#include <wx/filefn.h>

#include <algorithm>
#include <memory>

#include "checksum/ChecksumIO.h"
#include "checksum/ChecksumWriter.h"
#include "cli/CliArgs.h"
#include "cli/CliOptions.h"
#include "filelist/EntryHasher.h"
#include "filelist/FileCollector.h"
#include "filelist/FileEntry.h"
#include "filelist/OpenData.h"
#include "qol/qolCharCode.h"
#include "settings/MainConfig.h"

wxString HashCommand::Usage() const {
  return "  vellumix-cli hash [-t TYPE] [--text] [-r] PATH...\n"
         "      prints one checksum line per file (\"-\" reads standard input);\n"
         "      TYPE is a name of 'vellumix-cli types' (default MD5); --text reads\n"
         "      CR LF as LF and stops at 0x1A; -r walks directories (the settings'\n"
         "      sub-directory, hidden-file and ignore rules)\n"
         "  vellumix-cli hash ... -o FILE [--charcode NAME] [--lf crlf|cr|lf] [--bom]\n"
         "                        [--absolute] [--backslash]\n"
         "      writes the lines as the checksum file FILE instead (names relative to\n"
         "      its directory unless --absolute; \"/\" separators unless --backslash)";
}

namespace {
// What a run writes: to standard output, one line at a time, or into a
// checksum file at the end.
struct Output {
  wxString file;
  int charCode = -1;
  int lfCode = 1;
  bool bom = false;
  bool absolute = false;
  bool backslash = false;
};
}  // namespace

int HashCommand::Run(CliArgs& args) {
  int type = kDefaultHashType;
  if (!TakeHashType(args, &type)) return BadCall;
  const bool text = args.TakeSwitch("", "text");
  const bool recursive = args.TakeSwitch("r", "recursive");
  Output output;
  bool missing = false;
  const bool toFile = args.TakeValue("o", "output", &output.file, &missing);
  if (missing) return CallError("-o needs a file name");
  wxString codeName, lfName;
  const bool hasCode = args.TakeValue("", "charcode", &codeName, &missing);
  if (missing) return CallError("--charcode needs a character code name");
  const bool hasLf = args.TakeValue("", "lf", &lfName, &missing);
  if (missing) return CallError("--lf needs crlf, cr or lf");
  output.bom = args.TakeSwitch("", "bom");
  output.absolute = args.TakeSwitch("", "absolute");
  output.backslash = args.TakeSwitch("", "backslash");
  if (!NoUnknownOption(args)) return BadCall;
  if (!toFile && (hasCode || hasLf || output.bom || output.absolute || output.backslash)) {
    return CallError("--charcode, --lf, --bom, --absolute and --backslash go with -o FILE");
  }
  output.charCode = qolCharCode::Get().GetDefaultCode();
  if (hasCode && !CliOptions::ParseCharCode(codeName, false, &output.charCode)) {
    return CallError("unknown or unusable character code '" + codeName + "'");
  }
  if (hasLf && !CliOptions::ParseLineFeed(lfName, false, &output.lfCode)) {
    return CallError("unknown line feed '" + lfName + "' (crlf, cr or lf)");
  }
  std::vector<wxString> paths = args.Operands();
  if (paths.empty()) return CallError("hash needs at least one file");

  // The names relative names are printed against.
  const wxString cwd = wxGetCwd();
  bool printRelative = true;
  // A walked name as printed: relative to here unless every operand was
  // absolute.
  auto shown = [&](const wxString& fullName) {
    return printRelative ? FileEntry::MakeRelativeName(fullName, cwd) : fullName;
  };
  int exitCode = Ok;
  if (recursive) {
    for (const wxString& path : paths) {
      if (path == "-") return CallError("-r walks files and directories, not standard input");
    }
    printRelative =
        !std::all_of(paths.begin(), paths.end(), [](const wxString& p) { return p.StartsWith("/"); });
    FileCollector collector(MainConfig::Get().GetCollectSettings());
    collector.Collect(paths);
    for (const FileCollector::Problem& problem : collector.GetProblems()) {
      Err(shown(problem.name) + ": " + problem.reason);
      exitCode = Failed;
    }
    collector.RemoveListed(std::vector<wxString>());
    collector.SortNewNames();
    paths = collector.GetNewNames();
  }
  if (toFile && std::find(paths.begin(), paths.end(), "-") != paths.end()) {
    return CallError("standard input has no name to write into a checksum file");
  }

  EntryHasher hasher(type);
  if (!hasher.IsValid()) return CallError("no engine for this type");
  hasher.SetFormat(MainConfig::Get().GetHashFormat());
  // The entry's mode decides: --text asks for text mode by name.
  const EntryOptions options = MainConfig::Get().GetEntryOptions();
  // A checksum file takes each line as its file is hashed: only the encoded
  // lines are kept until the file is replaced at the end.
  std::unique_ptr<ChecksumWriter> writer;
  if (toFile) {
    OpenData data;
    data.hashType = type;
    data.fileName = output.file;
    data.writeAbsolutePath = output.absolute;
    data.writeUnixPath = !output.backslash;
    data.charCode = qolCharCode::Get().GetKeyName(output.charCode);
    data.writeBom = output.bom;
    data.lfCode = output.lfCode;
    writer = std::make_unique<ChecksumWriter>(data, options);
  }
  for (const wxString& path : paths) {
    FileEntry entry;
    entry.binaryMode = !text;
    EntryHasher::Result result;
    if (path == "-") {
      wxFile in(0);
      result = hasher.Compute(entry, in);
      in.Detach();
    } else {
      entry.SetFileName(path, cwd);
      result = hasher.Compute(entry);
    }
    if (result != EntryHasher::Result::Computed) {
      // A file whose status can't be read can't be opened either.
      Err(path + ": " +
          (result == EntryHasher::Result::StatusError ? FileHasher::ErrorText(FileHasher::Outcome::CantOpen)
                                                      : entry.GetErrorText()));
      exitCode = Failed;
      continue;
    }
    if (writer) {
      writer->Add(entry);
      continue;
    }
    // The name is printed as given, or for a walk as shown above.
    Out(entry.GetChecksumLineFor(type, recursive ? shown(entry.GetFullName()) : path, options));
  }
  if (!writer) return exitCode;

  // A list of nothing because nothing could be hashed would only destroy
  // the file that is there.
  if (writer->GetLineCount() == 0 && exitCode != Ok) {
    Err(output.file + ": not written: no file was hashed");
    return Failed;
  }
  // A list with a name the code can't hold would name another file, or
  // none: it is not written at all.
  if (writer->HadConversionError()) {
    if (!writer->GetUnencodableName().empty()) {
      Err(shown(writer->GetUnencodableName()) + ": the name can't be written in " +
          qolCharCode::Get().GetDisplayName(output.charCode));
    }
    Err(output.file + ": not written: " + ChecksumIO::GetConversionErrorMessage());
    return Failed;
  }
  if (!writer->Commit()) {
    Err(output.file + ": File write error");
    return Failed;
  }
  return exitCode;
}
