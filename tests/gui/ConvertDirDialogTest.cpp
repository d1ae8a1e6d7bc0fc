// The Directory Conversion dialog over a list view: what it proposes, what
// it refuses, and a conversion run through it with its result.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>

#include <functional>
#include <vector>

#include "checksum/ui/ConvertDirDialog.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/ui/HashListCtrl.h"
#include "filelist/ui/ResultDialog.h"
#include "hash/HashMgr.h"
#include "hash/HashTypes.h"
#include "settings/MainConfig.h"
#include "support/TestPaths.h"

namespace {
// Answers the message boxes and the result dialog with OK and keeps what
// they said.
class DialogCatcher : public wxModalDialogHook {
 public:
  DialogCatcher() { Register(); }
  ~DialogCatcher() override { Unregister(); }
  std::vector<wxString> messages;
  std::vector<std::vector<wxString>> results;

 protected:
  // Every modal dialog is answered with wxID_OK without being shown. A message box adds its text
  // to messages. A ResultDialog must also carry the title "Converted" and the id 2500 before its
  // texts are kept, so each run that ends in a report adds exactly one entry to results.
  int Enter(wxDialog* dialog) override {
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) messages.push_back(box->GetMessage());
    if (auto* result = dynamic_cast<ResultDialog*>(dialog)) {
      EXPECT_EQ(result->GetTitle(), "Converted");
      EXPECT_EQ(result->GetId(), 2500);
      results.push_back(result->GetTexts());
    }
    return wxID_OK;
  }
  void Exit(wxDialog*) override {}
};

// Each test starts from a fresh hash registry and default settings, with a shown frame holding a
// HashListCtrl over the fixture's entries and using MD5 as its hash type.
class ConvertDirDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build("(Confirm)", "(General File)");
    MainConfig::Get().SetDefaults();
    frame = new wxFrame(nullptr, wxID_ANY, "host");
    list = new HashListCtrl(frame, entries, HashTypeMd5);
    frame->Show();
  }
  // The frame is destroyed first, then the entries are emptied. The settings are reset again
  // because a conversion writes its directory histories and its check flag into the object that
  // MainConfig::Get() returns to every test.
  void TearDown() override {
    frame->Destroy();
    entries.Lock().Clear();
    MainConfig::Get().SetDefaults();
  }

  // One lock covers all the additions, and each entry gets an empty second argument. The inner
  // block ends the lock's lifetime before UpdateRowCount, which makes the control take the new row
  // count.
  void List(const std::vector<wxString>& names) {
    {
      EntryList::Locked locked = entries.Lock();
      for (const wxString& name : names) locked.Add(FileEntry(name, wxString()));
    }
    list->UpdateRowCount();
  }
  // Full names are returned in entry order, read under the lock, so tests can compare the whole
  // list after a conversion.
  std::vector<wxString> Names() {
    std::vector<wxString> names;
    EntryList::Locked locked = entries.Lock();
    for (size_t i = 0; i < locked.GetCount(); ++i) names.push_back(locked.GetEntry(i)->GetFullName());
    return names;
  }
  static std::vector<wxString> Items(const wxComboBox* box) {
    std::vector<wxString> items;
    for (unsigned int i = 0; i < box->GetCount(); ++i) items.push_back(box->GetString(i));
    return items;
  }
  // Both boxes are filled and an OK click is sent straight to the dialog's handler, so validation
  // and conversion run without the dialog being shown modally.
  static void Press(ConvertDirDialog& dialog, const wxString& before, const wxString& after) {
    dialog.GetBeforeBox()->SetValue(before);
    dialog.GetAfterBox()->SetValue(after);
    wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
    dialog.GetEventHandler()->ProcessEvent(click);
  }

  EntryList entries;
  wxFrame* frame = nullptr;
  HashListCtrl* list = nullptr;
  // summaries counts the calls to countSummary, the callback handed to every dialog. An unchecked
  // run leaves it at 0, and the checked run raises it to 1.
  int summaries = 0;
  std::function<void()> countSummary = [this] { ++summaries; };
};
}  // namespace

