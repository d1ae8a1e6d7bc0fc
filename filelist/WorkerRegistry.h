#pragma once

#include <condition_variable>
#include <cstddef>
#include <memory>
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
 * AddThread, a waiting stop, or the registry's end), never by itself, and
 * only within a call made to the registry, on the thread that makes it. So
 * a worker pointer the registry handed out stays valid on that thread
 * until its next call to the registry.
 *
 * RequestStop only asks; StopLastThread and StopAllThreads ask, then wait
 * without the lock until the workers have left. A worker blocked in the
 * system (an open() of a FIFO nobody writes, a read from a stalled network
 * mount) never reaches its next check, so the window never waits: it asks,
 * and gives up (Abandon) a worker that doesn't end in time. An abandoned
 * worker is no longer waited for by anyone; it is joined by a later call
 * once it has left. The list of workers is shared with them, so one that
 * ends after the registry is gone still has somewhere to leave.
 */
class WorkerRegistry {
 public:
  /** What the registry shares with its workers. */
  struct Core {
    std::mutex mutex;
    std::condition_variable left;
    std::vector<ThreadBase*> workers;
    /** Workers given up on that have not left yet. */
    std::vector<ThreadBase*> abandoned;
    /** Workers that have left and are not joined yet. */
    std::vector<ThreadBase*> leaving;
  };

  WorkerRegistry();
  WorkerRegistry(const WorkerRegistry&) = delete;
  WorkerRegistry& operator=(const WorkerRegistry&) = delete;
  /** Stops every worker not abandoned and waits for it; joins the
   *  abandoned ones that have left. */
  ~WorkerRegistry();

  /** Takes `worker` over; it must have been created and not yet run. */
  void AddThread(ThreadBase* worker);
  /** Gives back a worker whose Run() failed, so the caller deletes it. */
  void DiscardThread(ThreadBase* worker);
  /** The worker registered last, null when none. */
  ThreadBase* GetLastThread() const;
  /** The workers registered and not abandoned. */
  size_t GetCount() const;

  /** Asks the worker registered last to stop and returns at once; the
   *  worker asked, null when none is registered. */
  ThreadBase* RequestStop();
  /** Asks every worker to stop and returns at once. */
  void RequestStopAll();
  /** Gives `worker` up (ThreadBase::Abandon): it is asked to stop, its
   *  reports are dropped from now on, and nobody waits for it. False when
   *  it is not registered (it has left already). */
  bool Abandon(ThreadBase* worker);
  /** Abandons every registered worker; the number abandoned. */
  size_t AbandonAll();

  /** Asks the worker registered last to stop and waits until it has
   *  ended. False when no worker is registered. */
  bool StopLastThread();
  /** Asks every worker to stop and waits until all have ended. */
  void StopAllThreads();

  /** Called by a worker's thread as it ends; wakes whoever waits. */
  static void Leave(Core& core, ThreadBase* worker);
  /** Abandoned workers, of every registry, whose threads still run. A
   *  program that ends with one must end without the toolkit's clean-up of
   *  threads, which would wait for it. */
  static size_t GetAbandonedCount();

 private:
  friend class ThreadBase;

  /** Joins and deletes the workers that have left. */
  void JoinLeft();

  const std::shared_ptr<Core> core;
};
