#include "filelist/EntryComputation.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

#include "filelist/EntryHasher.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "qol/qolThreadStarter.h"

namespace {
// Puts a computed copy into its entry when the entry is still listed and
// the run's values are still wanted. Assigned, not moved: the listed
// entry's strings keep their room.
void WriteBack(const EntryList::Locked& locked, bool discarded, FileEntry* listed, const FileEntry& copy) {
  if (!discarded && locked.Contains(listed)) *listed = copy;
}
}  // namespace

/**
 * What the threads of one run share. The taking of entries and the
 * write-back in order are guarded by the list's lock, so that a thread
 * holds it once per file; only the end of the run, where the calling
 * thread waits for the others, has a lock of its own.
 */
class EntryComputation::Batch {
 public:
  Batch(EntryComputation& run, const std::vector<FileEntry*>& entries, const HandBack& handBack)
      : run(run),
        entries(entries),
        handBack(handBack),
        copies(entries.size()),
        finished(entries.size(), false) {}

  /** Under the list's lock: records entry `index` as finished (`holds`:
   *  `copy` holds its result, else there is nothing to write) and writes
   *  back, in order, every finished entry the write-back now reaches. */
  void Finish(const EntryList::Locked& locked, size_t index, std::unique_ptr<FileEntry>& copy, bool holds) {
    ++run.progress.filesDone;
    finished[index] = true;
    if (index != written) {
      // An entry ahead of it is not written back yet: its copy waits aside
      // and the thread goes on with a spare one.
      if (holds) {
        copies[index] = std::move(copy);
        copy = TakeSpare();
      }
      return;
    }
    if (holds) WriteBack(locked, run.discarded, entries[index], *copy);
    size_t w = index + 1;
    for (; w < entries.size() && finished[w]; ++w) {
      if (!copies[w]) continue;
      WriteBack(locked, run.discarded, entries[w], *copies[w]);
      spare.push_back(std::move(copies[w]));
    }
    written = w;
    run.progress.doneUpTo.store(w);
  }

  /** Under the list's lock, once the threads have stopped: after a cancel,
   *  the entries that finished beyond one left unfinished go back too. */
  void WriteBackRest(const EntryList::Locked& locked) {
    for (size_t w = written; w < entries.size(); ++w) {
      if (copies[w]) WriteBack(locked, run.discarded, entries[w], *copies[w]);
    }
  }

  /** Under the list's lock: a copy for a thread to work on. Copies are
   *  passed round rather than made anew, so that their strings keep their
   *  room. */
  std::unique_ptr<FileEntry> TakeSpare() {
    if (spare.empty()) return std::make_unique<FileEntry>();
    std::unique_ptr<FileEntry> copy = std::move(spare.back());
    spare.pop_back();
    return copy;
  }

  /** On the calling thread: hands back what is written back. */
  void HandBackWritten() { HandBackTo(run.progress.doneUpTo.load()); }

  /** After a write-back: wakes the calling thread when it waits for one.
   *  The write-back stores doneUpTo before this reads `callerWaiting`, and
   *  the caller sets `callerWaiting` before it reads doneUpTo: either the
   *  caller sees the new value or this sees the caller waiting. */
  void WakeCaller() {
    if (!callerWaiting.load()) return;
    { std::lock_guard<std::mutex> guard(waitMutex); }
    changed.notify_one();
  }

  /** On the calling thread, its own share done: hands back the rest of the
   *  write-back as it comes, until the other threads have stopped. */
  void HandBackRest() {
    std::unique_lock<std::mutex> lock(waitMutex);
    callerWaiting.store(true);
    for (;;) {
      const size_t upTo = run.progress.doneUpTo.load();
      if (handed < upTo) {
        lock.unlock();
        HandBackTo(upTo);
        lock.lock();
        continue;
      }
      if (working == 0) return;
      changed.wait(lock);
    }
  }

  /** On a thread of the pool, when its share is done. */
  void Stopped() {
    {
      std::lock_guard<std::mutex> guard(waitMutex);
      --working;
    }
    changed.notify_one();
  }

  EntryComputation& run;
  const std::vector<FileEntry*>& entries;
  const HandBack& handBack;

  // Guarded by the list's lock.
  size_t next = 0;
  /** The computed copies of entries that finished before an entry ahead of
   *  them, until the write-back reaches them. */
  std::vector<std::unique_ptr<FileEntry>> copies;
  std::vector<bool> finished;
  /** Copies written back, for the threads to use again. */
  std::vector<std::unique_ptr<FileEntry>> spare;
  size_t written = 0;

  // The end of the run.
  std::atomic<bool> callerWaiting{false};
  std::mutex waitMutex;
  std::condition_variable changed;
  size_t working = 0;  // the threads of the pool at work, guarded by waitMutex

 private:
  void HandBackTo(size_t upTo) {
    for (; handed < upTo; ++handed) {
      if (handBack) handBack(handed);
    }
  }

  size_t handed = 0;  // the calling thread's own
};

/** Each file's progress: the cancel check before every read and the count
 *  of bytes read. */
