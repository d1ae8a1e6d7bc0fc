#pragma once

#include <wx/string.h>

#include <memory>

#include "filelist/EntryOptions.h"
#include "filelist/OpenData.h"
#include "filelist/ThreadBase.h"

class EntryList;

/**
 * The checksum file reading worker: reads one checksum file (ChecksumIO)
 * into the entry list, keeps the window's progress informed (the lines
 * read, at most every progress interval) and stops when asked, also while it
 * waits for a FIFO nobody writes to. A stopped read merges nothing: the
 * list stays as it was, and with "AutoStartCompute" on the pending marks
 * are cleared, so no computation follows (as after a stopped add).
 *
 * Ends with the finish event 3856 carrying the ResultData of the read
 * (entries added, named files missing, time, lines not read), whether it
 * succeeded or not. What the window needs beyond it (the record as read,
 * how the read ended and why) is in the Outcome, filled before the finish
 * is posted: the window takes GetOutcome() before it runs the worker and
 * reads it when the finish comes, however long the worker object lives.
 */
class ReadThread : public ThreadBase {
 public:
  struct Settings {
    /** The settings the entries follow (ChecksumIO). */
    EntryOptions options;
    /** "ProgressInterval", milliseconds. */
    int progressInterval = 250;
  };

  /** How a read ended, and what it leaves the window. */
  struct Outcome {
    enum class State { Read, Cancelled, Failed };
    State state = State::Failed;
    /** The record as the read left it: the detected character code, byte
     *  order mark, line feed and path style after a read, the record as
     *  given otherwise. */
    OpenData record;
    /** Why it failed (ChecksumIO::GetReadErrorText); empty otherwise. */
    wxString reason;
    /** Lines of the file that were not read (ChecksumIO::GetUnreadCount). */
    size_t unreadLines = 0;
    /** The file held bytes its character code could not decode. */
    bool conversionError = false;
  };

  /** Reads the file of `record` for its hash type into `entries`. */
  ReadThread(std::shared_ptr<WorkerPort> port, WorkerRegistry& registry, std::shared_ptr<EntryList> entries,
             const OpenData& record, const Settings& settings);

  /** Filled by the worker before it posts its finish; read it only after
   *  the finish has come. */
  std::shared_ptr<const Outcome> GetOutcome() const { return outcome; }

 protected:
  ExitCode Entry() override;

 private:
  class Reporter;

  // Shared: a worker given up may outlive the window that started it.
  const std::shared_ptr<EntryList> entryList;
  EntryList& entries;
  const Settings settings;
  const std::shared_ptr<Outcome> outcome;
};
