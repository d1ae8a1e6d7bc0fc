// The find dialog: its history and options, the commands it posts to its
// parent, and the main window's Find command searching through it.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/statusbr.h>

#include <memory>
#include <vector>

#include "app/MainFrame.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/ui/FindDialog.h"
#include "filelist/ui/HashListCtrl.h"
#include "hash/HashMgr.h"
#include "qoaui/qoAuiConfig.h"
#include "qol/qolWindowInfo.h"
#include "settings/MainConfig.h"
#include "support/DialogDrive.h"
#include "support/GuiWait.h"

namespace {
using testsupport::ClickButton;
using testsupport::WaitFor;

// A parent that records the commands the dialog posts to it.
class FindDialogTest : public ::testing::Test {
 protected:
  // Resets the shared MainConfig singleton, since every test here writes its find history and
  // options into it. The parent records the id of each menu command from kFindPreviousCommand
  // through kFindNextCommand into `posted`, so a test sees exactly what the dialog sent and in
  // which order.
  void SetUp() override {
    MainConfig::Get().SetDefaults();
    parent = new wxFrame(nullptr, wxID_ANY, "parent");
    parent->Bind(
        wxEVT_MENU, [this](wxCommandEvent& event) { posted.push_back(event.GetId()); },
        FindDialog::kFindPreviousCommand, FindDialog::kFindNextCommand);
    parent->Show();
  }
  // The dialog goes before its parent. Destroy only schedules deletion, so the wait, whose
  // predicate never holds, spends its full 50 ms to give the pending deletions time before the
  // next test creates new windows.
  void TearDown() override {
    if (dialog) dialog->Destroy();
    parent->Destroy();
    WaitFor([] { return false; }, 50);
  }
  // Waits until the dialog is on screen, because clicks on its buttons act on a shown dialog.
  void Open(const wxString& initial) {
    dialog = new FindDialog(parent, "main", initial);
    dialog->Show();
    WaitFor([&] { return dialog->IsShownOnScreen(); });
  }
  // Reads the combo's entries by index, so comparing with findStrings checks their order as well
  // as their content.
  std::vector<wxString> ComboItems() const {
    std::vector<wxString> items;
    for (unsigned i = 0; i < dialog->GetSearchBox()->GetCount(); ++i)
      items.push_back(dialog->GetSearchBox()->GetString(i));
    return items;
  }

  wxFrame* parent = nullptr;
  FindDialog* dialog = nullptr;
  std::vector<int> posted;
};
}  // namespace

// The history is listed newest first exactly as stored, while the box shows the initial text
// rather than the newest string.
TEST_F(FindDialogTest, ShowsTheHistoryAndOptions) {
  MainConfig& config = MainConfig::Get();
  config.findStrings = {"newest", "older"};
  config.findIgnoreCase = true;
  config.findUseEsc = false;
  Open("start");
  EXPECT_EQ(ComboItems(), (std::vector<wxString>{"newest", "older"}));
  EXPECT_EQ(dialog->GetSearchBox()->GetValue(), "start");
  EXPECT_TRUE(dialog->GetIgnoreCaseCheck()->GetValue());
  EXPECT_FALSE(dialog->GetUseEscapeCheck()->GetValue());
  EXPECT_EQ(dialog->GetTitle(), "Find");
  EXPECT_EQ(dialog->GetName(), "dialog");
}

// Twenty strings with findsMax 20 fill the history, so the next new string must push one out.
TEST_F(FindDialogTest, NextAndPreviousKeepTheHistoryWithinFindsMaxAndPost) {
  MainConfig& config = MainConfig::Get();
  config.findsMax = 20;
  config.findStrings.clear();
  for (int i = 0; i < 20; ++i) config.findStrings.push_back(wxString::Format("s%d", i));
  Open(wxString());

  dialog->GetSearchBox()->SetValue("new");
  dialog->GetIgnoreCaseCheck()->SetValue(true);
  dialog->GetUseEscapeCheck()->SetValue(true);
  ClickButton(dialog, FindDialog::kNextId);
  // The dialog posts its command instead of calling the parent, so it arrives later through the
  // event loop and the test must wait for it.
  ASSERT_TRUE(WaitFor([&] { return posted.size() == 1; }));
  EXPECT_EQ(posted[0], 3852);
  // The oldest string made room; the list and the settings agree.
  ASSERT_EQ(config.findStrings.size(), 20u);
  EXPECT_EQ(config.findStrings.front(), "new");
  EXPECT_EQ(config.findStrings.back(), "s18");
  EXPECT_EQ(ComboItems(), config.findStrings);
  EXPECT_EQ(dialog->GetSearchBox()->GetValue(), "new");
  EXPECT_TRUE(config.findIgnoreCase);
  EXPECT_TRUE(config.findUseEsc);

  // A string already in the list moves to the top: nothing is dropped.
  dialog->GetSearchBox()->SetValue("s5");
  dialog->GetUseEscapeCheck()->SetValue(false);
  ClickButton(dialog, FindDialog::kPreviousId);
  ASSERT_TRUE(WaitFor([&] { return posted.size() == 2; }));
  EXPECT_EQ(posted[1], 3851);
  ASSERT_EQ(config.findStrings.size(), 20u);
  EXPECT_EQ(config.findStrings[0], "s5");
  EXPECT_EQ(config.findStrings[1], "new");
  EXPECT_EQ(config.findStrings.back(), "s18");
  EXPECT_EQ(ComboItems(), config.findStrings);
  EXPECT_FALSE(config.findUseEsc);
  // The dialog stays open for the next search.
  EXPECT_TRUE(dialog->IsShown());
}

