// The Preferences command of the main window, end to end: the dialog on
// copies of the settings, what OK applies (the list, its colours, the
// toolbar and its theme), what Cancel leaves, and the settings file.
#include <gtest/gtest.h>
#include <wx/aui/aui.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "app/App.h"
#include "app/MainFrame.h"
#include "filelist/EntryList.h"
#include "filelist/FileColumn.h"
#include "filelist/FileEntry.h"
#include "filelist/ui/HashListCtrl.h"
#include "hash/HashMgr.h"
#include "hash/ui/HashTypeChoice.h"
#include "qoaui/qoAuiConfig.h"
#include "qoaui/ui/qoAuiManager.h"
#include "qoaui/ui/qoAuiToolBar.h"
#include "qoaui/ui/qoAuiToolBarArt.h"
#include "qol/ui/qolFontConv.h"
#include "qol/ui/qolListBoxBook.h"
#include "qol/ui/qolLogDialog.h"
#include "settings/MainConfig.h"
#include "settings/SettingsSession.h"
#include "settings/ui/IgnoreFileDialog.h"
#include "settings/ui/PrefDialog.h"
#include "settings/ui/PrefPageChecksum3.h"
#include "settings/ui/PrefPageDirectory.h"
#include "settings/ui/PrefPageFile.h"
#include "support/DialogDrive.h"
#include "support/GuiWait.h"
#include "support/TestPaths.h"

namespace {
using testsupport::ClickButton;
using testsupport::DriveModal;
using testsupport::WaitFor;

FileEntry MakeEntry(int i) {
  FileEntry entry(wxString::Format("/data/f%03d.txt", i), "");
  entry.SetFileStatus(10 + i, 0);
  return entry;
}

class PrefCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build("(Confirm)", "(General File)");
    // Real default fonts, as the program has them: pages refuse unset ones.
    const qolFontInfo font = qolFontConv::ToInfo(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    MainConfig::SetDefaultFonts(font, font);
    MainConfig::Get().SetDefaults();
    qoAuiConfig::Get().Init(true);
    qoAuiConfig::Get().SetTheme(0);
    settingsFile = wxString::FromUTF8(testsupport::MakeTempDir("prefcommand") + "/settings.ini");
    frame = new MainFrame(wxDefaultPosition, entryList);
    frame->SetSettingsFile(settingsFile);
    frame->Show();
    WaitFor([&] { return frame->IsShownOnScreen(); });
  }
  void TearDown() override {
    if (frame != nullptr) frame->Destroy();
    WaitFor([] { return false; }, 50);
    std::remove(settingsFile.utf8_string().c_str());
  }

  // Runs Preferences; `drive` works the dialog and must end it.
  void Preferences(const std::function<void(PrefDialog&)>& drive) {
    EXPECT_TRUE(DriveModal<PrefDialog>(
        [&] {
          wxCommandEvent event(wxEVT_MENU, 1057);
          frame->GetEventHandler()->ProcessEvent(event);
        },
        drive));
  }
  template <typename Page>
  static Page* PageOf(PrefDialog& dialog) {
    for (size_t i = 0; i < dialog.GetPageCount(); ++i) {
      if (auto* page = dynamic_cast<Page*>(dialog.GetPage(i))) return page;
    }
    ADD_FAILURE() << "page missing";
    return nullptr;
  }
  // The settings as a fresh start would read them from the file.
  MainConfig ReadBack(qoAuiConfig* toolbar = nullptr) const {
    MainConfig read;
    qoAuiConfig readToolbar;
    SettingsSession(settingsFile, false).Load(read, readToolbar);
    if (toolbar != nullptr) *toolbar = readToolbar;
    return read;
  }
  void Fill(int count) {
    for (int i = 0; i < count; ++i) frame->GetListView()->AddEntryRow(MakeEntry(i));
  }

  std::shared_ptr<EntryList> entryList = std::make_shared<EntryList>();

  EntryList& entries = *entryList;
  MainFrame* frame = nullptr;
  wxString settingsFile;
};
}  // namespace

