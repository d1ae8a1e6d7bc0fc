// Stopping a worker and closing the window without ever waiting for a
// worker on the GUI thread: a worker blocked in the system (an open() of a
// FIFO nobody writes, a read from a stalled network mount) never reaches
// its next check, so the window asks, waits for the finish with a timer
// while its events go on, and gives the worker up when the time is over.
#include <wx/gauge.h>
#include <wx/intl.h>

#include "app/MainFrame.h"
#include "filelist/ThreadBase.h"
#include "filelist/ui/HashListCtrl.h"

void MainFrame::BindStopCommands() {
  stopTimer.SetOwner(this);
  Bind(wxEVT_TIMER, &MainFrame::OnStopTimer, this, stopTimer.GetId());
  Bind(wxEVT_CLOSE_WINDOW, &MainFrame::OnCloseWindow, this);
}

void MainFrame::AskToStop() {
  // The worker hands in its finish before it leaves; the finish ends the
  // busy state. With no worker there is nothing to wait for.
  if (!session.RequestStop()) {
    SetBusy(false);
    return;
  }
  if (!stopTimer.IsRunning()) stopTimer.StartOnce(kStopWaitMilliseconds);
}

wxString MainFrame::AbandonWorkers() {
  // No request of the workers comes through from now on; a finish already
  // queued carries the old number and is dropped.
  const wxString blocked = session.AbandonWorkers();
  ++portNumber;
  std::lock_guard<std::mutex> lock(requestsMutex);
  // A wake-up already queued finds nothing to apply.
  const bool wakeQueued = requests.wakeQueued;
  requests = WorkerRequests();
  requests.wakeQueued = wakeQueued;
  return blocked;
}

void MainFrame::OnStopTimer(wxTimerEvent&) {
  if (closing) {
    // A worker still blocked is left to end on its own; the application
    // saves the settings and ends without waiting for it.
    AbandonWorkers();
    closeNow = true;
    Close();
    return;
  }
  // A worker that has left has handed in its finish, which comes next.
  if (!IsBusy() || !session.IsWorking()) return;
  const wxString blocked = AbandonWorkers();
  EndWork();
  UpdateSummary();
  SetStatusText(wxString::Format(_("Stopped; still blocked: %s"), blocked), 1);
  // As after any stop, the queue goes on.
  PostNames(this);
}

void MainFrame::OnCloseWindow(wxCloseEvent& event) {
  if (session.IsWorking() && event.CanVeto() && !closeNow) {
    // Asked once; the finish or the timer closes the window again.
    if (!closing) {
      closing = true;
      session.RequestStopAll();
      stopTimer.StartOnce(kStopWaitMilliseconds);
    }
    event.Veto();
    return;
  }
  stopTimer.Stop();
  // A close that can't wait (the session ends) doesn't wait for a worker
  // either. One that has handed in its finish is about to leave: the
  // window's end waits for that.
  if (!event.CanVeto()) AbandonWorkers();
  event.Skip();
}

bool MainFrame::TakeFinish(const wxCommandEvent& event) {
  // A checksum file read here carries no port number.
  const long number = event.GetExtraLong();
  if (number != 0 && number != portNumber.load()) return false;
  stopTimer.Stop();
  if (closing) {
    closeNow = true;
    Close();
    return false;
  }
  return true;
}
