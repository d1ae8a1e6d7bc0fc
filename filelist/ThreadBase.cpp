#include "filelist/ThreadBase.h"

#include <chrono>
#include <utility>

#include "filelist/ResultData.h"

namespace {
// A steady clock: a change of the system's time during a run doesn't
// change how long the run took.
int64_t NowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

ThreadBase::ThreadBase(std::shared_ptr<WorkerPort> port, WorkerRegistry& registry)
    : wxThread(wxTHREAD_JOINABLE),
      port(std::move(port)),
      window(*this->port),
      startMilliseconds(NowMilliseconds()),
      registry(registry.core) {}

void ThreadBase::RequestStop() {
  cancelled.store(true);
}

bool ThreadBase::TestDestroy() {
  if (cancelled.load()) return true;
  // The toolkit's own stop request (Delete) counts as well, and stays.
  if (wxThread::TestDestroy()) {
    cancelled.store(true);
    return true;
  }
  return false;
}

void ThreadBase::OnExit() {
  // The last thing the worker does: once it has left the registry, whoever
  // waits for it may go on, and the registry joins the thread.
  WorkerRegistry::Leave(*registry, this);
}

void ThreadBase::Abandon() {
  abandoned.store(true);
  RequestStop();
  port->Detach();
}

wxString ThreadBase::GetCurrentName() const {
  std::lock_guard<std::mutex> lock(nameMutex);
  // A deep copy: the string is handed to another thread.
  return wxString(currentName.wc_str());
}

void ThreadBase::SetCurrentName(const wxString& name) {
  std::lock_guard<std::mutex> lock(nameMutex);
  currentName = wxString(name.wc_str());
}

void ThreadBase::PostFinish(int id, int32_t result, uint32_t count, uint32_t errors) {
  ResultData data;
  data.result = result;
  data.count = count;
  data.errors = errors;
  data.elapsedMilliseconds = NowMilliseconds() - startMilliseconds;
  window.PostFinish(id, data);
}
