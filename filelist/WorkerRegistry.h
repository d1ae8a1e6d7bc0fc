#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

class ThreadBase;

/**
 * The workers that run now, in the order they were registered; the
 * application keeps one. A worker is registered before it is started and
 * leaves the registry as the last thing its thread does (ThreadBase's
 * OnExit), so a worker that is still listed is still alive.
 *
 * Stopping asks a worker to stop (ThreadBase::RequestStop) under the
 * registry's lock, so the worker can't be deleted meanwhile, then waits
 * without the lock until it has left. Workers never wait for the GUI
 * thread, so the GUI thread may wait for them.
 */
class WorkerRegistry {
 public:
  void AddThread(ThreadBase* worker);
  /** Called by the worker's thread as it ends; wakes whoever waits. */
  void RemoveThread(ThreadBase* worker);
  /** The worker registered last, null when none. Only for comparing: the
   *  worker may end and be deleted at any moment. */
  ThreadBase* GetLastThread() const;
  size_t GetCount() const;

  /** Asks the worker registered last to stop and waits until it has left
   *  the registry. False when no worker is registered. */
  bool StopLastThread();
  /** Asks every worker to stop and waits until all have left. */
  void StopAllThreads();

 private:
  mutable std::mutex mutex;
  std::condition_variable left;
  std::vector<ThreadBase*> workers;
};
