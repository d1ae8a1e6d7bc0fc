#pragma once

#include <wx/string.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <vector>

#include "filelist/WorkerWindow.h"

namespace testsupport {

/** A window for workers that records every request, in the order made,
 *  from any thread, and lets a test wait for what it expects. */
class FakeWorkerWindow : public WorkerWindow {
 public:
  enum class Kind { WorkStart, Progress, RowCount, Refresh, Problem, Finish };
  struct Request {
    Request(Kind kind, const wxString& text, long first = 0, long last = 0)
        : kind(kind), text(text), first(first), last(last) {}
    Kind kind;
    wxString text;          // "NAME: REASON"
    long first = 0;         // row count, first row, finish id
    long last = 0;          // last row
    WorkProgress progress;  // the progress record
    ResultData result;      // the finish's result
  };

  void PostWorkStart() override { Record({Kind::WorkStart, wxString()}); }
  void PostProgress(const WorkProgress& progress) override {
    Request request{Kind::Progress, wxString()};
    request.progress = progress;
    Record(request);
  }
  void PostRowCount(size_t count) override { Record({Kind::RowCount, wxString(), static_cast<long>(count)}); }
  void PostRefreshRows(long first, long last) override { Record({Kind::Refresh, wxString(), first, last}); }
  void PostProblems(const std::vector<NameProblem>& problems) override {
    for (const NameProblem& p : problems) Record({Kind::Problem, p.name + ": " + p.reason});
  }
  void PostFinish(int id, const ResultData& result) override {
    Request request{Kind::Finish, wxString(), id};
    request.result = result;
    Record(request);
  }

  /** Forgets what was recorded. */
  void Clear() {
    std::lock_guard<std::mutex> lock(mutex);
    requests.clear();
  }

  std::vector<Request> Requests() const {
    std::lock_guard<std::mutex> lock(mutex);
    return requests;
  }
  std::vector<Request> Of(Kind kind) const {
    std::vector<Request> found;
    for (const Request& r : Requests()) {
      if (r.kind == kind) found.push_back(r);
    }
    return found;
  }

  /** Waits until a recorded request satisfies `test`; false after
   *  `timeout`. */
  bool WaitFor(const std::function<bool(const Request&)>& test,
               std::chrono::milliseconds timeout = std::chrono::seconds(30)) const {
    std::unique_lock<std::mutex> lock(mutex);
    size_t seen = 0;
    return changed.wait_for(lock, timeout, [&] {
      for (; seen < requests.size(); ++seen) {
        if (test(requests[seen])) return true;
      }
      return false;
    });
  }
  /** Waits for the finish; false after `timeout`. */
  bool WaitForFinish(std::chrono::milliseconds timeout = std::chrono::seconds(30)) const {
    return WaitFor([](const Request& r) { return r.kind == Kind::Finish; }, timeout);
  }

 private:
  void Record(Request request) {
    std::lock_guard<std::mutex> lock(mutex);
    requests.push_back(std::move(request));
    changed.notify_all();
  }

  mutable std::mutex mutex;
  mutable std::condition_variable changed;
  std::vector<Request> requests;
};

}  // namespace testsupport
