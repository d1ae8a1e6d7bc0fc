// The open/save dialog of checksum files: the proposed names, the Edit
// menu, the code controls, the checks of OK and the values it takes; the
// registration question; and the window's Open and Save commands through
// the dialog, a Shift_JIS list with Windows separators and a failed save.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/datetime.h>
#include <wx/dnd.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/MainFrame.h"
#include "checksum/ChecksumRecognizer.h"
#include "checksum/ui/ChecksumAcceptDialog.h"
#include "checksum/ui/ChecksumIODialog.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "hash/HashMgr.h"
#include "hash/HashTypes.h"
#include "hash/ui/HashTypeChoice.h"
#include "qoaui/qoAuiConfig.h"
#include "qol/qolCharCode.h"
#include "qol/ui/qolCharCodeChoice.h"
#include "qol/ui/qolDropDownButton.h"
#include "qol/ui/qolLfCodeChoice.h"
#include "qol/ui/qolLogDialog.h"
#include "settings/MainConfig.h"
#include "support/DialogDrive.h"
#include "support/GuiWait.h"
#include "support/TestFiles.h"
#include "support/TestPaths.h"

namespace {
using testsupport::WaitFor;
const int kMd5 = HashTypeMd5;
const int kSha1 = 29;

using testsupport::CollectTexts;

// Answers every modal dialog without showing it: message boxes and the
// error dialog are recorded ("title|message" and the texts of the error
// dialog) and answered by `answer`; the checksum dialogs are handed to
// `drive`, which returns the code the dialog ends with.
class DialogHook : public wxModalDialogHook {
 public:
  DialogHook() { Register(); }
  ~DialogHook() override { Unregister(); }

  std::vector<wxString> messages;
  std::vector<wxString> errors;
  int acceptQuestions = 0;
  std::function<int(const wxString& message)> answer = [](const wxString&) { return wxID_OK; };
  std::function<int(ChecksumIODialog&)> drive = [](ChecksumIODialog&) { return wxID_CANCEL; };
  int acceptAnswer = wxID_NO;

 protected:
  int Enter(wxDialog* dialog) override {
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
      messages.push_back(box->GetMessage());
      return answer(box->GetMessage());
    }
    if (dynamic_cast<qolLogDialog*>(dialog) != nullptr) {
      errors.push_back(CollectTexts(dialog));
      return wxID_OK;
    }
    if (dynamic_cast<ChecksumAcceptDialog*>(dialog) != nullptr) {
      ++acceptQuestions;
      return acceptAnswer;
    }
    if (auto* io = dynamic_cast<ChecksumIODialog*>(dialog)) return drive(*io);
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
};

// Presses OK of a dialog that is not shown modally: it ends with OK when
// its checks pass.
int PressOK(ChecksumIODialog& dialog) {
  dialog.SetReturnCode(0);
  wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
  dialog.GetEventHandler()->ProcessEvent(ok);
  return dialog.GetReturnCode() == wxID_OK ? wxID_OK : wxID_CANCEL;
}

// Selects an item of a choice as the user does: the selection, then its event.
void Choose(wxChoice* choice, const wxString& item) {
  const int index = choice->FindString(item);
  ASSERT_NE(index, wxNOT_FOUND) << item;
  choice->SetSelection(index);
  wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
  event.SetInt(index);
  event.SetEventObject(choice);
  choice->GetEventHandler()->ProcessEvent(event);
}

OpenData Record(int type, const wxString& name) {
  OpenData data;
  data.hashType = type;
  data.fileName = name;
  return data;
}

class ChecksumIODialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build();
    MainConfig::Get().SetDefaults();
    MainConfig::Get().showChecksumAcceptDialog = false;
    dir = testsupport::MakeTempDir("iodialog");
  }
  void TearDown() override {
    for (ChecksumIODialog* dialog : dialogs) dialog->Destroy();
    WaitFor([] { return false; }, 20);
  }
  wxString Path(const std::string& name) const { return wxString::FromUTF8(dir + "/" + name); }
  void Write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(testsupport::WriteFile(dir + "/" + name, bytes));
  }
  ChecksumIODialog* Dialog(int type, bool open, const OpenData& current = OpenData(),
                           const wxString& base = "") {
    dialogs.push_back(new ChecksumIODialog(nullptr, type, data, open, current, base));
    return dialogs.back();
  }
  void Edit(ChecksumIODialog* dialog, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    dialog->GetEventHandler()->ProcessEvent(event);
  }

  std::string dir;
  OpenData data;
  std::vector<ChecksumIODialog*> dialogs;
};
}  // namespace

