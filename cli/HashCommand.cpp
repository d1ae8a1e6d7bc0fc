#include "cli/HashCommand.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/log.h>

#include <algorithm>
#include <memory>
#include <string>

#include "checksum/ChecksumIO.h"
#include "checksum/ChecksumWriter.h"
#include "cli/CliArgs.h"
#include "cli/CliOptions.h"
#include "filelist/EntryHasher.h"
#include "filelist/FileCollector.h"
#include "filelist/FileEntry.h"
#include "filelist/OpenData.h"
#include "qol/qolCharCode.h"
#include "qol/qolFileName.h"
#include "qol/qolPathResolver.h"
#include "settings/MainConfig.h"

wxString HashCommand::Usage() const {
  return "  vellumix-cli hash [-t TYPE] [--text] [-r] PATH...\n"
         "      prints one checksum line per file (\"-\" reads standard input);\n"
         "      TYPE is a name of 'vellumix-cli types' (default MD5); --text marks\n"
         "      the lines text mode, and reads CR LF as LF and stops at 0x1A while\n"
         "      the setting AlwaysComputeBinary is off (it is on by default: every\n"
         "      file is then read as it is, as 'check' reads it); -r walks\n"
         "      directories (the settings' sub-directory, hidden-file and ignore\n"
         "      rules)\n"
         "  vellumix-cli hash ... -o FILE [--charcode NAME] [--lf crlf|cr|lf] [--bom]\n"
         "                        [--absolute] [--backslash]\n"
         "      writes the lines as the checksum file FILE instead (names relative to\n"
         "      its directory unless --absolute; \"/\" separators unless --backslash);\n"
         "      FILE is never one of the files hashed, a list without a line is never\n"
         "      written, and *.sfv gets SFV lines (\"name CRC32\", -t CRC32 only)";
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

// The file a name leads to, links followed: its device and inode, or else
// (nothing there yet) its absolute name.
struct FileIdentity {
  explicit FileIdentity(const wxString& name) {
    wxStructStat st;
    exists = wxStat(name, &st) == 0;
    if (exists) {
      device = st.st_dev;
      inode = st.st_ino;
    }
    qolFileName file(name);
    wxLogNull quiet;
    file.MakeAbsolute();
    fullName = file.GetFullPath();
  }
  bool operator==(const FileIdentity& other) const {
#ifdef __WINDOWS__
    // The system's status has no file number there: the names decide.
    return fullName.IsSameAs(other.fullName, false);
#else
    if (exists || other.exists)
      return exists && other.exists && device == other.device && inode == other.inode;
    return fullName == other.fullName;
#endif
  }

  bool exists = false;
  uint64_t device = 0;
  uint64_t inode = 0;
  wxString fullName;
};

bool IsSfvFile(const wxString& fileName) {
  return qolFileName(fileName).GetExt().IsSameAs("sfv", false);
}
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
  // SFV readers know CRC32 values only.
  const bool sfv = toFile && IsSfvFile(output.file);
  if (sfv && type != HashTypeCrc32) return CallError("an SFV file holds CRC32 values: use -t CRC32");
  std::vector<wxString> paths = args.Operands();
  if (paths.empty()) return CallError("hash needs at least one file");
  if (toFile && std::find(paths.begin(), paths.end(), "-") != paths.end()) {
    return CallError("standard input has no name to write into a checksum file");
  }
  // The list replaces its file only at the end, but a file that is also
  // read would be listed with the value of what it held before: the call
  // is refused before anything is read (a name that begins with "-" and
  // was meant as a file, say, "-ovictim.txt" among the names of "*").
  const FileIdentity outputIdentity(toFile ? output.file : wxString());
  if (toFile) {
    for (const wxString& path : paths) {
      if (path != "-" && FileIdentity(path) == outputIdentity)
        return CallError("the output '" + output.file + "' is also one of the files to hash ('" + path +
                         "')");
    }
  }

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
    FileCollector::Settings settings = MainConfig::Get().GetCollectSettings();
    // The hidden-file and ignore rules are for what the walk finds: a name
    // the user typed is hashed as it is.
    settings.rulesForGivenNames = false;
    FileCollector collector(settings);
    collector.Collect(paths);
    for (const FileCollector::Problem& problem : collector.GetProblems()) {
      Error(shown(problem.name) + ": " + problem.reason);
      exitCode = Failed;
    }
    collector.RemoveListed(std::vector<wxString>());
    collector.SortNewNames();
    paths = collector.GetNewNames();
    // The list being made is no file of the list: the walk passes over it.
    if (toFile && outputIdentity.exists) {
      paths.erase(std::remove_if(paths.begin(), paths.end(),
                                 [&](const wxString& path) { return FileIdentity(path) == outputIdentity; }),
                  paths.end());
    }
  }

  EntryHasher hasher(type);
  if (!hasher.IsValid()) return CallError("no engine for this type");
  hasher.SetFormat(MainConfig::Get().GetHashFormat());
  // The entry's mode decides, --text asking for text mode, unless every file
  // is read in binary mode: 'check' and the window read the lines so, and a
  // list must verify there.
  hasher.SetAlwaysBinary(MainConfig::Get().alwaysComputeBinary);
  // A name the walk found is read only while it is the regular file the
  // walk saw: one swapped for a link to a device could be read forever.
  hasher.SetRegularFilesOnly(recursive);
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
    writer->SetSfv(sfv);
  }
  // Names are hashed as the system opens them, ".." steps included.
  qolPathResolver resolver;
  wxString unwritableName;
  // Files named for the list whose line it won't hold: each is told as it
  // fails, and the list says how many it lacks.
  size_t leftOut = 0;
  for (const wxString& path : paths) {
    FileEntry entry;
    entry.binaryMode = !text;
    EntryHasher::Result result;
    if (path == "-") {
      wxFile in(0);
      result = hasher.Compute(entry, in);
      in.Detach();
    } else {
      entry.SetFileNameAsOpened(path, cwd, resolver);
      result = hasher.Compute(entry);
    }
    // The name as the user sees it: as given, or for a walk as shown above.
    const wxString name = recursive ? shown(entry.GetFullName()) : path;
    if (result != EntryHasher::Result::Computed) {
      // A file whose status can't be read can't be opened either.
      const wxString problem = result == EntryHasher::Result::StatusError
                                   ? FileHasher::ErrorText(FileHasher::Outcome::CantOpen)
                                   : entry.GetErrorText();
      Error(name + ": " +
            (result == EntryHasher::Result::NotRegular ? problem + " (not a regular file)"
                                                       : WithReason(problem, entry.GetSystemError())));
      exitCode = Failed;
      ++leftOut;
      continue;
    }
    if (writer) {
      if (!writer->Add(entry) && unwritableName.empty()) unwritableName = name;
      continue;
    }
    Out(entry.GetChecksumLineFor(type, name, options));
  }
  if (!writer) return exitCode;

  // A list without a line would only destroy the file that is there: it
  // is never written, whether nothing could be hashed or nothing was found.
  if (writer->GetLineCount() == 0 && unwritableName.empty()) {
    Error(output.file + ": not written: no file was hashed");
    return Failed;
  }
  // A list that would leave out a file asked for, or name another file or
  // none, is not written at all.
  if (!unwritableName.empty()) {
    Error(unwritableName + ": the name can't be written in an SFV line");
    Error(output.file + ": not written: SFV lines can't hold every name");
    return Failed;
  }
  if (writer->HadConversionError()) {
    if (!writer->GetUnencodableName().empty()) {
      Error(shown(writer->GetUnencodableName()) + ": the name can't be written in " +
            qolCharCode::Get().GetDisplayName(output.charCode));
    }
    Error(output.file + ": not written: " + ChecksumIO::GetConversionErrorMessage());
    return Failed;
  }
  if (!writer->Commit()) {
    // A file written in place keeps its old content in a copy beside it.
    const wxString kept = writer->GetKeptCopy();
    Error(output.file + ": File write error" +
          (kept.empty() ? wxString() : "; its previous content is kept in " + kept));
    return Failed;
  }
  // No line without a value is ever written: such a line is skipped by
  // checking tools without a word.
  leftOut += writer->GetLeftOutCount();
  if (leftOut > 0) {
    Error(output.file + ": " + std::to_string(leftOut) + (leftOut == 1 ? " file" : " files") +
          " left out of the list");
  }
  return exitCode;
}
