#include "filelist/ThreadBase.h"

#include <chrono>

#include "filelist/FormatHelpers.h"
#include "filelist/ResultData.h"
#include "filelist/WorkerRegistry.h"
#include "filelist/WorkerWindow.h"

namespace {
int64_t NowSeconds() {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}
}  // namespace

ThreadBase::ThreadBase(WorkerWindow& window, WorkerRegistry& registry)
    : wxThread(wxTHREAD_JOINABLE), window(window), registry(registry), startTime(NowSeconds()) {}

void ThreadBase::RequestStop() { cancelled.store(true); }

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
  registry.RemoveThread(this);
}

void ThreadBase::PostFinish(int id, int32_t result, uint32_t count, uint32_t errors) {
  const ResultData data(result, count, errors, FormatHelpers::FormatSeconds(NowSeconds() - startTime, false));
  window.PostFinish(id, data.ToText());
}
