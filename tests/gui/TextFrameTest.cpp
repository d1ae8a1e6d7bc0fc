// The text window and Show Text, driven through the real windows: the list
// shown as text, replaced on a second Show Text, saving (a failed save keeps
// the old file), wrapping, find next and previous, and the external command
// started on a private temporary file.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <wx/combobox.h>
#include <wx/filedlg.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/stc/stc.h>
#include <wx/textdlg.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/ui/FindDialog.h"
#include "hash/HashMgr.h"
#include "qoaui/qoAuiConfig.h"
#include "qol/qolCharCode.h"
#include "qol/ui/qolLogDialog.h"
#include "settings/MainConfig.h"
#include "support/DialogDrive.h"
#include "support/GuiWait.h"
#include "support/TestFiles.h"
#include "support/TestPaths.h"
#include "textout/ui/TextFrame.h"

namespace {
using testsupport::WaitFor;
constexpr int kMd5 = 24;
const char kValue[] = "0123456789abcdef0123456789abcdef";

using testsupport::CollectTexts;

// Answers the modal dialogs without showing them: questions by `answer`,
// the error dialog recorded with its texts, the save dialog by `savePath`
// (cancelled when it gives an empty path).
class DialogHook : public wxModalDialogHook {
 public:
  DialogHook() { Register(); }
  ~DialogHook() override { Unregister(); }

  std::vector<wxString> questions;
  std::vector<wxString> errors;
  int saveDialogs = 0;
  /** The find dialogs opened: their parent and search text. */
  std::vector<std::pair<wxWindow*, wxString>> finds;
  int answer = wxID_NO;
  std::function<wxString()> savePath = [] { return wxString(); };

 protected:
  int Enter(wxDialog* dialog) override {
    if (auto* find = dynamic_cast<FindDialog*>(dialog)) {
      finds.emplace_back(find->GetParent(), find->GetSearchBox()->GetValue());
      return wxID_CANCEL;
    }
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
      questions.push_back(box->GetMessage());
      return answer;
    }
    if (dynamic_cast<qolLogDialog*>(dialog) != nullptr) {
      errors.push_back(CollectTexts(dialog));
      return wxID_OK;
    }
    if (auto* files = dynamic_cast<wxFileDialog*>(dialog)) {
      ++saveDialogs;
      const wxString path = savePath();
      if (path.empty()) return wxID_CANCEL;
      // The toolkit's dialog learns a folder asynchronously: the path is
      // there once its events have run.
      files->SetPath(path);
      WaitFor([&] { return files->GetPath() == path; }, 2000);
      return wxID_OK;
    }
    return wxID_CANCEL;
  }
  void Exit(wxDialog*) override {}
};

class TextFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build();
    MainConfig::Get().SetDefaults();
    MainConfig::Get().hashType = kMd5;
    qoAuiConfig::Get().Init(true);
    dir = testsupport::MakeTempDir("text");
    frame = new MainFrame(wxDefaultPosition, entryList);
    frame->Show();
    WaitFor([&] { return frame->IsShownOnScreen(); });
  }
  void TearDown() override {
    if (TextFrame* text = TextFrame::Get()) {
      text->GetTextCtrl()->DiscardEdits();
      text->Destroy();
    }
    frame->Destroy();
    WaitFor([] { return TextFrame::Get() == nullptr; }, 1000);
    entries.Lock().Clear();
  }

  void Add(const wxString& name) {
    FileEntry entry(name, wxString());
    entry.SetFileStatus(1, 0);
    entry.StoreNewHash(kMd5, kValue);
    entry.binaryMode = true;
    entries.Lock().Add(entry);
  }
  void ShowText() {
    wxCommandEvent event(wxEVT_MENU, 1058);
    frame->GetEventHandler()->ProcessEvent(event);
  }
  static void Command(wxWindow* window, int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    window->GetEventHandler()->ProcessEvent(event);
  }
  std::string Path(const std::string& name) const { return dir + "/" + name; }

  std::shared_ptr<EntryList> entryList = std::make_shared<EntryList>();

  EntryList& entries = *entryList;
  MainFrame* frame = nullptr;
  std::string dir;
};

