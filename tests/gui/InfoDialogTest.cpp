// The file information dialog over the main window's list: stepping, the
// edits and their commit with its questions, the colours, the size kept in
// "InfoSize", and the main window's ways of opening it.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/listctrl.h>
#include <wx/textctrl.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/MainFrame.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/ui/HashListCtrl.h"
#include "filelist/ui/InfoDialog.h"
#include "hash/HashMgr.h"
#include "qoaui/qoAuiConfig.h"
#include "settings/MainConfig.h"
#include "support/DialogDrive.h"
#include "support/GuiWait.h"

namespace {
using testsupport::ClickButton;
using testsupport::MessageAnswerer;
using testsupport::WaitFor;

// The hash type id made current in SetUp and passed to every dialog; every entry's values are
// stored under it.
constexpr int kMd5 = 24;
// Stored as both the computed and the expected value of each row, so every row starts with the
// status "OK".
const char kValue[] = "900150983cd24fb0d6963f7d28e17f72";

// Builds a colour from the settings' red, green and blue so it can be compared with a field's
// colour.
wxColour ToColour(const qolColour& c) {
  return wxColour(c.red, c.green, c.blue);
}

class InfoDialogTest : public ::testing::Test {
 protected:
  // SetDefaults runs before the hash type is set, so the type set on the next line is not
  // overwritten by the defaults.
  void SetUp() override {
    HashMgr::Get().Build();
    MainConfig::Get().SetDefaults();
    MainConfig::Get().hashType = kMd5;
    qoAuiConfig::Get().Init(true);
    frame = new MainFrame(wxDefaultPosition, entryList);
    frame->Show();
    WaitFor([&] { return frame->IsShownOnScreen(); });
    // Row i is "/data/f<i>.txt" with size 1000 + i, so row 2 is f2.txt of 1002 bytes. Its equal
    // new and previous values give status "OK".
    for (int i = 0; i < 5; ++i) {
      FileEntry entry(wxString::Format("/data/f%d.txt", i), "");
      entry.SetFileStatus(1000 + i, 0);
      entry.StoreNewHash(kMd5, kValue);
      entry.StorePreHash(kMd5, kValue);
      frame->GetListView()->AddEntryRow(entry);
    }
  }
  // The dialog exists only if Open ran. The short wait lets the pending destruction run before the
  // shared entry list is cleared under its lock.
  void TearDown() override {
    if (dialog) dialog->Destroy();
    frame->Destroy();
    WaitFor([] { return false; }, 50);
    entries.Lock().Clear();
  }
  // The dialog is shown modeless rather than modal, so the test can set fields and click buttons
  // directly once it is on screen.
  void Open(long row) {
    dialog = new InfoDialog(frame, "File Information", kMd5, frame->GetListView(), row);
    dialog->Show();
    WaitFor([&] { return dialog->IsShownOnScreen(); });
  }
  wxTextCtrl* Field(InfoDialog::Field field) const { return dialog->GetField(field); }
  // Returns a copy taken while the lock is held, so the value stays usable after the lock is
  // released.
  FileEntry EntryCopy(size_t i) {
    EntryList::Locked locked = entries.Lock();
    return *locked.GetEntry(i);
  }
  // Looks the button up by its id among the dialog's windows.
  bool Enabled(int id) const { return dialog->FindWindow(id)->IsEnabled(); }

  std::shared_ptr<EntryList> entryList = std::make_shared<EntryList>();

  EntryList& entries = *entryList;
  MainFrame* frame = nullptr;
  InfoDialog* dialog = nullptr;
};
}  // namespace

// The title gives the 1-based row and the row count. Path and name come from the full name split
// at its last slash. Size shows the rounded KB figure and the exact bytes.
TEST_F(InfoDialogTest, ShowsTheRowWithItsPlaceInTheTitle) {
  Open(0);
  EXPECT_EQ(dialog->GetTitle(), "File Information (1/5)");
  EXPECT_FALSE(Enabled(InfoDialog::kPreviousId));
  EXPECT_TRUE(Enabled(InfoDialog::kNextId));
  EXPECT_EQ(Field(InfoDialog::PathField)->GetValue(), "/data");
  EXPECT_EQ(Field(InfoDialog::NameField)->GetValue(), "f0.txt");
  EXPECT_EQ(Field(InfoDialog::SizeField)->GetValue(), "1 KB (1,000 byte)");
  EXPECT_EQ(Field(InfoDialog::ComputedField)->GetValue(), kValue);
  EXPECT_EQ(Field(InfoDialog::StatusField)->GetValue(), "OK");
  EXPECT_TRUE(Field(InfoDialog::PathField)->IsEditable());
  EXPECT_FALSE(Field(InfoDialog::SizeField)->IsEditable());

  // Nothing edited: stepping asks nothing. The last row disables Next.
  MessageAnswerer answers(wxID_NO);
  // Four Next clicks from row 0 reach row 4, the last of five.
  for (int i = 0; i < 4; ++i) ClickButton(dialog, InfoDialog::kNextId);
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_EQ(dialog->GetTitle(), "File Information (5/5)");
  EXPECT_EQ(Field(InfoDialog::NameField)->GetValue(), "f4.txt");
  EXPECT_TRUE(Enabled(InfoDialog::kPreviousId));
  EXPECT_FALSE(Enabled(InfoDialog::kNextId));
}