// OK writes the accepted settings to the file at once: a session killed
// before a normal exit keeps them. The edits are made with the mouse.
TEST_F(PrefCommandTest, AcceptedEditsReachTheFileAtOnce) {
  MainConfig& config = MainConfig::Get();
  const bool hidden = config.ignoreHiddenFile;
  ASSERT_EQ(config.prefPageNo, 0);
  wxUIActionSimulator simulator;
  auto click = [&](wxWindow* window) {
    testsupport::MovePointer(simulator, window->GetScreenRect().GetPosition() + wxPoint(8, 8));
    simulator.MouseClick();
  };
  Preferences([&](PrefDialog& dialog) {
    wxCheckBox* check = PageOf<PrefPageFile>(dialog)->GetHiddenCheck();
    ASSERT_TRUE(WaitFor([&] { return check->IsShownOnScreen(); }));
    click(check);
    ASSERT_TRUE(WaitFor([&] { return check->GetValue() != hidden; }));
    click(dialog.FindWindow(wxID_OK));
    if (!WaitFor([&] { return !dialog.IsModal(); })) dialog.EndModal(wxID_CANCEL);
  });
  EXPECT_EQ(config.ignoreHiddenFile, !hidden);

  ASSERT_TRUE(wxFileExists(settingsFile));
  const MainConfig stored = ReadBack();
  EXPECT_EQ(stored.ignoreHiddenFile, !hidden);
}

// Cancel after edits on every page leaves every setting (the page last
// shown aside) and writes nothing.
TEST_F(PrefCommandTest, CancelAfterEditsLeavesEverySetting) {
  MainConfig& config = MainConfig::Get();
  const MainConfig before = config;
  const qoAuiConfig toolbarBefore = qoAuiConfig::Get();
  Preferences([&](PrefDialog& dialog) {
    PageOf<PrefPageFile>(dialog)->GetHiddenCheck()->SetValue(!before.ignoreHiddenFile);
    PageOf<PrefPageFile>(dialog)->GetNameList()->Append("extra");
    PageOf<PrefPageDirectory>(dialog)->GetHiddenCheck()->SetValue(!before.ignoreHiddenDir);
    PageOf<PrefPageChecksum3>(dialog)->GetFixedRadio()->SetValue(true);
    // A Reset asked and answered is an edit of the copy too.
    testsupport::MessageAnswerer yes(wxID_YES);
    ClickButton(&dialog, wxID_REVERT);
    wxListBox* pages = dialog.GetBook()->GetListBox();
    pages->SetSelection(1);
    wxCommandEvent pick(wxEVT_LISTBOX, pages->GetId());
    pick.SetInt(1);
    pick.SetEventObject(pages);
    pages->GetEventHandler()->ProcessEvent(pick);
    ClickButton(&dialog, wxID_CANCEL);
  });
  MainConfig expected = before;
  expected.prefPageNo = 1;
  EXPECT_TRUE(config == expected);
  EXPECT_TRUE(qoAuiConfig::Get() == toolbarBefore);
  EXPECT_FALSE(wxFileExists(settingsFile));
}

// A store that can't be written is reported with its path; the accepted
// settings still take effect.
TEST_F(PrefCommandTest, AnUnwritableStoreIsReportedAndTheEditsStillApply) {
  // The settings file's folder would have to be made inside a file.
  const std::string blocker = testsupport::MakeTempDir("prefblock") + "/file";
  ASSERT_TRUE(testsupport::WriteFile(blocker, "x"));
  const wxString unwritable = wxString::FromUTF8(blocker + "/settings.ini");
  frame->SetSettingsFile(unwritable);
  MainConfig edited = MainConfig::Get();
  edited.addSubDir = !edited.addSubDir;
  wxString texts;
  EXPECT_TRUE(DriveModal<qolLogDialog>([&] { frame->ApplyPreferences(edited, qoAuiConfig::Get()); },
                                       [&](qolLogDialog& dialog) {
                                         texts = testsupport::CollectTexts(&dialog);
                                         dialog.EndModal(wxID_OK);
                                       }));
  EXPECT_NE(texts.find("vellumix: The setting cannot be saved"), wxString::npos) << texts;
  EXPECT_NE(texts.find(unwritable), wxString::npos) << texts;
  EXPECT_EQ(MainConfig::Get().addSubDir, edited.addSubDir);
}

