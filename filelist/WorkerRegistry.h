#pragma once

#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <vector>

class ThreadBase;

/**
 * The workers that run now, in the order they were registered; the window
 * keeps one. A worker is registered before it is started and leaves the
 * registry as the last thing its work does (ThreadBase's OnExit).
 *
 * Workers are joinable threads and the registry owns them from AddThread
 * on: one that has left is joined and deleted by the registry (at the next
 * AddThread, a stop, or the registry's end), never by itself. So once a
 * stop returns, the thread itself has ended too, and nothing of the worker
 * outlives the registry, not even the toolkit's own end of the thread.
 *
 * Stopping asks a worker to stop (ThreadBase::RequestStop) under the
 * registry's lock, then waits without the lock until it has left. Workers
 * never wait for the GUI thread, so the GUI thread may wait for them.
 */
class WorkerRegistry {
 public:
  WorkerRegistry() = default;
  WorkerRegistry(const WorkerRegistry&) = delete;
  WorkerRegistry& operator=(const WorkerRegistry&) = delete;
  /** Stops every worker and waits for it. */
  ~WorkerRegistry();

  /** Takes `worker` over; it must have been created and not yet run. */
  void AddThread(ThreadBase* worker);
  /** Called by the worker's thread as it ends; wakes whoever waits. */
  void RemoveThread(ThreadBase* worker);
  /** Gives back a worker whose Run() failed, so the caller deletes it. */
  void DiscardThread(ThreadBase* worker);
  /** The worker registered last, null when none. Only for comparing: the
   *  worker may end at any moment. */
  ThreadBase* GetLastThread() const;
  size_t GetCount() const;

  /** Asks the worker registered last to stop and waits until it has
   *  ended. False when no worker is registered. */
  bool StopLastThread();
  /** Asks every worker to stop and waits until all have ended. */
  void StopAllThreads();

 private:
  /** Joins and deletes the workers that have left. */
  void JoinLeft();

  mutable std::mutex mutex;
  std::condition_variable left;
  std::vector<ThreadBase*> workers;
  /** Workers that have left and are not joined yet. */
  std::vector<ThreadBase*> leaving;
};
