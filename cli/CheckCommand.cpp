#include "cli/CheckCommand.h"

#include <string>
#include <unordered_map>
#include <vector>

#include <wx/datetime.h>

#include "checksum/ChecksumIO.h"
#include "checksum/ChecksumIOView.h"
#include "checksum/ChecksumRecognizer.h"
#include "cli/CliArgs.h"
#include "cli/ParallelHasher.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/FormatHelpers.h"
#include "filelist/OpenData.h"
#include "filelist/ResultData.h"
#include "hash/HashMgr.h"
#include "qol/qolCharCode.h"
#include "settings/MainConfig.h"

wxString CheckCommand::Usage() const {
  return "  vellumix-cli check [-t TYPE] [--charcode NAME] [--lf CODE] [-j N] CHECKSUMFILE...\n"
         "      computes every file a checksum file lists and prints NAME: OK or the\n"
         "      problem, then a summary; the type comes from the checksum file's\n"
         "      name (MD5SUM, *.sha1, ...) unless -t names it; the character code and\n"
         "      line feed are detected unless given (CODE: auto, crlf, cr or lf);\n"
         "      N files are read at a time (default: up to 4, by the processors)";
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
  int code = CharCode::Auto;
  if (!TakeCharCode(args, true, &code)) return BadCall;
  int lfCode = 0;
  if (!TakeLineFeed(args, true, &lfCode)) return BadCall;
  wxString jobsText;
  bool missing = false;
  unsigned jobs = ParallelHasher::DefaultJobs();
  if (args.TakeValue("j", "jobs", &jobsText, &missing)) {
    unsigned long n = 0;
    if (!jobsText.ToULong(&n) || n < 1 || n > 64) return CallError("-j needs a number from 1 to 64");
    jobs = static_cast<unsigned>(n);
  } else if (missing) {
    return CallError("-j needs a number from 1 to 64");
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
    ChecksumIO io(EntryOptions::FromConfig(MainConfig::Get()));
    io.SetKeepLines(true);
    // Every file's status is read when it is computed, just after.
    io.SetReadFileStatus(false);
    // Lines are printed in the order of their checksum file; the list they
    // are read into shows nowhere, so it takes the cheaper plain order.
    io.SetPlainOrder(true);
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
    // when several lines name it. Files come back in the order of the line
    // that first names them, so a line can be printed once its file and
    // every file before it are done.
    const std::vector<ChecksumIO::Line>& lines = io.GetLines();
    std::vector<FileEntry*> work;
    std::vector<size_t> workOf(lines.size(), std::string::npos);
    {
      std::unordered_map<const FileEntry*, size_t> index;
      for (size_t k = 0; k < lines.size(); ++k) {
        if (!lines[k].parsed || lines[k].entry == nullptr) continue;
        const auto [it, added] = index.emplace(lines[k].entry, work.size());
        if (added) work.push_back(lines[k].entry);
        workOf[k] = it->second;
      }
    }
    size_t printed = 0;
    ParallelHasher(t, jobs).Run(work, [&](size_t doneUpTo) {
      for (; printed < lines.size(); ++printed) {
        if (workOf[printed] == std::string::npos) continue;
        if (workOf[printed] > doneUpTo) break;
        // Every line is judged by its own expected value: lines naming the
        // same file share one entry, which keeps the first line's value.
        const ChecksumIO::Line& line = lines[printed];
        const FileEntry& entry = *line.entry;
        const wxString status = entry.HasError() || !line.value.empty()
                                    ? entry.GetStatusText(t, line.value)
                                    : wxString("no expected value");
        ++listed;
        if (status != "OK") ++problems;
        Out(line.rawName + ": " + status);
      }
    });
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
