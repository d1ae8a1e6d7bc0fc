#pragma once

#include <cstddef>
#include <functional>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

/**
 * Starts a thread without ever throwing. When the system refuses one (no
 * room for its stack, too many threads, no memory for its start), the
 * caller gets an empty std::thread (not joinable) and does the work with
 * the threads it has, down to its own: a refused thread means fewer
 * threads, never an abort.
 *
 * Tests refuse threads on purpose through a process-wide policy, consulted
 * before every start from any thread.
 */
class qolThreadStarter {
 public:
  /** Told the number of the start asked for since the policy was set (0
   *  for the first); true refuses it. */
  using Policy = std::function<bool(size_t start)>;

  /** A thread running `task`, or an empty one when the thread is refused. */
  template <class Task>
  static std::thread Start(Task&& task) {
    if (Refused()) return std::thread();
    try {
      return std::thread(std::forward<Task>(task));
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    return std::thread();
  }

  /** Replaces the policy and counts starts from 0 again; an empty policy
   *  leaves every answer to the system. */
  static void SetPolicy(Policy policy);

  /** Policies for SetPolicy: every start refused, or every start after the
   *  first `allowed`. */
  static Policy RefuseAll();
  static Policy RefuseAfter(size_t allowed);

 private:
  static bool Refused();
};
