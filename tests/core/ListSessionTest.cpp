// The list session without a window: how incoming names are sorted and
// worked off, and the record of the list's checksum file and base folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "checksum/ListSession.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "hash/HashMgr.h"
#include "settings/MainConfig.h"
#include "support/FakeWorkerWindow.h"
#include "support/TestPaths.h"

namespace {
using Kind = testsupport::FakeWorkerWindow::Kind;
const int kMd5 = HashTypeMd5;
const std::string kAbcMd5 = "900150983cd24fb0d6963f7d28e17f72";

template <typename Test>
bool WaitUntil(Test test) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!test()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
const int kSha256 = 30;

class ListSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build();
    dir = testsupport::MakeTempDir("session");
    // Registered lists are read without a question.
    config.checksumInfos = {{kSha256, "*.sha256", kSha256}, {kMd5, "*.md5", kMd5}};
  }
  wxString Put(const std::string& name, const std::string& bytes = "x") {
    EXPECT_TRUE(testsupport::WriteFile(dir + "/" + name, bytes));
    return Path(name);
  }
  wxString Path(const std::string& name) const { return wxString::FromUTF8(dir + "/" + name); }
  std::string Describe(const ListSession::Step& step) const {
    switch (step.kind) {
      case ListSession::Step::Add: {
        std::string text = "add";
        for (const wxString& name : step.names) text += " " + name.AfterLast('/').ToStdString();
        return text;
      }
      case ListSession::Step::Read:
        return "read " + std::to_string(step.hashType) + " " + step.checksumFile.AfterLast('/').ToStdString();
      case ListSession::Step::Compute:
        return "compute";
      case ListSession::Step::Idle:
        return "idle";
    }
    return "?";
  }

  std::string dir;
  MainConfig config;
  std::shared_ptr<EntryList> list = std::make_shared<EntryList>();
  EntryList& entries = *list;
  testsupport::FakeWorkerWindow window;
};

// Every queued add at once first, then the lists one by one in the order of
// their types (first come first within a type), then the pending entries'
// computation when asked for; a name that is neither file nor folder is
// left to the add, which reports it.
TEST_F(ListSessionTest, QueueOrder) {
  ListSession session(list, window);
  const std::vector<wxString> names = {Put("b.md5"),    Put("one.txt"), Put("c.sha256"),
                                       Path("missing"), Put("a.md5"),   Put("two.txt")};
  session.Accept(names, nullptr, config.GetRecognitionRules());
  EXPECT_FALSE(session.IsQueueEmpty());
  std::vector<std::string> steps;
  for (int i = 0; i < 6; ++i) steps.push_back(Describe(session.Next(false)));
  EXPECT_EQ(steps, (std::vector<std::string>{"add one.txt missing two.txt", "read 24 b.md5", "read 24 a.md5",
                                             "read 30 c.sha256", "idle", "idle"}));
  EXPECT_TRUE(session.IsQueueEmpty());

  // Names that arrive while lists wait are added before the next list.
  session.Accept({Put("x.md5"), Put("y.md5")}, nullptr, config.GetRecognitionRules());
  EXPECT_EQ(Describe(session.Next(false)), "read 24 x.md5");
  session.Accept({Put("three.txt")}, nullptr, config.GetRecognitionRules());
  EXPECT_EQ(Describe(session.Next(false)), "add three.txt");
  EXPECT_EQ(Describe(session.Next(false)), "read 24 y.md5");

  // With nothing queued: the computation only when asked for and pending.
  EXPECT_EQ(Describe(session.Next(true)), "idle");
  FileEntry pending(Path("one.txt"), wxString());
  pending.pending = true;
  entries.Lock().Add(pending);
  EXPECT_EQ(Describe(session.Next(false)), "idle");
  EXPECT_EQ(Describe(session.Next(true)), "compute");
}

