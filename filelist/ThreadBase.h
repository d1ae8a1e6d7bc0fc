#pragma once

#include <wx/thread.h>

#include <atomic>
#include <cstdint>

class WorkerRegistry;
class WorkerWindow;

/**
 * The base of the window's workers: a joinable thread that reports to a
 * WorkerWindow and is listed in a WorkerRegistry while it runs. The
 * registry owns it, and joins and deletes it after it has left.
 *
 * The creator constructs it on the GUI thread and calls Create(); when
 * that fails the creator deletes it. Then it registers it (AddThread) and
 * calls Run(); when that fails, the creator takes it back (DiscardThread)
 * and deletes it.
 */
class ThreadBase : public wxThread {
 public:
  /** The finish events: the file adding worker's (finished, cancelled),
   *  the computation's, and the checksum file read's (ReadThread). */
  static constexpr int kFilesAddedId = 3853;
  static constexpr int kFilesCancelledId = 3854;
  static constexpr int kComputedId = 3855;
  static constexpr int kChecksumReadId = 3856;

  ThreadBase(WorkerWindow& window, WorkerRegistry& registry);

  /** Asks the worker to stop at its next check; from any thread. A
   *  subclass that hands work to a service cancels the service too. */
  virtual void RequestStop();
  /** True once a stop was asked for (RequestStop or the toolkit's Delete). */
  bool TestDestroy() override;
  /** Leaves the registry. */
  void OnExit() override;

 protected:
  /** Hands the window the finish event with the counts and the time since
   *  construction as text. */
  void PostFinish(int id, int32_t result, uint32_t count, uint32_t errors);

  WorkerWindow& window;
  WorkerRegistry& registry;
  /** Seconds since the epoch at construction. */
  const int64_t startTime;
  std::atomic<bool> cancelled{false};
};
