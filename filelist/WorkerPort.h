#pragma once

#include <mutex>

#include "filelist/WorkerWindow.h"

/**
 * A worker's link to its window, shared (std::shared_ptr) by the window and
 * every worker it starts: it hands each request on to the window while
 * attached and drops it once the window has detached it. A request in
 * flight finishes before Detach returns, so after Detach the window hears
 * nothing more through this port and may go away, while a worker that is
 * still running keeps the port alive and talks into the void.
 */
class WorkerPort : public WorkerWindow {
 public:
  explicit WorkerPort(WorkerWindow& window) : window(&window) {}

  /** From now on every request is dropped; waits for one in flight. */
  void Detach();
  bool IsAttached() const;

  void PostWorkStart() override;
  void PostProgress(const WorkProgress& progress) override;
  void PostRowCount(size_t count) override;
  void PostRefreshRows(long first, long last) override;
  void PostProblems(const std::vector<NameProblem>& problems) override;
  void PostFinish(int id, const ResultData& result) override;

 private:
  mutable std::mutex mutex;
  WorkerWindow* window;  // null once detached; guarded by mutex
};
