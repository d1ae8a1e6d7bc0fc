#include "cli/CheckCommand.h"

#include <wx/datetime.h>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <vector>

#include "checksum/ChecksumIO.h"
#include "checksum/ChecksumIOView.h"
#include "checksum/ChecksumRecognizer.h"
#include "cli/CliArgs.h"
#include "filelist/EntryComputation.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/FormatHelpers.h"
#include "filelist/OpenData.h"
#include "filelist/ResultData.h"
#include "filelist/WorkTexts.h"
#include "hash/HashMgr.h"
#include "qol/qolCharCode.h"
#include "qol/qolNameEscape.h"
#include "settings/MainConfig.h"

wxString CheckCommand::Usage() const {
  return "  vellumix-cli check [-t TYPE] [--charcode NAME] [--lf CODE] [-j N] [--quiet | --status]\n"
         "                    CHECKSUMFILE...\n"
         "      computes every file a checksum file lists and prints NAME: OK or the\n"
         "      problem, then a summary; \"-\" reads a checksum file from standard input.\n"
         "      Lines as md5sum, sha256sum (escaped too), cksum, --tag, OpenSSL and SFV\n"
         "      write them are read; every other line is named on standard error\n"
         "      (LIST:LINE: not a checksum line) and fails the check. The type comes\n"
         "      from -t, else from the checksum file's name (MD5SUM, *.sha1,\n"
         "      SHA256SUMS, *.sfv, ...), else from its first tag line; the character\n"
         "      code and line feed are detected unless given (CODE: auto, crlf, cr or\n"
         "      lf); N files are read at a time (default: up to 4, by the processors).\n"
         "      --quiet prints only the problems and the summary, --status nothing.\n"
         "      Exit status: 0 all OK; 1 a file failed or differs, or a line was not\n"
         "      read; 2 a wrong call or a checksum file that can't be read";
}