// The question for a "(Confirm)" name: its answer reads the list or adds
// the file; cancelling it leaves the file out altogether.
TEST_F(ListSessionTest, ACancelledQuestionAddsNothing) {
  struct Answer : ChecksumConfirm {
    explicit Answer(int type) : type(type) {}
    int Confirm(const wxString&, const ChecksumInfo&) override { return type; }
    int type;
  };
  const struct {
    int answer;
    const char* step;
  } cases[] = {{HashTypeNone, "idle"}, {HashTypeGeneral, "add a.md5"}, {HashTypeMd5, "read 24 a.md5"}};
  config.checksumInfos = {{HashTypeConfirm, "*.md5", HashTypeMd5}};
  for (const auto& c : cases) {
    ListSession session(list, window);
    Answer answer(c.answer);
    session.Accept({Put("a.md5")}, &answer, config.GetRecognitionRules());
    EXPECT_EQ(Describe(session.Next(false)), c.step) << c.answer;
    EXPECT_TRUE(session.IsQueueEmpty());
  }
}

// With the recognition off every name is added, lists included.
TEST_F(ListSessionTest, RecognitionOffAddsEverything) {
  config.enableDropChecksum = false;
  ListSession session(list, window);
  session.Accept({Put("a.md5"), Put("SHA256SUMS")}, nullptr, config.GetRecognitionRules());
  EXPECT_EQ(Describe(session.Next(false)), "add a.md5 SHA256SUMS");
}

// The list's base folder comes from the first names added to a list
// without a checksum file; a read makes its file current only while no base
// is set and no other file is current; a save always does; an emptied list
// forgets both.
TEST_F(ListSessionTest, ListRecord) {
  ListSession session(list, window);
  ASSERT_TRUE(wxMkdir(Path("sub")));
  session.SetListBase({Path("sub"), Put("a.txt")});
  EXPECT_EQ(session.GetListBaseDir(), Path("sub"));
  session.SetListBase({Put("b.txt")});
  EXPECT_EQ(session.GetListBaseDir(), Path("sub"));  // set once

  OpenData read;
  read.fileName = Path("sums.md5");
  session.RememberOpenData(read, false);
  EXPECT_EQ(session.GetOpenData().fileName, wxString());  // the base is set

  session.GetSummary().SetUnreadLines(Path("sums.md5"), 3);
  session.ResetListRecord();
  EXPECT_EQ(session.GetListBaseDir(), wxString());
  EXPECT_EQ(session.GetSummary().GetUnreadLines(), 0u);
  session.RememberOpenData(read, false);
  EXPECT_EQ(session.GetOpenData().fileName, Path("sums.md5"));
  OpenData other;
  other.fileName = Path("other.md5");
  session.RememberOpenData(other, false);
  EXPECT_EQ(session.GetOpenData().fileName, Path("sums.md5"));  // another list stays out
  session.RememberOpenData(other, true);
  EXPECT_EQ(session.GetOpenData().fileName, Path("other.md5"));
  // With a checksum file the base stays unset.
  session.SetListBase({Put("c.txt")});
  EXPECT_EQ(session.GetListBaseDir(), wxString());
}

// A whole chain without a window: the names handed over are added, then the
// list is read (its lines update the added files), then the pending files
// are computed, each on a worker of the session, one after the other; the
// read is remembered as the list's file, the name that could not be taken
// is reported, and the summary has nothing left to do.
TEST_F(ListSessionTest, ChainOfWorkersWithoutAWindow) {
  ListSession session(list, window);
  const wxString file = Put("abc.txt", "abc");
  const wxString sums = Put("sums.md5", kAbcMd5 + " *abc.txt\n");
  session.Accept({sums, file, Path("missing")}, nullptr, config.GetRecognitionRules());
  FileCollector::Settings adding;
  adding.autoStartCompute = true;
  ReadThread::Settings reading;
  reading.options.autoStartCompute = true;
  ComputeThread::Settings computing;
  computing.hashType = kMd5;
  computing.jobs = 1;

  std::vector<std::string> steps;
  for (ListSession::Step step = session.Next(true); step.kind != ListSession::Step::Idle;
       step = session.Next(true)) {
    steps.push_back(Describe(step));
    window.Clear();
    ListSession::Start started = ListSession::Start::Nothing;
    if (step.kind == ListSession::Step::Add) started = session.StartAdd(step.names, adding);
    if (step.kind == ListSession::Step::Read) {
      OpenData record;
      record.fileName = step.checksumFile;
      record.hashType = step.hashType;
      started = session.StartRead(record, reading, false);
    }
    if (step.kind == ListSession::Step::Compute)
      started = session.StartCompute(ComputeThread::PendingRows, {}, computing);
    ASSERT_EQ(started, ListSession::Start::Started) << steps.back();
    ASSERT_TRUE(window.WaitForFinish());
    if (step.kind == ListSession::Step::Read) {
      const ListSession::ReadEnd end = session.FinishRead();
      ASSERT_TRUE(end.outcome);
      EXPECT_EQ(end.outcome->state, ReadThread::Outcome::State::Read);
    }
    if (step.kind == ListSession::Step::Add) {
      const auto problems = window.Of(Kind::Problem);
      ASSERT_EQ(problems.size(), 1u);
      EXPECT_TRUE(problems[0].text.StartsWith(Path("missing")));
    }
    ASSERT_TRUE(WaitUntil([&] { return !session.IsWorking(); }));
  }
  EXPECT_EQ(steps, (std::vector<std::string>{"add abc.txt missing", "read 24 sums.md5", "compute"}));
  EXPECT_EQ(session.GetOpenData().fileName, wxString());  // the add set the base first
  EXPECT_EQ(session.GetListBaseDir(), wxString::FromUTF8(dir));
  ASSERT_EQ(entries.Lock().GetCount(), 1u);
  EXPECT_EQ(entries.Lock().GetEntry(0)->GetNewHash(kMd5), wxString(kAbcMd5));
  EXPECT_TRUE(session.CountSummary(kMd5).AllOk());
}

