#pragma once

#include <wx/string.h>

#include <cstdint>

#include "filelist/ResultData.h"
#include "filelist/WorkProgress.h"

/**
 * The words of status field 1 while a worker runs and when it has ended,
 * made from the typed records the workers send. Called on the thread that
 * shows them (the window's), so that they are translated there; the
 * workers never compose a text themselves.
 */
class WorkTexts {
 public:
  /** The text of a progress record; empty for a record without a stage. */
  static wxString Progress(const WorkProgress& progress);
  /** The text of a finish: `id` is the worker's finish event (ThreadBase's
   *  ids), which tells a computation from an add or a read; only a read
   *  names the lines it left unread. */
  static wxString Finish(int id, const ResultData& result);

  /** The time left as shown after "Remainder: ": minutes rounded (up from
   *  15 seconds) when an hour or a minute is left, else the seconds rounded
   *  up to 5, 10, 20, 30, 40, 50 or a minute. */
  static wxString FormatRemaining(int64_t seconds);
  /** An elapsed time in whole seconds ("1 min 5 sec"), cut down, not
   *  rounded; a negative time counts as 0. */
  static wxString FormatElapsed(int64_t milliseconds);
};
