// The computation worker on a real thread: the rows each mode takes, the
// values and errors it writes back, what it tells its window, a stop inside
// a file, and the estimate of the time left.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "filelist/ComputeThread.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/ResultData.h"
#include "filelist/WorkerRegistry.h"
#include "hash/HashMgr.h"
#include "qol/qolThreadStarter.h"
#include "support/FakeWorkerWindow.h"
#include "support/TestBytes.h"
#include "support/TestPaths.h"

namespace {
using testsupport::FakeWorkerWindow;
using Kind = FakeWorkerWindow::Kind;
constexpr int kMd5 = 24;

class ComputeThreadTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { HashMgr::Get().Build(); }
  void SetUp() override {
    dir = testsupport::MakeTempDir("computethread");
    settings.hashType = kMd5;
    settings.format = HashFormat();
  }
  void TearDown() override { registry.StopAllThreads(); }

  /** Lists a file of `bytes` (none: not written) carrying an earlier run's
   *  value, which a computation replaces. */
  FileEntry* List(const std::string& name, const std::string* bytes, const char* expected = nullptr,
                  bool pending = false) {
    if (bytes != nullptr) {
      EXPECT_TRUE(testsupport::WriteFile(dir + "/" + name, *bytes));
    }
    FileEntry entry(wxString::FromUTF8(name), wxString::FromUTF8(dir));
    if (bytes != nullptr) entry.RefreshFileStatus();
    entry.StoreNewHash(kMd5, "old");
    if (expected != nullptr) entry.StorePreHash(kMd5, expected);
    entry.pending = pending;
    return list.Lock().Add(entry);
  }

  static wxString Md5(const std::string& bytes) {
    return wxString(ComputeHash(kMd5, bytes.data(), bytes.size()));
  }

  /** Creates, registers and starts a worker. */
  ComputeThread* Start(ComputeThread::Mode mode, const std::vector<long>& selected = {}) {
    auto* worker = new ComputeThread(port, registry, sharedList, mode, selected, settings);
    rows = worker->GetRows();
    EXPECT_EQ(worker->Create(), wxTHREAD_NO_ERROR);
    registry.AddThread(worker);
    EXPECT_EQ(worker->Run(), wxTHREAD_NO_ERROR);
    return worker;
  }

  /** Waits for the finish: its result. */
  ResultData Finish() {
    EXPECT_TRUE(window.WaitForFinish());
    const auto finishes = window.Of(Kind::Finish);
    if (finishes.empty()) return ResultData();
    EXPECT_EQ(finishes.back().first, 3855);
    return finishes.back().result;
  }

  /** Whether the redraw requests cover every row taken. */
  bool AllRowsRefreshed() const {
    const auto refreshes = window.Of(Kind::Refresh);
    for (long row : rows) {
      bool covered = false;
      for (const auto& r : refreshes) covered = covered || (r.first <= row && row <= r.last);
      if (!covered) return false;
    }
    return true;
  }

  std::string dir;
  ComputeThread::Settings settings;
  FakeWorkerWindow window;
  std::shared_ptr<WorkerPort> port = std::make_shared<WorkerPort>(window);
  WorkerRegistry registry;
  std::shared_ptr<EntryList> sharedList = std::make_shared<EntryList>();
  EntryList& list = *sharedList;
  std::vector<long> rows;
};
}  // namespace

