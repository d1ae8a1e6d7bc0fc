#pragma once

#include <wx/event.h>

#include "filelist/ResultData.h"

/**
 * The finish of a worker's run as the window queues it to itself: a menu
 * command with the finish id (ThreadBase's ids), the number of the port
 * that carried it (extra long), and the run's result as it is.
 */
class WorkFinishEvent : public wxCommandEvent {
 public:
  WorkFinishEvent(int id, const ResultData& result, long portNumber)
      : wxCommandEvent(wxEVT_MENU, id), result(result) {
    SetExtraLong(portNumber);
  }

  wxEvent* Clone() const override { return new WorkFinishEvent(*this); }

  const ResultData& GetResult() const { return result; }

 private:
  ResultData result;
};
