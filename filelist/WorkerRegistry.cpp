#include "filelist/WorkerRegistry.h"

#include <algorithm>
#include <atomic>

#include "filelist/ThreadBase.h"

namespace {
std::atomic<size_t> abandonedRunning{0};

bool Take(std::vector<ThreadBase*>& from, ThreadBase* worker) {
  const auto found = std::find(from.begin(), from.end(), worker);
  if (found == from.end()) return false;
  from.erase(found);
  return true;
}
}  // namespace

WorkerRegistry::WorkerRegistry() : core(std::make_shared<Core>()) {}

WorkerRegistry::~WorkerRegistry() {
  // An abandoned worker still running is not waited for: it keeps the core
  // alive and leaves into it when it ends. Nobody joins it then, so its
  // thread object is leaked; a program that ends with one ends without the
  // toolkit's clean-up (GetAbandonedCount).
  StopAllThreads();
}

void WorkerRegistry::AddThread(ThreadBase* worker) {
  JoinLeft();
  std::lock_guard<std::mutex> lock(core->mutex);
  core->workers.push_back(worker);
}

void WorkerRegistry::Leave(Core& core, ThreadBase* worker) {
  std::lock_guard<std::mutex> lock(core.mutex);
  if (Take(core.workers, worker)) {
    core.leaving.push_back(worker);
    core.left.notify_all();
  } else if (Take(core.abandoned, worker)) {
    --abandonedRunning;
    core.leaving.push_back(worker);
  }
}

void WorkerRegistry::DiscardThread(ThreadBase* worker) {
  std::lock_guard<std::mutex> lock(core->mutex);
  Take(core->workers, worker);
}

ThreadBase* WorkerRegistry::GetLastThread() const {
  std::lock_guard<std::mutex> lock(core->mutex);
  return core->workers.empty() ? nullptr : core->workers.back();
}

size_t WorkerRegistry::GetCount() const {
  std::lock_guard<std::mutex> lock(core->mutex);
  return core->workers.size();
}

ThreadBase* WorkerRegistry::RequestStop() {
  std::lock_guard<std::mutex> lock(core->mutex);
  if (core->workers.empty()) return nullptr;
  // Under the lock: the worker can't leave while it is asked.
  ThreadBase* const last = core->workers.back();
  last->RequestStop();
  return last;
}

void WorkerRegistry::RequestStopAll() {
  std::lock_guard<std::mutex> lock(core->mutex);
  for (ThreadBase* worker : core->workers) worker->RequestStop();
}

bool WorkerRegistry::Abandon(ThreadBase* worker) {
  std::lock_guard<std::mutex> lock(core->mutex);
  if (!Take(core->workers, worker)) return false;
  // Under the lock, so the worker can't leave meanwhile; Abandon only
  // takes the short locks of its port and its results.
  worker->Abandon();
  core->abandoned.push_back(worker);
  ++abandonedRunning;
  return true;
}

size_t WorkerRegistry::AbandonAll() {
  size_t count = 0;
  while (ThreadBase* last = GetLastThread()) {
    if (Abandon(last)) ++count;
  }
  return count;
}

size_t WorkerRegistry::GetAbandonedCount() {
  return abandonedRunning.load();
}

bool WorkerRegistry::StopLastThread() {
  {
    std::unique_lock<std::mutex> lock(core->mutex);
    if (core->workers.empty()) return false;
    ThreadBase* const last = core->workers.back();
    last->RequestStop();
    std::vector<ThreadBase*>& workers = core->workers;
    core->left.wait(lock, [&] { return std::find(workers.begin(), workers.end(), last) == workers.end(); });
  }
  JoinLeft();
  return true;
}

void WorkerRegistry::StopAllThreads() {
  {
    std::unique_lock<std::mutex> lock(core->mutex);
    for (ThreadBase* worker : core->workers) worker->RequestStop();
    core->left.wait(lock, [&] { return core->workers.empty(); });
  }
  JoinLeft();
}

void WorkerRegistry::JoinLeft() {
  std::vector<ThreadBase*> joining;
  {
    std::lock_guard<std::mutex> lock(core->mutex);
    joining.swap(core->leaving);
  }
  // A worker that has left does nothing more than end its thread, so the
  // join is short; it runs without the lock, which that end doesn't need.
  for (ThreadBase* worker : joining) {
    worker->Wait();
    delete worker;
  }
}
