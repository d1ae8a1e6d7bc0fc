#pragma once

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

namespace testsupport {

/** Pumps the GUI events until `condition` holds or `timeoutMs` has passed;
 *  false on the timeout. GUI tests wait on conditions, never on fixed
 *  sleeps. */
template <typename Condition>
bool WaitFor(Condition condition, long timeoutMs = 5000) {
  wxStopWatch watch;
  while (!condition()) {
    if (watch.Time() > timeoutMs) return false;
    wxTheApp->ProcessPendingEvents();
    wxYield();
    wxMilliSleep(5);
  }
  return true;
}

}  // namespace testsupport
