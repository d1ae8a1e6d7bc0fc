// The collection of files for new list rows: the walk with its hidden,
// subdirectory and ignore rules on a real tree (links and a loop included),
// the check against the names already listed, the order of the new names,
// the entries, and the progress and cancel checks.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <limits.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/filefn.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "filelist/EntryList.h"
#include "filelist/FileCollector.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {
using Names = std::vector<std::string>;

// The listener of a worker: records what is shown, stops when told to.
class Recorder : public FileCollector::Listener {
 public:
  bool TestCancel() override { return ++checks == cancelAt; }
  void ShowProgress(const WorkProgress& progress) override { shown.push_back(progress); }

  std::vector<WorkProgress::Stage> Stages() const {
    std::vector<WorkProgress::Stage> stages;
    for (const WorkProgress& p : shown) stages.push_back(p.stage);
    return stages;
  }
  std::vector<int> Percents() const {
    std::vector<int> percents;
    for (const WorkProgress& p : shown) percents.push_back(p.percent);
    return percents;
  }
  std::vector<uint64_t> Found() const {
    std::vector<uint64_t> found;
    for (const WorkProgress& p : shown) found.push_back(p.files);
    return found;
  }

  int checks = 0;
  int cancelAt = -1;
  std::vector<WorkProgress> shown;
};

FileCollector::Settings MakeSettings(bool addSubDir, bool ignoreHiddenFile, bool ignoreHiddenDir,
                                     std::vector<wxString> ignoreFiles = {}) {
  FileCollector::Settings s;
  s.addSubDir = addSubDir;
  s.ignoreHiddenFile = ignoreHiddenFile;
  s.ignoreHiddenDir = ignoreHiddenDir;
  s.ignoreFiles = std::move(ignoreFiles);
  return s;
}

// root/
//   a.txt b.tmp c.Tmp .hid.txt fifo link.txt -> a.txt
//   sub/d.txt sub/.e.txt sub/up -> .. (a loop) sub/side -> ../other
//   sub/deeper/f.txt sub/deeper/loop -> ../.. (a loop two levels up)
//   other/g.txt  .hdir/h.txt  x.tmp/i.txt (a directory named like a pattern)
class FileCollectorTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    root = testsupport::MakeTempDir("collect");
    for (const char* file : {"a.txt", "b.tmp", "c.Tmp", ".hid.txt", "sub/d.txt", "sub/.e.txt",
                             "sub/deeper/f.txt", "other/g.txt", ".hdir/h.txt", "x.tmp/i.txt"}) {
      const fs::path path = fs::path(root) / file;
      fs::create_directories(path.parent_path());
      ASSERT_TRUE(testsupport::WriteFile(path.string(), "abc"));
    }
    fs::create_symlink("a.txt", fs::path(root) / "link.txt");
    fs::create_directory_symlink("..", fs::path(root) / "sub/up");
    fs::create_directory_symlink("../other", fs::path(root) / "sub/side");
    fs::create_directory_symlink("../..", fs::path(root) / "sub/deeper/loop");
    ASSERT_EQ(mkfifo((root + "/fifo").c_str(), 0600), 0);
  }

  static wxString Abs(const std::string& relative) { return wxString::FromUTF8(root + "/" + relative); }
  static std::vector<wxString> Abs(const Names& relative) {
    std::vector<wxString> names;
    for (const std::string& r : relative) names.push_back(Abs(r));
    return names;
  }
  // The names below the root, without it, in the order given.
  static Names Rel(const std::vector<wxString>& names) {
    Names relative;
    for (const wxString& name : names) {
      const std::string text = name.ToStdString();
      relative.push_back(text.compare(0, root.size() + 1, root + "/") == 0 ? text.substr(root.size() + 1)
                                                                           : text);
    }
    return relative;
  }
  static Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
  }

  static std::string root;
};
std::string FileCollectorTest::root;

