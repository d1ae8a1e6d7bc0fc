#pragma once

#include <wx/string.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "hash/HashFormat.h"

class EntryHasher;
class EntryList;
class FileEntry;

/**
 * Computes the value of one hash type for a set of entries of an entry
 * list: the work of the window's computation worker and of `check`.
 *
 * Several files are read at a time, each by its own thread and engine.
 * Every entry is copied under the list's lock, computed on the copy
 * without it (EntryHasher: the status is read again, then the file is
 * hashed), and the copy is written back under the lock, in the order of
 * the set; an entry that is no longer listed is skipped and nothing is
 * written for it.
 *
 * Cancel() may come from any thread. It is checked before every file and
 * before every read, so a run also stops inside a large file; the file it
 * stopped in keeps its previous value and error text, and the files not
 * begun stay as they were.
 *
 * Progress is kept in atomic counters that any thread reads when it likes;
 * a run calls nobody back except the optional hand-back on the calling
 * thread.
 */
class EntryComputation {
 public:
  static constexpr size_t npos = static_cast<size_t>(-1);

  /** The counters of a run, readable from any thread while it runs. */
  struct Progress {
    /** Entries finished: computed, failed, or skipped as no longer listed. */
    std::atomic<size_t> filesDone{0};
    /** Entries whose value was computed. */
    std::atomic<size_t> computed{0};
    /** Entries with a problem: their status, opening or reading failed, or
     *  the value computed differs from the expected one. */
    std::atomic<size_t> errors{0};
    /** Bytes read from the files so far. */
    std::atomic<uint64_t> bytesDone{0};
    /** Entries 0 to doneUpTo - 1 of the set are finished and written back. */
    std::atomic<size_t> doneUpTo{0};
    /** The entry of the set begun last; npos before the first. */
    std::atomic<size_t> current{npos};
  };

  /** Told the index of an entry of the set, on the calling thread. */
  using HandBack = std::function<void(size_t index)>;

  /** `jobs` files at a time (at least one); with one, everything runs on
   *  the thread that calls Run. */
  EntryComputation(EntryList& list, int hashType, unsigned jobs);
  ~EntryComputation();
  EntryComputation(const EntryComputation&) = delete;
  EntryComputation& operator=(const EntryComputation&) = delete;

  /**
   * Computes `entries`: distinct pointers into the list, in list order.
   * Returns when every entry is finished or, after a cancel, when the
   * threads have stopped. `handBack(i)`, when given, is called on the
   * calling thread for i = 0, 1, ... in order, as soon as entry i and every
   * entry before it are written back (between the caller's own files and
   * at the end); it may read those entries. The caller must not hold the
   * list's lock. The counters start again from 0; a cancel does not.
   */
  void Run(const std::vector<FileEntry*>& entries, const HandBack& handBack = HandBack());

  /** "AlwaysComputeBinary" for every file of the run (see EntryHasher). */
  void SetAlwaysBinary(bool always) { alwaysBinary = always; }
  /** The letter case and cksum form of the values of the run (the built-in
   *  defaults until it is set); the run keeps its own copy. */
  void SetFormat(const HashFormat& newFormat) { format = newFormat; }

  /** Asks the run to stop at its next check. Any thread; stays set. */
  void Cancel() { cancelled.store(true); }
  /** Cancels the run and drops every value it has not written back yet:
   *  once this returns, the run writes nothing more into the list. Any
   *  thread that does not hold the list's lock. */
  void Discard();
  bool IsCancelled() const { return cancelled.load(std::memory_order_relaxed); }

  const Progress& GetProgress() const { return progress; }
  /** The full name of the first entry of the set that a thread is inside
   *  now (the one that holds the run up when a read blocks); when none, of
   *  the entry begun last; empty before the first. */
  wxString GetCurrentName() const;

  /** The number of files at a time that suits this machine for many small
   *  files. */
  static unsigned DefaultJobs();

 private:
  class Batch;
  class Reader;

  /** The engine and read buffer of one thread of the run. */
  std::unique_ptr<EntryHasher> MakeHasher() const;
  /** One thread's share: takes the next entry until none is left. */
  void Work(Batch& batch, EntryHasher& hasher, bool onCaller);

  EntryList& list;
  const int hashType;
  const unsigned jobs;
  bool alwaysBinary = false;
  HashFormat format;
  std::atomic<bool> cancelled{false};
  Progress progress;
  // Guarded by the list's lock.
  wxString currentName;
  /** The names of the entries the threads are inside, by their index. */
  std::map<size_t, wxString> inside;
  bool discarded = false;
};
