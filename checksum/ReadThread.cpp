#include "checksum/ReadThread.h"

#include <chrono>

#include "checksum/ChecksumIO.h"
#include "checksum/ChecksumIOView.h"
#include "filelist/EntryList.h"
#include "filelist/ResultData.h"
#include "filelist/WorkerWindow.h"

namespace {
int64_t NowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}
}  // namespace

/** The read's view of the worker: its stop test and its window. The rows
 *  are shown by the finish, which refreshes the whole list. */
class ReadThread::Reporter : public ChecksumIOView {
 public:
  explicit Reporter(ReadThread& thread) : thread(thread), lastShown(NowMilliseconds()) {}

  void ShowProgress(const WorkProgress& progress) override { thread.window.PostProgress(progress); }
  void ShowLineCount(size_t lines) override {
    const int64_t now = NowMilliseconds();
    if (lines == shownLines || now - lastShown < thread.settings.progressInterval) return;
    lastShown = now;
    shownLines = lines;
    WorkProgress progress(WorkProgress::Stage::LinesRead);
    progress.lines = lines;
    thread.window.PostProgress(progress);
  }
  bool TestCancel() override { return thread.TestDestroy(); }

 private:
  ReadThread& thread;
  int64_t lastShown;
  size_t shownLines = 0;
};

ReadThread::ReadThread(std::shared_ptr<WorkerPort> port, WorkerRegistry& registry,
                       std::shared_ptr<EntryList> entries, const OpenData& record, const Settings& settings)
    : ThreadBase(std::move(port), registry),
      entryList(std::move(entries)),
      entries(*entryList),
      settings(settings),
      outcome(std::make_shared<Outcome>()) {
  outcome->record = record;
  // What a stop that is not answered in time names.
  SetCurrentName(record.fileName);
}

wxThread::ExitCode ReadThread::Entry() {
  Reporter reporter(*this);
  ChecksumIO reader(settings.options);
  ResultData result;
  OpenData record = outcome->record;
  const bool read = reader.Read(reporter, entries, record, result);
  // No automatic computation follows a stopped read.
  if (reader.IsCancelled() && settings.options.autoStartCompute) entries.Lock().ClearPendingFlags();

  outcome->record = record;
  outcome->state = read                   ? Outcome::State::Read
                   : reader.IsCancelled() ? Outcome::State::Cancelled
                                          : Outcome::State::Failed;
  if (outcome->state == Outcome::State::Failed) outcome->reason = reader.GetReadErrorText();
  outcome->unreadLines = reader.GetUnreadCount();
  outcome->conversionError = reader.HadConversionError();
  // The finish is the last request: the outcome is complete before it.
  window.PostFinish(kChecksumReadId, result);
  return nullptr;
}
