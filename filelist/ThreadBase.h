#pragma once

#include <wx/string.h>
#include <wx/thread.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>

#include "filelist/WorkerPort.h"
#include "filelist/WorkerRegistry.h"

/**
 * The base of the window's workers: a joinable thread that reports to its
 * window through a shared WorkerPort and is listed in a WorkerRegistry
 * while it runs. The registry owns it, and joins and deletes it after it
 * has left.
 *
 * The creator constructs it on the GUI thread and calls Create(); when
 * that fails the creator deletes it. Then it registers it (AddThread) and
 * calls Run(); when that fails, the creator takes it back (DiscardThread)
 * and deletes it.
 *
 * A worker shares everything it touches after it was started (its port,
 * the registry's list of workers, the entry list of a subclass), so one
 * that the window gave up on (Abandon) may end whenever the system lets it,
 * even after the window and the registry are gone.
 */
class ThreadBase : public wxThread {
 public:
  /** The finish events: the file adding worker's (finished, cancelled),
   *  the computation's, and the checksum file read's (ReadThread). */
  static constexpr int kFilesAddedId = 3853;
  static constexpr int kFilesCancelledId = 3854;
  static constexpr int kComputedId = 3855;
  static constexpr int kChecksumReadId = 3856;

  ThreadBase(std::shared_ptr<WorkerPort> port, WorkerRegistry& registry);

  /** Asks the worker to stop at its next check; from any thread. A
   *  subclass that hands work to a service cancels the service too. */
  virtual void RequestStop();
  /** True once a stop was asked for (RequestStop or the toolkit's Delete). */
  bool TestDestroy() override;
  /** Leaves the registry. */
  void OnExit() override;

  /** Called by the registry when the window gives the worker up: asks it
   *  to stop and detaches its port, so that nothing it still reports
   *  reaches the window. A subclass also drops the results it would still
   *  write. */
  virtual void Abandon();
  bool IsAbandoned() const { return abandoned.load(); }

  /** The file (or name) the worker is at, for telling which one blocks
   *  it; empty when none. Any thread. */
  wxString GetCurrentName() const;

 protected:
  /** Hands the window the finish event with the counts and the time since
   *  construction. */
  void PostFinish(int id, int32_t result, uint32_t count, uint32_t errors);
  void SetCurrentName(const wxString& name);

  const std::shared_ptr<WorkerPort> port;
  /** The port, as the subclasses report to it. */
  WorkerWindow& window;
  /** Milliseconds of the steady clock at construction. */
  const int64_t startMilliseconds;
  std::atomic<bool> cancelled{false};

 private:
  const std::shared_ptr<WorkerRegistry::Core> registry;
  std::atomic<bool> abandoned{false};
  mutable std::mutex nameMutex;
  wxString currentName;  // guarded by nameMutex
};
