#pragma once

#include <wx/string.h>

#include <array>
#include <memory>
#include <vector>

#include "checksum/ChecksumRecognizer.h"
#include "checksum/ReadThread.h"
#include "filelist/ComputeThread.h"
#include "filelist/FileCollector.h"
#include "filelist/ListSummary.h"
#include "filelist/OpenData.h"
#include "filelist/ProblemReport.h"
#include "filelist/WorkerRegistry.h"
#include "hash/HashTypes.h"

class EntryList;
class WorkerPort;
class WorkerWindow;

/**
 * The list a window shows and what the window asks of it, without the
 * window: the queue of incoming names and the order it is worked off in,
 * the record of the list's checksum file and base directory, the summary's
 * counts and the names a chain of work could not take.
 *
 * Names handed over (the command line, a drop) are sorted at once: a file
 * that the recognition rules take for a checksum file waits in its type's
 * queue, everything else (files, folders, and names that are neither,
 * which the add reports with their reasons) waits to be added. Next()
 * then tells the window what to do: every queued add in one run first,
 * then the checksum files one by one in the order of their types, then
 * the computation of the pending entries when that is asked for; Idle
 * ends the chain, and the window reports the problems collected on the way.
 *
 * The session sets the workers going, one at a time: the add of names
 * (FileThread), the read of a checksum file (ReadThread), the computation
 * (ComputeThread). They share the entry list and report to the window
 * through the session's port; the window hands their finish back here
 * (FinishRead). Stop only asks; a worker that doesn't end in time (blocked
 * in the system) is given up (AbandonWorkers): the port is detached, so
 * nothing it still reports reaches the window, and it keeps what it
 * shares alive until it ends on its own.
 *
 * A session is used on one thread (the window's).
 */
class ListSession {
 public:
  /** What the window does next. */
  struct Step {
    enum Kind { Idle, Add, Read, Compute };
    Kind kind = Idle;
    /** Add: the names, in the order given. */
    std::vector<wxString> names;
    /** Read: the checksum file and the real hash type it is read as. */
    wxString checksumFile;
    int hashType = HashTypeNone;
  };

  /** How starting a worker went. */
  enum class Start { Started, Nothing, NotCreated, NotRun };

  /** What a read's finish leaves the window. */
  struct ReadEnd {
    /** Null when no read was running. */
    std::shared_ptr<const ReadThread::Outcome> outcome;
    /** The Open dialog started it: a failure is shown at once. */
    bool fromDialog = false;
  };

  /** The session of `entries`, whose workers report to `window`. */
  ListSession(std::shared_ptr<EntryList> entries, WorkerWindow& window);
  ~ListSession();

  EntryList& GetEntries() { return *entries; }

  /** Adds `names` (files and folders) on a worker; sets the list's base
   *  first (SetListBase). Nothing without names. */
  Start StartAdd(const std::vector<wxString>& names, const FileCollector::Settings& settings);
  /** Reads the checksum file of `record` on a worker. */
  Start StartRead(const OpenData& record, const ReadThread::Settings& settings, bool fromDialog);
  /** Computes the rows of `mode` on a worker; nothing when `selected` is
   *  empty in SelectedRows mode. */
  Start StartCompute(ComputeThread::Mode mode, const std::vector<long>& selected,
                     const ComputeThread::Settings& settings);
  /** At a read's finish: the record as read is remembered
   *  (RememberOpenData), its lines not read are counted in the summary, and
   *  a queued read that failed is added to the problems. */
  ReadEnd FinishRead();

  /** Whether a worker runs (given up ones aside). */
  bool IsWorking() const { return workers.GetCount() > 0; }
  /** Asks the last worker to stop; false when none runs. Never waits. */
  bool RequestStop() { return workers.RequestStop() != nullptr; }
  /** Asks every worker to stop. Never waits. */
  void RequestStopAll() { workers.RequestStopAll(); }
  /** Gives up every worker still running: from now on nothing they report
   *  reaches the window, and a read given up is forgotten. The name the
   *  last one is in (the file that blocks it), or empty. */
  wxString AbandonWorkers();
  /** The window goes: nothing reaches it any more; workers still running
   *  are stopped (those given up end on their own). */
  void Close();
  WorkerRegistry& GetWorkers() { return workers; }

  /** Sorts `names` into the queues. `confirm` answers for "(Confirm)"
   *  names (it may ask the user); `rules` are the recognition settings. */
  void Accept(const std::vector<wxString>& names, ChecksumConfirm* confirm,
              const ChecksumRecognizer::Rules& rules);
  /** Whether `name` is taken care of as a checksum file: when it is one by
   *  the recognition rules it joins its type's queue; when the user
   *  cancelled the question it is dropped. False: it is a file to add. */
  bool QueueChecksumFile(const wxString& name, ChecksumConfirm* confirm,
                         const ChecksumRecognizer::Rules& rules);
  /** The next step, taken out of the queues; Compute when nothing waits,
   *  `autoStartCompute` is on and an entry is pending, else Idle. */
  Step Next(bool autoStartCompute);
  /** Whether nothing waits in the queues. */
  bool IsQueueEmpty() const;

  /** The current checksum file: the one the list was read from or last
   *  saved to; defaults when none. */
  const OpenData& GetOpenData() const { return openData; }
  OpenData& GetOpenData() { return openData; }
  /** The directory of the first names added to an empty list; empty when
   *  none. */
  const wxString& GetListBaseDir() const { return listBaseDir; }
  void SetListBaseDir(const wxString& dir) { listBaseDir = dir; }
  /** Only while the base directory is empty, the list has no checksum
   *  file and `names` is not empty: the base becomes the directory of the
   *  first name when it is a file, or that name when it is a directory. */
  void SetListBase(const std::vector<wxString>& names);
  /** After a read (`saving` off) or a write of a checksum file: whether the
   *  record becomes the list's current checksum file. A save always makes
   *  it current and clears the base directory; a read only when no base
   *  directory is set and the list has no other checksum file. */
  void RememberOpenData(const OpenData& data, bool saving);
  /** The list became empty: no checksum file, no base directory, no lines
   *  not read. */
  void ResetListRecord();

  /** The lines not read per checksum file, for the summary. */
  ListSummary& GetSummary() { return summary; }
  /** The summary's counts for hash type `t`. */
  ListSummary::Counts CountSummary(int t) const { return summary.Count(*entries, t); }
  /** The names the current chain of work could not take. */
  ProblemReport& GetProblems() { return problems; }

 private:
  Start Run(ThreadBase* worker);

  const std::shared_ptr<EntryList> entries;
  WorkerWindow& window;
  WorkerRegistry workers;
  // The workers' link to the window; replaced when they are given up.
  std::shared_ptr<WorkerPort> port;
  // The read that runs now: what its finish will carry.
  std::shared_ptr<const ReadThread::Outcome> readOutcome;
  bool readFromDialog = false;
  std::vector<wxString> addQueue;
  std::array<std::vector<wxString>, HashTypeCount> checksumQueues;
  OpenData openData;
  wxString listBaseDir;
  ListSummary summary;
  ProblemReport problems;
};