TEST_F(TextFrameTest, ShowTextShowsTheListAndReplacesAnEditedText) {
  Add("/data/a b/one.txt");
  ShowText();
  TextFrame* text = TextFrame::Get();
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetId(), TextFrame::kWindowId);
  EXPECT_EQ(text->GetTextCtrl()->GetId(), TextFrame::kTextId);
  // A title of its own, apart from the main window's.
  EXPECT_EQ(text->GetTitle(), "vellumix - List as Text");
  EXPECT_NE(text->GetTitle(), frame->GetTitle());
  // "TextUnixPath" is off by default, and the system's separator is "/".
  EXPECT_EQ(text->GetTextCtrl()->GetValue(), wxString(kValue) + " */data/a b/one.txt\n");
  EXPECT_FALSE(text->GetTextCtrl()->IsModified());
  ASSERT_NE(text->GetMenuBar(), nullptr);
  EXPECT_EQ(text->GetMenuBar()->GetMenuCount(), 3u);

  // A second Show Text replaces the edited text in the same window, without
  // a question.
  DialogHook hook;
  text->GetTextCtrl()->AppendText("edited");
  ASSERT_TRUE(text->GetTextCtrl()->IsModified());
  Add("/data/two.txt");
  ShowText();
  EXPECT_EQ(TextFrame::Get(), text);
  EXPECT_TRUE(hook.questions.empty());
  EXPECT_FALSE(text->GetTextCtrl()->IsModified());
  EXPECT_TRUE(text->GetTextCtrl()->GetValue().EndsWith("/data/two.txt\n"));
  EXPECT_FALSE(text->GetTextCtrl()->GetValue().Contains("edited"));
}

TEST_F(TextFrameTest, AFailedSaveKeepsTheOldFileAndAsksAgain) {
  MainConfig::Get().textCharCode = "UTF-8";
  MainConfig::Get().textLfCode = 3;  // LF
  TextFrame* text = TextFrame::Open(frame, "line one\nline two\n");
  const std::string target = Path("saved.txt");
  ASSERT_TRUE(testsupport::WriteFile(target, "old content"));
  text->GetTextCtrl()->AppendText(std::string(4096, 'x'));

  DialogHook hook;
  // The first save goes to the target while files can't grow past a few
  // bytes; the dialog comes back, and the second choice is cancelled.
  hook.savePath = [&] { return hook.saveDialogs == 1 ? wxString::FromUTF8(target) : wxString(); };
  {
    testsupport::FileSizeLimit limit(64);
    EXPECT_FALSE(text->SaveAs());
  }
  EXPECT_EQ(hook.saveDialogs, 2);
  ASSERT_EQ(hook.errors.size(), 1u);
  EXPECT_TRUE(hook.errors[0].Contains("File write error"));
  EXPECT_TRUE(hook.errors[0].Contains(wxString::FromUTF8(target)));
  EXPECT_EQ(testsupport::ReadFile(target), "old content");
  EXPECT_EQ(testsupport::FilesIn(dir), std::vector<std::string>{"saved.txt"});
  EXPECT_TRUE(text->GetTextCtrl()->IsModified());

  // Without the limit the same save works and clears the modified flag.
  hook.saveDialogs = 0;
  hook.savePath = [&] { return hook.saveDialogs == 1 ? wxString::FromUTF8(target) : wxString(); };
  EXPECT_TRUE(text->SaveAs());
  EXPECT_EQ(testsupport::ReadFile(target), "line one\nline two\n" + std::string(4096, 'x'));
  EXPECT_FALSE(text->GetTextCtrl()->IsModified());
}