// Comparison ignores letter case and surrounding spaces. So neither field counts as edited, no
// question is asked on stepping, and the stored value keeps its lower case.
TEST_F(InfoDialogTest, LetterCaseAloneIsNoChange) {
  Open(0);
  MessageAnswerer answers(wxID_YES);
  Field(InfoDialog::ExpectedField)->SetValue(wxString(kValue).Upper());
  Field(InfoDialog::ComputedField)->SetValue(wxString("  ") + wxString(kValue).Upper() + " ");
  EXPECT_EQ(Field(InfoDialog::StatusField)->GetValue(), "OK");
  ClickButton(dialog, InfoDialog::kNextId);
  EXPECT_TRUE(answers.messages.empty());
  EXPECT_EQ(dialog->GetCurrentRow(), 1);
  EXPECT_EQ(EntryCopy(0).GetPreHash(kMd5), kValue);
}

TEST_F(InfoDialogTest, ADifferingExpectedValueColoursAtOnce) {
  const MainConfig& config = MainConfig::Get();
  Open(0);
  const wxColour plainBack = Field(InfoDialog::ExpectedField)->GetBackgroundColour();
  ASSERT_NE(plainBack, ToColour(config.listHashErrorBackColor));
  // A 32-digit value that differs from the computed one.
  Field(InfoDialog::ExpectedField)->SetValue("0123456789abcdef0123456789abcdef");
  // No step or commit: the typed value alone colours both fields.
  EXPECT_EQ(Field(InfoDialog::ExpectedField)->GetBackgroundColour(), ToColour(config.listHashErrorBackColor));
  EXPECT_EQ(Field(InfoDialog::ExpectedField)->GetForegroundColour(), ToColour(config.listHashErrorTextColor));
  EXPECT_EQ(Field(InfoDialog::StatusField)->GetBackgroundColour(), ToColour(config.listHashErrorBackColor));
  EXPECT_EQ(Field(InfoDialog::StatusField)->GetValue(), "NG: hash value is different");
  // Back to the computed value: the plain colours again.
  Field(InfoDialog::ExpectedField)->SetValue(kValue);
  EXPECT_EQ(Field(InfoDialog::ExpectedField)->GetBackgroundColour(), plainBack);
  EXPECT_EQ(Field(InfoDialog::StatusField)->GetValue(), "OK");
  // The entry itself is untouched until the commit.
  EXPECT_EQ(EntryCopy(0).GetPreHash(kMd5), kValue);
}

// Answering No skips the save but still moves to row 2. Answering Yes on Previous saves row 2 and
// then moves to row 1.
TEST_F(InfoDialogTest, NoKeepsTheEntryAndStillMovesYesSavesIt) {
  Open(1);
  {
    MessageAnswerer answers(wxID_NO);
    Field(InfoDialog::ExpectedField)->SetValue("ABCDEF");
    ClickButton(dialog, InfoDialog::kNextId);
    EXPECT_EQ(answers.messages, std::vector<wxString>{"Data has been changed. Do you save it?"});
  }
  EXPECT_EQ(EntryCopy(1).GetPreHash(kMd5), kValue);
  EXPECT_EQ(dialog->GetCurrentRow(), 2);
  EXPECT_EQ(dialog->GetTitle(), "File Information (3/5)");

  // Yes: the value in the letter case of the settings, and the new name
  // with the size read before.
  MessageAnswerer answers(wxID_YES);
  // The spaces are trimmed and the letters are lower-cased on save, giving "abcdef". The path is
  // trimmed to "/other".
  Field(InfoDialog::ExpectedField)->SetValue(" ABCDEF ");
  Field(InfoDialog::NameField)->SetValue("renamed.txt");
  Field(InfoDialog::PathField)->SetValue(" /other ");
  ClickButton(dialog, InfoDialog::kPreviousId);
  EXPECT_EQ(answers.messages.size(), 1u);
  const FileEntry saved = EntryCopy(2);
  EXPECT_EQ(saved.GetPreHash(kMd5), "abcdef");
  EXPECT_EQ(saved.GetFullName(), "/other/renamed.txt");
  // The size is the 1002 read for row 2 before the rename, not re-read from the new name.
  EXPECT_EQ(saved.size, 1002u);
  EXPECT_EQ(saved.GetNewHash(kMd5), kValue);
  EXPECT_EQ(dialog->GetCurrentRow(), 1);
}