// An empty search is refused before anything is stored, so the ticked ignore-case box must not
// reach the settings.
TEST_F(FindDialogTest, AnEmptyStringIsRefused) {
  MainConfig& config = MainConfig::Get();
  config.findStrings = {"kept"};
  config.findIgnoreCase = false;
  Open(wxString());
  dialog->GetIgnoreCaseCheck()->SetValue(true);
  // Answers each message box and keeps its text, so the refusal neither blocks the test nor goes
  // unseen.
  testsupport::MessageAnswerer answers;
  ClickButton(dialog, FindDialog::kNextId);
  // Nothing is expected to arrive, so a fixed 100 ms gives a wrongly posted command the time to
  // show up.
  WaitFor([] { return false; }, 100);
  EXPECT_EQ(answers.messages, std::vector<wxString>{"The search string is not input"});
  EXPECT_TRUE(posted.empty());
  EXPECT_EQ(config.findStrings, std::vector<wxString>{"kept"});
  EXPECT_FALSE(config.findIgnoreCase);
}

// The main window's Find opens the dialog with the newest string; Next
// searches the list at once while the dialog stays open.
TEST(MainWindowFind, TheDialogSearchesTheList) {
  // The hash manager, the settings and the layout settings are prepared before MainFrame is built.
  HashMgr::Get().Build();
  MainConfig::Get().SetDefaults();
  qoAuiConfig::Get().Init(true);
  MainConfig::Get().findStrings = {"previous"};
  std::shared_ptr<EntryList> entryList = std::make_shared<EntryList>();
  EntryList& entries = *entryList;
  auto* frame = new MainFrame(wxDefaultPosition, entryList);
  frame->Show();
  WaitFor([&] { return frame->IsShownOnScreen(); });
  // Rows f0 … f3. With case ignored, "F2.TXT" matches only /data/f2.txt, row 2.
  for (int i = 0; i < 4; ++i) {
    FileEntry entry(wxString::Format("/data/f%d.txt", i), "");
    frame->GetListView()->AddEntryRow(entry);
  }
  wxString initial;
  long foundRow = -1;
  bool stillOpen = false;
  // The first callback opens the dialog modally through the menu's Find command. The second works
  // the dialog while it is shown and must close it, or the modal loop would not return.
  const bool opened = testsupport::DriveModal<FindDialog>(
      [&] {
        wxCommandEvent find(wxEVT_MENU, wxID_FIND);
        frame->GetEventHandler()->ProcessEvent(find);
      },
      [&](FindDialog& dialog) {
        initial = dialog.GetSearchBox()->GetValue();
        dialog.GetSearchBox()->SetValue("F2.TXT");
        dialog.GetIgnoreCaseCheck()->SetValue(true);
        ClickButton(&dialog, FindDialog::kNextId);
        // Next searches at once, so the current row changes while the dialog is still modal.
        // IsModal after the search shows that Next did not close it.
        WaitFor([&] { return frame->GetListView()->GetCurrentRow() == 2; });
        foundRow = frame->GetListView()->GetCurrentRow();
        stillOpen = dialog.IsModal();
        ClickButton(&dialog, FindDialog::kCloseId);
      });
  ASSERT_TRUE(opened);
  EXPECT_EQ(initial, "previous");
  EXPECT_EQ(foundRow, 2);
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(frame->GetListView()->GetSelectedRows(), std::vector<long>{2});
  // The main window's dialog keeps its place under its own keyword.
  EXPECT_NE(qolWindowInfoList::Get().Find("mainFindDialog"), nullptr);
  // The frame is destroyed first, with a short wait for the deletion. The entries, kept alive by
  // the shared pointer, are then cleared under their lock.
  frame->Destroy();
  WaitFor([] { return false; }, 50);
  entries.Lock().Clear();
}
