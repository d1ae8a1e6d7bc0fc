// The checksum file reading worker on a real thread: what it tells its
// window while it reads, how it ends, and a stop at any point, also while
// it waits for a FIFO nobody writes to.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/filefn.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "checksum/ChecksumIO.h"
#include "checksum/ChecksumIOView.h"
#include "checksum/ReadThread.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/ResultData.h"
#include "filelist/WorkerPort.h"
#include "filelist/WorkerRegistry.h"
#include "hash/HashMgr.h"
#include "hash/HashTypes.h"
#include "qol/qolCharCode.h"
#include "support/FakeWorkerWindow.h"
#include "support/TestPaths.h"

namespace {
using testsupport::FakeWorkerWindow;
using Kind = FakeWorkerWindow::Kind;
using State = ReadThread::Outcome::State;

const std::string kValue = "b8a9f715dbb64fd5c56e7783c6820a61";
const std::string kOtherValue = "0123456789abcdef0123456789abcdef";
// Lines of the large list: enough for several runs of lines.
const size_t kLargeLines = 200000;

// A window that stops its worker, from the worker's own thread, as soon as
// it is told of the first lines read: the stop lands half-way for sure.
class StoppingWindow : public FakeWorkerWindow {
 public:
  void PostProgress(const WorkProgress& progress) override {
    FakeWorkerWindow::PostProgress(progress);
    if (worker != nullptr && progress.stage == WorkProgress::Stage::LinesRead) worker->RequestStop();
  }
  ThreadBase* worker = nullptr;
};

class ReadThreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build();
    qolCharCode::Get().Init("English", "UTF-8");
    dir = testsupport::MakeTempDir("readthread");
    settings.progressInterval = 1;
  }
  void TearDown() override {
    // A worker still waiting on a FIFO would otherwise hold the stop below
    // for ever: a writer that comes and goes lets it see the end.
    if (!fifo.empty()) {
      const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) close(fd);
    }
    registry.StopAllThreads();
  }

  wxString Path(const std::string& name) const { return wxString::FromUTF8(dir + "/" + name); }

  OpenData Record(const std::string& name) const {
    OpenData record;
    record.hashType = HashTypeMd5;
    record.fileName = Path(name);
    record.charCode = "Auto Detect";
    record.lfCode = 0;
    return record;
  }

  // Writes the large list: a.txt with another value first, then names of
  // files that don't exist, and two lines that are no checksum lines.
  void WriteLargeList() {
    std::string bytes = kOtherValue + " *a.txt\nnot a line\n";
    bytes.reserve(kLargeLines * 48);
    char name[32];
    for (size_t i = 1; i < kLargeLines - 2; ++i) {
      std::snprintf(name, sizeof name, " *f%07zu.txt\n", i);
      bytes += kValue + name;
    }
    bytes += "neither this\n";
    ASSERT_TRUE(testsupport::WriteFile(dir + "/large.md5", bytes));
  }

  // Makes and runs a worker over `record`; the caller waits for its finish.
  ReadThread* Start(WorkerWindow& to, const OpenData& record) {
    auto* worker = new ReadThread(std::make_shared<WorkerPort>(to), registry, sharedList, record, settings);
    EXPECT_EQ(worker->Create(), wxTHREAD_NO_ERROR);
    outcome = worker->GetOutcome();
    registry.AddThread(worker);
    return worker;
  }
  void Run(ReadThread* worker) { EXPECT_EQ(worker->Run(), wxTHREAD_NO_ERROR); }

  // The finish `from` recorded, with its id checked.
  static ResultData Finish(const FakeWorkerWindow& from) {
    const auto finishes = from.Of(Kind::Finish);
    EXPECT_EQ(finishes.size(), 1u);
    if (finishes.empty()) return ResultData();
    EXPECT_EQ(finishes.back().first, ThreadBase::kChecksumReadId);
    return finishes.back().result;
  }

  std::string dir;
  std::string fifo;
  ReadThread::Settings settings;
  FakeWorkerWindow window;
  WorkerRegistry registry;
  // Workers share the list they fill.
  std::shared_ptr<EntryList> sharedList = std::make_shared<EntryList>();
  EntryList& entries = *sharedList;
  std::shared_ptr<const ReadThread::Outcome> outcome;
};
}  // namespace

// A large list is read on the worker: the window hears that the file is
// read, the lines read so far with growing numbers, the checksum lines
// found and the adding, then the finish with the entries added, the files
// missing and the lines not read, and learns the record as read.
TEST_F(ReadThreadTest, LargeListReportsLinesAndFinishes) {
  WriteLargeList();
  ASSERT_TRUE(testsupport::WriteFile(dir + "/a.txt", "two"));
  Run(Start(window, Record("large.md5")));
  ASSERT_TRUE(window.WaitForFinish());

  const ResultData result = Finish(window);
  EXPECT_EQ(result.count, kLargeLines - 2);
  EXPECT_EQ(result.result, 0);
  EXPECT_EQ(result.errors, kLargeLines - 3);  // every name but a.txt is missing
  EXPECT_EQ(result.unread, 2u);
  EXPECT_GE(result.elapsedMilliseconds, 0);
  EXPECT_EQ(entries.Lock().GetCount(), kLargeLines - 2);

  using Stage = WorkProgress::Stage;
  std::vector<Stage> stages;
  uint64_t last = 0;
  size_t shown = 0;
  for (const auto& request : window.Of(Kind::Progress)) {
    const WorkProgress& progress = request.progress;
    if (stages.empty() || stages.back() != progress.stage) stages.push_back(progress.stage);
    if (progress.stage == Stage::FilesFound) {
      EXPECT_EQ(progress.files, kLargeLines - 2);
    }
    if (progress.stage != Stage::LinesRead) continue;
    EXPECT_GT(progress.lines, last);
    EXPECT_LE(progress.lines, kLargeLines);
    last = progress.lines;
    ++shown;
  }
  EXPECT_GT(shown, 0u);
  EXPECT_EQ(stages, (std::vector<Stage>{Stage::ReadingChecksumFile, Stage::LinesRead, Stage::FilesFound,
                                        Stage::Adding}));
  // The finish is the worker's last word.
  EXPECT_EQ(window.Requests().back().kind, Kind::Finish);

  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->state, State::Read);
  EXPECT_TRUE(outcome->reason.empty());
  EXPECT_EQ(outcome->unreadLines, 2u);
  // The detected code and line feed: the window remembers them.
  EXPECT_EQ(outcome->record.charCode, qolCharCode::Get().GetDisplayName(qolCharCode::Get().GetDefaultCode()));
  EXPECT_EQ(outcome->record.lfCode, 3);
}