TEST_F(ConvertDirDialogTest, ProposesTheSelectedRowsDirectoryFirst) {
  MainConfig& config = MainConfig::Get();
  config.convertDirBefores = {"/earlier", "/old/sub"};
  config.convertDirAfters = {"/new", "/other"};
  config.convertDirCheckExist = true;
  List({"/first/a.txt", "/old/sub/b.txt"});
  // Row 1 lies in /old/sub, so that directory is proposed and leads the items even though the
  // settings hold it second: {"/earlier", "/old/sub"} shows as {"/old/sub", "/earlier"}.
  list->SelectOnly(1);
  ConvertDirDialog dialog(frame, *list, entries, countSummary);
  EXPECT_EQ(dialog.GetId(), 2400);
  EXPECT_EQ(dialog.GetTitle(), "Directory Conversion");
  EXPECT_EQ(Items(dialog.GetBeforeBox()), (std::vector<wxString>{"/old/sub", "/earlier"}));
  EXPECT_EQ(dialog.GetBeforeBox()->GetValue(), "/old/sub");
  EXPECT_EQ(Items(dialog.GetAfterBox()), (std::vector<wxString>{"/new", "/other"}));
  EXPECT_EQ(dialog.GetAfterBox()->GetValue(), "/new");
  EXPECT_TRUE(dialog.GetCheckExistBox()->GetValue());
  // Filling leaves the settings alone.
  EXPECT_EQ(config.convertDirBefores, (std::vector<wxString>{"/earlier", "/old/sub"}));

  // Nothing selected: the first row's directory.
  list->DeselectAll();
  // With no row selected the proposal falls back to row 0, whose file /first/a.txt gives "/first".
  ConvertDirDialog unselected(frame, *list, entries, countSummary);
  EXPECT_EQ(unselected.GetBeforeBox()->GetValue(), "/first");
}

// Each browse button asks for its own directory. (The native dialog of
// GTK can't be answered with a path without showing it.)
TEST_F(ConvertDirDialogTest, BrowseButtonsAskForTheirDirectories) {
  class DirAnswer : public wxModalDialogHook {
   public:
    DirAnswer() { Register(); }
    ~DirAnswer() override { Unregister(); }
    std::vector<wxString> messages;

   protected:
    // Every dialog is cancelled, and only directory dialogs have their prompt recorded, one prompt
    // per browse click.
    int Enter(wxDialog* dialog) override {
      if (auto* dir = dynamic_cast<wxDirDialog*>(dialog)) {
        messages.push_back(dir->GetMessage());
      }
      return wxID_CANCEL;
    }
    void Exit(wxDialog*) override {}
  };
  ConvertDirDialog dialog(frame, *list, entries, countSummary);
  dialog.GetBeforeBox()->SetValue("/tmp");
  dialog.GetAfterBox()->SetValue("/");
  DirAnswer answer;
  for (const int id : {ConvertDirDialog::kBrowseBeforeId, ConvertDirDialog::kBrowseAfterId}) {
    wxCommandEvent click(wxEVT_BUTTON, id);
    dialog.GetEventHandler()->ProcessEvent(click);
  }
  EXPECT_EQ(answer.messages, (std::vector<wxString>{"Choose a directory before the conversion.",
                                                    "Choose a directory after the conversion."}));
  // Cancelled: the boxes keep their texts.
  EXPECT_EQ(dialog.GetBeforeBox()->GetValue(), "/tmp");
  EXPECT_EQ(dialog.GetAfterBox()->GetValue(), "/");
}

TEST_F(ConvertDirDialogTest, RefusesMissingRelativeAndSameDirectories) {
  List({"/data/a.txt"});
  struct Case {
    const char* before;
    const char* after;
    const char* message;
  };
  // Each case should raise exactly one message and no result. The "/data/" case shows that a
  // trailing slash doesn't make the two directories different.
  const Case cases[] = {
      {"", "/new", "Input a directory before the conversion"},
      {"data", "/new", "Please specify the directory by the absolute path"},
      {"/data", "", "Input a directory after the conversion"},
      {"/data", "new", "Please specify the directory by the absolute path"},
      {"/data", "/data/", "The same directory is specified"},
      // "~" is an ordinary name on Linux, not the home directory.
      {"~/data", "/new", "Please specify the directory by the absolute path"},
  };
  ConvertDirDialog dialog(frame, *list, entries, countSummary);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before + std::string(" -> ") + c.after);
    // A fresh catcher for each case keeps only that case's message, while the one dialog is reused
    // across all the cases.
    DialogCatcher catcher;
    Press(dialog, c.before, c.after);
    EXPECT_EQ(catcher.messages, std::vector<wxString>{c.message});
    EXPECT_TRUE(catcher.results.empty());
  }
  // After the refusals no entry has moved and no "after" directory has entered the history.
  EXPECT_EQ(Names(), std::vector<wxString>{"/data/a.txt"});
  EXPECT_TRUE(MainConfig::Get().convertDirAfters.empty());
}

