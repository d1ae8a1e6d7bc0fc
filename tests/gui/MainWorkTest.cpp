// The main window's queue, workers and finish, driven through the real
// window: names posted as the command line and a drop post them, the
// compute and stop commands, closing the window during a run.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/App.h"
#include "app/DropFile.h"
#include "app/MainFrame.h"
#include "checksum/ui/ChecksumConfirmDialog.h"
#include "checksum/ui/ConvertDirDialog.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/ui/HashListCtrl.h"
#include "filelist/ui/InfoDialog.h"
#include "filelist/ui/ResultDialog.h"
#include "hash/HashMgr.h"
#include "hash/HashTypes.h"
#include "hash/ui/HashTypeChoice.h"
#include "qoaui/qoAuiConfig.h"
#include "qol/qolFileNameConv.h"
#include "settings/MainConfig.h"
#include "support/GuiWait.h"
#include "support/TestPaths.h"

namespace {
constexpr int kSha256 = 30;  // the type of the large file's run
using testsupport::WaitFor;

// Answers every modal dialog at once with OK and keeps the messages of the
// message boxes, so that a run that reports a problem does not wait for a
// click. The checksum file question is answered as it stands (OK on what
// it preselected); the types it offered are kept.
class MessageCatcher : public wxModalDialogHook {
 public:
  MessageCatcher() { Register(); }
  ~MessageCatcher() override { Unregister(); }
  std::vector<wxString> messages;
  // The extended message of each box (the names and reasons of a problem
  // report); empty for a plain box.
  std::vector<wxString> details;
  std::vector<int> offeredTypes;

 protected:
  int Enter(wxDialog* dialog) override {
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
      messages.push_back(box->GetMessage());
      details.push_back(box->GetExtendedMessage());
    }
    if (auto* confirm = dynamic_cast<ChecksumConfirmDialog*>(dialog)) {
      offeredTypes.push_back(confirm->GetHashChoice()->GetHashType());
      if (!confirm->TransferDataFromWindow()) return wxID_CANCEL;
    }
    return wxID_OK;
  }
  void Exit(wxDialog*) override {}
};

class MainWorkTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build();
    MainConfig::Get().SetDefaults();
    MainConfig::Get().progressInterval = 20;
    qoAuiConfig::Get().Init(true);
    dir = testsupport::MakeTempDir("work");
    frame = new MainFrame(wxDefaultPosition, entryList);
    frame->Show();
    WaitFor([&] { return frame->IsShownOnScreen(); });
  }
  void TearDown() override {
    if (frame) frame->Destroy();
    WaitFor([] { return false; }, 50);
    entries.Lock().Clear();
  }

  wxString Path(const std::string& name) const { return wxString::FromUTF8(dir + "/" + name); }
  void Write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(testsupport::WriteFile(dir + "/" + name, bytes));
  }
  // Posts names as the command line and a drop do.
  void Post(const std::vector<wxString>& names) {
    wxArrayString list;
    for (const wxString& name : names) list.Add(name);
    MainFrame::PostNames(frame, list);
  }
  void Command(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    frame->GetEventHandler()->ProcessEvent(event);
  }
  wxString Status(int field) const { return frame->GetStatusBar()->GetStatusText(field); }
  // Waits for a run that posted its finish to be handled: idle again and
  // the finish's status text shown.
  bool WaitIdleWith(const wxString& status) {
    return WaitFor([&] { return !frame->IsBusy() && Status(1).StartsWith(status); }, 20000);
  }
  std::vector<wxString> ListedNames() {
    std::vector<wxString> names;
    EntryList::Locked locked = entries.Lock();
    for (size_t i = 0; i < locked.GetCount(); ++i) names.push_back(locked.GetEntry(i)->GetFullName());
    return names;
  }
  FileEntry EntryCopy(size_t i) {
    EntryList::Locked locked = entries.Lock();
    return *locked.GetEntry(i);
  }

  std::string dir;
  std::shared_ptr<EntryList> entryList = std::make_shared<EntryList>();
  EntryList& entries = *entryList;
  MainFrame* frame = nullptr;
};
}  // namespace

