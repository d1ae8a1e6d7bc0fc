#pragma once

#include <wx/app.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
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

/** Moves the pointer to `target` (screen coordinates) by way of a point
 *  beside it, so that the window there sees a motion to `target` even when
 *  the pointer already was there: a test before may have left it there. */
inline void MovePointer(wxUIActionSimulator& simulator, const wxPoint& target) {
  simulator.MouseMove(target + wxPoint(3, 3));
  simulator.MouseMove(target);
}

/** Moves the pointer to `target` until `arrived` holds: a window that has
 *  only just been mapped may miss the first motion. False when it never
 *  does. */
template <typename Arrived>
bool MovePointerUntil(wxUIActionSimulator& simulator, const wxPoint& target, Arrived arrived) {
  for (int attempt = 0; attempt < 10; ++attempt) {
    MovePointer(simulator, target);
    if (WaitFor(arrived, 500)) return true;
  }
  return false;
}

}  // namespace testsupport
