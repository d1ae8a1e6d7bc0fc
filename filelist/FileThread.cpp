#include "filelist/FileThread.h"

#include <chrono>
#include <utility>

#include "filelist/EntryList.h"
#include "filelist/WorkerWindow.h"

namespace {
int64_t NowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

/** The collector's view of the worker: its stop test and its window. */
class FileThread::Reporter : public FileCollector::Listener {
 public:
  explicit Reporter(FileThread& thread) : thread(thread) {}
  bool TestCancel() override {
    wxThread::Yield();
    return thread.TestDestroy();
  }
  void ShowProgress(const WorkProgress& progress) override { thread.window.PostProgress(progress); }

 private:
  FileThread& thread;
};

FileThread::FileThread(std::shared_ptr<WorkerPort> port, WorkerRegistry& registry,
                       std::shared_ptr<EntryList> entries, std::vector<wxString> names,
                       const FileCollector::Settings& settings)
    : ThreadBase(std::move(port), registry),
      entries(std::move(entries)),
      names(std::move(names)),
      settings(settings) {
  if (!this->names.empty()) SetCurrentName(this->names.front());
}

void FileThread::RequestStop() {
  ThreadBase::RequestStop();
  std::lock_guard<std::mutex> lock(stopMutex);
  if (collector != nullptr) collector->Cancel();
}

wxThread::ExitCode FileThread::Entry() {
  window.PostWorkStart();
  Reporter reporter(*this);
  FileCollector run(settings, &reporter);
  {
    std::lock_guard<std::mutex> lock(stopMutex);
    collector = &run;
    // Asked to stop before the work began.
    if (cancelled.load()) run.Cancel();
  }

  bool done = run.Collect(names) && run.RemoveListed(*entries);
  if (done) {
    run.SortNewNames();
    done = run.BuildEntries();
  }
  // The window is told the row count at most once per progress interval
  // and once at the end, not once per entry: a large add would otherwise
  // flood it with requests.
  size_t added = 0;
  size_t firstRow = 0;
  size_t shownCount = 0;
  int64_t lastShown = NowMilliseconds();
  if (done) {
    done = run.AddEntries(*entries, [&](FileEntry*) {
      if (added++ == 0) firstRow = static_cast<size_t>(run.GetFirstRow());
      const int64_t now = NowMilliseconds();
      if (now - lastShown >= settings.progressInterval) {
        lastShown = now;
        shownCount = firstRow + added;
        window.PostRowCount(shownCount);
      }
    });
  }
  if (added > 0 && firstRow + added != shownCount) window.PostRowCount(firstRow + added);

  {
    std::lock_guard<std::mutex> lock(stopMutex);
    collector = nullptr;
  }
  const bool stopped = !done;
  // No automatic computation follows a stopped add. An add the window gave
  // up on leaves the list alone: the marks may be of entries added since.
  if (stopped && settings.autoStartCompute && !IsAbandoned()) entries->Lock().ClearPendingFlags();

  // The errors of the entries that made it into the list.
  uint32_t errors = 0;
  const std::vector<FileEntry>& built = run.GetNewEntries();
  for (size_t i = 0; i < added && i < built.size(); ++i) {
    if (built[i].HasError()) ++errors;
  }
  // Names that could not be taken are errors of the add as well.
  errors += static_cast<uint32_t>(run.GetProblems().size());
  if (!run.GetProblems().empty()) window.PostProblems(run.GetProblems());
  PostFinish(stopped ? kFilesCancelledId : kFilesAddedId, run.GetFirstRow(), static_cast<uint32_t>(added),
             errors);
  return nullptr;
}
