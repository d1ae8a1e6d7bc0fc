// The file adding worker on a real thread: what it adds to the list, what
// it tells its window and how it ends.
#include <gtest/gtest.h>
#include <wx/filefn.h>

#include <memory>
#include <string>
#include <vector>

#include "filelist/EntryList.h"
#include "filelist/FileThread.h"
#include "filelist/ResultData.h"
#include "filelist/WorkerRegistry.h"
#include "support/FakeWorkerWindow.h"
#include "support/TestPaths.h"

namespace {
using testsupport::FakeWorkerWindow;
using Kind = FakeWorkerWindow::Kind;

class FileThreadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testsupport::MakeTempDir("filethread");
    for (const char* name : {"b.txt", "a.txt", ".hidden", "x.tmp", "y.Tmp", "sub/c.txt"}) {
      if (std::string(name).rfind("sub/", 0) == 0) wxMkdir(wxString::FromUTF8(dir + "/sub"));
      ASSERT_TRUE(testsupport::WriteFile(dir + "/" + name, name));
    }
    settings.addSubDir = false;
    settings.ignoreFiles = {"*.TMP"};
  }
  void TearDown() override {
    // A worker still listed would outlive the fixture.
    registry.StopAllThreads();
  }

  wxString Path(const std::string& name) const { return wxString::FromUTF8(dir + "/" + name); }

  /** Runs a worker over `names` to its end; the finish's result. */
  ResultData Add(const std::vector<wxString>& names, bool stopFirst = false) {
    auto* worker = new FileThread(port, registry, sharedList, names, settings);
    EXPECT_EQ(worker->Create(), wxTHREAD_NO_ERROR);
    registry.AddThread(worker);
    if (stopFirst) worker->RequestStop();
    EXPECT_EQ(worker->Run(), wxTHREAD_NO_ERROR);
    EXPECT_TRUE(window.WaitForFinish());
    const auto finishes = window.Of(Kind::Finish);
    finishId = finishes.empty() ? 0 : finishes.back().first;
    return finishes.empty() ? ResultData() : finishes.back().result;
  }

  /** The full names of the list, relative to the tree. */
  std::vector<std::string> Listed() {
    std::vector<std::string> names;
    EntryList::Locked locked = list.Lock();
    for (size_t i = 0; i < locked.GetCount(); ++i) {
      names.push_back(std::string(locked.GetEntry(i)->GetFullName().utf8_str()).substr(dir.size() + 1));
    }
    return names;
  }

  std::string dir;
  FileCollector::Settings settings;
  FakeWorkerWindow window;
  std::shared_ptr<WorkerPort> port = std::make_shared<WorkerPort>(window);
  WorkerRegistry registry;
  std::shared_ptr<EntryList> sharedList = std::make_shared<EntryList>();
  EntryList& list = *sharedList;
  long finishId = 0;
};
}  // namespace

