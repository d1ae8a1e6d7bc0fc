#include "filelist/ComputeThread.h"

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "filelist/EntryComputation.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/WorkerWindow.h"
#include "hash/HashMgr.h"
#include "qol/qolThreadStarter.h"

namespace {
int64_t NowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

/** The estimate of the time left is shown only after this long. */
constexpr int64_t kRemainderAfterMilliseconds = 5000;
}  // namespace

/**
 * The reports of one run, made on the worker's thread while the
 * computation runs on its own: every progress interval the progress
 * (file number, errors, time left, gauge percentage) and the rows written
 * back since the last report.
 */
class ComputeThread::Monitor {
 public:
  Monitor(ComputeThread& thread, const EntryComputation& run) : thread(thread), run(run) {}

  void Report() {
    const EntryComputation::Progress& progress = run.GetProgress();
    const size_t count = thread.rows.size();
    const size_t fileNumber = std::min(progress.filesDone.load() + 1, count);
    // Blocks of the files begun plus one per file finished: each file's
    // last, partial block is counted as the files were in the total, so
    // many small files move the gauge as a large one does.
    const uint64_t done = std::min(thread.totalBlocks,
                                   progress.bytesDone.load() / thread.blockSize + progress.filesDone.load());
    const int64_t elapsed = NowMilliseconds() - thread.startMilliseconds;
    const int64_t second = elapsed / 1000;
    // The estimate changes once a second at most, and stays shown between.
    if (second != lastRemainderSecond && elapsed >= kRemainderAfterMilliseconds && done > 0) {
      lastRemainderSecond = second;
      const double perBlock = static_cast<double>(elapsed) / 1000.0 / static_cast<double>(done);
      remainingSeconds = static_cast<int64_t>(static_cast<double>(thread.totalBlocks - done) * perBlock);
    }
    WorkProgress report(WorkProgress::Stage::Computing,
                        thread.totalBlocks > 0 ? static_cast<int>(done * 100 / thread.totalBlocks) : -1);
    report.hashType = thread.settings.hashType;
    report.fileNumber = fileNumber;
    report.fileCount = count;
    report.errors = progress.errors.load();
    report.remainingSeconds = remainingSeconds;
    thread.window.PostProgress(report);
    RefreshUpTo(progress.doneUpTo.load());
    thread.SetCurrentName(run.GetCurrentName());
  }

  /** At the end: the rows not redrawn yet, up to the last one begun (after
   *  a stop, files beyond the one left unfinished may have been written
   *  back too). */
  void RefreshRest() {
    const EntryComputation::Progress& progress = run.GetProgress();
    size_t upTo = progress.doneUpTo.load();
    const size_t current = progress.current.load();
    if (current != EntryComputation::npos) upTo = std::max(upTo, current + 1);
    RefreshUpTo(std::min(upTo, thread.rows.size()));
  }

 private:
  void RefreshUpTo(size_t upTo) {
    if (upTo <= refreshed) return;
    thread.window.PostRefreshRows(thread.rows[refreshed], thread.rows[upTo - 1]);
    refreshed = upTo;
  }

  ComputeThread& thread;
  const EntryComputation& run;
  size_t refreshed = 0;
  int64_t lastRemainderSecond = 0;
  int64_t remainingSeconds = -1;
};

ComputeThread::ComputeThread(std::shared_ptr<WorkerPort> port, WorkerRegistry& registry,
                             std::shared_ptr<EntryList> entries, Mode mode, const std::vector<long>& selected,
                             const Settings& settings)
    : ThreadBase(std::move(port), registry), entries(std::move(entries)), settings(settings) {
  const std::unique_ptr<HashBase> engine = HashMgr::CreateHash(settings.hashType, settings.format);
  if (engine) {
    blockSize = std::max(1u, engine->GetBlockSize());
    std::vector<long> chosen;
    if (mode == SelectedRows) {
      chosen = selected;
      std::sort(chosen.begin(), chosen.end());
      chosen.erase(std::unique(chosen.begin(), chosen.end()), chosen.end());
    }
    EntryList::Locked locked = this->entries->Lock();
    const long count = static_cast<long>(locked.GetCount());
    if (mode != SelectedRows) {
      chosen.resize(static_cast<size_t>(count));
      for (long row = 0; row < count; ++row) chosen[static_cast<size_t>(row)] = row;
    }
    for (long row : chosen) {
      if (row < 0 || row >= count) continue;
      FileEntry* entry = locked.GetEntry(static_cast<size_t>(row));
      if (mode == PendingRows && !entry->pending) continue;
      entry->pending = false;
      totalBlocks += entry->size / blockSize + 1;
      rows.push_back(row);
      taken.push_back(entry);
    }
  }
  WorkProgress begun(WorkProgress::Stage::ComputeStarted);
  begun.hashType = settings.hashType;
  window.PostProgress(begun);
  window.PostWorkStart();
}

ComputeThread::~ComputeThread() = default;

void ComputeThread::RequestStop() {
  ThreadBase::RequestStop();
  {
    std::lock_guard<std::mutex> lock(stopMutex);
    if (computation != nullptr) computation->Cancel();
  }
  {
    std::lock_guard<std::mutex> lock(wakeMutex);
    woken = true;
  }
  wake.notify_all();
}

void ComputeThread::Abandon() {
  ThreadBase::Abandon();
  std::lock_guard<std::mutex> lock(stopMutex);
  if (computation != nullptr) computation->Discard();
}

wxThread::ExitCode ComputeThread::Entry() {
  const unsigned jobs =
      settings.jobs > 0 ? static_cast<unsigned>(settings.jobs) : EntryComputation::DefaultJobs();
  EntryComputation run(*entries, settings.hashType, jobs);
  run.SetAlwaysBinary(settings.alwaysBinary);
  run.SetFormat(settings.format);
  {
    std::lock_guard<std::mutex> lock(stopMutex);
    computation = &run;
    // Asked to stop, or given up, before the work began.
    if (cancelled.load()) run.Cancel();
    if (IsAbandoned()) run.Discard();
  }

  // The files are hashed on a thread of their own (and its pool), so that
  // nothing is added to the reading of a block; this thread sleeps between
  // reports and is the one that tests for a stop request.
  const auto compute = [&] {
    run.Run(taken);
    {
      std::lock_guard<std::mutex> lock(wakeMutex);
      runEnded = true;
    }
    wake.notify_all();
  };
  std::thread runner = qolThreadStarter::Start(compute);
  // No thread to spare: the files are hashed here, without reports.
  if (!runner.joinable()) compute();

  Monitor monitor(*this, run);
  const auto interval = std::chrono::milliseconds(std::max(1, settings.progressInterval));
  {
    std::unique_lock<std::mutex> lock(wakeMutex);
    for (;;) {
      wake.wait_for(lock, interval, [&] { return runEnded || woken; });
      if (runEnded) break;
      woken = false;
      lock.unlock();
      if (TestDestroy()) run.Cancel();
      monitor.Report();
      lock.lock();
    }
  }
  if (runner.joinable()) runner.join();
  {
    std::lock_guard<std::mutex> lock(stopMutex);
    computation = nullptr;
  }

  monitor.RefreshRest();
  const EntryComputation::Progress& progress = run.GetProgress();
  PostFinish(kComputedId, -1, static_cast<uint32_t>(progress.computed.load()),
             static_cast<uint32_t>(progress.errors.load()));
  return nullptr;
}