// Each mode takes its rows in list order (a selection sorted, repeats and
// rows beyond the list left out; the pending mode only the pending
// entries) and clears their pending marks; the rows it didn't take keep
// their value and mark. The window hears that the computation of the type
// began and sees the work start first, every row taken redrawn, and the
// finish last.
TEST_F(ComputeThreadTest, EachModeComputesItsRows) {
  struct Case {
    const char* what;
    ComputeThread::Mode mode;
    std::vector<long> selected;
    std::vector<long> rows;
  };
  const Case cases[] = {
      {"all", ComputeThread::AllRows, {}, {0, 1, 2, 3}},
      {"selected", ComputeThread::SelectedRows, {2, 0, 2, 9, -1}, {0, 2}},
      {"none selected", ComputeThread::SelectedRows, {}, {}},
      {"pending", ComputeThread::PendingRows, {}, {1, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list.Lock().Clear();
    window.Clear();
    std::vector<std::string> contents;
    std::vector<FileEntry*> entries;
    for (int i = 0; i < 4; ++i) {
      contents.push_back(testsupport::PatternBytes(1000 * i + 3, i));
      entries.push_back(List("f" + std::to_string(i), &contents.back(), nullptr, i % 2 == 1));
    }
    Start(c.mode, c.selected);
    EXPECT_EQ(rows, c.rows);
    const ResultData result = Finish();
    EXPECT_EQ(result.result, -1);
    EXPECT_EQ(result.count, c.rows.size());
    EXPECT_EQ(result.errors, 0u);
    for (long i = 0; i < 4; ++i) {
      const bool taken = std::find(c.rows.begin(), c.rows.end(), i) != c.rows.end();
      EntryList::Locked locked = list.Lock();
      EXPECT_EQ(entries[i]->GetNewHash(kMd5), taken ? Md5(contents[i]) : wxString("old")) << "row " << i;
      EXPECT_EQ(entries[i]->pending, !taken && i % 2 == 1) << "row " << i;
    }
    const auto requests = window.Requests();
    ASSERT_GE(requests.size(), 3u);
    EXPECT_EQ(requests[0].kind, Kind::Progress);
    EXPECT_EQ(requests[0].progress.stage, WorkProgress::Stage::ComputeStarted);
    EXPECT_EQ(requests[0].progress.hashType, kMd5);
    EXPECT_EQ(requests[1].kind, Kind::WorkStart);
    EXPECT_EQ(requests.back().kind, Kind::Finish);
    EXPECT_TRUE(AllRowsRefreshed());
    if (c.rows.empty()) {
      EXPECT_TRUE(window.Of(Kind::Refresh).empty());
    }
  }
}

// A matching value, a differing one and a missing file: the differing file
// counts as computed and as an error, the missing one as an error only.
TEST_F(ComputeThreadTest, CountsDifferingAndMissingFilesAsErrors) {
  const std::string good = "good";
  FileEntry* matching = List("good.txt", &good, Md5(good).utf8_str());
  FileEntry* differing = List("bad.txt", &good, "0123456789abcdef0123456789abcdef");
  FileEntry* missing = List("missing.txt", nullptr);
  Start(ComputeThread::AllRows);
  const ResultData result = Finish();
  EXPECT_EQ(result.count, 2u);
  EXPECT_EQ(result.errors, 2u);
  EntryList::Locked locked = list.Lock();
  EXPECT_EQ(matching->GetStatusText(kMd5), "OK");
  EXPECT_EQ(differing->GetStatusText(kMd5), "NG: hash value is different");
  EXPECT_EQ(missing->GetErrorText(), "NG: can't get file status");
  EXPECT_TRUE(AllRowsRefreshed());
}

// One file at a time and several at a time give the same values, in the
// values' format of the run.
TEST_F(ComputeThreadTest, OneJobAndSeveralGiveTheSameValues) {
  settings.format.capitalLetterHash[kMd5] = true;
  std::vector<std::string> contents;
  std::vector<FileEntry*> entries;
  for (size_t i = 0; i < 24; ++i) {
    contents.push_back(testsupport::PatternBytes(i * i * 997 + (i % 3) * 64, static_cast<uint32_t>(i)));
    entries.push_back(List("f" + std::to_string(i), &contents.back()));
  }
  std::vector<std::vector<wxString>> values;
  for (int jobs : {1, 0, 3}) {
    window.Clear();
    settings.jobs = jobs;
    Start(ComputeThread::AllRows);
    EXPECT_EQ(Finish().count, contents.size()) << jobs;
    values.emplace_back();
    EntryList::Locked locked = list.Lock();
    for (FileEntry* entry : entries) values.back().push_back(entry->GetNewHash(kMd5));
  }
  for (size_t i = 0; i < contents.size(); ++i) {
    EXPECT_EQ(values[0][i], Md5(contents[i]).Upper()) << "file " << i;
  }
  EXPECT_EQ(values[1], values[0]);
  EXPECT_EQ(values[2], values[0]);
}

namespace {
/** A file that never ends until the test says so: the worker is certainly
 *  inside it while the test feeds it, however fast the machine. */
class EndlessFile {
 public:
  explicit EndlessFile(const std::string& path) : path(path) {
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0);
    previousHandler = std::signal(SIGPIPE, SIG_IGN);
  }
  ~EndlessFile() {
    if (writer >= 0) close(writer);
    std::signal(SIGPIPE, previousHandler);
  }
  /** Waits until the reader has opened the file. */
  void Open() { writer = open(path.c_str(), O_WRONLY); }
  bool Write() {
    const std::string block = testsupport::PatternBytes(4096);
    return write(writer, block.data(), block.size()) > 0;
  }
  /** Feeds the file until the reader closes it: then it stopped reading. */
  void FeedUntilClosed() {
    while (Write()) {
    }
  }

 private:
  std::string path;
  int writer = -1;
  void (*previousHandler)(int) = nullptr;
};
}  // namespace

// Stopped inside a file: the file keeps its previous value, the next one
// isn't begun (one file at a time), and the finish still comes, with
// nothing computed. While it waited, the window was told the file number
// and errors; a run this short shows no time left.
TEST_F(ComputeThreadTest, AStopInsideAFileKeepsItsPreviousValue) {
  settings.progressInterval = 1;
  settings.jobs = 1;
  EndlessFile endless(dir + "/endless");
  FileEntry* inside = List("endless", nullptr);
  const std::string next = "next";
  FileEntry* after = List("next.txt", &next);
  Start(ComputeThread::AllRows);
  endless.Open();
  ASSERT_TRUE(endless.Write());
  ASSERT_TRUE(window.WaitFor([](const FakeWorkerWindow::Request& r) {
    return r.kind == Kind::Progress && r.progress.stage == WorkProgress::Stage::Computing &&
           r.progress.hashType == kMd5 && r.progress.fileNumber == 1 && r.progress.fileCount == 2 &&
           r.progress.errors == 0;
  }));
  std::thread stopper([&] { EXPECT_TRUE(registry.StopLastThread()); });
  endless.FeedUntilClosed();
  stopper.join();
  EXPECT_EQ(registry.GetCount(), 0u);

  const ResultData result = Finish();
  EXPECT_EQ(result.count, 0u);
  EXPECT_EQ(result.errors, 0u);
  {
    EntryList::Locked locked = list.Lock();
    EXPECT_EQ(inside->GetNewHash(kMd5), "old");
    EXPECT_EQ(after->GetNewHash(kMd5), "old");
  }
  for (const auto& request : window.Of(Kind::Progress)) {
    EXPECT_EQ(request.progress.remainingSeconds, -1);
    if (request.progress.stage != WorkProgress::Stage::Computing) continue;
    EXPECT_GE(request.progress.percent, 0);
    EXPECT_LE(request.progress.percent, 100);
  }
}

// Every worker stopped at once: the registry waits until each has left.
TEST_F(ComputeThreadTest, StopAllThreadsWaitsForARunningWorker) {
  EndlessFile endless(dir + "/endless");
  List("endless", nullptr);
  Start(ComputeThread::AllRows);
  endless.Open();
  std::thread feeder([&] { endless.FeedUntilClosed(); });
  registry.StopAllThreads();
  EXPECT_EQ(registry.GetCount(), 0u);
  EXPECT_EQ(registry.GetLastThread(), nullptr);
  EXPECT_EQ(window.Of(Kind::Finish).size(), 1u);
  feeder.join();
  EXPECT_FALSE(registry.StopLastThread());
}

// After 5 seconds the progress carries the time left, estimated from the
// blocks done so far: a little of a file that never ends before a large
// one makes hours.
TEST_F(ComputeThreadTest, TheTimeLeftAppearsAfterFiveSeconds) {
  settings.progressInterval = 50;
  settings.jobs = 1;
  EndlessFile endless(dir + "/endless");
  List("endless", nullptr);
  const std::string large = dir + "/large";
  ASSERT_TRUE(testsupport::WriteFile(large, ""));
  ASSERT_EQ(truncate(large.c_str(), off_t(1) << 32), 0);
  FileEntry* big = List("large", nullptr);
  {
    EntryList::Locked locked = list.Lock();
    ASSERT_TRUE(big->RefreshFileStatus());
  }
  Start(ComputeThread::AllRows);
  endless.Open();
  ASSERT_TRUE(endless.Write());
  const bool shown = window.WaitFor([](const FakeWorkerWindow::Request& r) {
    return r.kind == Kind::Progress && r.progress.remainingSeconds >= 0;
  });
  std::thread stopper([&] { registry.StopLastThread(); });
  endless.FeedUntilClosed();
  stopper.join();
  Finish();
  ASSERT_TRUE(shown);
  WorkProgress last;
  for (const auto& request : window.Of(Kind::Progress)) {
    if (request.progress.remainingSeconds >= 0) last = request.progress;
  }
  EXPECT_EQ(last.stage, WorkProgress::Stage::Computing);
  EXPECT_EQ(last.fileNumber, 1u);
  EXPECT_EQ(last.fileCount, 2u);
  EXPECT_EQ(last.errors, 0u);
  EXPECT_GE(last.remainingSeconds, 3600) << last.remainingSeconds;
}

// With every thread of its own refused (the one that runs the files and its
// pool), the worker hashes the files on its own thread: every row gets its
// value, is redrawn, and the finish counts them.
TEST_F(ComputeThreadTest, RefusedThreadsLeaveTheWorkToTheWorker) {
  std::atomic<int> refused{0};
  qolThreadStarter::SetPolicy([&refused](size_t) {
    ++refused;
    return true;
  });
  settings.jobs = 4;
  std::vector<std::string> contents;
  std::vector<FileEntry*> entries;
  for (int i = 0; i < 6; ++i) {
    contents.push_back(testsupport::PatternBytes(70000 * i + 1, i));
    entries.push_back(List("r" + std::to_string(i), &contents.back()));
  }
  Start(ComputeThread::AllRows);
  const ResultData result = Finish();
  qolThreadStarter::SetPolicy(nullptr);
  // The runner, then the first of its pool: a run asks no more once refused.
  EXPECT_EQ(refused.load(), 2);
  EXPECT_EQ(result.count, 6u);
  EXPECT_EQ(result.errors, 0u);
  EXPECT_TRUE(AllRowsRefreshed());
  EntryList::Locked locked = list.Lock();
  for (size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i]->GetNewHash(kMd5), Md5(contents[i])) << i;
}