TEST_F(FileCollectorTest, WalkRules) {
  struct Case {
    const char* what;
    FileCollector::Settings settings;
    Names found;
  };
  const Case cases[] = {
      {"defaults: no hidden names, links followed except into the walk's own directories",
       MakeSettings(true, true, true),
       {"a.txt", "b.tmp", "c.Tmp", "link.txt", "other/g.txt", "sub/d.txt", "sub/deeper/f.txt",
        "sub/side/g.txt", "x.tmp/i.txt"}},
      {"direct files only", MakeSettings(false, true, true), {"a.txt", "b.tmp", "c.Tmp", "link.txt"}},
      {"hidden files taken",
       MakeSettings(true, false, true),
       {".hid.txt", "a.txt", "b.tmp", "c.Tmp", "link.txt", "other/g.txt", "sub/.e.txt", "sub/d.txt",
        "sub/deeper/f.txt", "sub/side/g.txt", "x.tmp/i.txt"}},
      {"hidden directories walked",
       MakeSettings(true, true, false),
       {".hdir/h.txt", "a.txt", "b.tmp", "c.Tmp", "link.txt", "other/g.txt", "sub/d.txt", "sub/deeper/f.txt",
        "sub/side/g.txt", "x.tmp/i.txt"}},
      {"*.TMP ignores a.tmp and a.Tmp, never a directory",
       MakeSettings(true, true, true, {"*.TMP"}),
       {"a.txt", "link.txt", "other/g.txt", "sub/d.txt", "sub/deeper/f.txt", "sub/side/g.txt",
        "x.tmp/i.txt"}},
      {"patterns match the whole name",
       MakeSettings(false, true, true, {"?.txt", "b"}),
       {"b.tmp", "c.Tmp", "link.txt"}},
  };
  for (const Case& c : cases) {
    FileCollector collector(c.settings);
    ASSERT_TRUE(collector.Collect({Abs("")})) << c.what;
    EXPECT_EQ(Sorted(Rel(collector.GetFound())), c.found) << c.what;
  }
}

TEST_F(FileCollectorTest, GivenNames) {
  struct Case {
    const char* what;
    FileCollector::Settings settings;
    Names given;
    Names found;
  };
  const Case cases[] = {
      {"the same file twice is found twice",
       MakeSettings(true, true, true),
       {"a.txt", "a.txt"},
       {"a.txt", "a.txt"}},
      {"a hidden file named directly", MakeSettings(true, true, true), {".hid.txt", "b.tmp"}, {"b.tmp"}},
      {"a hidden file taken", MakeSettings(true, false, true), {".hid.txt"}, {".hid.txt"}},
      {"a hidden directory named directly", MakeSettings(true, true, true), {".hdir"}, {}},
      {"a hidden directory walked", MakeSettings(true, true, false), {".hdir"}, {".hdir/h.txt"}},
      {"missing names and pipes",
       MakeSettings(true, false, false),
       {"missing", "fifo", "other"},
       {"other/g.txt"}},
      {"names made absolute",
       MakeSettings(true, true, true),
       {"sub/../a.txt", "other/"},
       {"a.txt", "other/g.txt"}},
      {"a link to a directory given and walked",
       MakeSettings(true, true, true),
       {"sub/side"},
       {"sub/side/g.txt"}},
      {"directories are matched by no pattern",
       MakeSettings(true, true, true, {"x.tmp"}),
       {"x.tmp"},
       {"x.tmp/i.txt"}},
  };
  for (const Case& c : cases) {
    FileCollector collector(c.settings);
    ASSERT_TRUE(collector.Collect(Abs(c.given))) << c.what;
    EXPECT_EQ(Rel(collector.GetFound()), c.found) << c.what;
  }
}

// A link up the tree is followed until it would enter a directory the walk
// is already in: from "sub/deeper", "loop" leads to the root and on into
// "sub", but neither back into "sub/deeper" nor into the root again.
TEST_F(FileCollectorTest, WalkFromInsideALoop) {
  FileCollector collector(MakeSettings(true, true, true));
  ASSERT_TRUE(collector.Collect({Abs("sub/deeper")}));
  EXPECT_EQ(
      Sorted(Rel(collector.GetFound())),
      (Names{"sub/deeper/f.txt", "sub/deeper/loop/a.txt", "sub/deeper/loop/b.tmp", "sub/deeper/loop/c.Tmp",
             "sub/deeper/loop/link.txt", "sub/deeper/loop/other/g.txt", "sub/deeper/loop/sub/d.txt",
             "sub/deeper/loop/sub/side/g.txt", "sub/deeper/loop/x.tmp/i.txt"}));
}