// A name differing from a listed one only in letter case is another file
// here, and so another ignored name.
TEST_F(PrefCommandTest, CaseOnlyDifferentIgnoredNameIsAccepted) {
  MainConfig::Get().ignoreFiles = {"Thumbs.db"};
  testsupport::MessageAnswerer messages;
  Preferences([&](PrefDialog& dialog) {
    PrefPageFile* page = PageOf<PrefPageFile>(dialog);
    DriveModal<IgnoreFileDialog>([&] { ClickButton(page, PrefPageFile::kAddId); },
                                 [&](IgnoreFileDialog& names) {
                                   names.GetNameText()->SetValue("THUMBS.DB");
                                   ClickButton(&names, wxID_OK);
                                   if (names.IsModal()) ClickButton(&names, wxID_CANCEL);
                                 });
    ClickButton(&dialog, wxID_OK);
  });
#ifdef __WINDOWS__
  EXPECT_EQ(MainConfig::Get().ignoreFiles, (std::vector<wxString>{"Thumbs.db"}));
#else
  EXPECT_TRUE(messages.messages.empty());
  EXPECT_EQ(MainConfig::Get().ignoreFiles, (std::vector<wxString>{"Thumbs.db", "THUMBS.DB"}));
#endif
}

// The list's pages, colours and toolbar settings are edited on pages of
// their own; the command takes whatever copies the dialog accepted.

// New columns: the list is made again with them and the same top row.
TEST_F(PrefCommandTest, ChangedColumnsRebuildTheListKeepingTheTopRow) {
  Fill(300);
  HashListCtrl* list = frame->GetListView();
  list->wxListCtrl::EnsureVisible(299);
  list->wxListCtrl::EnsureVisible(120);
  ASSERT_TRUE(WaitFor([&] { return list->GetTopItem() == 120; }));
  // The list is sorted by a column the new set doesn't show.
  const int sorted = HashListCtrl::GetSortColumn();
  ASSERT_NE(sorted, -1);
  MainConfig edited = MainConfig::Get();
  edited.items = {ColumnSize, sorted == ColumnFileName ? ColumnBaseFileName : ColumnFileName, ColumnStatus};
  ASSERT_EQ(std::find(edited.items.begin(), edited.items.end(), sorted), edited.items.end());
  frame->ApplyPreferences(edited, qoAuiConfig::Get());

  EXPECT_EQ(list->GetColumns(), edited.items);
  ASSERT_EQ(list->GetColumnCount(), 3);
  wxListItem header;
  header.SetMask(wxLIST_MASK_TEXT);
  list->GetColumn(1, header);
  EXPECT_EQ(header.GetText(), FileEntry::GetColumnName(edited.items[1]));
  // A sort by a column no longer shown is forgotten.
  EXPECT_EQ(HashListCtrl::GetSortColumn(), -1);
  EXPECT_EQ(list->GetItemCount(), 300);
  EXPECT_TRUE(list->GetItemText(120, 1).StartsWith("f120"));
  WaitFor([] { return false; }, 100);
  EXPECT_EQ(list->GetTopItem(), 120);
  EXPECT_EQ(MainConfig::Get().items, edited.items);
  // The store holds the columns shown now.
  EXPECT_EQ(ReadBack().items, edited.items);
}

// The copy the dialog edited holds the column widths of its start; the
// widths the user gave the columns since are the ones kept.
TEST_F(PrefCommandTest, ColumnWidthsSetBeforeTheDialogAreKept) {
  HashListCtrl* list = frame->GetListView();
  ASSERT_GT(list->GetColumnCount(), 0);
  const int column = list->GetColumns()[0];
  MainConfig edited = MainConfig::Get();
  edited.addSubDir = !edited.addSubDir;
  const int width = edited.itemWidths[column] + 37;
  list->SetColumnWidth(0, width);
  frame->ApplyPreferences(edited, qoAuiConfig::Get());
  EXPECT_EQ(MainConfig::Get().itemWidths[column], width);
  EXPECT_EQ(MainConfig::Get().addSubDir, edited.addSubDir);
}

