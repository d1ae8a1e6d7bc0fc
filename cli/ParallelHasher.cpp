#include "cli/ParallelHasher.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "filelist/EntryHasher.h"

ParallelHasher::ParallelHasher(int hashType, unsigned jobs) : hashType(hashType), jobs(std::max(1u, jobs)) {}

unsigned ParallelHasher::DefaultJobs() {
  // Beyond a few threads the files' reads, not the engines, set the pace.
  return std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
}

void ParallelHasher::Run(const std::vector<FileEntry*>& entries, const std::function<void(size_t)>& done) {
  // Every thread, the caller's included, takes the next index. The caller
  // hands on what is done in order between its own computations and, at
  // the end, waits for the rest; a worker wakes it only for the entry it
  // waits for, so the threads rarely meet.
  const size_t count = entries.size();
  std::atomic<size_t> next{0};
  std::unique_ptr<std::atomic<bool>[]> finished(new std::atomic<bool>[count]);
  for (size_t i = 0; i < count; ++i) finished[i].store(false);
  std::atomic<size_t> awaited{count};
  std::mutex mutex;
  std::condition_variable cv;
  size_t handed = 0;
  auto work = [&](bool caller) {
    EntryHasher hasher(hashType);
    for (size_t i = next++; i < count; i = next++) {
      hasher.Compute(*entries[i]);
      finished[i].store(true);
      if (caller) {
        for (; handed < count && finished[handed].load(); ++handed) done(handed);
      } else if (awaited.load() == i) {
        { std::lock_guard<std::mutex> lock(mutex); }
        cv.notify_one();
      }
    }
  };
  std::vector<std::thread> pool;
  for (size_t t = 1; t < std::min<size_t>(jobs, count); ++t) pool.emplace_back(work, false);
  work(true);
  for (; handed < count; ++handed) {
    if (!finished[handed].load()) {
      std::unique_lock<std::mutex> lock(mutex);
      awaited.store(handed);
      cv.wait(lock, [&] { return finished[handed].load(); });
      awaited.store(count);
    }
    done(handed);
  }
  for (std::thread& thread : pool) thread.join();
}