// Relative names are taken against the current directory; "." and ".." are
// not hidden names.
TEST_F(FileCollectorTest, RelativeNames) {
  const wxString before = wxGetCwd();
  ASSERT_TRUE(wxSetWorkingDirectory(Abs("sub/deeper")));
  FileCollector collector(MakeSettings(false, true, true));
  const bool collected = collector.Collect({".", "..", "f.txt"});
  wxSetWorkingDirectory(before);
  ASSERT_TRUE(collected);
  EXPECT_EQ(Rel(collector.GetFound()), (Names{"sub/deeper/f.txt", "sub/d.txt", "sub/deeper/f.txt"}));
}

// What can't be taken is kept with the system's reason, and the walk goes
// on: a missing name, a link leading nowhere, a FIFO named directly, and a
// directory whose path is longer than the system allows (found by a walk
// that reaches it one level at a time).
TEST(FileCollectorProblems, NamesThatCantBeTakenAreKept) {
  const std::string base = testsupport::MakeTempDir("problems");
  ASSERT_TRUE(testsupport::WriteFile(base + "/a.txt", "a"));
  ASSERT_EQ(mkfifo((base + "/fifo").c_str(), 0600), 0);
  fs::create_symlink("nowhere", base + "/dangling");
  ASSERT_EQ(mkdir((base + "/deep").c_str(), 0755), 0);
  ASSERT_TRUE(testsupport::WriteFile(base + "/deep/top.txt", "t"));
  // Levels of 250-byte names made relative to the level above, until the
  // path is past the limit; the first level past it is the one named.
  const std::string level(250, 'd');
  std::string path = base + "/deep";
  std::string tooLong;
  int fd = open(path.c_str(), O_RDONLY | O_DIRECTORY);
  ASSERT_GE(fd, 0);
  while (tooLong.empty() || path.size() < tooLong.size() + 600) {
    ASSERT_EQ(mkdirat(fd, level.c_str(), 0755), 0);
    const int next = openat(fd, level.c_str(), O_RDONLY | O_DIRECTORY);
    close(fd);
    fd = next;
    ASSERT_GE(fd, 0);
    path += "/" + level;
    if (tooLong.empty() && path.size() >= PATH_MAX) tooLong = path;
  }
  const int file = openat(fd, "bottom.txt", O_WRONLY | O_CREAT, 0644);
  EXPECT_GE(file, 0);
  close(file);
  close(fd);

  FileCollector collector(MakeSettings(true, true, true));
  ASSERT_TRUE(collector.Collect({wxString::FromUTF8(base + "/missing"),
                                 wxString::FromUTF8(base + "/dangling"), wxString::FromUTF8(base + "/fifo"),
                                 wxString::FromUTF8(base + "/deep"), wxString::FromUTF8(base + "/a.txt")}));
  std::vector<std::pair<std::string, std::string>> problems;
  for (const FileCollector::Problem& p : collector.GetProblems()) {
    problems.emplace_back(p.name.utf8_string(), p.reason.utf8_string());
  }
  EXPECT_EQ(problems, (std::vector<std::pair<std::string, std::string>>{
                          {base + "/missing", "No such file or directory"},
                          {base + "/dangling", "No such file or directory"},
                          {base + "/fifo", "not a regular file or directory"},
                          {tooLong, "File name too long"}}));
  std::vector<std::string> found;
  for (const wxString& name : collector.GetFound()) found.push_back(name.utf8_string());
  EXPECT_EQ(found, (std::vector<std::string>{base + "/deep/top.txt", base + "/a.txt"}));
  // The tree is too deep for a removal by full names.
  EXPECT_EQ(testsupport::RunCommand("rm -rf '" + base + "/deep'", nullptr), 0);
}

TEST_F(FileCollectorTest, ListedNamesAreDropped) {
  struct Case {
    const char* what;
    Names listed;
    Names found;
    Names added;
  };
  const Case cases[] = {
      {"already listed", {"a.txt"}, {"a.txt"}, {}},
      {"already listed, named twice", {"x", "a.txt", "z"}, {"a.txt", "a.txt"}, {}},
      {"new, named twice", {"b"}, {"c", "a", "c"}, {"a", "c", "c"}},
      {"nothing listed", {}, {"b", "a"}, {"a", "b"}},
      {"some of each", {"d/1", "b", "a", "a"}, {"c", "b", "d/1", "d/10", "a"}, {"c", "d/10"}},
#ifndef __WINDOWS__
      {"names differing in case are two files", {"A.TXT", "b"}, {"a.txt", "B"}, {"a.txt", "B"}},
#endif
  };
  for (const Case& c : cases) {
    EntryList list;
    for (const wxString& name : Abs(c.listed)) list.Lock().Add(FileEntry(name, wxString()));
    FileCollector collector(MakeSettings(true, true, true));
    collector.SetFound(Abs(c.found));
    ASSERT_TRUE(collector.RemoveListed(list)) << c.what;
    collector.SortNewNames();
    EXPECT_EQ(Rel(collector.GetNewNames()), c.added) << c.what;
  }
}

