#include "cli/CheckCommand.h"

#include <unordered_set>

#include <wx/datetime.h>

#include "checksum/ChecksumIO.h"
#include "checksum/ChecksumIOView.h"
#include "checksum/ChecksumRecognizer.h"
#include "cli/CliArgs.h"
#include "cli/CliOptions.h"
#include "filelist/EntryHasher.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/FormatHelpers.h"
#include "filelist/OpenData.h"
#include "filelist/ResultData.h"
#include "hash/HashMgr.h"
#include "qol/qolCharCode.h"
#include "settings/MainConfig.h"

wxString CheckCommand::Usage() const {
  return "  vellumix-cli check [-t TYPE] [--charcode NAME] [--lf CODE] CHECKSUMFILE...\n"
         "      computes every file a checksum file lists and prints NAME: OK or the\n"
         "      problem, then a summary; the type comes from the checksum file's\n"
         "      name (MD5SUM, *.sha1, ...) unless -t names it; the character code and\n"
         "      line feed are detected unless given (CODE: auto, crlf, cr or lf)";
}

namespace {
// The type a checksum file's name tells through the registered names: a
// real type, or the proposed type of a pattern that would ask; -1 when the
// name tells none.
int TypeFromName(const wxString& fileName) {
  const ChecksumInfo* info = ChecksumRecognizer::FindChecksumInfo(fileName, MainConfig::Get().checksumInfos);
  if (info == nullptr) return -1;
  if (HashMgr::IsValid(info->hashType, true)) return info->hashType;
  if (info->hashType == HashTypeConfirm && HashMgr::IsValid(info->defaultHashType, true)) return info->defaultHashType;
  return -1;
}
}  // namespace

int CheckCommand::Run(CliArgs& args) {
  int type = -1;
  if (!TakeHashType(args, &type)) return BadCall;
  wxString codeName, lfName;
  bool missing = false;
  int code = CharCode::Auto;
  if (args.TakeValue("", "charcode", &codeName, &missing)) {
    if (!CliOptions::ParseCharCode(codeName, true, &code)) {
      return CallError("unknown or unusable character code '" + codeName + "'");
    }
  } else if (missing) {
    return CallError("--charcode needs a character code name");
  }
  int lfCode = 0;
  if (args.TakeValue("", "lf", &lfName, &missing)) {
    if (!CliOptions::ParseLineFeed(lfName, true, &lfCode)) {
      return CallError("unknown line feed '" + lfName + "' (auto, crlf, cr or lf)");
    }
  } else if (missing) {
    return CallError("--lf needs auto, crlf, cr or lf");
  }
  if (!NoUnknownOption(args)) return BadCall;
  const std::vector<wxString> files = args.Operands();
  if (files.empty()) return CallError("check needs at least one checksum file");

  // Every type is known before anything is computed.
  std::vector<int> types;
  for (const wxString& file : files) {
    const int t = type >= 0 ? type : TypeFromName(file);
    if (t < 0) return CallError("the name of '" + file + "' tells no hash type; name one with -t", "vellumix-cli types");
    types.push_back(t);
  }

  const wxDateTime start = wxDateTime::UNow();
  int exitCode = Ok;
  bool unreadable = false;
  uint32_t listed = 0;
  uint32_t problems = 0;
  for (size_t f = 0; f < files.size(); ++f) {
    const int t = types[f];
    OpenData data;
    data.hashType = t;
    data.fileName = files[f];
    data.charCode = qolCharCode::Get().GetKeyName(code);
    data.lfCode = lfCode;
    EntryList entries;
    ChecksumIOView quiet;
    ChecksumIO io;
    io.SetKeepLines(true);
    ResultData read;
    if (!io.Read(quiet, entries, data, read)) {
      Err(files[f] + ": File read error");
      unreadable = true;
      continue;
    }
    if (io.HadConversionError()) Err(files[f] + ": " + ChecksumIO::GetConversionErrorMessage());
    if (io.GetParsedCount() == 0) {
      Err(files[f] + ": no checksum line found");
      exitCode = Failed;
      continue;
    }

    // Each listed file is computed once, as the window's worker does, even
    // when several lines name it.
    EntryHasher hasher(t);
    std::unordered_set<const FileEntry*> done;
    for (const ChecksumIO::Line& line : io.GetLines()) {
      if (!line.parsed || line.entry == nullptr) continue;
      FileEntry& entry = *line.entry;
      if (done.insert(line.entry).second) hasher.Compute(entry);
      wxString status;
      if (!entry.errorText.empty() || !entry.preHash[t].empty()) {
        status = entry.GetStatusText(t);
      } else {
        status = "no expected value";
      }
      ++listed;
      if (status != "OK") ++problems;
      Out(line.rawName + ": " + status);
    }
  }
  if (problems > 0) exitCode = Failed;

  // The summary in the words of the window's status bar; it never ends in
  // ": OK", so a search for verified lines can't take it for one.
  wxString summary = FormatHelpers::FormatCount(listed);
  if (listed == 0) {
    // Nothing was listed: the bare count.
  } else if (problems == 0) {
    summary += " (All OK)";
  } else if (problems == 1) {
    summary += " (1 error)";
  } else {
    summary += wxString::Format(" (%s errors)", FormatHelpers::FormatCount(problems));
  }
  const int64_t seconds = (wxDateTime::UNow() - start).GetSeconds().GetValue();
  Out(summary + "  Time:" + FormatHelpers::FormatSeconds(seconds, false));
  return unreadable ? BadCall : exitCode;
}
