#pragma once

#include <wx/string.h>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "filelist/ThreadBase.h"
#include "hash/HashFormat.h"

class EntryComputation;
class EntryList;
class FileEntry;

/**
 * The computation worker: computes the value of one hash type for a set of
 * list rows (EntryComputation, several files at a time), writes values and
 * error texts back into the entries in list order, has the window redraw
 * the rows and keeps the window's progress informed at most every progress
 * interval: the file number, the errors, the gauge's percentage, and after
 * 5 seconds the estimated time left. Ends with the finish event 3855 (also when stopped;
 * the file it stopped in keeps its previous value). The current name
 * (GetCurrentName) is the file the run is inside, the first one still
 * open when several are.
 */
class ComputeThread : public ThreadBase {
 public:
  /** Which rows a run takes. */
  enum Mode { AllRows = 0, SelectedRows = 1, PendingRows = 2 };

  struct Settings {
    int hashType = 0;
    /** Files at a time: 0 for DefaultJobs ("ComputeJobs"). */
    int jobs = 0;
    /** "AlwaysComputeBinary". */
    bool alwaysBinary = true;
    HashFormat format;
    /** "ProgressInterval", milliseconds. */
    int progressInterval = 250;
  };

  /**
   * On the GUI thread: takes the rows of the mode under the list's lock
   * (every row, the `selected` rows, or the rows whose entry is pending;
   * the pending marks of the rows taken are cleared), then shows the status
   * text and has the window start its gauge.
   */
  ComputeThread(std::shared_ptr<WorkerPort> port, WorkerRegistry& registry,
                std::shared_ptr<EntryList> entries, Mode mode, const std::vector<long>& selected,
                const Settings& settings);
  ~ComputeThread() override;

  void RequestStop() override;
  /** Also drops every value the run would still write back: the window
   *  may change the list meanwhile. */
  void Abandon() override;

  /** The rows the run takes, in list order. */
  const std::vector<long>& GetRows() const { return rows; }

 protected:
  ExitCode Entry() override;

 private:
  class Monitor;

  /** Shared, so that an abandoned run never writes into a freed list. */
  const std::shared_ptr<EntryList> entries;
  const Settings settings;
  std::vector<long> rows;
  std::vector<FileEntry*> taken;
  uint64_t totalBlocks = 0;
  unsigned blockSize = 1;

  std::mutex stopMutex;
  EntryComputation* computation = nullptr;  // while Entry runs; guarded by stopMutex

  // The monitor's sleep between two reports; the end of the run and a stop
  // request cut it short.
  std::mutex wakeMutex;
  std::condition_variable wake;
  bool runEnded = false;  // guarded by wakeMutex
  bool woken = false;     // guarded by wakeMutex
};
