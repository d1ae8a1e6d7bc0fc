// The main window's queue, workers and finish, driven through the real
// window: names posted as the command line and a drop post them, the
// compute and stop commands, closing the window during a run.
#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>
#include <string>
#include <vector>

#include <wx/app.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/gauge.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>

#include "app/App.h"
#include "app/DropFile.h"
#include "app/MainFrame.h"
#include "checksum/ui/ChecksumConfirmDialog.h"
#include "checksum/ui/ConvertDirDialog.h"
#include "filelist/ui/ResultDialog.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/ui/HashListCtrl.h"
#include "hash/HashMgr.h"
#include "hash/HashTypes.h"
#include "hash/ui/HashTypeChoice.h"
#include "qoaui/qoAuiConfig.h"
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
  std::vector<int> offeredTypes;

 protected:
  int Enter(wxDialog* dialog) override {
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) messages.push_back(box->GetMessage());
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
    frame = new MainFrame(wxDefaultPosition, entries);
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
  EntryList entries;
  MainFrame* frame = nullptr;
};
}  // namespace

TEST_F(MainWorkTest, NamesAreAddedSortedWithTheSummary) {
  Write("b.txt", "bb");
  Write("a.txt", "a");
  ASSERT_TRUE(wxMkdir(Path("sub")));
  Write("sub/c.txt", "ccc");
  Post({Path("sub"), Path("b.txt"), Path("a.txt"), Path("missing.txt")});
  ASSERT_TRUE(WaitIdleWith("Added: 3  Error: 0"));
  // One run adds every new file in the order of the full names.
  EXPECT_EQ(ListedNames(), (std::vector<wxString>{Path("a.txt"), Path("b.txt"), Path("sub/c.txt")}));
  EXPECT_EQ(frame->GetListView()->GetItemCount(), 3);
  EXPECT_EQ(Status(2), "3 (All OK)");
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

  // A name that does not exist goes silently: no run, no text.
  frame->SetStatusText("", 1);
  wxArrayString missing;
  missing.Add(Path("nothing-here"));
  drop.OnDropFiles(0, 0, missing);
  WaitFor([] { return false; }, 200);
  EXPECT_FALSE(frame->IsBusy());
  EXPECT_EQ(Status(1), "");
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
    if (listed[i] == Path("gone.txt")) EXPECT_EQ(entry.GetStatusText(HashTypeMd5), "NG: can't get file status");
    if (listed[i] == Path("bad.txt")) EXPECT_EQ(entry.GetStatusText(HashTypeMd5), "NG: hash value is different");
    if (listed[i] == Path("good.txt")) EXPECT_EQ(entry.GetNewHash(HashTypeMd5), "b8a9f715dbb64fd5c56e7783c6820a61");
  }
}

// A checksum file with lines that are no checksum lines says how many were
// not read after the finish texts; one without says nothing of them.
TEST_F(MainWorkTest, ChecksumReadTellsTheLinesNotRead) {
  MainConfig::Get().showChecksumConfirmDialog = false;
  MainConfig::Get().checksumInfos.emplace(MainConfig::Get().checksumInfos.begin(), HashTypeMd5, "*.md5", HashTypeMd5);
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
  EXPECT_EQ(Status(2), "2 (All OK)");

  class ConvertAnswer : public wxModalDialogHook {
   public:
    ConvertAnswer(const wxString& before, const wxString& after) : before(before), after(after) { Register(); }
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
  EXPECT_EQ(answer.result,
            (std::vector<wxString>{"Checked:", "2", "files", "Converted:", "2", "files", "Error:", "1", "files"}));
  EXPECT_EQ(EntryCopy(1).GetStatusText(HashTypeMd5), "NG: can't get file status");
  EXPECT_EQ(Status(2), "2 (1 error)");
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

TEST(MainWorkSummary, Texts) {
  struct Case {
    size_t entries, errors;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, "0"}, {10, 0, "10 (All OK)"}, {10, 1, "10 (1 error)"}, {10, 3, "10 (3 errors)"}, {12345, 1234, "12,345 (1,234 errors)"},
  };
  for (const Case& c : cases) EXPECT_EQ(MainFrame::FormatSummary(c.entries, c.errors), c.text);
}
