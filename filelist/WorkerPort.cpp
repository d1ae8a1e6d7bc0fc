#include "filelist/WorkerPort.h"

// Every request is handed on under the lock: the window's side of a request
// only queues it, never waits for the GUI thread, so the lock is short.

void WorkerPort::Detach() {
  std::lock_guard<std::mutex> lock(mutex);
  window = nullptr;
}

bool WorkerPort::IsAttached() const {
  std::lock_guard<std::mutex> lock(mutex);
  return window != nullptr;
}

void WorkerPort::PostWorkStart() {
  std::lock_guard<std::mutex> lock(mutex);
  if (window != nullptr) window->PostWorkStart();
}

void WorkerPort::PostProgress(const WorkProgress& progress) {
  std::lock_guard<std::mutex> lock(mutex);
  if (window != nullptr) window->PostProgress(progress);
}

void WorkerPort::PostRowCount(size_t count) {
  std::lock_guard<std::mutex> lock(mutex);
  if (window != nullptr) window->PostRowCount(count);
}

void WorkerPort::PostRefreshRows(long first, long last) {
  std::lock_guard<std::mutex> lock(mutex);
  if (window != nullptr) window->PostRefreshRows(first, last);
}

void WorkerPort::PostProblems(const std::vector<NameProblem>& problems) {
  std::lock_guard<std::mutex> lock(mutex);
  if (window != nullptr) window->PostProblems(problems);
}

void WorkerPort::PostFinish(int id, const ResultData& result) {
  std::lock_guard<std::mutex> lock(mutex);
  if (window != nullptr) window->PostFinish(id, result);
}