TEST_F(MainWorkTest, NamesAreAddedSortedWithTheSummary) {
  Write("b.txt", "bb");
  Write("a.txt", "a");
  ASSERT_TRUE(wxMkdir(Path("sub")));
  Write("sub/c.txt", "ccc");
  MessageCatcher catcher;
  Post({Path("sub"), Path("b.txt"), Path("a.txt"), Path("missing.txt")});
  // The missing name is an error of the add, and named at the end.
  ASSERT_TRUE(WaitIdleWith("Added: 3  Error: 1"));
  // One run adds every new file in the order of the full names.
  EXPECT_EQ(ListedNames(), (std::vector<wxString>{Path("a.txt"), Path("b.txt"), Path("sub/c.txt")}));
  EXPECT_EQ(frame->GetListView()->GetItemCount(), 3);
  EXPECT_EQ(Status(2), "3 (3 not computed)");
  ASSERT_TRUE(WaitFor([&] { return catcher.messages.size() == 1; }));
  EXPECT_EQ(catcher.details[0], Path("missing.txt") + ": No such file or directory");
  EXPECT_EQ(frame->GetListBaseDir(), wxString::FromUTF8(dir) + "/sub");
  EXPECT_EQ(frame->GetGauge(), nullptr);

  // Already listed: nothing more.
  Post({Path("a.txt")});
  ASSERT_TRUE(WaitIdleWith("Added: 0  Error: 0"));
  EXPECT_EQ(ListedNames().size(), 3u);
}

TEST_F(MainWorkTest, DropHandsTheNamesToTheQueue) {
  Write("d.bin", "x");
  DropFile drop(frame);
  wxArrayString names;
  names.Add(Path("d.bin"));
  EXPECT_TRUE(drop.OnDropFiles(0, 0, names));
  ASSERT_TRUE(WaitIdleWith("Added: 1  Error: 0"));
  EXPECT_EQ(ListedNames(), std::vector<wxString>{Path("d.bin")});

  // A name that does not exist is named in a message, not dropped
  // silently.
  MessageCatcher catcher;
  wxArrayString missing;
  missing.Add(Path("nothing-here"));
  drop.OnDropFiles(0, 0, missing);
  ASSERT_TRUE(WaitFor([&] { return catcher.messages.size() == 1; }));
  EXPECT_EQ(catcher.details[0], Path("nothing-here") + ": No such file or directory");
  EXPECT_FALSE(frame->IsBusy());
  EXPECT_EQ(ListedNames().size(), 1u);
}

TEST_F(MainWorkTest, FolderFirstThenTheChecksumFileThenTheComputation) {
  MainConfig::Get().autoStartCompute = true;
  ASSERT_TRUE(wxMkdir(Path("data")));
  Write("data/one.txt", "one");
  Write("two.txt", "two");
  // The registered pattern *.MD5 reads the list as MD5.
  Write("sums.md5", "b8a9f715dbb64fd5c56e7783c6820a61 *two.txt\n");
  MessageCatcher catcher;
  Post({Path("sums.md5"), Path("data")});
  // The add, the read, then the computation of the pending entries.
  ASSERT_TRUE(WaitIdleWith("Computed: 2  Error: 0"));
  const std::vector<wxString> listed = ListedNames();
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0], Path("data/one.txt"));
  EXPECT_EQ(listed[1], Path("two.txt"));
  EXPECT_EQ(MainConfig::Get().hashType, HashTypeMd5);
  EXPECT_EQ(frame->GetOpenData().fileName, wxString());  // the list base was set by the add
  EXPECT_EQ(EntryCopy(1).GetStatusText(HashTypeMd5), "OK");
  EXPECT_EQ(EntryCopy(0).GetNewHash(HashTypeMd5), "f97c5d29941bfb1b2fdab0874906ab82");
  EXPECT_EQ(Status(2), "2 (All OK)");
  EXPECT_TRUE(catcher.messages.empty());
  // The question was asked once, with the pattern's MD5 preselected.
  EXPECT_EQ(catcher.offeredTypes, std::vector<int>{HashTypeMd5});
}

