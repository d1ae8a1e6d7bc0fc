/*
 * Keeps the process-wide policy and its start counter behind one mutex, so that SetPolicy and
 * Refused, called from any thread, always see the two together.
 */
#include "qol/qolThreadStarter.h"

#include <mutex>

namespace {
std::mutex policyMutex;
qolThreadStarter::Policy policy;  // guarded by policyMutex
size_t starts = 0;                // guarded by policyMutex
}  // namespace

void qolThreadStarter::SetPolicy(Policy newPolicy) {
  std::lock_guard<std::mutex> guard(policyMutex);
  policy = std::move(newPolicy);
  starts = 0;
}

qolThreadStarter::Policy qolThreadStarter::RefuseAll() {
  return [](size_t) { return true; };
}

qolThreadStarter::Policy qolThreadStarter::RefuseAfter(size_t allowed) {
  // RefuseAfter(2) lets starts 0 and 1 through and refuses start 2 and every one after it.
  return [allowed](size_t start) { return start >= allowed; };
}

bool qolThreadStarter::Refused() {
  std::lock_guard<std::mutex> guard(policyMutex);
  // With no policy the && stops early and the counter does not move.
  return policy && policy(starts++);
}
