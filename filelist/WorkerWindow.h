#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

#include "filelist/NameProblem.h"
#include "filelist/ResultData.h"
#include "filelist/WorkProgress.h"

/**
 * What a worker asks of the window it works for. Every call comes from the
 * worker's thread and only hands the request over: the window applies it
 * later on its own thread, in the order the calls were made, and the worker
 * never waits for that. A window may merge requests that come faster than
 * it repaints (the newest progress text and percentage win, row ranges join),
 * but it applies every request made before a finish before it handles the
 * finish.
 */
class WorkerWindow {
 public:
  virtual ~WorkerWindow() = default;

  /** The run has begun: the window shows its progress gauge. */
  virtual void PostWorkStart() = 0;
  /** Where the run stands: the text of status field 1 (unless the record
   *  has no stage) and the percentage for the progress gauge (unless it
   *  has none). */
  virtual void PostProgress(const WorkProgress& progress) = 0;
  /** The entry list now holds `count` entries: the view shows a row for
   *  each (rows are only ever appended while a worker runs). */
  virtual void PostRowCount(size_t count) = 0;
  /** Rows `first` to `last` (inclusive) hold new values: redraw them. */
  virtual void PostRefreshRows(long first, long last) = 0;
  /** Names the run could not take, for the window to report when its work
   *  is done. */
  virtual void PostProblems(const std::vector<NameProblem>& problems) = 0;
  /** The run has ended: the finish event `id` (3853 to 3856) carrying
   *  `result`. The worker's last request. */
  virtual void PostFinish(int id, const ResultData& result) = 0;
};