// The new names come in the order of their full names: natural or plain,
// and names equal but for letter case in a fixed order.
TEST_F(FileCollectorTest, NewNameOrder) {
  const Names names = {"file10.txt", "file2.txt", "File1.txt", "a.txt", "A.txt"};
  for (const bool natural : {true, false}) {
    FileCollector::Settings settings = MakeSettings(true, true, true);
    settings.sortVague = natural;
    FileCollector collector(settings);
    collector.SetFound(Abs(names));
    ASSERT_TRUE(collector.RemoveListed(std::vector<wxString>{}));
    collector.SortNewNames();
    const Names expected = natural ? Names{"A.txt", "a.txt", "File1.txt", "file2.txt", "file10.txt"}
                                   : Names{"A.txt", "a.txt", "File1.txt", "file10.txt", "file2.txt"};
    EXPECT_EQ(Rel(collector.GetNewNames()), expected) << (natural ? "natural" : "plain");
  }
}

TEST_F(FileCollectorTest, EntriesAndAdding) {
  const std::string dir = testsupport::MakeTempDir("entries");
  for (const char* name : {"one.bin", "two.bin", "gone.bin"})
    testsupport::WriteFile(dir + "/" + name, "12345");
  FileCollector::Settings settings = MakeSettings(true, true, true);
  settings.autoStartCompute = true;  // new entries wait to be computed
  FileCollector collector(settings);
  ASSERT_TRUE(collector.Collect({wxString::FromUTF8(dir)}));
  fs::remove(dir + "/gone.bin");  // vanishes between the walk and the status query

  EntryList list;
  list.Lock().Add(FileEntry("/listed/x", wxString()));
  list.Lock().Add(FileEntry(wxString::FromUTF8(dir + "/two.bin"), wxString()));
  ASSERT_TRUE(collector.RemoveListed(list));
  collector.SortNewNames();
  ASSERT_TRUE(collector.BuildEntries());
  EXPECT_EQ(collector.GetErrorCount(), 1);
  const std::vector<FileEntry>& entries = collector.GetNewEntries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].GetBaseFileName(), "gone.bin");
  EXPECT_EQ(entries[0].GetErrorText(), "NG: can't get file status");
  EXPECT_EQ(entries[1].GetBaseFileName(), "one.bin");
  EXPECT_EQ(entries[1].size, 5u);
  EXPECT_EQ(entries[1].GetPath(), wxString::FromUTF8(dir));
  EXPECT_TRUE(entries[0].pending && entries[1].pending);

  std::vector<FileEntry*> rows;
  ASSERT_TRUE(collector.AddEntries(list, [&rows](FileEntry* added) { rows.push_back(added); }));
  EXPECT_EQ(collector.GetFirstRow(), 2);
  EXPECT_EQ(collector.GetAddedCount(), 2);
  ASSERT_EQ(list.Lock().GetCount(), 4u);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], list.Lock().GetEntry(2));
  EXPECT_EQ(rows[1], list.Lock().GetEntry(3));
  EXPECT_EQ(list.Lock().GetEntry(3)->GetFullName(), wxString::FromUTF8(dir + "/one.bin"));
}