// Row 0's entry is removed from the list after the edit but before the commit. The commit then
// finds no entry, shows "System error", and changes none of the 4 remaining entries.
TEST_F(InfoDialogTest, AnEntryGoneMeanwhileIsASystemError) {
  Open(0);
  Field(InfoDialog::ExpectedField)->SetValue("ABCDEF");
  {
    EntryList::Locked locked = entries.Lock();
    locked.Remove({locked.GetEntry(0)});
  }
  MessageAnswerer answers(wxID_YES);
  ClickButton(dialog, InfoDialog::kCloseId);
  EXPECT_EQ(answers.messages, std::vector<wxString>{"System error"});
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(EntryCopy(i).GetPreHash(kMd5), kValue);
}

TEST_F(InfoDialogTest, OnlyTheWidthChangesAndIsKept) {
  // A stored height of 40 is below what the dialog needs, so only the width of 900 is taken.
  MainConfig::Get().infoSize = qolSize{900, 40};
  Open(0);
  const int height = dialog->GetSize().y;
  EXPECT_EQ(dialog->GetSize().x, 900);
  EXPECT_GT(height, 40);
  // The height change is refused while the new width of 700 is written back to infoSize.
  dialog->SetSize(700, height + 200);
  EXPECT_EQ(dialog->GetSize().y, height);
  EXPECT_EQ(MainConfig::Get().infoSize.width, 700);
}

// File Information, a row's activation and the context menu's request all
// open the dialog on their row, with the current hash type.
TEST_F(InfoDialogTest, TheMainWindowOpensItOnTheRow) {
  // how labels the failure output; open triggers the dialog for row.
  struct Case {
    const char* how;
    long row;
    std::function<void(long)> open;
  };
  HashListCtrl* list = frame->GetListView();
  const Case cases[] = {
      {"File Information", 1,
       [&](long row) {
         list->SelectOnly(row);
         // The menu command acts on the selected row, so row 1 is selected alone first.
         wxCommandEvent event(wxEVT_MENU, 1012);
         frame->GetEventHandler()->ProcessEvent(event);
       }},
      {"activation", 3,
       [&](long row) {
         wxListEvent event(wxEVT_LIST_ITEM_ACTIVATED, list->GetId());
         event.SetEventObject(list);
         // The activation event carries its row in m_itemIndex, which is set directly here.
         event.m_itemIndex = row;
         list->GetEventHandler()->ProcessEvent(event);
       }},
      {"context menu", 2,
       [&](long row) {
         wxCommandEvent event(wxEVT_MENU, ID_LIST_SHOW_FILE_INFORMATION);
         // The context-menu command carries its row in the event's integer.
         event.SetInt(static_cast<int>(row));
         frame->GetEventHandler()->ProcessEvent(event);
       }},
  };
  for (const Case& c : cases) {
    wxString title;
    wxString typeLabel;
    // Runs the first function, hands the modal InfoDialog that it shows to the second, and reports
    // whether one was shown. Closing the dialog inside the second function ends the modal loop.
    const bool opened = testsupport::DriveModal<InfoDialog>([&] { c.open(c.row); },
                                                            [&](InfoDialog& shown) {
                                                              title = shown.GetTitle();
                                                              ClickButton(&shown, InfoDialog::kCloseId);
                                                            });
    EXPECT_TRUE(opened) << c.how;
    // Each way opens on its own row, so row 3 shows "(4/5)".
    EXPECT_EQ(title, wxString::Format("File Information (%d/5)", static_cast<int>(c.row + 1))) << c.how;
  }
  // Not while busy.
  frame->SetBusy(true);
  wxCommandEvent event(wxEVT_MENU, ID_LIST_SHOW_FILE_INFORMATION);
  event.SetInt(0);
  frame->GetEventHandler()->ProcessEvent(event);
  EXPECT_EQ(testsupport::FindModal<InfoDialog>(), nullptr);
  frame->SetBusy(false);
}