TEST_F(MainWorkTest, ComputeAllReportsMissingAndDifferingFiles) {
  Write("good.txt", "two");
  Write("bad.txt", "two");
  Write("gone.txt", "x");
  Post({Path("good.txt"), Path("bad.txt"), Path("gone.txt")});
  ASSERT_TRUE(WaitIdleWith("Added: 3"));
  {
    EntryList::Locked locked = entries.Lock();
    for (size_t i = 0; i < locked.GetCount(); ++i)
      if (locked.GetEntry(i)->GetFullName() == Path("bad.txt"))
        locked.GetEntry(i)->StorePreHash(HashTypeMd5, "00000000000000000000000000000000");
  }
  ASSERT_EQ(wxRemoveFile(Path("gone.txt")), true);
  MainConfig::Get().hashType = HashTypeMd5;
  frame->GetListView()->SetHashType(HashTypeMd5);
  MessageCatcher catcher;
  Command(1014);
  EXPECT_TRUE(frame->IsBusy());
  // The differing file is computed and counted as an error; the missing one
  // only as an error.
  ASSERT_TRUE(WaitIdleWith("Computed: 2  Error: 2"));
  EXPECT_EQ(Status(2), "3 (2 errors)");
  ASSERT_EQ(catcher.messages.size(), 1u);
  EXPECT_EQ(catcher.messages[0], "There was a file with the problem");
  const std::vector<wxString> listed = ListedNames();
  for (size_t i = 0; i < listed.size(); ++i) {
    const FileEntry entry = EntryCopy(i);
    SCOPED_TRACE(listed[i]);
    if (listed[i] == Path("gone.txt"))
      EXPECT_EQ(entry.GetStatusText(HashTypeMd5), "NG: can't get file status");
    if (listed[i] == Path("bad.txt"))
      EXPECT_EQ(entry.GetStatusText(HashTypeMd5), "NG: hash value is different");
    if (listed[i] == Path("good.txt"))
      EXPECT_EQ(entry.GetNewHash(HashTypeMd5), "b8a9f715dbb64fd5c56e7783c6820a61");
  }
}

// A checksum file with lines that are no checksum lines says how many were
// not read after the finish texts; one without says nothing of them.
TEST_F(MainWorkTest, ChecksumReadTellsTheLinesNotRead) {
  MainConfig::Get().showChecksumConfirmDialog = false;
  MainConfig::Get().checksumInfos.emplace(MainConfig::Get().checksumInfos.begin(), HashTypeMd5, "*.md5",
                                          HashTypeMd5);
  Write("two.txt", "two");
  Write("sums.md5", "b8a9f715dbb64fd5c56e7783c6820a61 *two.txt\nnot a line\n\nneither this\n");
  MessageCatcher catcher;
  Post({Path("sums.md5")});
  ASSERT_TRUE(WaitIdleWith("Added: 1  Error: 0"));
  EXPECT_TRUE(Status(1).EndsWith("  Not read: 2 lines")) << Status(1);

  Write("clean.md5", "b8a9f715dbb64fd5c56e7783c6820a61 *two.txt\n");
  frame->SetStatusText("", 1);
  Post({Path("clean.md5")});
  ASSERT_TRUE(WaitIdleWith("Added: 0  Error: 0"));
  EXPECT_FALSE(Status(1).Contains("Not read")) << Status(1);
}

// A large queued list is read on a worker: the window shows the lines read
// so far and handles its events meanwhile, and Stop ends the read with the
// list as it was.
TEST_F(MainWorkTest, QueuedLargeListIsReadOnAWorkerAndStops) {
  MainConfig::Get().showChecksumConfirmDialog = false;
  MainConfig::Get().checksumInfos.emplace(MainConfig::Get().checksumInfos.begin(), HashTypeMd5, "*.md5",
                                          HashTypeMd5);
  std::string bytes;
  char line[64];
  for (int i = 0; i < 200000; ++i) {
    std::snprintf(line, sizeof line, "b8a9f715dbb64fd5c56e7783c6820a61 *f%07d.txt\n", i);
    bytes += line;
  }
  Write("large.md5", bytes);
  MessageCatcher catcher;
  Post({Path("large.md5")});
  ASSERT_TRUE(WaitFor([&] { return Status(1).StartsWith("Reading: "); }, 20000)) << Status(1);
  EXPECT_TRUE(frame->IsBusy());
  bool handled = false;
  frame->CallAfter([&] { handled = true; });
  ASSERT_TRUE(WaitFor([&] { return handled; }));
  Command(1015);
  // The read ends at its next check; on a slow machine (a sanitizer build)
  // that may come after the second the window waits, and the window then
  // gives the read up, naming the list. Either way nothing is merged.
  ASSERT_TRUE(WaitFor([&] { return !frame->IsBusy(); }, 20000));
  EXPECT_TRUE(Status(1).StartsWith("Added: 0  Error: 0") ||
              Status(1) == "Stopped; still blocked: " + Path("large.md5"))
      << Status(1);
  EXPECT_EQ(entries.Lock().GetCount(), 0u);
  EXPECT_EQ(frame->GetWorkers().GetCount(), 0u);
  EXPECT_TRUE(catcher.messages.empty());
}