// What one add puts into an empty list, in the order of the names: the
// walk's rules, a missing name passed over without a word, a file named
// twice added twice. The run begins with the work start and ends with the
// finish 3853 carrying row 0 and the count, after the last row count.
TEST_F(FileThreadTest, AddsWhatTheRulesLetThrough) {
  struct Case {
    const char* what;
    std::vector<std::string> names;
    bool addSubDir;
    bool ignoreHiddenFile;
    std::vector<std::string> added;
  };
  const Case cases[] = {
      {"direct files only", {"."}, false, true, {"a.txt", "b.txt"}},
      {"with the subdirectory", {"."}, true, true, {"a.txt", "b.txt", "sub/c.txt"}},
      {"hidden files taken", {"."}, false, false, {".hidden", "a.txt", "b.txt"}},
      {"a hidden file named", {".hidden", "b.txt"}, false, true, {"b.txt"}},
      {"the ignored pattern named", {"x.tmp", "y.Tmp", "a.txt"}, false, true, {"a.txt"}},
      {"a missing name", {"missing.txt", "a.txt"}, false, true, {"a.txt"}},
      {"the same file twice", {"b.txt", "b.txt"}, false, true, {"b.txt", "b.txt"}},
      {"nothing found", {"missing.txt"}, false, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list.Lock().Clear();
    window.Clear();
    settings.addSubDir = c.addSubDir;
    settings.ignoreHiddenFile = c.ignoreHiddenFile;
    std::vector<wxString> names;
    for (const std::string& name : c.names) names.push_back(Path(name));
    const ResultData result = Add(names);
    EXPECT_EQ(Listed(), c.added);
    EXPECT_EQ(finishId, 3853);
    EXPECT_EQ(result.result, 0);
    EXPECT_EQ(result.count, c.added.size());
    // A name that can't be taken is an error of the add (and a problem
    // the window names).
    const bool missing = c.names.front() == "missing.txt";
    EXPECT_EQ(result.errors, missing ? 1u : 0u);
    EXPECT_EQ(window.Of(testsupport::FakeWorkerWindow::Kind::Problem).size(), missing ? 1u : 0u);
    EXPECT_GE(result.elapsedMilliseconds, 0);

    const auto requests = window.Requests();
    ASSERT_GE(requests.size(), 2u);
    EXPECT_EQ(requests.front().kind, Kind::WorkStart);
    EXPECT_EQ(requests.back().kind, Kind::Finish);
    const auto counts = window.Of(Kind::RowCount);
    if (c.added.empty()) {
      EXPECT_TRUE(counts.empty());
    } else {
      ASSERT_FALSE(counts.empty());
      EXPECT_EQ(counts.back().first, static_cast<long>(c.added.size()));
    }
  }
}

// A file the list holds is not added again; the finish names the row after
// the listed ones and counts 0 added, and no row count is posted.
TEST_F(FileThreadTest, AFileAlreadyListedIsNotAddedAgain) {
  list.Lock().Add(FileEntry(Path("a.txt"), wxString()));
  const ResultData result = Add({Path("a.txt")});
  EXPECT_EQ(Listed(), std::vector<std::string>{"a.txt"});
  EXPECT_EQ(finishId, 3853);
  EXPECT_EQ(result.result, 1);
  EXPECT_EQ(result.count, 0u);
  EXPECT_EQ(result.errors, 0u);
  EXPECT_TRUE(window.Of(Kind::RowCount).empty());
}

// The window hears of new rows in batches: counts that grow, end at the
// list's count and, with an interval longer than the run, come once; with
// every check due, never more often than once per entry.
TEST_F(FileThreadTest, RowCountsComeInBatchesEndingAtTheListCount) {
  const std::string many = dir + "/many";
  wxMkdir(wxString::FromUTF8(many));
  for (int i = 0; i < 300; ++i) ASSERT_TRUE(testsupport::WriteFile(many + "/f" + std::to_string(i), "x"));
  for (int interval : {1000000, 0}) {
    SCOPED_TRACE(interval);
    window.Clear();
    list.Lock().Clear();
    list.Lock().Add(FileEntry(Path("a.txt"), wxString()));
    settings.progressInterval = interval;
    const ResultData result = Add({wxString::FromUTF8(many)});
    EXPECT_EQ(result.result, 1);
    EXPECT_EQ(result.count, 300u);
    const auto counts = window.Of(Kind::RowCount);
    ASSERT_FALSE(counts.empty());
    EXPECT_EQ(counts.back().first, 301);
    EXPECT_LE(counts.size(), 300u);
    for (size_t i = 1; i < counts.size(); ++i) EXPECT_GT(counts[i].first, counts[i - 1].first);
    if (interval > 0) {
      EXPECT_EQ(counts.size(), 1u);
    }
    // The count reached the window before the finish.
    const auto requests = window.Requests();
    EXPECT_EQ(requests.back().kind, Kind::Finish);
  }
}

// A worker stopped before it began adds nothing and ends with 3854; with
// the automatic computation on, the pending marks of the list are cleared,
// so that no computation follows.
TEST_F(FileThreadTest, AStoppedAddEndsCancelledAndClearsPendingMarks) {
  for (bool autoStart : {false, true}) {
    SCOPED_TRACE(autoStart);
    list.Lock().Clear();
    window.Clear();
    FileEntry waiting(Path("a.txt"), wxString());
    waiting.pending = true;
    FileEntry* listed = list.Lock().Add(waiting);
    settings.autoStartCompute = autoStart;
    const ResultData result = Add({Path(".")}, true);
    EXPECT_EQ(finishId, 3854);
    EXPECT_EQ(result.count, 0u);
    EXPECT_EQ(result.errors, 0u);
    EXPECT_EQ(list.Lock().GetCount(), 1u);
    EXPECT_EQ(list.Lock().Contains(listed) && listed->pending, !autoStart);
  }
}

// The entries of an add with the automatic computation on wait for it; the
// worker leaves the registry when it ends.
TEST_F(FileThreadTest, NewEntriesArePendingWithAutomaticComputation) {
  settings.autoStartCompute = true;
  Add({Path("a.txt")});
  EXPECT_TRUE(list.Lock().HasPending());
  registry.StopAllThreads();
  EXPECT_EQ(registry.GetCount(), 0u);
}