class EntryComputation::Reader : public FileHashProgress {
 public:
  explicit Reader(EntryComputation& run) : run(run) {}
  bool Continue() override { return !run.IsCancelled(); }
  void BytesRead(uint64_t bytes) override {
    run.progress.bytesDone.fetch_add(bytes, std::memory_order_relaxed);
  }

 private:
  EntryComputation& run;
};

EntryComputation::EntryComputation(EntryList& list, int hashType, unsigned jobs)
    : list(list), hashType(hashType), jobs(std::max(1u, jobs)) {}

EntryComputation::~EntryComputation() = default;

unsigned EntryComputation::DefaultJobs() {
  // Beyond a few threads the files' reads, not the engines, set the pace.
  return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}

wxString EntryComputation::GetCurrentName() const {
  EntryList::Locked locked = list.Lock();
  return inside.empty() ? currentName : inside.begin()->second;
}

void EntryComputation::Discard() {
  EntryList::Locked locked = list.Lock();
  discarded = true;
  cancelled.store(true);
}

void EntryComputation::Run(const std::vector<FileEntry*>& entries, const HandBack& handBack) {
  progress.filesDone = 0;
  progress.computed = 0;
  progress.errors = 0;
  progress.bytesDone = 0;
  progress.doneUpTo = 0;
  progress.current = npos;
  {
    EntryList::Locked locked = list.Lock();
    currentName.clear();
    inside.clear();
  }
  const size_t count = entries.size();
  Batch batch(*this, entries, handBack);

  // Every thread, the caller's included, takes the next entry. The caller
  // hands back between its own files, and at the end waits for the rest of
  // the write-back, woken as it moves on or as the other threads stop.
  // When the system refuses a thread, the run goes on with the threads it
  // has, down to the caller alone: the entries are taken from one queue, so
  // each is still computed once and written back in order.
  // A thread of the pool without room for its engine and buffer leaves its
  // share to the others, as if it had not been made; the caller makes its
  // own before any other thread runs, so there is always one to do the work.
  const std::unique_ptr<EntryHasher> ownHasher = MakeHasher();
  const size_t others = std::min<size_t>(jobs, std::max<size_t>(count, 1)) - 1;
  std::vector<std::thread> pool;
  pool.reserve(others);
  for (size_t t = 0; t < others; ++t) {
    {
      std::lock_guard<std::mutex> guard(batch.waitMutex);
      ++batch.working;
    }
    std::thread thread = qolThreadStarter::Start([this, &batch] {
      std::unique_ptr<EntryHasher> hasher;
      try {
        hasher = MakeHasher();
      } catch (const std::bad_alloc&) {
      }
      if (hasher) Work(batch, *hasher, false);
      batch.Stopped();
    });
    if (!thread.joinable()) {
      std::lock_guard<std::mutex> guard(batch.waitMutex);
      --batch.working;
      break;
    }
    pool.push_back(std::move(thread));
  }
  Work(batch, *ownHasher, true);
  batch.HandBackRest();
  for (std::thread& thread : pool) thread.join();
  batch.WriteBackRest(list.Lock());
}

std::unique_ptr<EntryHasher> EntryComputation::MakeHasher() const {
  auto hasher = std::make_unique<EntryHasher>(hashType);
  hasher->SetAlwaysBinary(alwaysBinary);
  hasher->SetFormat(format);
  return hasher;
}

void EntryComputation::Work(Batch& batch, EntryHasher& hasher, bool onCaller) {
  Reader reader(*this);
  // The thread's private copy. It is assigned to, in and back out, so that
  // its strings and those of the listed entry keep their room: a file then
  // costs few allocations.
  std::unique_ptr<FileEntry> copy;
  const size_t count = batch.entries.size();
  size_t done = npos;  // the entry just finished, recorded at the next hold of the lock
  bool holds = false;  // whether `copy` holds its result
  for (;;) {
    size_t i = npos;
    bool present = false;
    {
      // One hold of the lock per file: the last file goes back, the next
      // one is copied.
      EntryList::Locked locked = list.Lock();
      if (done != npos) {
        inside.erase(done);
        batch.Finish(locked, done, copy, holds);
      }
      if (!IsCancelled() && batch.next < count) {
        i = batch.next++;
        present = locked.Contains(batch.entries[i]);
        if (present) {
          if (!copy) copy = batch.TakeSpare();
          *copy = *batch.entries[i];
          progress.current = i;
          currentName = copy->GetFullName();
          inside[i] = currentName;
        }
      }
    }
    if (done != npos) {
      batch.WakeCaller();
      if (onCaller) batch.HandBackWritten();
    }
    if (i == npos) return;
    done = npos;
    if (present) {
      const EntryHasher::Result result = hasher.Compute(*copy, &reader);
      // Stopped inside the file: the entry keeps all it had.
      if (result == EntryHasher::Result::Stopped) {
        EntryList::Locked locked = list.Lock();
        inside.erase(i);
        return;
      }
      if (result == EntryHasher::Result::Computed) ++progress.computed;
      if (!copy->IsOk(hashType)) ++progress.errors;
    }
    done = i;
    holds = present;
  }
}