TEST_F(TextFrameTest, SavingInTheCodeWithLineFeedsAndMarkOrWarning) {
  MainConfig::Get().textCharCode = "UTF-16LE";
  MainConfig::Get().textLfCode = 1;  // CR LF
  MainConfig::Get().textBom = true;
  TextFrame* text = TextFrame::Open(frame, "a\nb");
  DialogHook hook;
  EXPECT_TRUE(text->SaveTo(wxString::FromUTF8(Path("u16.txt"))));
  EXPECT_EQ(testsupport::ReadFile(Path("u16.txt")), std::string("\xFF\xFE"
                                                                "a\0\r\0\n\0b\0",
                                                                10));
  // Characters ASCII can't hold: the file is written and the warning shown.
  MainConfig::Get().textCharCode = "ASCII";
  text->SetGivenText(wxString::FromUTF8("\xE6\x97\xA5"));
  EXPECT_FALSE(text->SaveTo(wxString::FromUTF8(Path("ascii.txt"))));
  ASSERT_EQ(hook.errors.size(), 1u);
  EXPECT_TRUE(hook.errors[0].Contains("There was a character which was not able to do the code conversion"));
  EXPECT_FALSE(testsupport::ReadFile(Path("ascii.txt")).empty());
}

TEST_F(TextFrameTest, WrappingAndFontKeepTheTextItsEditsAndTheCaret) {
  MainConfig::Get().wrapText = false;
  TextFrame* text = TextFrame::Open(frame, "short\n" + wxString('w', 500));
  wxStyledTextCtrl* control = text->GetTextCtrl();
  EXPECT_EQ(control->GetWrapMode(), wxSTC_WRAP_NONE);
  EXPECT_TRUE(control->GetUseHorizontalScrollBar());
  EXPECT_FALSE(control->CanUndo());
  control->AppendText(" more");
  control->SetInsertionPoint(3);
  Command(text, 1206);
  EXPECT_TRUE(MainConfig::Get().wrapText);
  EXPECT_EQ(text->GetTextCtrl(), control);
  EXPECT_NE(control->GetWrapMode(), wxSTC_WRAP_NONE);
  EXPECT_FALSE(control->GetUseHorizontalScrollBar());
  EXPECT_EQ(control->GetName(), "text");
  EXPECT_TRUE(control->GetValue().EndsWith(" more"));
  EXPECT_TRUE(control->IsModified());
  EXPECT_EQ(control->GetInsertionPoint(), 3);
  // The edit can still be undone, back to the given text.
  EXPECT_TRUE(control->CanUndo());
  // The check mark follows the setting.
  text->UpdateWindowUI();
  EXPECT_TRUE(text->GetMenuBar()->IsChecked(1206));
  Command(text, 1206);
  EXPECT_FALSE(MainConfig::Get().wrapText);
  EXPECT_EQ(control->GetWrapMode(), wxSTC_WRAP_NONE);
  control->Undo();
  EXPECT_EQ(control->GetValue(), "short\n" + wxString('w', 500));
}

TEST_F(TextFrameTest, FindNextAndPreviousThroughTheirEvents) {
  MainConfig& config = MainConfig::Get();
  config.findStrings = {"Ab"};
  config.findIgnoreCase = true;
  TextFrame* text = TextFrame::Open(frame, "ab xx\nyy AB\nzz");
  wxStyledTextCtrl* control = text->GetTextCtrl();
  auto selection = [&] {
    long from = 0, to = 0;
    control->GetSelection(&from, &to);
    return std::make_pair(from, to);
  };
  control->SetInsertionPoint(0);
  // The pattern at the insertion point is found there, then the next one.
  Command(text, 3852);
  EXPECT_EQ(selection(), std::make_pair(0L, 2L));
  Command(text, 3852);
  EXPECT_EQ(selection(), std::make_pair(9L, 11L));
  // Previous from the first match wraps to the last line.
  control->SetSelection(0, 2);
  Command(text, 3851);
  EXPECT_EQ(selection(), std::make_pair(9L, 11L));
  // Case counts now: nothing is found, the selection collapses and the
  // status line says so.
  config.findIgnoreCase = false;
  config.findStrings = {"AB\\nzz"};
  config.findUseEsc = true;
  Command(text, 3852);
  const auto none = selection();
  EXPECT_EQ(none.first, none.second);
  ASSERT_NE(text->GetStatusBar(), nullptr);
  EXPECT_EQ(text->GetStatusBar()->GetStatusText(0), "Not found");
  config.findStrings = {"\\x7a\\x7a"};  // "zz", escaped
  Command(text, 3852);
  EXPECT_EQ(selection(), std::make_pair(12L, 14L));
  EXPECT_EQ(text->GetStatusBar()->GetStatusText(0), "");
}

