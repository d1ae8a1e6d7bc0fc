#include "filelist/WorkerRegistry.h"

#include <algorithm>

#include "filelist/ThreadBase.h"

WorkerRegistry::~WorkerRegistry() { StopAllThreads(); }

void WorkerRegistry::AddThread(ThreadBase* worker) {
  JoinLeft();
  std::lock_guard<std::mutex> lock(mutex);
  workers.push_back(worker);
}

void WorkerRegistry::RemoveThread(ThreadBase* worker) {
  std::lock_guard<std::mutex> lock(mutex);
  const auto found = std::find(workers.begin(), workers.end(), worker);
  if (found == workers.end()) return;
  workers.erase(found);
  leaving.push_back(worker);
  left.notify_all();
}

void WorkerRegistry::DiscardThread(ThreadBase* worker) {
  std::lock_guard<std::mutex> lock(mutex);
  workers.erase(std::remove(workers.begin(), workers.end(), worker), workers.end());
}

ThreadBase* WorkerRegistry::GetLastThread() const {
  std::lock_guard<std::mutex> lock(mutex);
  return workers.empty() ? nullptr : workers.back();
}

size_t WorkerRegistry::GetCount() const {
  std::lock_guard<std::mutex> lock(mutex);
  return workers.size();
}

bool WorkerRegistry::StopLastThread() {
  {
    std::unique_lock<std::mutex> lock(mutex);
    if (workers.empty()) return false;
    ThreadBase* const last = workers.back();
    // Under the lock: the worker can't leave while it is asked.
    last->RequestStop();
    left.wait(lock, [&] { return std::find(workers.begin(), workers.end(), last) == workers.end(); });
  }
  JoinLeft();
  return true;
}

void WorkerRegistry::StopAllThreads() {
  {
    std::unique_lock<std::mutex> lock(mutex);
    for (ThreadBase* worker : workers) worker->RequestStop();
    left.wait(lock, [&] { return workers.empty(); });
  }
  JoinLeft();
}

void WorkerRegistry::JoinLeft() {
  std::vector<ThreadBase*> joining;
  {
    std::lock_guard<std::mutex> lock(mutex);
    joining.swap(leaving);
  }
  // A worker that has left does nothing more than end its thread, so the
  // join is short; it runs without the lock, which that end doesn't need.
  for (ThreadBase* worker : joining) {
    worker->Wait();
    delete worker;
  }
}
