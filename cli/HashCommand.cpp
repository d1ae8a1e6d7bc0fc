#include "cli/HashCommand.h"

#include <memory>

#include <wx/file.h>

#include "cli/CliArgs.h"
#include "filelist/FileHasher.h"
#include "hash/HashMgr.h"
#include "hash/HashSettings.h"

namespace {
// The line a checksum file holds for one file: the POSIX cksum form
// "CRC SIZE NAME", or the value padded to the type's length, the mode mark
// (" *" binary, "  " text) and the name.
wxString ChecksumLine(int type, const std::string& value, uint64_t size, bool binary, const wxString& name) {
  const wxString text = wxString::FromUTF8(value);
  if (type == 1 && HashSettings::Current().IsCksumConformPosix()) {
    return text + " " + wxString::Format("%llu", static_cast<unsigned long long>(size)) + " " + name;
  }
  wxString padded = text;
  const int length = HashMgr::Get().GetHexLength(type);
  if (static_cast<int>(padded.length()) < length) padded.Append(' ', length - padded.length());
  return padded + (binary ? " *" : "  ") + name;
}
}  // namespace

wxString HashCommand::Usage() const {
  return "  vellumix-cli hash [-t TYPE] [--text] PATH...\n"
         "      prints one checksum line per file (\"-\" reads standard input);\n"
         "      TYPE is a name of 'vellumix-cli types' (default MD5); --text reads\n"
         "      CR LF as LF and stops at 0x1A";
}

int HashCommand::Run(CliArgs& args) {
  int type = 24;  // MD5
  if (!TakeHashType(args, &type)) return BadCall;
  const bool text = args.TakeSwitch("", "text");
  if (!NoUnknownOption(args)) return BadCall;
  const std::vector<wxString> paths = args.Operands();
  if (paths.empty()) return CallError("hash needs at least one file");

  std::unique_ptr<HashBase> engine = HashMgr::CreateHash(type);
  if (!engine) {
    Err("vellumix-cli: no engine for " + wxString::FromUTF8(HashMgr::Get().GetName(type)));
    return Failed;
  }
  FileHasher hasher;
  int exitCode = Ok;
  for (const wxString& path : paths) {
    std::string value;
    FileHasher::Outcome outcome;
    if (path == "-") {
      wxFile in(0);
      outcome = hasher.Compute(*engine, in, !text, &value);
      in.Detach();
    } else {
      outcome = hasher.Compute(*engine, path, !text, &value);
    }
    if (outcome != FileHasher::Outcome::Done) {
      Err(path + ": " + FileHasher::ErrorText(outcome));
      exitCode = Failed;
      continue;
    }
    Out(ChecksumLine(type, value, hasher.GetBytesRead(), !text, path));
  }
  return exitCode;
}
