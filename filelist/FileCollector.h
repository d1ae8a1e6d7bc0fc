#pragma once

#include <wx/string.h>

#include <atomic>
#include <climits>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "filelist/FileEntry.h"
#include "filelist/NameProblem.h"
#include "filelist/WorkProgress.h"
#include "qol/qolWildcard.h"

class EntryList;

/**
 * Turns names of files and directories into the names and entries of new
 * list rows: walks the directories by the hidden-file, subdirectory and
 * ignore rules, drops the names the list already holds, sorts the rest and
 * reads each file's status. The file adding worker runs the steps in order
 * on its thread (Collect, RemoveListed, SortNewNames, BuildEntries,
 * AddEntries); the command line uses the first three.
 *
 * Every step checks for progress and cancellation through CheckProgress and
 * reports its stage and percentages to a Listener; a step that returns
 * false was cancelled, and once cancelled every step returns false at once.
 *
 * Files are regular files (symbolic links to them included); other kinds of
 * entries (devices, pipes, sockets) are skipped. Names that can't be taken
 * (a given name that is missing or neither a file nor a directory, a
 * directory that can't be read) are kept as problems for the caller. A name beginning with "."
 * is hidden. Symbolic links to directories are followed, except into a
 * directory that is already being walked, so that a link back up the tree
 * can't make the walk loop.
 */
class FileCollector {
 public:
  /** What the collector asks of the worker and its window. */
  class Listener {
   public:
    virtual ~Listener() = default;
    /** Called when a progress check is due (at most every progress
     *  interval, and at the forced checks): the worker yields the processor
     *  and answers true when it is asked to stop (its TestDestroy). */
    virtual bool TestCancel() = 0;
    /** The stage the collection is at, with the number of files found so
     *  far or the percentage of a step done. */
    virtual void ShowProgress(const WorkProgress& progress) = 0;
  };

  /** The settings the collection follows. */
  struct Settings {
    bool addSubDir = true;
    bool ignoreHiddenFile = true;
    bool ignoreHiddenDir = true;
    /** File name patterns ("*" and "?", whole name, letter case aside). */
    std::vector<wxString> ignoreFiles;
    /** Natural order of the new names (else the plain order). */
    bool sortVague = false;
    /** Milliseconds between progress checks. */
    int progressInterval = 250;
    /** New entries wait to be computed ("AutoStartCompute"). */
    bool autoStartCompute = false;
    /** The hidden-file and ignore rules hold for the names given to Collect
     *  as for what the walks find (the window's rule). Off, a given name is
     *  taken as given: the rules are for what a walk finds, never for a
     *  name the user typed (the command line). */
    bool rulesForGivenNames = true;
  };

  /** A name the collection could not take (its full name), and why. */
  using Problem = NameProblem;

  /** `listener` may be null: nothing is shown and nothing cancels. */
  explicit FileCollector(const Settings& settings, Listener* listener = nullptr);

  /**
   * Collects the files of `names`, each made absolute against the current
   * directory: a file is taken unless hidden and "IgnoreHiddenFile" is on, a
   * directory is walked unless hidden and "IgnoreHiddenDir" is on, anything
   * else is skipped and kept as a problem, as is a directory that can't be
   * read. Ignored file names are left out. The same file named twice is
   * found twice. False when cancelled.
   */
  bool Collect(const std::vector<wxString>& names);

  /** Replaces the found names by names listed elsewhere (a caller's own
   *  walk), for the steps that follow. */
  void SetFound(std::vector<wxString> names) { found = std::move(names); }

  /** Makes the new names the found names that are not among the full names
   *  of `list` (a snapshot taken under its lock): a sort of both and one
   *  merge. The found names move into the new names. False when
   *  cancelled. */
  bool RemoveListed(EntryList& list);
  /** The same against a list of names (taken by value: it is sorted). */
  bool RemoveListed(std::vector<wxString> listed);

  /** Sorts the new names by the natural order ("SortVague") or the plain
   *  order. */
  void SortNewNames();

  /** Builds one entry per new name, in order, with its file status; a file
   *  whose status can't be read is still built, with its error text, and
   *  counted in GetErrorCount. False when cancelled. */
  bool BuildEntries();

  /** Stores a copy of every new entry in `list` (taking its lock for each),
   *  calling `added` with each copy. The first row is the entry count
   *  before. False when cancelled; the entries stored so far stay. */
  bool AddEntries(EntryList& list, const std::function<void(FileEntry*)>& added);

  /**
   * The progress gate: false once the run is cancelled. Otherwise, unless
   * `force` is set, true at once while the progress interval has not passed
   * since the last check that went through; a check that goes through asks
   * the listener whether to stop.
   */
  bool CheckProgress(bool force);

  bool IsCancelled() const { return cancelled; }

  /** What the run has done so far, for whoever shows its progress; the
   *  counters may be read from any thread while it runs. */
  struct Progress {
    /** Directories listed by Collect. */
    std::atomic<size_t> directories{0};
    /** Files found by Collect (ignored names left out). */
    std::atomic<size_t> files{0};
    /** Entries built by BuildEntries. */
    std::atomic<size_t> entries{0};
  };
  const Progress& GetProgress() const { return progress; }
  /** Asks the run to stop at its next progress check; from any thread. The
   *  step that sees it returns false, as after the listener's answer. */
  void Cancel() { cancelRequested.store(true); }
  /** The files found by Collect, in walk order (until RemoveListed). */
  const std::vector<wxString>& GetFound() const { return found; }
  const std::vector<wxString>& GetNewNames() const { return newNames; }
  /** What Collect could not take, in walk order. */
  const std::vector<Problem>& GetProblems() const { return problems; }
  const std::vector<FileEntry>& GetNewEntries() const { return newEntries; }
  int GetErrorCount() const { return errors; }
  /** The entry count before AddEntries; -1 until then. */
  int GetFirstRow() const { return firstRow; }
  int GetAddedCount() const { return added; }

  /** Whether a file or directory name (without directory) is hidden: it
   *  begins with "." and is not "." or "..". */
  static bool IsHiddenName(const wxString& name);

 private:
  struct Walker;

  /** `given`: a name given to Collect, which the ignore rule passes over
   *  unless rulesForGivenNames. */
  bool AddFound(const wxString& fullName, const wxString& name, bool given = false);
  bool IsIgnored(const wxString& name) const;
  bool Merge(std::vector<wxString>& listed);
  /** The progress of item i of n: the stage and percentage at every
   *  fifth percent (with a forced check), else an ordinary check. */
  bool Step(size_t i, size_t n, WorkProgress::Stage stage, int& lastShown);
  void Show(const WorkProgress& shown);

  Settings settings;
  Listener* listener;
  std::vector<qolWildcard> ignorePatterns;
  std::vector<wxString> found;
  std::vector<Problem> problems;
  std::vector<wxString> newNames;
  std::vector<FileEntry> newEntries;
  int errors = 0;
  int firstRow = -1;
  int added = 0;
  // Long ago: the first check is due.
  int64_t lastProgressTime = INT64_MIN / 2;
  // Set when the interval has passed; a "Found" text clears it.
  bool foundDue = false;
  bool cancelled = false;
  std::atomic<bool> cancelRequested{false};
  Progress progress;
};