// The control counts bytes of UTF-8, the search characters: a match after
// Japanese text is selected exactly, and the next search starts after it.
TEST_F(TextFrameTest, FindSelectsExactlyAfterWideCharacters) {
  MainConfig& config = MainConfig::Get();
  config.findStrings = {wxString::FromUTF8("\xE6\x97\xA5\xE6\x9C\xAC")};  // "Japan" in two characters
  config.findIgnoreCase = false;
  config.findUseEsc = false;
  TextFrame* text = TextFrame::Open(frame, wxString::FromUTF8("\xE3\x81\x82 \xE6\x97\xA5\xE6\x9C\xAC x\r\n"
                                                              "\xE6\x97\xA5\xE6\x9C\xAC"));
  wxStyledTextCtrl* control = text->GetTextCtrl();
  control->SetInsertionPoint(0);
  std::vector<std::pair<long, long>> seen;
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(text->FindText(true));
    EXPECT_EQ(control->GetSelectedText(), config.findStrings.front());
    long from = 0, to = 0;
    control->GetSelection(&from, &to);
    seen.emplace_back(from, to);
  }
  // Bytes: the first match after a three-byte character and a blank, the
  // second on the next line, then the first again.
  EXPECT_EQ(seen, (std::vector<std::pair<long, long>>{{4, 10}, {14, 20}, {4, 10}}));
  ASSERT_TRUE(text->FindText(false));
  EXPECT_EQ(control->GetSelectionStart(), 14);
}

TEST_F(TextFrameTest, FindOpensTheDialogWithTheSelectionsFirstLine) {
  TextFrame* text = TextFrame::Open(frame, "one two\nthree two");
  wxString initial;
  TextFrame::SetFindDialogOpener([&](TextFrame&, const wxString& first) { initial = first; });
  text->GetTextCtrl()->SetSelection(4, 10);  // "two\nth"
  Command(text, wxID_FIND);
  TextFrame::SetFindDialogOpener(nullptr);
  EXPECT_EQ(initial, "two");
}

// Without a replacement the text window opens its own find dialog.
TEST_F(TextFrameTest, FindOpensTheFindDialogOverTheTextWindow) {
  TextFrame* text = TextFrame::Open(frame, "one two");
  DialogHook hook;
  text->GetTextCtrl()->SetSelection(4, 7);
  Command(text, wxID_FIND);
  ASSERT_EQ(hook.finds.size(), 1u);
  EXPECT_EQ(hook.finds[0].first, text);
  EXPECT_EQ(hook.finds[0].second, "two");
}

TEST_F(TextFrameTest, ClosingAModifiedTextAsks) {
  TextFrame* text = TextFrame::Open(frame, "text");
  text->GetTextCtrl()->AppendText("!");
  DialogHook hook;
  hook.answer = wxID_CANCEL;
  EXPECT_FALSE(text->Close());
  EXPECT_EQ(TextFrame::Get(), text);
  ASSERT_EQ(hook.questions.size(), 1u);
  EXPECT_EQ(hook.questions[0], "It has been modified.\nWould you like to save the changes?");
  hook.answer = wxID_NO;
  Command(text, wxID_CLOSE);
  EXPECT_TRUE(WaitFor([] { return TextFrame::Get() == nullptr; }));
}