// What the window says after a chain of work: the summary tells rows not
// computed and lines not read apart from "All OK", lists other tools
// publish are read as lists, and names that can't be taken are named with
// their reasons in one message.
TEST_F(MainWorkTest, NothingUnverifiedIsShownAsVerified) {
  const std::string md5Two = "b8a9f715dbb64fd5c56e7783c6820a61";
  const std::string sha256Two = "3fc4ccfe745870e2c0d99f71f30ff0656c8dedd41cc1d7d3d376b0dbe685e2f3";
  const std::string crc32Two = "11CA8A66";  // of "two", as SFV lists write it
  struct Case {
    const char* what;
    std::function<void(const std::string&)> setUp;  // in the case's folder
    std::vector<std::string> posted;                // names in the case's folder
    const char* finish;                             // status field 1 begins with it
    const char* summary;                            // status field 2
    int hashType;                                   // made current; -1: not checked
    const char* message;                            // the box's text; null: none
    std::vector<std::string> details;               // lines the box names, in the folder
  };
  const auto Put = [](const std::string& path, const std::string& bytes) {
    ASSERT_TRUE(testsupport::WriteFile(path, bytes)) << path;
  };
  const auto md5Registered = [](MainConfig& c) {
    c.showChecksumConfirmDialog = false;
    c.checksumInfos.emplace(c.checksumInfos.begin(), HashTypeMd5, "*.md5", HashTypeMd5);
  };
  const Case cases[] = {
      {"a line not read, computed at once",
       [&](const std::string& d) {
         md5Registered(MainConfig::Get());
         MainConfig::Get().autoStartCompute = true;
         Put(d + "/two.txt", "two");
         Put(d + "/one.txt", "one");
         // The second value is two digits short: the line is not read.
         Put(d + "/sums.md5", md5Two + " *two.txt\n" + md5Two.substr(2) + " *one.txt\n");
       },
       {"sums.md5"},
       "Computed: 1  Error: 0",
       "1 (1 line not read)",
       HashTypeMd5,
       "There was a file with the problem",
       {}},
      {"a list read and not computed",
       [&](const std::string& d) {
         md5Registered(MainConfig::Get());
         Put(d + "/two.txt", "two");
         Put(d + "/sums.md5", md5Two + " *two.txt\n");
       },
       {"sums.md5"},
       "Added: 1  Error: 0",
       "1 (1 not computed)",
       HashTypeMd5,
       nullptr,
       {}},
      {"a published SHA256SUMS",
       [&](const std::string& d) {
         Put(d + "/two.txt", "two");
         Put(d + "/SHA256SUMS", sha256Two + "  two.txt\n");
       },
       {"SHA256SUMS"},
       "Added: 1  Error: 0",
       "1 (1 not computed)",
       kSha256,
       nullptr,
       {}},
      {"an SFV list, computed at once",
       [&](const std::string& d) {
         MainConfig::Get().autoStartCompute = true;
         Put(d + "/two.txt", "two");
         Put(d + "/disc.sfv", "; made by a tool\ntwo.txt " + crc32Two + "\n");
       },
       {"disc.sfv"},
       "Computed: 1  Error: 0",
       "1 (All OK)",
       HashTypeCrc32,
       nullptr,
       {}},
      {"a missing name and a FIFO",
       [&](const std::string& d) { ASSERT_EQ(mkfifo((d + "/fifo").c_str(), 0600), 0); },
       {"missing", "fifo"},
       "Added: 0  Error: 2",
       "0",
       -1,
       "There was a file with the problem",
       {"missing: No such file or directory", "fifo: not a regular file or directory"}},
      {"a list over the size cap",
       [&](const std::string& d) {
         md5Registered(MainConfig::Get());
         Put(d + "/big.md5", "");
         ASSERT_EQ(truncate((d + "/big.md5").c_str(), off_t{2} << 30), 0);
       },
       {"big.md5"},
       "",
       "0",
       -1,
       "There was a file with the problem",
       {"big.md5: larger than 1,073,741,824 bytes"}},
      {"a folder holding a link that loops",
       [&](const std::string& d) {
         ASSERT_TRUE(wxMkdir(wxString::FromUTF8(d + "/folder")));
         Put(d + "/folder/a.txt", "a");
         ASSERT_EQ(symlink("loop", (d + "/folder/loop").c_str()), 0);
       },
       {"folder"},
       "Added: 1  Error: 1",
       "1 (1 not computed)",
       -1,
       "There was a file with the problem",
       {"folder/loop: Too many levels of symbolic links"}},
      {"a name that is not UTF-8, as the command line hands it",
       [&](const std::string& d) { Put(d + "/caf\xe9.txt", "latin"); },
       {"caf\xe9.txt"},
       "Added: 1  Error: 0",
       "1 (1 not computed)",
       -1,
       nullptr,
       {}},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MainConfig::Get().SetDefaults();
    MainConfig::Get().progressInterval = 20;
    Command(wxID_CLEAR);
    frame->SetStatusText("", 1);
    const std::string caseDir = dir + "/case" + std::to_string(++n);
    ASSERT_TRUE(wxMkdir(wxString::FromUTF8(caseDir)));
    c.setUp(caseDir);
    MessageCatcher catcher;
    std::vector<wxString> names;
    // As the command line converts its arguments.
    for (const std::string& name : c.posted)
      names.push_back(qolFileNameConv::FromBytes((caseDir + "/" + name).c_str()));
    Post(names);
    ASSERT_TRUE(WaitFor(
        [&] {
          return !frame->IsBusy() && Status(1).StartsWith(c.finish) && Status(2) == c.summary &&
                 (c.message == nullptr || !catcher.messages.empty());
        },
        20000))
        << Status(1) << " | " << Status(2);
    if (c.hashType >= 0) EXPECT_EQ(MainConfig::Get().hashType, c.hashType);
    EXPECT_FALSE(Status(1).StartsWith("Reading checksum file"));
    if (c.message == nullptr) {
      EXPECT_TRUE(catcher.messages.empty()) << catcher.messages.front();
      continue;
    }
    ASSERT_EQ(catcher.messages.size(), 1u);
    EXPECT_EQ(catcher.messages[0], c.message);
    wxString expected;
    for (const std::string& line : c.details)
      expected += (expected.empty() ? "" : "\n") + wxString::FromUTF8(caseDir + "/" + line);
    EXPECT_EQ(catcher.details[0], expected);
  }
}

