#include "filelist/EntryComputation.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <thread>

#include "filelist/EntryHasher.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"

namespace {
// Moves a computed copy into its entry when the entry is still listed; a
// null copy writes nothing.
void WriteBack(const EntryList::Locked& locked, FileEntry* listed, std::unique_ptr<FileEntry> copy) {
  if (copy && locked.Contains(listed)) *listed = std::move(*copy);
}
}  // namespace

/** What the threads of one run share. */
class EntryComputation::Batch {
 public:
  Batch(const std::vector<FileEntry*>& entries, const HandBack& handBack)
      : entries(entries), handBack(handBack), copies(entries.size()), finished(entries.size(), false) {}

  /** Hands back, on the calling thread, what is written back already. */
  void HandBackWritten(size_t upTo) {
    for (; handed < upTo; ++handed) {
      if (handBack) handBack(handed);
    }
  }

  const std::vector<FileEntry*>& entries;
  const HandBack& handBack;
  std::atomic<size_t> next{0};
  size_t handed = 0;  // the calling thread's own

  // Guarded by `mutex`: the write-back in order and the threads still at work.
  std::mutex mutex;
  std::condition_variable changed;
  /** The computed copies of entries that finished before an entry ahead of
   *  them, until the write-back reaches them. */
  std::vector<std::unique_ptr<FileEntry>> copies;
  std::vector<bool> finished;
  size_t written = 0;
  size_t working = 0;
};

/** Each file's progress: the cancel check before every read and the count
 *  of bytes read. */
class EntryComputation::Reader : public FileHashProgress {
 public:
  explicit Reader(EntryComputation& run) : run(run) {}
  bool Continue() override { return !run.IsCancelled(); }
  void BytesRead(uint64_t bytes) override { run.progress.bytesDone.fetch_add(bytes, std::memory_order_relaxed); }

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
  std::lock_guard<std::mutex> guard(currentMutex);
  return currentName;
}

void EntryComputation::Begin(size_t index, const wxString& name) {
  // With several threads the entries begin out of order now and then; the
  // current one is the highest begun.
  std::lock_guard<std::mutex> guard(currentMutex);
  const size_t current = progress.current.load(std::memory_order_relaxed);
  if (current != npos && current > index) return;
  progress.current.store(index, std::memory_order_relaxed);
  currentName = name;
}

void EntryComputation::Run(const std::vector<FileEntry*>& entries, const HandBack& handBack) {
  progress.filesDone = 0;
  progress.computed = 0;
  progress.errors = 0;
  progress.bytesDone = 0;
  progress.doneUpTo = 0;
  progress.current = npos;
  {
    std::lock_guard<std::mutex> guard(currentMutex);
    currentName.clear();
  }
  const size_t count = entries.size();
  Batch batch(entries, handBack);

  // Every thread, the caller's included, takes the next entry. The caller
  // hands back between its own files, and at the end waits for the rest of
  // the write-back, woken as it moves on or as the last thread stops.
  const size_t others = std::min<size_t>(jobs, count == 0 ? 1 : count) - 1;
  batch.working = others;
  std::vector<std::thread> pool;
  for (size_t t = 0; t < others; ++t) {
    pool.emplace_back([this, &batch] {
      Work(batch, false);
      {
        std::lock_guard<std::mutex> guard(batch.mutex);
        --batch.working;
      }
      batch.changed.notify_all();
    });
  }
  Work(batch, true);
  {
    std::unique_lock<std::mutex> lock(batch.mutex);
    for (;;) {
      const size_t upTo = batch.written;
      if (batch.handed < upTo) {
        lock.unlock();
        batch.HandBackWritten(upTo);
        lock.lock();
        continue;
      }
      if (batch.working == 0) break;
      batch.changed.wait(lock);
    }
  }
  for (std::thread& thread : pool) thread.join();
  WriteBackRest(batch);
}

void EntryComputation::Work(Batch& batch, bool onCaller) {
  EntryHasher hasher(hashType);
  Reader reader(*this);
  // The thread's private copy. It is assigned to, in and back out, so that
  // its strings and those of the listed entry keep their room: a file then
  // costs few allocations.
  FileEntry copy;
  const size_t count = batch.entries.size();
  while (!IsCancelled()) {
    const size_t i = batch.next++;
    if (i >= count) break;
    FileEntry* listed = batch.entries[i];
    bool present;
    {
      EntryList::Locked locked = list.Lock();
      present = locked.Contains(listed);
      if (present) copy = *listed;
    }
    if (present) {
      Begin(i, copy.fullName);
      const EntryHasher::Result result = hasher.Compute(copy, &reader);
      // Stopped inside the file: the entry keeps all it had.
      if (result == EntryHasher::Result::Stopped) break;
      if (result == EntryHasher::Result::Computed) ++progress.computed;
      if (!copy.IsOk(hashType)) ++progress.errors;
    }
    Finish(batch, i, present ? &copy : nullptr);
    if (onCaller) batch.HandBackWritten(progress.doneUpTo.load(std::memory_order_acquire));
  }
}

void EntryComputation::Finish(Batch& batch, size_t index, FileEntry* copy) {
  ++progress.filesDone;
  {
    std::lock_guard<std::mutex> guard(batch.mutex);
    if (index != batch.written) {
      // An entry ahead of it is not written back yet: it waits aside.
      if (copy != nullptr) batch.copies[index] = std::make_unique<FileEntry>(std::move(*copy));
      batch.finished[index] = true;
      return;
    }
    // The entry the write-back waits for: it goes back, and every entry
    // that finished after it too, in one hold of the list's lock.
    EntryList::Locked locked = list.Lock();
    if (copy != nullptr && locked.Contains(batch.entries[index])) *batch.entries[index] = *copy;
    size_t w = index + 1;
    for (; w < batch.entries.size() && batch.finished[w]; ++w) {
      WriteBack(locked, batch.entries[w], std::move(batch.copies[w]));
    }
    batch.written = w;
    progress.doneUpTo.store(w, std::memory_order_release);
  }
  batch.changed.notify_all();
}

void EntryComputation::WriteBackRest(Batch& batch) {
  std::lock_guard<std::mutex> guard(batch.mutex);
  if (batch.written == batch.entries.size()) return;
  EntryList::Locked locked = list.Lock();
  for (size_t w = batch.written; w < batch.entries.size(); ++w) {
    WriteBack(locked, batch.entries[w], std::move(batch.copies[w]));
  }
}
