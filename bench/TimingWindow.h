#pragma once
// A window for the workers in benchmarks, and a run of one worker to its end.

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <mutex>

#include "filelist/ThreadBase.h"
#include "filelist/WorkerRegistry.h"
#include "filelist/WorkerWindow.h"

namespace bench {

/** A window that notes when it is woken and waits for the finish. */
class TimingWindow : public WorkerWindow {
 public:
  void PostWorkStart() override { Woken(); }
  void PostProgress(const WorkProgress&) override { Woken(); }
  void PostRowCount(size_t) override { Woken(); }
  void PostRefreshRows(long, long) override { Woken(); }
  void PostProblems(const std::vector<NameProblem>&) override { Woken(); }
  void PostFinish(int, const ResultData&) override {
    Woken();
    std::lock_guard<std::mutex> lock(mutex);
    finished = true;
    changed.notify_all();
  }
  void Wait() {
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [&] { return finished; });
  }
  long wakes = 0;
  double longestGapMs = 0;

 private:
  void Woken() {
    std::lock_guard<std::mutex> lock(mutex);
    const auto now = std::chrono::steady_clock::now();
    if (wakes++ > 0)
      longestGapMs = std::max(longestGapMs, std::chrono::duration<double, std::milli>(now - last).count());
    last = now;
  }
  std::mutex mutex;
  std::condition_variable changed;
  bool finished = false;
  std::chrono::steady_clock::time_point last;
};

/** Runs `worker` to its end; false when it could not start. */
inline bool RunToEnd(ThreadBase* worker, WorkerRegistry& registry, TimingWindow& window) {
  if (worker->Create() != wxTHREAD_NO_ERROR) {
    delete worker;
    return false;
  }
  registry.AddThread(worker);
  worker->Run();
  window.Wait();
  registry.StopAllThreads();
  return true;
}

}  // namespace bench