// Every step reports its stage through the listener: the files found so
// far, and the percentage of the matching and of the status reading at
// every fifth percent.
TEST_F(FileCollectorTest, ReportsEachStage) {
  using Stage = WorkProgress::Stage;
  FileCollector::Settings settings = MakeSettings(true, true, true);
  settings.progressInterval = 0;  // every check is due
  Recorder recorder;
  FileCollector collector(settings, &recorder);
  ASSERT_TRUE(collector.Collect({Abs("other"), Abs("x.tmp"), Abs("a.txt")}));
  EXPECT_EQ(recorder.Stages(), std::vector<Stage>(3, Stage::FilesFound));
  EXPECT_EQ(recorder.Found(), (std::vector<uint64_t>{0, 1, 2}));
  EXPECT_EQ(recorder.Percents(), std::vector<int>(3, -1));

  std::vector<wxString> forty;
  for (int i = 0; i < 40; ++i) forty.push_back(wxString::Format("/n/%02d", i));
  std::vector<int> everyFifth;
  for (int p = 0; p < 100; p += 5) everyFifth.push_back(p);
  recorder.shown.clear();
  collector.SetFound(forty);
  ASSERT_TRUE(collector.RemoveListed(std::vector<wxString>{"/n/00"}));
  EXPECT_EQ(recorder.Percents(), everyFifth);
  EXPECT_EQ(recorder.Stages(), std::vector<Stage>(20, Stage::CheckingDuplication));

  recorder.shown.clear();
  collector.SetFound(forty);
  ASSERT_TRUE(collector.RemoveListed(std::vector<wxString>{}));
  ASSERT_TRUE(collector.BuildEntries());
  EXPECT_EQ(collector.GetErrorCount(), 40);
  EXPECT_EQ(recorder.Percents(), everyFifth);
  EXPECT_EQ(recorder.Stages(), std::vector<Stage>(20, Stage::GettingFileInformation));
}

TEST_F(FileCollectorTest, Cancel) {
  FileCollector::Settings settings = MakeSettings(true, true, true);
  settings.progressInterval = 0;
  Recorder recorder;
  recorder.cancelAt = 3;
  FileCollector collector(settings, &recorder);
  EXPECT_FALSE(collector.Collect({Abs(""), Abs("a.txt")}));
  EXPECT_TRUE(collector.IsCancelled());
  EXPECT_LT(collector.GetFound().size(), 3u);
  EXPECT_FALSE(collector.CheckProgress(true));
  EXPECT_EQ(recorder.checks, 3);  // asked no more once stopped
  // The later steps don't run.
  EntryList list;
  collector.SetFound({"/a"});
  EXPECT_FALSE(collector.RemoveListed(std::vector<wxString>{"/x"}));
  EXPECT_FALSE(collector.BuildEntries());
  EXPECT_FALSE(collector.AddEntries(list, nullptr));
  EXPECT_EQ(list.Lock().GetCount(), 0u);
}

// The counters follow the walk, and a cancel asked from another thread
// (here: by a thread started from the listener once two files are found)
// stops the walk at its next check, with no listener answer needed.
TEST_F(FileCollectorTest, CountersAndACancelFromAnotherThread) {
  FileCollector whole(MakeSettings(true, true, true));
  ASSERT_TRUE(whole.Collect({Abs("")}));
  const size_t total = whole.GetFound().size();
  EXPECT_EQ(whole.GetProgress().files.load(), total);
  // root, sub, sub/deeper, sub/side (other, reached through the link), other, x.tmp
  EXPECT_EQ(whole.GetProgress().directories.load(), 6u);
  ASSERT_TRUE(whole.RemoveListed(std::vector<wxString>()));
  ASSERT_TRUE(whole.BuildEntries());
  EXPECT_EQ(whole.GetProgress().entries.load(), whole.GetNewEntries().size());

  class Canceller : public FileCollector::Listener {
   public:
    FileCollector* collector = nullptr;
    bool TestCancel() override {
      if (collector->GetProgress().files.load() >= 2 && !asked) {
        asked = true;
        std::thread([c = collector] { c->Cancel(); }).join();
      }
      return false;
    }
    void ShowProgress(const WorkProgress&) override {}
    bool asked = false;
  } canceller;
  FileCollector::Settings settings = MakeSettings(true, true, true);
  settings.progressInterval = 0;
  FileCollector collector(settings, &canceller);
  canceller.collector = &collector;
  EXPECT_FALSE(collector.Collect({Abs("")}));
  EXPECT_TRUE(collector.IsCancelled());
  EXPECT_EQ(collector.GetFound().size(), 2u);
  EXPECT_LT(collector.GetFound().size(), total);
}

// Between due checks nothing is asked of the worker: with a long interval
// only the first check of a walk and the forced ones go through.
TEST_F(FileCollectorTest, ChecksWaitForTheInterval) {
  FileCollector::Settings settings = MakeSettings(true, false, false);
  settings.progressInterval = 1000000;
  Recorder recorder;
  FileCollector collector(settings, &recorder);
  ASSERT_TRUE(collector.Collect({Abs("")}));
  EXPECT_EQ(recorder.checks, 1);
  EXPECT_TRUE(collector.CheckProgress(true));
  EXPECT_EQ(recorder.checks, 2);
}
}  // namespace