// A change of a row's expected value in File Information shows in the
// summary at once.
TEST_F(MainWorkTest, FileInformationEditUpdatesTheSummary) {
  Write("two.txt", "two");
  MessageCatcher catcher;
  Post({Path("two.txt")});
  ASSERT_TRUE(WaitIdleWith("Added: 1"));
  Command(1014);
  ASSERT_TRUE(WaitIdleWith("Computed: 1  Error: 0"));
  EXPECT_EQ(Status(2), "1 (All OK)");

  class EditExpected : public wxModalDialogHook {
   public:
    EditExpected() { Register(); }
    ~EditExpected() override { Unregister(); }

   protected:
    int Enter(wxDialog* dialog) override {
      // "Data has been changed. Do you save it?": yes.
      auto* info = dynamic_cast<InfoDialog*>(dialog);
      if (info == nullptr) return wxID_YES;
      info->GetField(InfoDialog::ExpectedField)->SetValue("00000000000000000000000000000000");
      // The close button commits the change as the user's click does.
      wxCommandEvent click(wxEVT_BUTTON, InfoDialog::kCloseId);
      info->GetEventHandler()->ProcessEvent(click);
      return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
  } edit;
  frame->ShowFileInfo(HashTypeMd5, 0);
  ASSERT_TRUE(WaitFor([&] { return Status(2) == "1 (1 error)"; })) << Status(2);
  EXPECT_EQ(EntryCopy(0).GetStatusText(HashTypeMd5), "NG: hash value is different");
}

// Directory Conversion from the menu: the names move, the rows and the
// summary show the files that are not there.
TEST_F(MainWorkTest, DirectoryConversionCommandConvertsTheList) {
  ASSERT_TRUE(wxMkdir(Path("old")));
  ASSERT_TRUE(wxMkdir(Path("new")));
  Write("old/a.txt", "a");
  Write("old/b.txt", "b");
  Write("new/a.txt", "a");
  Post({Path("old")});
  ASSERT_TRUE(WaitIdleWith("Added: 2  Error: 0"));
  EXPECT_EQ(Status(2), "2 (2 not computed)");

  class ConvertAnswer : public wxModalDialogHook {
   public:
    ConvertAnswer(const wxString& before, const wxString& after) : before(before), after(after) {
      Register();
    }
    ~ConvertAnswer() override { Unregister(); }
    bool asked = false;
    std::vector<wxString> result;

   protected:
    int Enter(wxDialog* dialog) override {
      if (auto* convert = dynamic_cast<ConvertDirDialog*>(dialog)) {
        asked = true;
        convert->GetBeforeBox()->SetValue(before);
        convert->GetAfterBox()->SetValue(after);
        convert->GetCheckExistBox()->SetValue(true);
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        convert->GetEventHandler()->ProcessEvent(click);
        return wxID_CANCEL;
      }
      if (auto* shown = dynamic_cast<ResultDialog*>(dialog)) result = shown->GetTexts();
      return wxID_OK;
    }
    void Exit(wxDialog*) override {}

   private:
    wxString before, after;
  } answer(Path("old"), Path("new"));
  Command(1003);
  ASSERT_TRUE(answer.asked);
  EXPECT_EQ(ListedNames(), (std::vector<wxString>{Path("new/a.txt"), Path("new/b.txt")}));
  EXPECT_EQ(answer.result, (std::vector<wxString>{"Checked:", "2", "files", "Converted:", "2", "files",
                                                  "Error:", "1", "files"}));
  EXPECT_EQ(EntryCopy(1).GetStatusText(HashTypeMd5), "NG: can't get file status");
  EXPECT_EQ(Status(2), "2 (1 error, 1 not computed)");
}

// A file large enough that a run over it lasts until it is stopped: 64 GiB
// with no data on disk (sparse), read as zeros.
class MainWorkLargeTest : public MainWorkTest {
 protected:
  void SetUp() override {
    MainWorkTest::SetUp();
    Write("large.bin", "");
    ASSERT_EQ(truncate((dir + "/large.bin").c_str(), off_t{64} << 30), 0);
    Post({Path("large.bin")});
    ASSERT_TRUE(WaitIdleWith("Added: 1"));
    MainConfig::Get().hashType = kSha256;
    frame->GetListView()->SetHashType(kSha256);
    {
      EntryList::Locked locked = entries.Lock();
      locked.GetEntry(0)->StoreNewHash(kSha256, "earlier");
    }
  }
  void TearDown() override {
    MainWorkTest::TearDown();
    wxRemoveFile(Path("large.bin"));
  }
};

TEST_F(MainWorkLargeTest, StopEndsTheRunAndKeepsThePreviousValue) {
  Command(1014);
  ASSERT_TRUE(frame->IsBusy());
  // The gauge shows while the run lasts.
  EXPECT_TRUE(WaitFor([&] { return frame->GetGauge() != nullptr; }));
  EXPECT_TRUE(WaitFor([&] { return Status(1).Contains("Computing  File: 1/1"); }));
  Command(1015);
  ASSERT_TRUE(WaitIdleWith("Computed: 0  Error: 0"));
  EXPECT_EQ(EntryCopy(0).GetNewHash(kSha256), "earlier");
  EXPECT_EQ(frame->GetGauge(), nullptr);
  EXPECT_EQ(frame->GetWorkers().GetCount(), 0u);
}

// A run stopped half-way leaves rows that were never computed: the summary
// says so instead of "All OK".
TEST_F(MainWorkLargeTest, StopHalfWayLeavesRowsNotComputed) {
  Write("small.txt", "two");
  frame->SetStatusText("", 1);
  Post({Path("small.txt")});
  ASSERT_TRUE(WaitIdleWith("Added: 1"));
  entries.Lock().GetEntry(0)->StoreNewHash(kSha256, wxString());
  Command(1014);
  ASSERT_TRUE(WaitFor([&] { return Status(1).Contains("Computing  File:"); }));
  Command(1015);
  ASSERT_TRUE(WaitFor([&] { return !frame->IsBusy(); }, 20000));
  EXPECT_TRUE(Status(2).StartsWith("2 (")) << Status(2);
  EXPECT_TRUE(Status(2).Contains(" not computed)")) << Status(2);
  EXPECT_FALSE(Status(2).Contains("All OK")) << Status(2);
}

TEST_F(MainWorkLargeTest, ClosingTheWindowDuringARunStopsTheWorker) {
  Command(1014);
  ASSERT_TRUE(frame->IsBusy());
  ASSERT_EQ(frame->GetWorkers().GetCount(), 1u);
  frame->Destroy();
  frame = nullptr;
  // The window waited for its worker; what the worker still asked for went
  // with the window.
  WaitFor([] { return false; }, 200);
  EXPECT_EQ(EntryCopy(0).GetNewHash(kSha256), "earlier");
}

// A computation blocked in the open of a FIFO nobody writes: Stop returns
// at once and the window, busy meanwhile, keeps handling its events; when
// the worker hasn't finished within the wait, the window gives it up,
// leaves the busy state and names the file that still blocks it. Let go
// later, the worker's finish doesn't reach the window.
TEST_F(MainWorkTest, StopWithAWorkerBlockedInAFifoGivesItUp) {
  const std::string fifo = dir + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  entries.Lock().Add(FileEntry(Path("fifo"), wxString()));
  frame->GetListView()->UpdateRowCount();
  MessageCatcher catcher;
  Command(1014);
  ASSERT_TRUE(frame->IsBusy());
  ASSERT_TRUE(WaitFor([&] { return Status(1).Contains("Computing"); }));
  Command(1015);
  bool handled = false;
  bool busyWhenHandled = false;
  frame->CallAfter([&] {
    handled = true;
    busyWhenHandled = frame->IsBusy();
  });
  ASSERT_TRUE(WaitFor([&] { return handled; }));
  EXPECT_TRUE(busyWhenHandled);
  ASSERT_TRUE(WaitFor([&] { return !frame->IsBusy(); }, 3000));
  EXPECT_EQ(Status(1), "Stopped; still blocked: " + Path("fifo"));
  EXPECT_EQ(frame->GetWorkers().GetCount(), 0u);
  EXPECT_EQ(frame->GetGauge(), nullptr);

  // The FIFO lets the worker go; what it still reports is dropped.
  int writer = -1;
  ASSERT_TRUE(WaitFor([&] { return (writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK)) >= 0; }));
  close(writer);
  ASSERT_TRUE(WaitFor([] { return WorkerRegistry::GetAbandonedCount() == 0; }));
  WaitFor([] { return false; }, 200);
  EXPECT_EQ(Status(1), "Stopped; still blocked: " + Path("fifo"));
  EXPECT_TRUE(catcher.messages.empty());
}