// A read stopped half-way merges nothing: an entry the list held keeps its
// expected value, nothing is added, the record stays as given, and with
// "AutoStartCompute" on no pending mark is left to start a computation.
TEST_F(ReadThreadTest, StoppedHalfWayLeavesTheListAsItWas) {
  WriteLargeList();
  ASSERT_TRUE(testsupport::WriteFile(dir + "/a.txt", "two"));
  ASSERT_TRUE(testsupport::WriteFile(dir + "/small.md5", kValue + " *a.txt\n"));
  settings.options.autoStartCompute = true;
  {
    ChecksumIO reader(settings.options);
    ChecksumIOView quiet;
    OpenData small = Record("small.md5");
    ResultData result;
    ASSERT_TRUE(reader.Read(quiet, entries, small, result));
  }
  ASSERT_EQ(entries.Lock().GetCount(), 1u);
  ASSERT_TRUE(entries.Lock().GetEntry(0)->pending);

  StoppingWindow stopping;
  const OpenData given = Record("large.md5");
  ReadThread* worker = Start(stopping, given);
  stopping.worker = worker;
  Run(worker);
  ASSERT_TRUE(stopping.WaitForFinish());

  const ResultData result = Finish(stopping);
  EXPECT_EQ(result.count, 0u);
  EXPECT_EQ(result.errors, 0u);
  EXPECT_EQ(result.unread, 0u);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->state, State::Cancelled);
  EXPECT_EQ(outcome->record, given);
  EXPECT_TRUE(outcome->reason.empty());
  EntryList::Locked locked = entries.Lock();
  ASSERT_EQ(locked.GetCount(), 1u);
  EXPECT_EQ(locked.GetEntry(0)->GetPreHash(HashTypeMd5), wxString(kValue));
  EXPECT_FALSE(locked.GetEntry(0)->pending);
}

// A list that is a FIFO nobody writes to: the worker waits for a writer
// only until it is asked to stop, and ends as stopped.
TEST_F(ReadThreadTest, StopReachesAReadWaitingOnAFifo) {
  fifo = dir + "/fifo.md5";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  ReadThread* worker = Start(window, Record("fifo.md5"));
  Run(worker);
  // It has begun, and waits.
  ASSERT_TRUE(window.WaitFor([](const auto& r) { return r.kind == Kind::Progress; }));
  EXPECT_FALSE(window.WaitForFinish(std::chrono::milliseconds(300)));
  worker->RequestStop();
  ASSERT_TRUE(window.WaitForFinish(std::chrono::seconds(10)));
  EXPECT_EQ(Finish(window).count, 0u);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->state, State::Cancelled);
  EXPECT_EQ(entries.Lock().GetCount(), 0u);
}

// A FIFO a writer fills is read to the writer's end, like a file.
TEST_F(ReadThreadTest, FifoIsReadToItsWritersEnd) {
  fifo = dir + "/fifo.md5";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  Run(Start(window, Record("fifo.md5")));
  std::thread writer([this] {
    // Waits for the reader, then writes in two parts with a pause between.
    const int fd = open(fifo.c_str(), O_WRONLY);
    if (fd < 0) return;
    const std::string first = kValue + " *a.txt\n";
    const std::string second = kValue + " *b.txt\n";
    (void)!write(fd, first.data(), first.size());
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    (void)!write(fd, second.data(), second.size());
    close(fd);
  });
  const bool finished = window.WaitForFinish();
  writer.join();
  ASSERT_TRUE(finished);
  EXPECT_EQ(Finish(window).count, 2u);
  ASSERT_TRUE(outcome);
  EXPECT_EQ(outcome->state, State::Read);
}

// A list that can't be read finishes as failed, with the system's reason
// for the window to tell, and changes nothing.
TEST_F(ReadThreadTest, UnreadableListFinishesWithTheReason) {
  ASSERT_TRUE(wxMkdir(Path("folder.md5")));
  struct Case {
    const char* name;
    const char* reason;
  };
  const Case cases[] = {
      {"missing.md5", "No such file or directory"},
      {"folder.md5", "Is a directory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    window.Clear();
    const OpenData given = Record(c.name);
    Run(Start(window, given));
    ASSERT_TRUE(window.WaitForFinish());
    EXPECT_EQ(Finish(window).count, 0u);
    ASSERT_TRUE(outcome);
    EXPECT_EQ(outcome->state, State::Failed);
    EXPECT_EQ(outcome->reason, c.reason);
    EXPECT_EQ(outcome->record, given);
    EXPECT_EQ(entries.Lock().GetCount(), 0u);
    registry.StopAllThreads();
  }
}