TEST_F(ChecksumIODialogTest, SaveProposesTheListsFileOrTheTypesDefault) {
  OpenData current = Record(kMd5, "/sums/MD5.SUM");
  current.charCode = "SHIFT_JIS";
  current.lfCode = 3;
  current.writeAbsolutePath = true;
  current.writeUnixPath = false;
  ChecksumIODialog* same = Dialog(kMd5, false, current);
  EXPECT_EQ(same->GetTitle(), "Save Checksum File");
  EXPECT_EQ(same->GetFileNameBox()->GetValue(), "/sums/MD5.SUM");
  // The format of the file the list came from.
  EXPECT_EQ(same->GetCharCodeChoice()->GetSelectedId(), CharCode::ShiftJis);
  EXPECT_EQ(same->GetLfCodeChoice()->GetSelectedId(), 3);
  EXPECT_TRUE(same->GetAbsoluteRadio()->GetValue());
  EXPECT_FALSE(same->GetUnixPathCheck()->GetValue());
  EXPECT_FALSE(same->GetBomCheck()->IsEnabled());
  // No "Auto Detect" when saving.
  EXPECT_EQ(same->GetCharCodeChoice()->FindString("Auto Detect"), wxNOT_FOUND);
  EXPECT_EQ(same->GetLfCodeChoice()->FindString("Auto Detect"), wxNOT_FOUND);

  // MD5.SUM is registered for MD5, not SHA-1.
  EXPECT_EQ(Dialog(kSha1, false, current)->GetFileNameBox()->GetValue(), "/sums/SHA1.SUM");
  // A list without a file: the list's base directory and the last write's
  // format.
  MainConfig::Get().checksumLastWriteData.charCode = "UTF-16BE";
  ChecksumIODialog* fresh = Dialog(kSha1, false, OpenData(), Path("photos"));
  EXPECT_EQ(fresh->GetFileNameBox()->GetValue(), Path("photos/SHA1.SUM"));
  EXPECT_EQ(fresh->GetCharCodeChoice()->GetSelectedId(), CharCode::Utf16BE);
  // The fixed format wins over the file's own.
  MainConfig::Get().checksumSaveFormatType = 1;
  MainConfig::Get().checksumSaveFixFormat.charCode = "UTF-8";
  MainConfig::Get().checksumSaveFixFormat.writeBom = true;
  ChecksumIODialog* fixed = Dialog(kMd5, false, current);
  EXPECT_EQ(fixed->GetCharCodeChoice()->GetSelectedId(), CharCode::Utf8);
  EXPECT_TRUE(fixed->GetBomCheck()->GetValue());
  EXPECT_TRUE(fixed->GetBomCheck()->IsEnabled());
}