// Progress comes from a worker's thread faster than the window repaints:
// the window words the newest record with a stage, and moves the gauge to
// the newest percentage, whichever record brought each.
TEST_F(MainWorkTest, TheNewestTextAndTheNewestPercentageEachWin) {
  using Stage = WorkProgress::Stage;
  WorkProgress computing(Stage::Computing, 40);
  computing.hashType = HashTypeMd5;
  computing.fileNumber = 3;
  computing.fileCount = 9;
  computing.errors = 1;
  WorkerWindow& window = *frame;
  std::thread([&] {
    window.PostWorkStart();
    window.PostProgress(WorkProgress(Stage::Adding, 10));
    window.PostProgress(computing);
    window.PostProgress(WorkProgress(Stage::None, 60));
  }).join();
  ASSERT_TRUE(WaitFor([&] { return frame->GetGauge() != nullptr && frame->GetGauge()->GetValue() == 60; }));
  EXPECT_EQ(Status(1), "MD5: Computing  File: 3/9  Error: 1");

  std::thread([&] { window.PostProgress(WorkProgress(Stage::CheckingDuplication)); }).join();
  ASSERT_TRUE(WaitFor([&] { return Status(1) == "Check file duplication"; }));
  EXPECT_EQ(frame->GetGauge()->GetValue(), 60);
}