// A new row colour shows on the rows of the list: the rows are drawn with
// the colours the list gives for them.
TEST_F(PrefCommandTest, ChangedListColoursShowOnTheRows) {
  Fill(4);
  MainConfig edited = MainConfig::Get();
  edited.listOddTextColor = qolColour(1, 2, 3);
  edited.listOddBackColor = qolColour(20, 180, 40);
  edited.listEvenBackColor = qolColour(190, 30, 160);
  frame->ApplyPreferences(edited, qoAuiConfig::Get());
  HashListCtrl* list = frame->GetListView();
  EXPECT_EQ(list->GetItemBackgroundColour(0), wxColour(20, 180, 40));
  EXPECT_EQ(list->GetItemTextColour(0), wxColour(1, 2, 3));
  EXPECT_EQ(list->GetItemBackgroundColour(1), wxColour(190, 30, 160));
  EXPECT_EQ(list->GetItemBackgroundColour(2), wxColour(20, 180, 40));
  // The list's own background below the rows is the odd line colour.
  EXPECT_EQ(list->GetBackgroundColour(), wxColour(20, 180, 40));
}

// Another theme: the toolbar is made again in its colours, the docking
// colours follow.
TEST_F(PrefCommandTest, ThemeChangeRecoloursTheToolbar) {
  // A mark on the toolbar shown now tells whether it was made again.
  ASSERT_NE(frame->GetMainToolBar(), nullptr);
  frame->GetMainToolBar()->SetName("before");
  qoAuiConfig edited = qoAuiConfig::Get();
  ASSERT_TRUE(edited.SetTheme(1));  // "Black"
  frame->ApplyPreferences(MainConfig::Get(), edited);

  EXPECT_EQ(qoAuiConfig::Get().GetTheme(), 1);
  qoAuiToolBar* bar = frame->GetMainToolBar();
  ASSERT_NE(bar, nullptr);
  auto* art = dynamic_cast<qoAuiToolBarArt*>(bar->GetArtProvider());
  ASSERT_NE(art, nullptr);
  EXPECT_EQ(art->GetGradientTop(), wxColour(119, 119, 119));
  EXPECT_EQ(frame->GetAuiManager().GetArtProvider()->GetColour(wxAUI_DOCKART_BACKGROUND_COLOUR),
            wxColour(34, 34, 34));
  EXPECT_NE(bar->GetName(), "before");
  qoAuiConfig stored;
  ReadBack(&stored);
  EXPECT_EQ(stored.GetTheme(), 1);
}

// The toolbar is made again for a new hash choice font or a hidden
// toolbar; with nothing changed nothing is rebuilt.
TEST_F(PrefCommandTest, ToolbarFollowsItsSettings) {
  frame->GetMainToolBar()->SetName("before");
  frame->ApplyPreferences(MainConfig::Get(), qoAuiConfig::Get());
  EXPECT_EQ(frame->GetMainToolBar()->GetName(), "before");

  MainConfig edited = MainConfig::Get();
  const wxFont base = frame->GetHashChoice()->GetFont();
  edited.toolbarHashFont = qolFontConv::ToInfo(base.Scaled(2.0f));
  frame->ApplyPreferences(edited, qoAuiConfig::Get());
  EXPECT_NE(frame->GetMainToolBar()->GetName(), "before");
  ASSERT_NE(frame->GetHashChoice(), nullptr);
  EXPECT_EQ(frame->GetHashChoice()->GetFont().GetPointSize(), edited.toolbarHashFont.pointSize);

  qoAuiConfig hidden = qoAuiConfig::Get();
  hidden.showToolbar = false;
  frame->ApplyPreferences(MainConfig::Get(), hidden);
  EXPECT_EQ(frame->GetMainToolBar(), nullptr);
  EXPECT_FALSE(qoAuiConfig::Get().showToolbar);
}
