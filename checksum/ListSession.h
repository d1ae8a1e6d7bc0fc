#pragma once

#include <wx/string.h>

#include <array>
#include <vector>

#include "checksum/ChecksumRecognizer.h"
#include "filelist/ListSummary.h"
#include "filelist/OpenData.h"
#include "filelist/ProblemReport.h"
#include "hash/HashTypes.h"

class EntryList;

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
 * A session is used on one thread (the window's); the workers it sets
 * going report to the window, which hands their results back here.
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

  explicit ListSession(EntryList& entries) : entries(entries) {}

  EntryList& GetEntries() { return entries; }

  /** Sorts `names` into the queues. `confirm` answers for "(Confirm)"
   *  names (it may ask the user); `rules` are the recognition settings. */
  void Accept(const std::vector<wxString>& names, ChecksumConfirm* confirm,
              const ChecksumRecognizer::Rules& rules);
  /** Whether `name` is a checksum file by the recognition rules; if so it
   *  joins its type's queue. */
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
  ListSummary::Counts CountSummary(int t) const { return summary.Count(entries, t); }
  /** The names the current chain of work could not take. */
  ProblemReport& GetProblems() { return problems; }

 private:
  EntryList& entries;
  std::vector<wxString> addQueue;
  std::array<std::vector<wxString>, HashTypeCount> checksumQueues;
  OpenData openData;
  wxString listBaseDir;
  ListSummary summary;
  ProblemReport problems;
};