// Stop only asks: a computation blocked in the open of a FIFO nobody writes
// to is still there after the request, the session gives it up at once and
// names the FIFO, and when the FIFO lets it go nothing it does reaches the
// window or the entry.
TEST_F(ListSessionTest, StopGivesUpAWorkerBlockedOnAFifo) {
  const std::string fifo = dir + "/blocked.bin";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  {
    FileEntry entry(wxString::FromUTF8(fifo), wxString());
    entry.StoreNewHash(kMd5, "old");
    entries.Lock().Add(entry);
  }
  ListSession session(list, window);
  ComputeThread::Settings computing;
  computing.hashType = kMd5;
  computing.progressInterval = 1;
  ASSERT_EQ(session.StartCompute(ComputeThread::AllRows, {}, computing), ListSession::Start::Started);
  ASSERT_TRUE(WaitUntil([&] {
    ThreadBase* worker = session.GetWorkers().GetLastThread();
    return worker != nullptr && worker->GetCurrentName() == wxString::FromUTF8(fifo);
  }));

  EXPECT_TRUE(session.RequestStop());
  EXPECT_TRUE(session.IsWorking());
  EXPECT_EQ(session.AbandonWorkers(), wxString::FromUTF8(fifo));
  EXPECT_FALSE(session.IsWorking());
  window.Clear();

  // The FIFO lets the worker go: it opens, reads nothing and ends.
  const size_t abandoned = WorkerRegistry::GetAbandonedCount();
  const int writer = open(fifo.c_str(), O_WRONLY);
  ASSERT_GE(writer, 0);
  close(writer);
  ASSERT_TRUE(WaitUntil([&] { return WorkerRegistry::GetAbandonedCount() < abandoned; }));
  EXPECT_TRUE(window.Requests().empty());
  EXPECT_EQ(entries.Lock().GetEntry(0)->GetNewHash(kMd5), "old");
}

// A queued read that fails is kept for the report at the end of the queue;
// one the Open dialog started is the dialog's to show.
TEST_F(ListSessionTest, FailedReadIsAProblemOnlyWhenQueued) {
  for (const bool fromDialog : {false, true}) {
    SCOPED_TRACE(fromDialog);
    ListSession session(list, window);
    window.Clear();
    OpenData record;
    record.fileName = Path("gone.md5");
    record.hashType = kMd5;
    ASSERT_EQ(session.StartRead(record, ReadThread::Settings(), fromDialog), ListSession::Start::Started);
    ASSERT_TRUE(window.WaitForFinish());
    const ListSession::ReadEnd end = session.FinishRead();
    ASSERT_TRUE(end.outcome);
    EXPECT_EQ(end.outcome->state, ReadThread::Outcome::State::Failed);
    EXPECT_EQ(end.fromDialog, fromDialog);
    EXPECT_EQ(session.GetProblems().GetCount(), fromDialog ? 0u : 1u);
    // A second finish has no read to tell of.
    EXPECT_FALSE(session.FinishRead().outcome);
  }
}
}  // namespace