TEST_F(ChecksumIODialogTest, EditMenuRewritesTheName) {
  ChecksumIODialog* dialog = Dialog(kMd5, false);
  // The drop-down button carries the whole menu.
  wxMenu* menu = dialog->GetEditButton()->GetMenu();
  ASSERT_NE(menu, nullptr);
  for (int id = ChecksumIODialog::ID_TO_UPPER; id <= ChecksumIODialog::ID_END_LAST; ++id)
    EXPECT_NE(menu->FindItem(id), nullptr) << id;
  EXPECT_EQ(dialog->GetEditButton()->GetToolTipText(), "Edit the file name");

  wxComboBox* name = dialog->GetFileNameBox();
  name->SetValue("/a/Photos/list.md5");
  Edit(dialog, ChecksumIODialog::ID_TO_UPPER);
  EXPECT_EQ(name->GetValue(), "/a/Photos/LIST.MD5");
  Edit(dialog, ChecksumIODialog::ID_TO_LOWER);
  EXPECT_EQ(name->GetValue(), "/a/Photos/list.md5");
  Edit(dialog, ChecksumIODialog::ID_HEAD_FIRST + 3);  // directory name
  EXPECT_EQ(name->GetValue(), "/a/Photos/Photos_list.md5");

  // The date and time are the moment of the command: accept either side of
  // a change of second.
  struct Case {
    int id;
    const char* format;
    bool atHead;
  };
  const Case cases[] = {{ChecksumIODialog::ID_END_FIRST, "%Y%m%d", false},
                        {ChecksumIODialog::ID_HEAD_FIRST, "%Y%m%d", true},
                        {ChecksumIODialog::ID_END_FIRST + 1, "%H%M%S", false},
                        {ChecksumIODialog::ID_HEAD_FIRST + 2, "%Y%m%d%H%M%S", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    name->SetValue("/a/list.md5");
    const wxString before = wxDateTime::Now().Format(c.format);
    Edit(dialog, c.id);
    const wxString after = wxDateTime::Now().Format(c.format);
    auto expected = [&](const wxString& text) {
      return c.atHead ? "/a/" + text + "_list.md5" : "/a/list_" + text + ".md5";
    };
    EXPECT_TRUE(name->GetValue() == expected(before) || name->GetValue() == expected(after))
        << name->GetValue();
  }
  name->SetValue("/a/README");
  Edit(dialog, ChecksumIODialog::ID_END_LAST);  // user name
  EXPECT_EQ(name->GetValue(), "/a/README_" + wxGetUserId());
  name->SetValue("README");
  Edit(dialog, ChecksumIODialog::ID_HEAD_FIRST + 4);  // host name
  EXPECT_EQ(name->GetValue(), wxGetHostName() + "_README");
}

TEST_F(ChecksumIODialogTest, WriteBomOnlyForUnicodeCodes) {
  ChecksumIODialog* dialog = Dialog(kMd5, false);
  qolCharCodeChoice* codes = dialog->GetCharCodeChoice();
  const struct {
    const char* item;
    bool enabled;
  } cases[] = {{"Unicode (UTF-8)", true},  {"Japanese (SHIFT_JIS)", false}, {"Unicode (UTF-16BE)", true},
               {"English (ASCII)", false}, {"Japanese (EUC-JP)", false},    {"Unicode (UTF-32)", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Choose(codes, c.item);
    EXPECT_EQ(dialog->GetBomCheck()->IsEnabled(), c.enabled);
  }
  // UTF-16 and UTF-32 stand for their little-endian forms.
  EXPECT_EQ(codes->FindString("Unicode (UTF-16LE)"), wxNOT_FOUND);
  EXPECT_EQ(codes->GetSelectedId(), CharCode::Utf32LE);
  EXPECT_EQ(codes->GetSelectedKeyName(), qolCharCode::Get().GetKeyName(CharCode::Utf32LE));
  // A disabled or unknown name leaves the selection.
  codes->SetSelectionByName("no such code");
  EXPECT_EQ(codes->GetSelectedId(), CharCode::Utf32LE);
}

TEST_F(ChecksumIODialogTest, ChecksOfOK) {
  DialogHook hook;
  ChecksumIODialog* open = Dialog(kMd5, true);
  EXPECT_EQ(open->GetTitle(), "Open Checksum File");
  EXPECT_NE(open->GetCharCodeChoice()->FindString("Auto Detect"), wxNOT_FOUND);
  open->GetFileNameBox()->SetValue("");
  EXPECT_EQ(PressOK(*open), wxID_CANCEL);
  open->GetFileNameBox()->SetValue(Path("missing.md5"));
  EXPECT_EQ(PressOK(*open), wxID_CANCEL);
  // A directory opens on Linux but can't be read as a file.
  open->GetFileNameBox()->SetValue(Path(""));
  EXPECT_EQ(PressOK(*open), wxID_CANCEL);
  EXPECT_EQ(hook.messages, (std::vector<wxString>{"The file name is not input", "The file can't read",
                                                  "The file can't read"}));
  EXPECT_EQ(open->GetFileNameBox()->GetValue(), Path(""));

  // Saving over a file asks; No keeps the dialog and the settings.
  Write("old.md5", "old");
  hook.messages.clear();
  const OpenData lastWrite = MainConfig::Get().checksumLastWriteData;
  ChecksumIODialog* save = Dialog(kMd5, false);
  save->GetFileNameBox()->SetValue(Path("old.md5"));
  hook.answer = [](const wxString&) -> int { return wxID_NO; };
  EXPECT_EQ(PressOK(*save), wxID_CANCEL);
  EXPECT_EQ(hook.messages, std::vector<wxString>{"The file exists. Do you overwrite?"});
  EXPECT_EQ(MainConfig::Get().checksumLastWriteData, lastWrite);
  hook.answer = [](const wxString&) -> int { return wxID_YES; };
  Choose(save->GetLfCodeChoice(), "UNIX (LF)");
  EXPECT_EQ(PressOK(*save), wxID_OK);
  EXPECT_EQ(data.fileName, Path("old.md5"));
  EXPECT_EQ(data.lfCode, 3);
  EXPECT_EQ(MainConfig::Get().checksumLastWriteData, data);
  // A new file is not asked about.
  hook.messages.clear();
  Dialog(kMd5, false)->GetFileNameBox()->SetValue(Path("new.md5"));
  EXPECT_EQ(PressOK(*dialogs.back()), wxID_OK);
  EXPECT_TRUE(hook.messages.empty());
}

TEST_F(ChecksumIODialogTest, OpenTakesTheHistorysPathStyleAndTheDialogsCode) {
  Write("list.md5", "");
  OpenData history = Record(kSha1, Path("list.md5"));
  history.writeAbsolutePath = true;
  history.writeUnixPath = false;
  history.written = true;
  history.charCode = "UTF-8";
  MainConfig::Get().AddOpenData(history);
  MainConfig::Get().checksumLastReadData.charCode = "EUC-JP";
  MainConfig::Get().checksumLastReadData.lfCode = 2;

  ChecksumIODialog* dialog = Dialog(kMd5, true);
  // Opening starts from the last read's code and line feed, without a name.
  EXPECT_EQ(dialog->GetFileNameBox()->GetValue(), "");
  EXPECT_EQ(dialog->GetCharCodeChoice()->GetSelectedId(), CharCode::EucJp);
  EXPECT_EQ(dialog->GetLfCodeChoice()->GetSelectedId(), 2);
  EXPECT_EQ(dialog->GetFileNameBox()->GetCount(), 1u);
  // The name of a file read before shows its history record: its type
  // and line feed; the code chosen after it is the dialog's.
  dialog->GetFileNameBox()->SetValue(Path("list.md5"));
  EXPECT_EQ(dialog->GetHashChoice()->GetHashType(), kSha1);
  Choose(dialog->GetCharCodeChoice(), "Japanese (SHIFT_JIS)");
  ASSERT_EQ(PressOK(*dialog), wxID_OK);
  EXPECT_EQ(data.hashType, kSha1);
  EXPECT_TRUE(data.writeAbsolutePath);
  EXPECT_FALSE(data.writeUnixPath);
  EXPECT_TRUE(data.written);
  EXPECT_EQ(data.charCode, qolCharCode::Get().GetKeyName(CharCode::ShiftJis));
  EXPECT_EQ(data.lfCode, history.lfCode);
  EXPECT_EQ(MainConfig::Get().checksumLastReadData, data);

  // Choosing the file from the history shows its record.
  ChecksumIODialog* again = Dialog(kMd5, true);
  again->GetFileNameBox()->SetSelection(0);
  wxCommandEvent chosen(wxEVT_COMBOBOX, ChecksumIODialog::ID_FILE_NAME);
  chosen.SetString(Path("list.md5"));
  again->GetEventHandler()->ProcessEvent(chosen);
  EXPECT_EQ(again->GetHashChoice()->GetHashType(), kSha1);
  EXPECT_EQ(again->GetCharCodeChoice()->GetSelectedId(), CharCode::Utf8);
}

TEST_F(ChecksumIODialogTest, DroppedFilesGiveTheName) {
  Write("first.md5", "");
  ChecksumIODialog* dialog = Dialog(kMd5, true);
  ASSERT_NE(dialog->GetDropTarget(), nullptr);
  wxArrayString names;
  names.Add(Path(""));  // a directory is passed over
  names.Add(Path("missing"));
  names.Add(Path("first.md5"));
  auto* target = static_cast<wxFileDropTarget*>(dialog->GetDropTarget());
  EXPECT_TRUE(target->OnDropFiles(0, 0, names));
  EXPECT_EQ(dialog->GetFileNameBox()->GetValue(), Path("first.md5"));
}

TEST_F(ChecksumIODialogTest, OpeningAnUnregisteredNameOffersToRegisterIt) {
  MainConfig& config = MainConfig::Get();
  config.showChecksumAcceptDialog = true;
  Write("report.sha", "");
  DialogHook hook;
  hook.acceptAnswer = wxID_YES;
  ChecksumIODialog* dialog = Dialog(kSha1, true);
  dialog->GetFileNameBox()->SetValue(Path("report.sha"));
  ASSERT_EQ(PressOK(*dialog), wxID_OK);
  EXPECT_EQ(hook.acceptQuestions, 1);
  EXPECT_EQ(config.checksumInfos.back(), ChecksumInfo(kSha1, "report.sha", kSha1));
  // A later drop of the name reads it as SHA-1 without a question.
  ChecksumRecognizer::Rules rules = config.GetRecognitionRules();
  EXPECT_EQ(ChecksumRecognizer::JudgeChecksumFile("/elsewhere/report.sha", nullptr, rules), kSha1);

  // Registered with a real type now: no second question.
  Dialog(kSha1, true)->GetFileNameBox()->SetValue(Path("report.sha"));
  ASSERT_EQ(PressOK(*dialogs.back()), wxID_OK);
  EXPECT_EQ(hook.acceptQuestions, 1);
}

TEST_F(ChecksumIODialogTest, AcceptDialogStoresTheDoNotShowChoice) {
  MainConfig::Get().showChecksumAcceptDialog = true;
  auto* dialog = new ChecksumAcceptDialog(nullptr, kSha1, "report.sha");
  EXPECT_EQ(dialog->GetTitle(), "Accept Checksum File");
  const wxString texts = CollectTexts(dialog);
  EXPECT_TRUE(texts.Contains("Do you register as a checksum file?"));
  EXPECT_TRUE(texts.Contains("report.sha"));
  EXPECT_TRUE(texts.Contains(wxString::FromUTF8(HashMgr::Get().GetDisplayName(kSha1))));
  EXPECT_FALSE(dialog->GetDoNotShowCheck()->GetValue());
  dialog->GetDoNotShowCheck()->SetValue(true);
  wxCommandEvent no(wxEVT_BUTTON, wxID_NO);
  dialog->GetEventHandler()->ProcessEvent(no);
  EXPECT_EQ(dialog->GetReturnCode(), wxID_NO);
  EXPECT_FALSE(MainConfig::Get().showChecksumAcceptDialog);
  dialog->Destroy();
}

namespace {
// The window's commands with the dialogs answered by a hook.
class MainChecksumCommandsTest : public ChecksumIODialogTest {
 protected:
  void SetUp() override {
    ChecksumIODialogTest::SetUp();
    qoAuiConfig::Get().Init(true);
    frame = new MainFrame(wxDefaultPosition, entryList);
    frame->Show();
    WaitFor([&] { return frame->IsShownOnScreen(); });
  }
  void TearDown() override {
    frame->Destroy();
    ChecksumIODialogTest::TearDown();
    entries.Lock().Clear();
  }
  void Command(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    frame->GetEventHandler()->ProcessEvent(event);
  }
  wxString Status(int field) const { return frame->GetStatusBar()->GetStatusText(field); }
  bool WaitIdleWith(const wxString& status) {
    return WaitFor([&] { return !frame->IsBusy() && Status(1).StartsWith(status); }, 20000);
  }
  FileEntry EntryNamed(const wxString& name) {
    EntryList::Locked locked = entries.Lock();
    for (size_t i = 0; i < locked.GetCount(); ++i)
      if (locked.GetEntry(i)->GetFullName() == name) return *locked.GetEntry(i);
    ADD_FAILURE() << "not listed: " << name;
    return FileEntry();
  }

  std::shared_ptr<EntryList> entryList = std::make_shared<EntryList>();

  EntryList& entries = *entryList;
  MainFrame* frame = nullptr;
};
}  // namespace

TEST_F(MainChecksumCommandsTest, OpenedShiftJisListWithWindowsSeparatorsIsChecked) {
  // 日本\データ.txt and 日本\表.txt in Shift_JIS with "\" separators; 表 ends
  // in the byte 0x5C, which must not split the name.
  ASSERT_TRUE(wxMkdir(Path("日本")));
  Write("日本/データ.txt", "one");
  Write("日本/表.txt", "two");
  const std::string goodValue = ComputeHash(kMd5, "one", 3);
  Write("sums.md5", goodValue + " *\x93\xFA\x96\x7B\\\x83\x66\x81\x5B\x83\x5E.txt\r\n" +
                        "00000000000000000000000000000000 *\x93\xFA\x96\x7B\\\x95\x5C.txt\r\n");
  DialogHook hook;
  hook.drive = [&](ChecksumIODialog& dialog) -> int {
    EXPECT_TRUE(dialog.IsOpenMode());
    dialog.GetFileNameBox()->SetValue(Path("sums.md5"));
    dialog.GetHashChoice()->SelectHashType(kMd5);
    // The code is found from the bytes.
    Choose(dialog.GetCharCodeChoice(), "Auto Detect");
    return PressOK(dialog);
  };
  Command(5000);
  ASSERT_TRUE(WaitIdleWith("Added: 2  Error: 0")) << Status(1);
  EXPECT_EQ(MainConfig::Get().hashType, kMd5);
  EXPECT_EQ(frame->GetOpenData().fileName, Path("sums.md5"));
  EXPECT_EQ(qolCharCode::Get().FindId(frame->GetOpenData().charCode), CharCode::ShiftJis);
  // The names held "\": a save writes them that way again.
  EXPECT_FALSE(frame->GetOpenData().writeUnixPath);
  OpenData history;
  EXPECT_TRUE(MainConfig::Get().FindOpenData(Path("sums.md5"), history));

  Command(1014);
  ASSERT_TRUE(WaitIdleWith("Computed: 2  Error: 1"));
  EXPECT_EQ(EntryNamed(Path("日本/データ.txt")).GetStatusText(kMd5), "OK");
  EXPECT_EQ(EntryNamed(Path("日本/表.txt")).GetStatusText(kMd5), "NG: hash value is different");
  EXPECT_EQ(hook.messages, std::vector<wxString>{"There was a file with the problem"});
  EXPECT_TRUE(hook.errors.empty());
}

TEST_F(MainChecksumCommandsTest, UnreadableFileShowsTheReadError) {
  Write("sums.md5", "x");
  DialogHook hook;
  hook.drive = [&](ChecksumIODialog& dialog) -> int {
    dialog.GetFileNameBox()->SetValue(Path("sums.md5"));
    const int code = PressOK(dialog);
    // Gone between the dialog and the read.
    wxRemoveFile(Path("sums.md5"));
    return code;
  };
  Command(5000);
  // The read runs on a worker: its failure shows once the worker has ended.
  ASSERT_TRUE(WaitFor([&] { return !hook.errors.empty() && !frame->IsBusy(); }, 20000));
  ASSERT_EQ(hook.errors.size(), 1u);
  EXPECT_TRUE(hook.errors[0].Contains("File read error"));
  EXPECT_TRUE(hook.errors[0].Contains(Path("sums.md5") + ": No such file or directory")) << hook.errors[0];
  EXPECT_FALSE(Status(1).StartsWith("Reading checksum file"));
}

// A list that is a FIFO nobody writes to: neither the dialog nor the read
// waits for a writer on the window's thread, the window goes on handling
// its events while the read waits, and Stop ends the read.
TEST_F(MainChecksumCommandsTest, ListThatIsAFifoWaitsOnAWorkerUntilStopped) {
  const std::string fifo = dir + "/fifo.md5";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Should the window wait for a writer after all, writers that come and
  // go end every wait, so that the test fails instead of hanging.
  std::mutex rescueMutex;
  std::condition_variable rescueWake;
  bool over = false;
  std::thread rescue([&] {
    std::unique_lock<std::mutex> lock(rescueMutex);
    if (rescueWake.wait_for(lock, std::chrono::seconds(20), [&] { return over; })) return;
    do {
      const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) close(fd);
    } while (!rescueWake.wait_for(lock, std::chrono::milliseconds(100), [&] { return over; }));
  });
  DialogHook hook;
  hook.drive = [&](ChecksumIODialog& dialog) -> int {
    dialog.GetFileNameBox()->SetValue(Path("fifo.md5"));
    dialog.GetHashChoice()->SelectHashType(kMd5);
    return PressOK(dialog);
  };
  Command(5000);
  const bool waiting = WaitFor([&] { return frame->IsBusy() && Status(1) == "Reading checksum file"; });
  bool handled = false;
  frame->CallAfter([&] { handled = true; });
  const bool responsive = WaitFor([&] { return handled; });
  const bool stillReading = frame->IsBusy();
  Command(1015);
  const bool stopped = WaitIdleWith("Added: 0  Error: 0");
  {
    std::lock_guard<std::mutex> lock(rescueMutex);
    over = true;
  }
  rescueWake.notify_all();
  rescue.join();
  EXPECT_TRUE(waiting) << Status(1);
  EXPECT_TRUE(responsive);
  EXPECT_TRUE(stillReading);
  EXPECT_TRUE(stopped) << Status(1);
  EXPECT_EQ(frame->GetWorkers().GetCount(), 0u);
  EXPECT_EQ(MainConfig::Get().hashType, kMd5);
  EXPECT_EQ(entries.Lock().GetCount(), 0u);
  // A stop is no failure.
  EXPECT_TRUE(hook.errors.empty());
}

TEST_F(MainChecksumCommandsTest, FailedSaveKeepsTheOldFileAndAsksAgain) {
  Write("data.txt", "one");
  Write("MD5.SUM", "old content\r\n");
  wxArrayString names;
  names.Add(Path("data.txt"));
  MainFrame::PostNames(frame, names);
  ASSERT_TRUE(WaitIdleWith("Added: 1"));
  MainConfig::Get().hashType = kMd5;
  Command(1014);
  ASSERT_TRUE(WaitIdleWith("Computed: 1  Error: 0"));

  // Writes beyond a few bytes fail as on a full disk (a read-only folder
  // would not stop the root user the tests may run as).
  auto limit = std::make_unique<testsupport::FileSizeLimit>(8);
  DialogHook hook;
  hook.answer = [](const wxString& message) -> int {
    return message == "The file exists. Do you overwrite?" ? wxID_YES : wxID_OK;
  };
  int shown = 0;
  hook.drive = [&](ChecksumIODialog& dialog) -> int {
    ++shown;
    EXPECT_FALSE(dialog.IsOpenMode());
    // The list's base directory gives the default name.
    EXPECT_EQ(dialog.GetFileNameBox()->GetValue(), Path("MD5.SUM"));
    if (shown == 1) {
      Choose(dialog.GetCharCodeChoice(), "Unicode (UTF-16BE)");
      Choose(dialog.GetLfCodeChoice(), "UNIX (LF)");
      return PressOK(dialog);
    }
    // Shown again with what was chosen; the old file is as it was, no
    // temporary file is left, and the history knows nothing of the file.
    EXPECT_EQ(dialog.GetCharCodeChoice()->GetSelectedId(), CharCode::Utf16BE);
    EXPECT_EQ(dialog.GetLfCodeChoice()->GetSelectedId(), 3);
    EXPECT_EQ(testsupport::ReadFile(dir + "/MD5.SUM"), "old content\r\n");
    EXPECT_EQ(testsupport::FilesIn(dir), (std::vector<std::string>{"MD5.SUM", "data.txt"}));
    OpenData history;
    EXPECT_FALSE(MainConfig::Get().FindOpenData(Path("MD5.SUM"), history));
    EXPECT_EQ(frame->GetOpenData().fileName, "");
    if (shown == 2) {
      limit.reset();
      return PressOK(dialog);
    }
    return wxID_CANCEL;
  };
  Command(5004);
  EXPECT_EQ(shown, 2);
  ASSERT_EQ(hook.errors.size(), 1u);
  EXPECT_TRUE(hook.errors[0].Contains("File write error"));
  EXPECT_TRUE(hook.errors[0].Contains(Path("MD5.SUM")));

  // The second try wrote the list in the chosen format and remembered it.
  const std::string written = testsupport::ReadFile(dir + "/MD5.SUM");
  const std::string line = ComputeHash(kMd5, "one", 3) + " *data.txt\n";
  std::string utf16be;
  for (char c : line) utf16be += std::string(1, '\0') + c;
  EXPECT_EQ(written, utf16be);
  EXPECT_EQ(frame->GetOpenData().fileName, Path("MD5.SUM"));
  EXPECT_TRUE(frame->GetOpenData().written);
  OpenData history;
  ASSERT_TRUE(MainConfig::Get().FindOpenData(Path("MD5.SUM"), history));
  EXPECT_EQ(history.lfCode, 3);
}

TEST_F(ChecksumIODialogTest, CodeChoicesListTheEnabledCodesOnce) {
  auto items = [](wxChoice* choice) {
    std::vector<wxString> texts;
    for (unsigned int i = 0; i < choice->GetCount(); ++i) texts.push_back(choice->GetString(i));
    return texts;
  };
  ChecksumIODialog* open = Dialog(kMd5, true);
  EXPECT_EQ(
      items(open->GetCharCodeChoice()),
      (std::vector<wxString>{"English (ASCII)", "Japanese (EUC-JP)", "Japanese (SHIFT_JIS)", "Japanese (JIS)",
                             "Unicode (UTF-8)", "Unicode (UTF-16)", "Unicode (UTF-16BE)", "Unicode (UTF-32)",
                             "Unicode (UTF-32BE)", "Auto Detect"}));
  EXPECT_EQ(items(open->GetLfCodeChoice()),
            (std::vector<wxString>{"Windows (CR+LF)", "Old Macintosh (CR)", "UNIX (LF)", "Auto Detect"}));
  // Selecting by a little-endian name or id selects the item that stands
  // for it; ids without an item change nothing.
  qolLfCodeChoice* lf = open->GetLfCodeChoice();
  EXPECT_EQ(lf->SetSelectionById(0), 3);
  EXPECT_EQ(lf->SetSelectionById(4), -1);
  EXPECT_EQ(lf->GetSelectedId(), 0);
  open->GetCharCodeChoice()->SetSelectionByName("utf_16le");
  EXPECT_EQ(open->GetCharCodeChoice()->GetString(open->GetCharCodeChoice()->GetSelection()),
            "Unicode (UTF-16)");
  // The toolkit's data transfer: detection when allowed, else the defaults.
  open->GetCharCodeChoice()->TransferDataToWindow();
  EXPECT_EQ(open->GetCharCodeChoice()->GetSelectedId(), CharCode::Auto);
  ChecksumIODialog* save = Dialog(kMd5, false);
  save->GetCharCodeChoice()->TransferDataToWindow();
  save->GetLfCodeChoice()->TransferDataToWindow();
  EXPECT_EQ(save->GetCharCodeChoice()->GetSelectedId(), qolCharCode::Get().GetDefaultCode());
  EXPECT_EQ(save->GetLfCodeChoice()->GetSelectedId(), kDefaultLfCode);
}

TEST_F(ChecksumIODialogTest, EditMenuOpensAtThePointerOverTheButtonElseAtItsCentre) {
  ChecksumIODialog* dialog = Dialog(kMd5, false);
  dialog->Show();
  ASSERT_TRUE(WaitFor([&] { return dialog->IsShownOnScreen(); }));
  qolDropDownButton* button = dialog->GetEditButton();
  const wxSize size = button->GetClientSize();
  wxUIActionSimulator simulator;
  const wxPoint inside(size.x / 4, size.y / 3);
  EXPECT_TRUE(testsupport::MovePointerUntil(simulator, button->ClientToScreen(inside), [&] {
    return button->GetPopupPosition() == inside;
  })) << button->GetPopupPosition().x;
  EXPECT_TRUE(testsupport::MovePointerUntil(
      simulator, button->ClientToScreen(wxPoint(size.x + 40, size.y + 40)),
      [&] { return button->GetPopupPosition() == wxPoint(size.x / 2, size.y / 2); }));
}