TEST_F(ConvertDirDialogTest, ConvertsAndReportsWithoutTheCheck) {
  List({"/data/a.txt", "/database/b.txt", "/DATA/c.txt"});
  MainConfig::Get().convertDirBefores = {"/x"};
  ConvertDirDialog dialog(frame, *list, entries, countSummary);
  DialogCatcher catcher;
  // Another letter case is another directory on Linux.
  Press(dialog, "/data/", "/DATA");
  EXPECT_TRUE(catcher.messages.empty());
  // "/data/" becomes "/data" and matches only a whole directory part. /data/a.txt moves,
  // /database/b.txt merely shares the prefix and /DATA/c.txt differs in case, so the report says
  // three checked and one converted.
  EXPECT_EQ(Names(), (std::vector<wxString>{"/DATA/a.txt", "/database/b.txt", "/DATA/c.txt"}));
  ASSERT_EQ(catcher.results.size(), 1u);
  EXPECT_EQ(catcher.results[0], (std::vector<wxString>{"Checked:", "3", "files", "Converted:", "1", "files"}));
  // Without the existence check the summary callback isn't called.
  EXPECT_EQ(summaries, 0);
  // Both directories lead their lists, in their normal form.
  MainConfig& config = MainConfig::Get();
  // The used "before" directory goes ahead of the existing "/x" in its history, without its
  // trailing slash.
  EXPECT_EQ(config.convertDirBefores, (std::vector<wxString>{"/data", "/x"}));
  EXPECT_EQ(config.convertDirAfters, std::vector<wxString>{"/DATA"});
  EXPECT_EQ(dialog.GetBeforeBox()->GetValue(), "/data");
  EXPECT_FALSE(config.convertDirCheckExist);
}

TEST_F(ConvertDirDialogTest, CheckedConversionCountsMissingFilesAndRefreshesTheSummary) {
  const std::string dir = testsupport::MakeTempDir("convertdlg");
  ASSERT_TRUE(testsupport::WriteFile(dir + "/a.txt", "a"));
  // Only a.txt exists in the temporary directory. Both /moved-away entries convert, making 2, and
  // gone.txt is then missing, making 1 error. /else/c.txt is checked but stays, so 3 are checked.
  List({"/moved-away/a.txt", "/moved-away/gone.txt", "/else/c.txt"});
  ConvertDirDialog dialog(frame, *list, entries, countSummary);
  dialog.GetCheckExistBox()->SetValue(true);
  DialogCatcher catcher;
  Press(dialog, "/moved-away", wxString::FromUTF8(dir));
  ASSERT_EQ(catcher.results.size(), 1u);
  EXPECT_EQ(catcher.results[0], (std::vector<wxString>{"Checked:", "3", "files", "Converted:", "2", "files",
                                                       "Error:", "1", "files"}));
  EXPECT_EQ(summaries, 1);
  EXPECT_TRUE(MainConfig::Get().convertDirCheckExist);
  EntryList::Locked locked = entries.Lock();
  // The missing file still takes its converted name and is marked with a status instead of being
  // dropped.
  EXPECT_EQ(locked.GetEntry(1)->GetFullName(), wxString::FromUTF8(dir + "/gone.txt"));
  EXPECT_EQ(locked.GetEntry(1)->GetStatusText(HashTypeMd5), "NG: can't get file status");
  // The file that exists after the conversion carries no error.
  EXPECT_FALSE(locked.GetEntry(0)->HasError());
}