namespace {
// Lines not read that are named one by one; the rest are counted.
const size_t kUnreadLinesNamed = 10;

// The name of a line as md5sum -c prints it: a name that was escaped, or
// that holds a line break, escaped behind a leading "\", so that no name
// can print as another line.
wxString Printable(const ChecksumIO::Line& line) {
  if (!line.escaped && !qolNameEscape::Needs(line.rawName, false)) return line.rawName;
  return "\\" + qolNameEscape::Escape(line.rawName);
}

wxString Lines(size_t n) {
  return n == 1 ? wxString("1 line") : FormatHelpers::FormatCount(static_cast<uint32_t>(n)) + " lines";
}

// "3 (All OK)", "3 (2 errors, 1 line not read)", "0 (4 lines not read)",
// "3 (list not read: b.md5)": the summary never ends in ": OK", so a search
// for verified lines can't take it for one, and it says "All OK" only when
// every list named was read and every line of them verified.
wxString Summary(uint32_t listed, uint32_t problems, size_t unread,
                 const std::vector<wxString>& listsNotRead) {
  wxString notes;
  if (problems == 1) notes = "1 error";
  if (problems > 1) notes = FormatHelpers::FormatCount(problems) + " errors";
  if (unread > 0) notes += (notes.empty() ? "" : ", ") + Lines(unread) + " not read";
  if (!listsNotRead.empty()) {
    notes +=
        (notes.empty() ? "" : ", ") + wxString(listsNotRead.size() == 1 ? "list" : "lists") + " not read: ";
    for (size_t k = 0; k < listsNotRead.size(); ++k) notes += (k > 0 ? ", " : "") + listsNotRead[k];
  }
  if (notes.empty() && listed > 0) notes = "All OK";
  const wxString count = FormatHelpers::FormatCount(listed);
  return notes.empty() ? count : count + " (" + notes + ")";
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
  unsigned jobs = EntryComputation::DefaultJobs();
  if (args.TakeValue("j", "jobs", &jobsText, &missing)) {
    unsigned long n = 0;
    if (!jobsText.ToULong(&n) || n < 1 || n > 64) return CallError("-j needs a number from 1 to 64");
    jobs = static_cast<unsigned>(n);
  } else if (missing) {
    return CallError("-j needs a number from 1 to 64");
  }
  // As the coreutils verifiers have them: --quiet leaves out the files that
  // are OK, --status prints nothing and leaves the answer to the exit status.
  const bool status = args.TakeSwitch("", "status");
  const bool quiet = args.TakeSwitch("", "quiet") || status;
  if (!NoUnknownOption(args)) return BadCall;
  const std::vector<wxString> files = args.Operands();
  if (files.empty()) return CallError("check needs at least one checksum file");

  const wxDateTime start = wxDateTime::UNow();
  int exitCode = Ok;
  bool badCall = false;
  uint32_t listed = 0;
  uint32_t problems = 0;
  size_t unread = 0;
  // The lists that gave nothing to verify: not read, of no known type, or
  // without a checksum line.
  std::vector<wxString> listsNotRead;
  for (const wxString& file : files) {
    const int t = type >= 0 ? type : ChecksumRecognizer::TypeFromName(file, MainConfig::Get().checksumInfos);
    OpenData data;
    data.hashType = t;
    data.fileName = file;
    data.charCode = qolCharCode::Get().GetKeyName(code);
    data.lfCode = lfCode;
    EntryList entries;
    ChecksumIOView silent;
    ChecksumIO io(MainConfig::Get().GetEntryOptions());
    io.SetKeepLines(true);
    // Every file's status is read when it is computed, just after.
    io.SetReadFileStatus(false);
    // Lines are printed in the order of their checksum file; the list they
    // are read into shows nowhere, so it takes the cheaper plain order.
    io.SetPlainOrder(true);
    io.SetTypeFromTag(t < 0);
    io.SetReadStandardInput(file == "-");
    ResultData read;
    if (!io.Read(silent, entries, data, read)) {
      const int reason = io.GetReadError();
      Error(file + ": File read error" + (reason != 0 ? ": " + Reason(reason) : wxString()));
      listsNotRead.push_back(file);
      badCall = true;
      continue;
    }
    if (!HashMgr::IsValid(data.hashType, true)) {
      CallError("neither the name of '" + file + "' nor a tag line of it tells a hash type; name one with -t",
                "vellumix-cli types");
      listsNotRead.push_back(file);
      badCall = true;
      continue;
    }
    const int fileType = data.hashType;
    if (io.HadConversionError() && !status) Error(file + ": " + ChecksumIO::GetConversionErrorMessage());
    if (io.GetUnreadCount() > 0) {
      unread += io.GetUnreadCount();
      exitCode = Failed;
      if (!status) {
        const std::vector<size_t>& numbers = io.GetUnreadLineNumbers();
        for (size_t k = 0; k < numbers.size() && k < kUnreadLinesNamed; ++k)
          Error(file + ":" + std::to_string(numbers[k]) + ": not a checksum line");
        const size_t more = io.GetUnreadCount() - std::min(io.GetUnreadCount(), kUnreadLinesNamed);
        if (more > 0)
          Error(file + ": " + FormatHelpers::FormatCount(static_cast<uint32_t>(more)) +
                (more == 1 ? " more line" : " more lines") + " not read");
      }
    }
    if (io.GetParsedCount() == 0) {
      Error(file + ": no checksum line found");
      listsNotRead.push_back(file);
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
        if (lines[k].entry == nullptr) continue;
        const auto [it, added] = index.emplace(lines[k].entry, work.size());
        if (added) work.push_back(lines[k].entry);
        workOf[k] = it->second;
      }
    }
    size_t printed = 0;
    EntryComputation computation(entries, fileType, jobs);
    computation.SetAlwaysBinary(MainConfig::Get().alwaysComputeBinary);
    computation.SetFormat(MainConfig::Get().GetHashFormat());
    computation.Run(work, [&](size_t doneUpTo) {
      for (; printed < lines.size(); ++printed) {
        if (workOf[printed] == std::string::npos) continue;
        if (workOf[printed] > doneUpTo) break;
        // Every line is judged by its own expected value and the size it
        // gives: lines naming the same file share one entry, which keeps
        // the first line's value.
        const ChecksumIO::Line& line = lines[printed];
        const FileEntry& entry = *line.entry;
        // A file that can't be read says why, in the system's words.
        const wxString result = entry.HasError() ? WithReason(entry.GetErrorText(), entry.GetSystemError())
                                : !line.value.empty() ? entry.GetStatusText(fileType, line.value, line.size)
                                                      : wxString("no expected value");
        ++listed;
        const bool ok = result == "OK";
        if (!ok) ++problems;
        if (!status && (!quiet || !ok)) Out(Printable(line) + ": " + result);
      }
    });
  }
  if (problems > 0) exitCode = Failed;

  const int64_t milliseconds = (wxDateTime::UNow() - start).GetMilliseconds().GetValue();
  if (!status)
    Out(Summary(listed, problems, unread, listsNotRead) + "  Time:" + WorkTexts::FormatElapsed(milliseconds));
  return badCall ? BadCall : exitCode;
}