namespace {
/** Waits until `test` holds; false after 30 seconds. */
template <typename Test>
bool WaitUntil(Test test) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!test()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::yield();
  }
  return true;
}
}  // namespace

// A worker blocked in the open of a FIFO nobody writes never reaches its
// next check: the stop request returns at once, with the worker still
// there, and the window gives it up. When the FIFO lets it go, later,
// nothing it does reaches the window, and nothing is written into the
// list: not the file computed beside it (its value waited for the FIFO's
// to be written in order), not entries the list holds since it was
// emptied; a list the test no longer holds lives on with the worker.
TEST_F(ComputeThreadTest, AnAbandonedWorkerBlockedInAFifoLeavesNoTrace) {
  enum class Meanwhile { Nothing, ListEmptied, ListDropped };
  settings.jobs = 2;
  settings.progressInterval = 1;
  const std::string fifo = dir + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string small = "small";
  ASSERT_TRUE(testsupport::WriteFile(dir + "/small.txt", small));
  for (Meanwhile meanwhile : {Meanwhile::Nothing, Meanwhile::ListEmptied, Meanwhile::ListDropped}) {
    SCOPED_TRACE(static_cast<int>(meanwhile));
    auto own = std::make_shared<EntryList>();
    FileEntry* blocked = nullptr;
    FileEntry* beside = nullptr;
    {
      EntryList::Locked locked = own->Lock();
      FileEntry entry(wxString::FromUTF8(fifo), wxString());
      entry.StoreNewHash(kMd5, "old");
      blocked = locked.Add(entry);
      FileEntry second(wxString::FromUTF8(dir + "/small.txt"), wxString());
      second.RefreshFileStatus();
      second.StoreNewHash(kMd5, "old");
      beside = locked.Add(second);
    }
    FakeWorkerWindow silent;
    auto* worker = new ComputeThread(std::make_shared<WorkerPort>(silent), registry, own,
                                     ComputeThread::AllRows, {}, settings);
    ASSERT_EQ(worker->Create(), wxTHREAD_NO_ERROR);
    registry.AddThread(worker);
    ASSERT_EQ(worker->Run(), wxTHREAD_NO_ERROR);
    // The file beside it is done; the FIFO holds the run up.
    ASSERT_TRUE(silent.WaitFor([](const FakeWorkerWindow::Request& r) {
      return r.kind == Kind::Progress && r.progress.fileNumber == 2 && r.progress.fileCount == 2;
    }));
    ASSERT_TRUE(WaitUntil([&] { return worker->GetCurrentName() == wxString::FromUTF8(fifo); }));

    EXPECT_EQ(registry.RequestStop(), worker);
    EXPECT_EQ(registry.GetCount(), 1u);
    EXPECT_TRUE(silent.Of(Kind::Finish).empty());
    EXPECT_TRUE(registry.Abandon(worker));
    EXPECT_FALSE(registry.Abandon(worker));
    EXPECT_EQ(registry.GetCount(), 0u);
    EXPECT_EQ(registry.GetLastThread(), nullptr);
    EXPECT_EQ(WorkerRegistry::GetAbandonedCount(), 1u);
    silent.Clear();

    std::vector<FileEntry*> fresh;
    if (meanwhile == Meanwhile::ListEmptied) {
      EntryList::Locked locked = own->Lock();
      locked.Clear();
      for (int i = 0; i < 4; ++i) {
        FileEntry entry(wxString::FromUTF8(dir + "/small.txt"), wxString());
        entry.StoreNewHash(kMd5, "fresh");
        fresh.push_back(locked.Add(entry));
      }
    } else if (meanwhile == Meanwhile::ListDropped) {
      own.reset();
    }

    // The FIFO lets the worker go: its open returns, and it ends.
    int writer = -1;
    ASSERT_TRUE(WaitUntil([&] { return (writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK)) >= 0; }));
    close(writer);
    ASSERT_TRUE(WaitUntil([] { return WorkerRegistry::GetAbandonedCount() == 0; }));

    EXPECT_TRUE(silent.Requests().empty());
    if (own) {
      EntryList::Locked locked = own->Lock();
      if (meanwhile == Meanwhile::Nothing) {
        EXPECT_EQ(blocked->GetNewHash(kMd5), "old");
        EXPECT_EQ(beside->GetNewHash(kMd5), "old");
      }
      for (FileEntry* entry : fresh) EXPECT_EQ(entry->GetNewHash(kMd5), "fresh");
    }
  }
}
