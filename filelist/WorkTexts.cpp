/*
 * Builds the status texts for a worker's progress and finish from the numbers it sends, including
 * the rounded estimate of the time left and the elapsed time.
 */
#include "filelist/WorkTexts.h"

#include <wx/intl.h>

#include <algorithm>
#include <climits>
#include <iterator>

#include "filelist/FormatHelpers.h"
#include "filelist/ThreadBase.h"
#include "hash/HashMgr.h"

namespace {
// The display name of a hash type, as HashMgr gives it.
wxString TypeName(int hashType) {
  return wxString(HashMgr::Get().GetName(hashType));
}
}  // namespace

wxString WorkTexts::Progress(const WorkProgress& progress) {
  using Stage = WorkProgress::Stage;
  switch (progress.stage) {
    case Stage::None:
      return wxString();
    case Stage::ReadingChecksumFile:
      return _("Reading checksum file");
    case Stage::LinesRead:
      return wxString::Format(_("Reading: %s lines"), FormatHelpers::FormatNumber(progress.lines));
    case Stage::FilesFound:
      // Clamped to INT_MAX because the count is printed with %d.
      return wxString::Format(_("Found %d files"),
                              static_cast<int>(std::min<uint64_t>(progress.files, INT_MAX)));
    case Stage::CheckingDuplication:
      return _("Check file duplication");
    case Stage::GettingFileInformation:
      return _("Get file information");
    case Stage::Adding:
      return _("Now adding. Please wait...");
    case Stage::ComputeStarted:
      return wxString::Format(_("%s: Computing"), TypeName(progress.hashType));
    case Stage::Computing: {
      wxString text = wxString::Format(
          _("%s: Computing  File: %s/%s  Error: %s"), TypeName(progress.hashType),
          FormatHelpers::FormatNumber(progress.fileNumber), FormatHelpers::FormatNumber(progress.fileCount),
          FormatHelpers::FormatNumber(progress.errors));
      if (progress.remainingSeconds >= 0)
        text += wxString::Format(_("  Remainder: %s"), FormatRemaining(progress.remainingSeconds));
      return text;
    }
  }
  return wxString();
}

wxString WorkTexts::Finish(int id, const ResultData& result) {
  // Any id other than kComputedId is worded as an add, the checksum file read included.
  const wxString format =
      id == ThreadBase::kComputedId ? _("Computed: %s  Error: %s") : _("Added: %s  Error: %s");
  wxString text = wxString::Format(format, FormatHelpers::FormatCount(result.count),
                                   FormatHelpers::FormatCount(result.errors));
  text << wxString::Format(_("  Time:%s"), FormatElapsed(result.elapsedMilliseconds));
  // Lines of a checksum file that were taken for nothing would otherwise
  // go unnoticed: the list just lacks their files.
  if (id == ThreadBase::kChecksumReadId && result.unread > 0) {
    text << wxString::Format(wxPLURAL("  Not read: %s line", "  Not read: %s lines", result.unread),
                             FormatHelpers::FormatCount(result.unread));
  }
  return text;
}

wxString WorkTexts::FormatRemaining(int64_t seconds) {
  if (seconds < 0) seconds = 0;
  int64_t hours = seconds / 3600;
  int64_t minutes = seconds % 3600 / 60;
  int64_t rest = seconds % 60;
  // Examples: 3725 s is 1 h 2 min 5 s, and since 5 < 15 it shows 1 h 2 min. 3590 s is 59 min 50 s,
  // which rounds up to 60 min and so becomes 1 h 0 min.
  if (hours != 0 || minutes != 0) {
    // Minutes only: up from a quarter of a minute.
    if (rest >= 15) ++minutes;
    rest = 0;
    if (minutes == 60) {
      minutes = 0;
      ++hours;
    }
  } else if (rest > 50) {
    minutes = 1;
    rest = 0;
  } else {
    // Up to the next of 5, 10, 20, 30, 40 and 50 seconds.
    static const int kSteps[] = {5, 10, 20, 30, 40, 50};
    if (rest > 0)
      rest = *std::find_if(std::begin(kSteps), std::end(kSteps), [&](int step) { return rest <= step; });
  }
  // Only the hours can grow large; minutes and seconds stay below 60.
  return FormatHelpers::FormatTimeSpan(static_cast<int>(std::min<int64_t>(hours, INT_MAX)),
                                       static_cast<int>(minutes), static_cast<int>(rest), true);
}

wxString WorkTexts::FormatElapsed(int64_t milliseconds) {
  // Integer division truncates, so 1999 ms shows as 1 second.
  return FormatHelpers::FormatSeconds(std::max<int64_t>(milliseconds, 0) / 1000, false);
}