// The external command: the temporary directory's name holds blanks, and a
// script copies the file it is given.
class ExternalCommandTest : public TextFrameTest {
 protected:
  void SetUp() override {
    TextFrameTest::SetUp();
    tempDir = testsupport::MakeTempDir("temp dir with blanks");
    const char* old = getenv("TMPDIR");
    hadTmp = old != nullptr;
    if (hadTmp) oldTmp = old;
    setenv("TMPDIR", tempDir.c_str(), 1);
    dest = Path("copied.txt");
    script = Path("copy.sh");
    ASSERT_TRUE(testsupport::WriteFile(
        script, "#!/bin/sh\ncp \"$1\" \"" + dest + ".part\" && mv \"" + dest + ".part\" \"" + dest + "\"\n"));
    chmod(script.c_str(), 0700);
    MainConfig& config = MainConfig::Get();
    config.useTextExternalCommand = true;
    config.textExternalCommand = wxString::FromUTF8(script) + " %FILE%";
    config.textLfCode = 3;
  }
  void TearDown() override {
    if (hadTmp) {
      setenv("TMPDIR", oldTmp.c_str(), 1);
    } else {
      unsetenv("TMPDIR");
    }
    TextFrameTest::TearDown();
  }
  std::string tempDir, dest, script, oldTmp;
  bool hadTmp = false;
};

TEST_F(ExternalCommandTest, TheCommandGetsAPrivateFileInTheChosenCode) {
  MainConfig::Get().textCharCode = "Shift_JIS";
  Add(wxString::FromUTF8("/data/\xE6\x97\xA5.txt"));
  DialogHook hook;
  ShowText();
  EXPECT_TRUE(hook.errors.empty());
  EXPECT_EQ(TextFrame::Get(), nullptr);
  const std::vector<std::string> made = testsupport::FilesIn(tempDir);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0].substr(0, 2), "qo");
  struct stat st {};
  ASSERT_EQ(stat((tempDir + "/" + made[0]).c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  const std::string expected = std::string(kValue) + " */data/\x93\xFA.txt\n";
  EXPECT_TRUE(WaitFor([&] { return testsupport::ReadFile(dest) == expected; }, 10000));
  EXPECT_EQ(testsupport::ReadFile(tempDir + "/" + made[0]), expected);
}

TEST_F(ExternalCommandTest, AsciiWithAJapaneseNameWarnsAndStillRuns) {
  MainConfig::Get().textCharCode = "ASCII";
  Add(wxString::FromUTF8("/data/\xE6\x97\xA5.txt"));
  DialogHook hook;
  ShowText();
  ASSERT_EQ(hook.errors.size(), 1u);
  EXPECT_TRUE(hook.errors[0].Contains("There was a character which was not able to do the code conversion"));
  EXPECT_TRUE(WaitFor([&] { return !testsupport::ReadFile(dest).empty(); }, 10000));
  EXPECT_EQ(testsupport::ReadFile(dest).substr(0, 32), kValue);
}

// A command whose program isn't there (as "xdg-open" on a system without
// it) shows the text in the own window and says why; a text command was
// asked for, so it is shown, not only an error.
TEST_F(ExternalCommandTest, AMissingProgramShowsTheTextInTheTextWindowAndSaysWhy) {
  const struct {
    const char* command;
  } cases[] = {{"vellumix-missing-viewer --open %FILE%"}, {"/nonexistent/viewer %FILE%"}, {""}};
  for (const auto& c : cases) {
    MainConfig::Get().textExternalCommand = c.command;
    entries.Lock().Clear();
    Add("/data/one.txt");
    DialogHook hook;
    ShowText();
    ASSERT_EQ(hook.errors.size(), 1u) << c.command;
    EXPECT_TRUE(hook.errors[0].Contains("The program of the external command was not found"))
        << hook.errors[0];
    EXPECT_TRUE(hook.errors[0].Contains(c.command)) << hook.errors[0];
    TextFrame* text = TextFrame::Get();
    ASSERT_NE(text, nullptr) << c.command;
    EXPECT_EQ(text->GetTextCtrl()->GetValue(), wxString(kValue) + " */data/one.txt\n");
    EXPECT_TRUE(testsupport::FilesIn(tempDir).empty());
  }
}
}  // namespace
