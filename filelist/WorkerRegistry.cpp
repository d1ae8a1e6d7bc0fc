#include "filelist/WorkerRegistry.h"

#include <algorithm>

#include "filelist/ThreadBase.h"

void WorkerRegistry::AddThread(ThreadBase* worker) {
  std::lock_guard<std::mutex> lock(mutex);
  workers.push_back(worker);
}

void WorkerRegistry::RemoveThread(ThreadBase* worker) {
  std::lock_guard<std::mutex> lock(mutex);
  workers.erase(std::remove(workers.begin(), workers.end(), worker), workers.end());
  // Woken under the lock: a waiter may destroy the registry as soon as it
  // has seen the worker leave.
  left.notify_all();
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
  std::unique_lock<std::mutex> lock(mutex);
  if (workers.empty()) return false;
  ThreadBase* const last = workers.back();
  // Under the lock: the worker can't leave, and so can't be deleted, while
  // it is asked.
  last->RequestStop();
  // Only the address is compared from here on: the worker may be gone.
  left.wait(lock, [&] { return std::find(workers.begin(), workers.end(), last) == workers.end(); });
  return true;
}

void WorkerRegistry::StopAllThreads() {
  std::unique_lock<std::mutex> lock(mutex);
  for (ThreadBase* worker : workers) worker->RequestStop();
  left.wait(lock, [&] { return workers.empty(); });
}
