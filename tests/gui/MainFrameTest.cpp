/*
 * Drives the program's main frame through its menu commands, its update-UI rules, its toolbar and
 * its list view. The fixture builds a fresh frame over a shared entry list for each test and
 * destroys it afterwards, pumping events briefly so that the deferred deletion finishes before the
 * next test. Commands are sent as menu events straight to the frame's handler, so they run
 * synchronously, and menu enabling never filters them. The enabling rules are also checked on
 * their own, with no frame. `MainFrameListTest` adds rows through the list view, so the view and
 * the entry list stay in step for the clipboard, delete, find and header-sort tests.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/dataobj.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/dialog.h>
#include <wx/fileconf.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/stopwatch.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/MainCommandRules.h"
#include "app/MainFrame.h"
#include "app/MainMenuTable.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/ui/HashListCtrl.h"
#include "hash/HashMgr.h"
#include "hash/ui/HashTypeChoice.h"
#include "qoaui/qoAuiConfig.h"
#include "qoaui/ui/qoAuiManager.h"
#include "qoaui/ui/qoAuiToolBar.h"
#include "qol/qolAboutInfo.h"
#include "settings/MainConfig.h"
#include "support/DialogDrive.h"
#include "support/GuiWait.h"
#include "support/TestPaths.h"

namespace {
using testsupport::WaitFor;

using testsupport::CollectTexts;

// Runs a command whose handler shows a modal dialog: once the dialog is up
// its texts and title are taken and it is closed.
wxString RunModalCommand(wxFrame* frame, int id, wxString* title) {
  // Captured by reference and filled inside the handler's nested modal loop, so it is set before
  // `ProcessEvent` returns.
  wxString texts;
  // Each pass scans the top-level windows for a modal dialog; while none is up yet, it posts
  // itself again for the next idle turn.
  std::function<void()> closer = [&] {
    for (wxWindow* top : wxTopLevelWindows) {
      auto* dialog = dynamic_cast<wxDialog*>(top);
      if (dialog && dialog->IsModal()) {
        // Taken while the dialog is still up, before `EndModal` lets the handler go on.
        texts = CollectTexts(dialog);
        *title = dialog->GetTitle();
        // Ending the dialog ends its nested loop, so `ShowModal` returns inside the command's
        // handler.
        dialog->EndModal(wxID_OK);
        return;
      }
    }
    wxTheApp->CallAfter(closer);
  };
  // The first pass is posted before the event is sent, because `ProcessEvent` does not return
  // until the dialog has ended. Only the dialog's own loop can then run `closer`.
  wxTheApp->CallAfter(closer);
  wxCommandEvent event(wxEVT_MENU, id);
  frame->GetEventHandler()->ProcessEvent(event);
  return texts;
}

// Fixture for tests that need a shown frame. The toolbar config is reset and theme 0 is chosen, so
// each test starts from the same toolbar layout.
class MainFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build();
    MainConfig::Get().SetDefaults();
    qoAuiConfig::Get().Init(true);
    qoAuiConfig::Get().SetTheme(0);
    frame = new MainFrame(wxDefaultPosition, entryList);
    frame->Show();
    // Waits until the frame is mapped, so that geometry, focus and screen checks see a real
    // window.
    WaitFor([&] { return frame->IsShownOnScreen(); });
  }
  void TearDown() override {
    frame->Destroy();
    // The predicate is never true, so this only pumps events for 50 ms and lets the deferred
    // `Destroy` run before the next test.
    WaitFor([] { return false; }, 50);
  }
  // Sends a menu command straight to the frame. The menu item's enabled state is never consulted,
  // so the handler itself must refuse a command when that is needed (see the busy case in
  // `HashTypeFromMenuAndChoice`).
  void Command(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    frame->GetEventHandler()->ProcessEvent(event);
  }
  // `FindItem` searches submenus as well, so the ids of the HAVAL and RIPEMD items are found too.
  wxMenuItem* Item(int id) { return frame->GetMenuBar()->FindItem(id); }

  MainFrame* frame = nullptr;
  std::shared_ptr<EntryList> entryList = std::make_shared<EntryList>();
  // Declared after `entryList`, and members are initialised in declaration order, so the shared
  // list already exists when the reference binds.
  EntryList& entries = *entryList;
};

// One expected menu item: its label with mnemonic and tab-separated accelerator, its help string,
// and whether it is checkable.
struct MenuCase {
  int id;
  const char* label;  // as shown, accelerator after a tab
  const char* help;
  bool check;
};

// The fixed items of the six menus, in order within each menu.
const std::vector<std::vector<MenuCase>> kMenus = {
    {{1001, "Add &Files...", "Add files to the list", false},
     {1002, "Add &Directory...", "A directory is specified, and files under that is added to the list",
      false},
     {5000, "&Open Checksum File...\tCtrl+O", "Open the checksum file", false},
     {5004, "&Save Checksum File As...\tCtrl+S", "Save checksums to the file", false},
     {1012, "File &Information...", "Show the file Information", false},
     {1003, "Directory &Conversion...", "Convert the directory of the list file", false},
     {5006, "E&xit", "Exit the application", false}},
    {{5032, "&Copy\tCtrl+C", "Copy selected lines to clipboard", false},
     {3800, "Copy &Item", "", false},
     {5038, "&Delete\tDel", "Delete selected files from the list", false},
     {5034, "C&lear\tCtrl+N", "Clear the list", false},
     {1004, "Set &Binary Mode", "Set the binary mode", false},
     {1005, "Set &Text Mode", "Set the text mode", false},
     {3851, "Find P&revious\tShift+F3", "Find the previous text string", false},
     {3852, "Find &Next\tF3", "Find the next text string", false},
     {5035, "&Find...\tCtrl+F", "Find the text string", false},
     {5037, "Select &All\tCtrl+A", "Select all files", false}},
    {{1007, "&Toolbar", "", false},
     {1011, "&Statusbar", "Show the statusbar", true},
     {1006, "&Update\tF5", "Update the file information", false}},
    {{1013, "&Compute\tF7", "Compute checksums of selected files", false},
     {1014, "Compute &All\tF8", "Compute all checksums", false},
     {1015, "&Stop", "Cancel processing", false},
     {1016, "Compute From &Text String...", "Compute from the text string", false},
     {1024, "HAVAL", "Specify HAVAL", false},
     {1044, "RIPEMD", "Specify RIPEMD", false}},
    {{1058, "Show &Text...\tCtrl+T", "Show the text string", false},
     {1057, "&Preferences...", "Edits settings", false}},
    {{5009, "&Help...\tF1", "Show the help", false},
     {1059, "Self &Test...", "Execute the self-test", false},
     {5014, "&About...", "Show the version and the copyright", false}},
};
// Menu bar titles, matched to `kMenus` by index.
const char* const kTitles[] = {"&File", "&Edit", "&View", "H&ash", "&Tool", "&Help"};
}  // namespace

// Field 0 of the status bar has width 0 and is hidden, field 1 (-1) takes the rest, and field 2
// has a fixed width. Field 2's width must be a multiple of 50 and wider than a worst-case count
// text; a 180-pixel text, for example, needs 200.
TEST_F(MainFrameTest, WindowIdTitleAndPanes) {
  EXPECT_EQ(frame->GetId(), 1000);
  EXPECT_EQ(frame->GetTitle(), "vellumix");
  EXPECT_EQ(frame->GetSize(), wxSize(750, 500));
  EXPECT_TRUE(frame->GetIcons().GetIconCount() > 0);
  wxAuiPaneInfo& pane = frame->GetAuiManager().GetPane("Toolbar");
  ASSERT_TRUE(pane.IsOk());
  EXPECT_TRUE(pane.IsToolbar());
  EXPECT_EQ(pane.window, frame->GetMainToolBar());
  const unsigned expectedFlags = wxAUI_MGR_ALLOW_FLOATING | wxAUI_MGR_TRANSPARENT_HINT | wxAUI_MGR_HINT_FADE |
                                 wxAUI_MGR_NO_VENETIAN_BLINDS_FADE;
  EXPECT_EQ(frame->GetAuiManager().GetFlags(), expectedFlags);
  ASSERT_NE(frame->GetStatusBar(), nullptr);
  EXPECT_EQ(frame->GetStatusBar()->GetFieldsCount(), 3);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusWidth(0), 0);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusWidth(1), -1);
  const int w = frame->GetStatusBar()->GetStatusWidth(2);
  EXPECT_EQ(w % 50, 0);
  EXPECT_GT(w, frame->GetStatusBar()->GetTextExtent("999999 files (999999 errors)").x);
}

// Each item is looked up by id, and its position within its menu must grow along the table. Gaps
// are allowed, so separators and items not listed here may sit in between.
TEST_F(MainFrameTest, MenusHoldEveryItemOfTheTable) {
  wxMenuBar* bar = frame->GetMenuBar();
  ASSERT_EQ(bar->GetMenuCount(), 6u);
  for (size_t m = 0; m < kMenus.size(); ++m) {
    EXPECT_EQ(bar->GetMenuLabel(m), kTitles[m]);
    // Starts at -1 so that the first item may sit at position 0.
    int lastPos = -1;
    for (const MenuCase& c : kMenus[m]) {
      size_t pos = 0;
      wxMenuItem* item = bar->FindItem(c.id);
      ASSERT_NE(item, nullptr) << c.id;
      EXPECT_EQ(item->GetItemLabel(), c.label) << c.id;
      EXPECT_EQ(item->GetHelp(), c.help) << c.id;
      EXPECT_EQ(item->IsCheckable(), c.check) << c.id;
      // Top-level items lie in their menu, in table order.
      if (item->GetMenu() == bar->GetMenu(m)) {
        ASSERT_NE(bar->GetMenu(m)->FindChildItem(c.id, &pos), nullptr);
        EXPECT_GT(static_cast<int>(pos), lastPos) << c.id;
        lastPos = static_cast<int>(pos);
      } else {
        ADD_FAILURE() << c.id << " is not in menu " << m;
      }
    }
  }
  // The toolbar submenu.
  const MenuCase toolbarItems[] = {
      {1008, "&Show Toolbar", "Show the toolbar", true},
      {1009, "Show T&ext", "Show the text string in the toolbar", true},
      {1010, "&Font of Hash Choice...", "Specify the font of the hash choice", false}};
  for (const MenuCase& c : toolbarItems) {
    wxMenuItem* item = bar->FindItem(c.id);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->GetItemLabel(), c.label);
    EXPECT_EQ(item->GetHelp(), c.help);
    EXPECT_EQ(item->IsCheckable(), c.check);
    EXPECT_EQ(item->GetMenu(), bar->FindItem(1007)->GetSubMenu());
  }
  // Copy Item: columns 0..13, the spacer column left out.
  wxMenu* copyItems = bar->FindItem(3800)->GetSubMenu();
  ASSERT_NE(copyItems, nullptr);
  // One item for each column from 0 to 13, with ids counting up from 3802; column 5, for example,
  // has id 3807.
  ASSERT_EQ(copyItems->GetMenuItemCount(), 14u);
  for (int k = 0; k <= 13; ++k) {
    EXPECT_EQ(copyItems->FindItemByPosition(k)->GetId(), 3802 + k);
    EXPECT_EQ(copyItems->FindItemByPosition(k)->GetItemLabel(), FileEntry::GetColumnName(k));
  }
  // Accelerators are bound by the toolkit from the label.
  std::unique_ptr<wxAcceleratorEntry> accel(bar->FindItem(3851)->GetAccel());
  ASSERT_TRUE(accel);
  EXPECT_EQ(accel->GetFlags(), wxACCEL_SHIFT);
  EXPECT_EQ(accel->GetKeyCode(), WXK_F3);
}

// The 36 hash types map to four runs of ids: 0–5 to 1018–1023, 6–21 to 1025–1040, 22–24 to
// 1041–1043 and 25–35 to 1045–1055. For example, type 7 maps to 1025 + 7 − 6 = 1026. The gaps at
// 1024 and 1044 belong to the submenu items themselves.
TEST_F(MainFrameTest, HashTypeItemsMapIdsToTypes) {
  wxMenuBar* bar = frame->GetMenuBar();
  wxMenu* haval = bar->FindItem(1024)->GetSubMenu();
  wxMenu* ripemd = bar->FindItem(1044)->GetSubMenu();
  ASSERT_TRUE(haval && ripemd);
  for (int t = 0; t < 36; ++t) {
    int id;
    if (t <= 5)
      id = 1018 + t;
    else if (t <= 21)
      id = 1025 + t - 6;
    else if (t <= 24)
      id = 1041 + t - 22;
    else
      id = 1045 + t - 25;
    EXPECT_EQ(MainMenuTable::IdOfType(t), id) << t;
    EXPECT_EQ(MainMenuTable::TypeOfId(id), t) << id;
    wxMenuItem* item = bar->FindItem(id);
    ASSERT_NE(item, nullptr) << id;
    EXPECT_TRUE(item->IsCheckable()) << id;
    // 1025 (type 6) opens the HAVAL submenu and carries the plain name instead of the type's
    // display name.
    if (id == 1025) {
      EXPECT_EQ(item->GetItemLabel(), "HAVAL");
      EXPECT_EQ(item->GetHelp(), "Specify HAVAL");
    } else {
      EXPECT_EQ(item->GetItemLabel(), wxString::FromUTF8(HashMgr::Get().GetDisplayName(t))) << id;
      EXPECT_EQ(item->GetHelp(), "Specify " + wxString::FromUTF8(HashMgr::Get().GetDescription(t))) << id;
    }
    // Types 6–21 lie in the HAVAL submenu and 25–28 in the RIPEMD submenu; all others, including
    // 22–24 and 29–35, lie in the Hash menu at index 3.
    wxMenu* expectedMenu = t >= 6 && t <= 21 ? haval : t >= 25 && t <= 28 ? ripemd : bar->GetMenu(3);
    EXPECT_EQ(item->GetMenu(), expectedMenu) << id;
  }
  // Ids next to the ranges (1017 and 1056), the two submenu holders, the frame's own id, and -1
  // map to no type. Out-of-range types likewise map to no id.
  for (int id : {1017, 1024, 1044, 1056, 1000, -1}) EXPECT_EQ(MainMenuTable::TypeOfId(id), -1) << id;
  EXPECT_EQ(MainMenuTable::IdOfType(-3), -1);
  EXPECT_EQ(MainMenuTable::IdOfType(36), -1);
  // The HAVAL submenu: HAVAL, then groups of five after separators.
  ASSERT_EQ(haval->GetMenuItemCount(), 16u + 3u);
  EXPECT_TRUE(haval->FindItemByPosition(1)->IsSeparator());
  EXPECT_TRUE(haval->FindItemByPosition(7)->IsSeparator());
  EXPECT_TRUE(haval->FindItemByPosition(13)->IsSeparator());
}

// Checks the enabling rules with no window at all. For example, `{5004, false, 1, 0, 0, true}`
// shows that saving needs at least one row but no selection, and the busy case with three rows
// shows that being busy disables it.
TEST(MainCommandRulesTest, EnablingTable) {
  using R = MainCommandRules;
  struct Case {
    int id;
    bool busy;
    size_t rows, selected;
    int hashType;
    bool enabled;
  };
  const Case cases[] = {
      {1001, false, 0, 0, 0, true},  {1001, true, 0, 0, 0, false},  {1060, true, 3, 1, 0, false},
      {5004, false, 0, 0, 0, false}, {5004, false, 1, 0, 0, true},  {5004, true, 3, 0, 0, false},
      {5034, false, 0, 0, 0, false}, {5037, false, 3, 0, 0, true},  {5032, false, 3, 0, 0, false},
      {5032, false, 3, 1, 0, true},  {5032, true, 3, 3, 0, false},  {3802, false, 3, 2, 0, true},
      {3815, false, 3, 0, 0, false}, {5038, false, 1, 1, 0, true},  {1013, false, 3, 3, 0, true},
      {1004, false, 3, 3, 0, true},  {1004, false, 3, 3, 1, false}, {1005, false, 3, 3, 1, false},
      {1015, false, 3, 3, 0, false}, {1015, true, 0, 0, 0, true},   {1008, true, 0, 0, 0, true},
      {5009, true, 0, 0, 0, true},   {5014, true, 0, 0, 0, true},   {5006, true, 3, 0, 0, true},
      {1011, true, 0, 0, 0, false},  {1020, false, 0, 0, 0, true},  {1020, true, 0, 0, 0, false},
      {1006, false, 2, 0, 0, true},
  };
  // Each case builds a fresh `State`, so the fields it does not set keep their defaults.
  for (const Case& c : cases) {
    R::State s;
    s.busy = c.busy;
    s.rows = c.rows;
    s.selected = c.selected;
    s.hashType = c.hashType;
    const R::Result r = R::Evaluate(c.id, s);
    EXPECT_TRUE(r.known) << c.id;
    EXPECT_EQ(r.enabled, c.enabled) << c.id << " busy " << c.busy << " rows " << c.rows << " sel "
                                    << c.selected;
  }
  // Find previous/next need rows and a find string.
  R::State s;
  s.rows = 2;
  EXPECT_FALSE(R::Evaluate(3852, s).enabled);
  s.findStringEmpty = false;
  EXPECT_TRUE(R::Evaluate(3852, s).enabled);
  s.rows = 0;
  EXPECT_FALSE(R::Evaluate(3851, s).enabled);
  // Check marks.
  s.hashType = 7;
  EXPECT_EQ(R::Evaluate(1026, s).check, R::Check::On);
  EXPECT_EQ(R::Evaluate(1025, s).check, R::Check::Off);
  EXPECT_EQ(R::Evaluate(1024, s).check, R::Check::None);
  // With the toolbar hidden, its check is off and the text and font items for the toolbar are
  // disabled.
  s.showToolbar = false;
  EXPECT_EQ(R::Evaluate(1008, s).check, R::Check::Off);
  EXPECT_FALSE(R::Evaluate(1009, s).enabled);
  EXPECT_FALSE(R::Evaluate(1010, s).enabled);
  // An id that no rule covers is reported as unknown.
  EXPECT_FALSE(R::Evaluate(4000, s).known);
}

// `UpdateWindowUI` sends the update-UI events that apply the rules to the menu items, so it is
// called again after each `SetBusy`.
TEST_F(MainFrameTest, UpdateUiAppliesTheRulesIdleAndBusy) {
  frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_TRUE(Item(1001)->IsEnabled());
  EXPECT_FALSE(Item(5004)->IsEnabled());  // no rows
  EXPECT_FALSE(Item(5032)->IsEnabled());  // nothing selected
  EXPECT_FALSE(Item(1015)->IsEnabled());
  EXPECT_TRUE(Item(1011)->IsChecked());
  EXPECT_TRUE(Item(1008)->IsChecked());
  EXPECT_TRUE(Item(MainMenuTable::IdOfType(MainConfig::Get().hashType))->IsChecked());
  frame->SetBusy(true);
  frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_FALSE(Item(1001)->IsEnabled());
  EXPECT_TRUE(Item(1015)->IsEnabled());
  EXPECT_TRUE(Item(5014)->IsEnabled());
  EXPECT_TRUE(Item(1008)->IsEnabled());
  EXPECT_FALSE(Item(1020)->IsEnabled());
  // The toolbar follows the same rules.
  qoAuiToolBar* tools = frame->GetMainToolBar();
  // The toolbar is refreshed by idle-time update-UI, hence the wait rather than a direct check.
  EXPECT_TRUE(WaitFor([&] { return !tools->GetToolEnabled(1001) && tools->GetToolEnabled(1015); }));
  frame->SetBusy(false);
  EXPECT_TRUE(WaitFor([&] { return tools->GetToolEnabled(1001) && !tools->GetToolEnabled(1015); }));
  EXPECT_FALSE(tools->GetToolEnabled(5034));  // no rows
}

// The badge of the program icon: green with a check mark normally, orange
// with a clock while busy.
TEST_F(MainFrameTest, BusyIconWhileBusy) {
  // Reads one pixel of the 48×48 icon. `FALLBACK_NONE` requires that exact size rather than
  // another one scaled.
  const auto badge = [&] {
    const wxIcon icon = frame->GetIcons().GetIcon(wxSize(48, 48), wxIconBundle::FALLBACK_NONE);
    wxBitmap bitmap;
    bitmap.CopyFromIcon(icon);
    const wxImage image = bitmap.ConvertToImage();
    return wxColour(image.GetRed(34, 42), image.GetGreen(34, 42), image.GetBlue(34, 42));
  };
  wxColour colour = badge();
  // Idle, green must exceed red by more than 60; busy, red must exceed green by more than 40.
  EXPECT_GT(colour.Green(), colour.Red() + 60) << colour.GetAsString(wxC2S_HTML_SYNTAX);
  frame->SetBusy(true);
  colour = badge();
  EXPECT_GT(colour.Red(), colour.Green() + 40) << colour.GetAsString(wxC2S_HTML_SYNTAX);
  frame->SetBusy(false);
  colour = badge();
  EXPECT_GT(colour.Green(), colour.Red() + 60);
}

// The type is set from the menu and reflected in the toolbar choice. A submenu id changes nothing,
// a command sent while busy is refused, and finally the choice's own event sets the type.
TEST_F(MainFrameTest, HashTypeFromMenuAndChoice) {
  MainConfig::Get().hashType = 0;
  Command(MainMenuTable::IdOfType(30));
  EXPECT_EQ(MainConfig::Get().hashType, 30);
  ASSERT_NE(frame->GetHashChoice(), nullptr);
  EXPECT_EQ(frame->GetHashChoice()->GetHashType(), 30);
  frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_TRUE(Item(MainMenuTable::IdOfType(30))->IsChecked());
  EXPECT_FALSE(Item(MainMenuTable::IdOfType(0))->IsChecked());
  // Submenu ids carry no type.
  Command(1024);
  EXPECT_EQ(MainConfig::Get().hashType, 30);
  // Busy: the type stays.
  frame->SetBusy(true);
  Command(MainMenuTable::IdOfType(2));
  EXPECT_EQ(MainConfig::Get().hashType, 30);
  frame->SetBusy(false);
  // The toolbar choice.
  frame->GetHashChoice()->SelectHashType(8);
  // Built by hand with the choice as its event object and processed on the choice's handler.
  // Command events propagate to parent windows, so the frame receives it as it would a real
  // selection.
  wxCommandEvent choice(wxEVT_CHOICE, 1060);
  choice.SetEventObject(frame->GetHashChoice());
  frame->GetHashChoice()->GetEventHandler()->ProcessEvent(choice);
  EXPECT_EQ(MainConfig::Get().hashType, 8);
}

// While the bar is hidden, texts set on it are dropped: field 1 keeps "shown" and field 2 stays
// empty. Showing the bar again clears field 1.
TEST_F(MainFrameTest, HiddenStatusBarTakesNoText) {
  frame->SetStatusText("shown", 1);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), "shown");
  Command(1011);
  EXPECT_FALSE(MainConfig::Get().showStatusbar);
  EXPECT_FALSE(frame->IsStatusBarShown());
  frame->SetStatusText("hidden", 1);
  frame->SetStatusText("hidden", 2);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), "shown");
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(2), "");
  frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_FALSE(Item(1011)->IsChecked());
  // Shown again: field 1 starts empty.
  Command(1011);
  EXPECT_TRUE(frame->IsStatusBarShown());
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), "");
}

// Toggling the text (1009) rebuilds the toolbar but keeps its pane. Hiding it (1008) destroys the
// toolbar and the hash choice and removes the pane, and showing it again recreates them.
TEST_F(MainFrameTest, ToolbarTogglesRebuildThePane) {
  Command(1009);
  EXPECT_FALSE(qoAuiConfig::Get().showToolbarText);
  ASSERT_NE(frame->GetMainToolBar(), nullptr);
  EXPECT_TRUE(frame->GetAuiManager().GetPane("Toolbar").IsOk());
  Command(1008);
  EXPECT_FALSE(qoAuiConfig::Get().showToolbar);
  EXPECT_EQ(frame->GetMainToolBar(), nullptr);
  EXPECT_EQ(frame->GetHashChoice(), nullptr);
  EXPECT_FALSE(frame->GetAuiManager().GetPane("Toolbar").IsOk());
  Command(1008);
  ASSERT_NE(frame->GetMainToolBar(), nullptr);
  EXPECT_TRUE(frame->GetAuiManager().GetPane("Toolbar").IsOk());
}

TEST_F(MainFrameTest, GeometrySavedAndRestored) {
  frame->SetSize(640, 420);
  // The config follows size events, which arrive asynchronously, hence the wait.
  ASSERT_TRUE(WaitFor([] { return MainConfig::Get().frameSize == qolSize{640, 420}; }));
  frame->Move(60, 70);
  ASSERT_TRUE(WaitFor([] { return MainConfig::Get().framePosition.IsSet(); }));
  const qolPoint position = MainConfig::Get().framePosition;
  frame->Destroy();
  // Lets the destruction finish, so the maximise state is recorded before it is checked.
  WaitFor([] { return false; }, 50);
  EXPECT_FALSE(MainConfig::Get().frameMaximize);

  // Through a settings file and back.
  const wxString path = testsupport::MakeTempDir("geometry") + "/settings.ini";
  {
    // The inner scopes close each `wxFileConfig` in turn, so the second one reads the file that
    // the first one flushed.
    wxFileConfig store(wxEmptyString, wxEmptyString, path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    ASSERT_TRUE(MainConfig::Get().Save(store));
    store.Flush();
  }
  // Defaults clear the stored size, so the values checked after `Load` can only have come from the
  // file.
  MainConfig::Get().SetDefaults();
  EXPECT_FALSE(MainConfig::Get().frameSize.IsSet());
  {
    wxFileConfig store(wxEmptyString, wxEmptyString, path, wxEmptyString, wxCONFIG_USE_LOCAL_FILE);
    MainConfig::Get().Load(store);
  }
  EXPECT_EQ(MainConfig::Get().frameSize, (qolSize{640, 420}));
  EXPECT_EQ(MainConfig::Get().framePosition, position);
  // Reassigned, so `TearDown` destroys this new frame.
  frame = new MainFrame(wxPoint(position.x, position.y), entryList);
  frame->Show();
  EXPECT_EQ(frame->GetSize(), wxSize(640, 420));
}

// Opens the About box through `RunModalCommand` and searches the collected texts of the dialog for
// its lines.
TEST_F(MainFrameTest, AboutBoxTexts) {
  wxString title;
  const wxString texts = RunModalCommand(frame, wxID_ABOUT, &title);
  EXPECT_EQ(title, "About vellumix");
  EXPECT_NE(texts.find("vellumix  Version 0.12.7"), wxString::npos) << texts;
  EXPECT_NE(texts.find("Information"), wxString::npos) << texts;
  EXPECT_NE(texts.find("Inside Language:"), wxString::npos) << texts;
  // The program's own internal code and the locale's, by their display names.
  const qolAboutInfo info = qolAboutInfo::ForProgram("vellumix", "0.12.7");
  // The surrounding line breaks make the display name match a whole line, not part of a longer
  // one.
  EXPECT_NE(texts.find("\n" + info.insideLanguage + "\n"), wxString::npos) << texts;
  EXPECT_NE(texts.find("\n" + info.locale + "\n"), wxString::npos) << texts;
  EXPECT_NE(texts.find("Locale:"), wxString::npos) << texts;
  EXPECT_NE(texts.find(wxString::Format("wxWidgets (Unicode) %d.%d.%d", wxMAJOR_VERSION, wxMINOR_VERSION,
                                        wxRELEASE_NUMBER)),
            wxString::npos)
      << texts;
  EXPECT_NE(texts.find("\nveriza 0.7.5"), wxString::npos) << texts;
}

namespace {
// Builds an entry under /data with the given size and a second status value of 0. No file is read.
FileEntry MakeEntry(const wxString& name, uint64_t size) {
  FileEntry entry("/data/" + name, "");
  entry.SetFileStatus(size, 0);
  return entry;
}

// Reads the clipboard's text; empty when it holds none.
wxString ClipboardText() {
  wxTextDataObject data;
  // The clipboard must be opened before `GetData` and closed afterwards. If it cannot be opened,
  // the result is empty, just as when it holds no text.
  if (!wxTheClipboard->Open()) return wxString();
  const bool ok = wxTheClipboard->GetData(data);
  wxTheClipboard->Close();
  return ok ? data.GetText() : wxString();
}

// Adds rows through the list view, so the view and the shared entry list hold the same entries.
class MainFrameListTest : public MainFrameTest {
 protected:
  // Rows are named f0.txt, f1.txt, and so on, with sizes 10 + i.
  void Fill(int count) {
    for (int i = 0; i < count; ++i)
      frame->GetListView()->AddEntryRow(MakeEntry(wxString::Format("f%d.txt", i), 10 + i));
  }
  // Refreshes update-UI before reading the item, so the answer reflects the current rows and
  // selection.
  bool Enabled(int id) {
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
    return Item(id)->IsEnabled();
  }
};
}  // namespace

// Each case sets the number of rows, how many leading rows are selected, and the hash type. The
// last case shows that type 1 disables both mode items even with rows selected.
TEST_F(MainFrameListTest, EnablingFollowsRowsAndSelection) {
  struct Case {
    int rows;
    int selected;  // the first rows
    int hashType;
    bool save, copy, setMode;
  };
  const Case cases[] = {
      {0, 0, 0, false, false, false}, {1, 0, 0, true, false, false}, {1, 1, 0, true, true, true},
      {3, 2, 0, true, true, true},    {3, 3, 1, true, true, false},
  };
  for (const Case& c : cases) {
    // Rows are cleared before each case, so the counts do not build up across cases.
    frame->GetListView()->ClearRows();
    Fill(c.rows);
    MainConfig::Get().hashType = c.hashType;
    frame->GetListView()->DeselectAll();
    for (int r = 0; r < c.selected; ++r)
      frame->GetListView()->SetItemState(r, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    SCOPED_TRACE(testing::Message() << "rows " << c.rows << " selected " << c.selected);
    EXPECT_EQ(Enabled(5004), c.save);
    EXPECT_EQ(Enabled(5034), c.save);
    EXPECT_EQ(Enabled(5032), c.copy);
    EXPECT_EQ(Enabled(3810), c.copy);
    EXPECT_EQ(Enabled(5038), c.copy);
    EXPECT_EQ(Enabled(1004), c.setMode);
    EXPECT_EQ(Enabled(1005), c.setMode);
  }
  // Being busy disables copy and save even with rows present.
  frame->SetBusy(true);
  EXPECT_FALSE(Enabled(5032));
  EXPECT_FALSE(Enabled(5004));
  frame->SetBusy(false);
}

// Rows copied end with the platform's line break: LF here.
TEST_F(MainFrameListTest, CopyPutsSelectedRowsWithThePlatformsLineBreak) {
  // Rows 0, 2 and 3 are selected. The expected text is built from each entry's checksum line with
  // the same options and joined with "\n", so row 1 must be missing.
  Fill(4);
  HashListCtrl* list = frame->GetListView();
  for (long r : {0L, 2L, 3L}) list->SetItemState(r, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  Command(wxID_COPY);
  const wxString text = ClipboardText();
  const EntryOptions options = MainConfig::Get().GetEntryOptions();
  wxString expected;
  for (long r : {0L, 2L, 3L})
    expected << list->GetEntry(r)->GetChecksumLine(MainConfig::Get().hashType, true, true, "", options)
             << "\n";
  EXPECT_EQ(text, expected);
  EXPECT_NE(text.find("/data/f2.txt"), wxString::npos) << text;
  EXPECT_EQ(text.find("/data/f1.txt"), wxString::npos) << text;

  // A Copy Item command copies one column of the selected rows, one line for each row.
  Command(MainMenuTable::kCopyItemFirst + ColumnFullFileName);
  EXPECT_EQ(ClipboardText(), "/data/f0.txt\n/data/f2.txt\n/data/f3.txt\n");
}

// Deleting one of three rows keeps the open-file record. Deleting the last rows, or clearing the
// list, resets the record and the base directory.
TEST_F(MainFrameListTest, DeleteResetsTheRecordOnlyWhenTheListEmpties) {
  Fill(3);
  HashListCtrl* list = frame->GetListView();
  frame->GetOpenData().fileName = "/data/sums.md5";
  frame->SetListBaseDir("/data");
  list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  Command(wxID_DELETE);
  ASSERT_EQ(list->GetItemCount(), 2);
  EXPECT_EQ(entries.Lock().GetCount(), 2u);
  // With f1 deleted, the row at index 1 now holds f2.
  EXPECT_EQ(list->GetEntry(1)->GetColumnText(ColumnFullFileName, 0, false, true,
                                             MainConfig::Get().GetEntryOptions()),
            "/data/f2.txt");
  EXPECT_EQ(frame->GetOpenData().fileName, "/data/sums.md5");

  Command(wxID_SELECTALL);
  EXPECT_EQ(list->GetSelectedItemCount(), 2);
  Command(wxID_DELETE);
  EXPECT_EQ(list->GetItemCount(), 0);
  EXPECT_TRUE(frame->GetOpenData() == OpenData());
  EXPECT_TRUE(frame->GetListBaseDir().empty());

  Fill(2);
  frame->GetOpenData().fileName = "/data/sums.md5";
  Command(wxID_CLEAR);
  EXPECT_EQ(list->GetItemCount(), 0);
  EXPECT_EQ(entries.Lock().GetCount(), 0u);
  EXPECT_TRUE(frame->GetOpenData() == OpenData());
}

// The mode changes only on the selected row 0, and row 1 keeps its initial value.
TEST_F(MainFrameListTest, SetModeChangesSelectedRowsExceptForCksum) {
  Fill(2);
  HashListCtrl* list = frame->GetListView();
  const bool initial = list->GetEntry(1)->binaryMode;
  list->SetItemState(0, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  Command(1005);
  EXPECT_FALSE(list->GetEntry(0)->binaryMode);
  Command(1004);
  EXPECT_TRUE(list->GetEntry(0)->binaryMode);
  EXPECT_EQ(list->GetEntry(1)->binaryMode, initial);
  // With hash type 1, the text-mode command leaves row 0 binary as 1004 set it, so the order of
  // the commands matters here.
  MainConfig::Get().hashType = 1;
  Command(1005);
  EXPECT_TRUE(list->GetEntry(0)->binaryMode);
}

// Switching the type through the menu reaches the list view. The view has id 1061 and sits in the
// "FileList" pane.
TEST_F(MainFrameListTest, HashTypeSwitchReachesTheView) {
  MainConfig::Get().hashType = 0;
  Command(MainMenuTable::IdOfType(4));
  EXPECT_EQ(frame->GetListView()->GetHashType(), 4);
  EXPECT_EQ(frame->GetListView()->GetId(), 1061);
  EXPECT_TRUE(frame->GetAuiManager().GetPane("FileList").IsOk());
  EXPECT_EQ(frame->GetAuiManager().GetPane("FileList").window, frame->GetListView());
}

// a.bin holds 5 bytes while its entry claims 99, and Update must reread the size. The missing file
// gets a non-empty status text instead.
TEST_F(MainFrameListTest, UpdateRereadsEveryFileStatus) {
  const std::string dir = testsupport::MakeTempDir("update");
  ASSERT_TRUE(testsupport::WriteFile(dir + "/a.bin", "12345"));
  FileEntry entry(wxString::FromUTF8(dir + "/a.bin"), "");
  entry.SetFileStatus(99, 0);
  frame->GetListView()->AddEntryRow(entry);
  frame->GetListView()->AddEntryRow(MakeEntry("missing.txt", 7));
  Command(1006);
  EXPECT_EQ(frame->GetListView()->GetEntry(0)->size, 5u);
  EXPECT_NE(frame->GetListView()->GetEntry(1)->GetStatusText(0), "");
}

// A picture of the window with a few rows, grabbed from the screen; saved
// when VELLUMIX_SCREENSHOT names a PNG file (the screenshot script sets it).
TEST_F(MainFrameListTest, ScreenGrabShowsTheWindow) {
  Fill(5);
  frame->GetListView()->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  frame->SetStatusText("5 files", 2);
  frame->Raise();
  // Pumps for 300 ms so that the rows and the status text are painted before the screen is read.
  WaitFor([] { return false; }, 300);
  frame->Update();
  const wxRect rect = frame->GetScreenRect();
  wxScreenDC screen;
  wxBitmap bitmap(rect.width, rect.height);
  {
    wxMemoryDC memory(bitmap);
    // Copies the frame's screen rectangle into the bitmap. The memory DC must be released by the
    // end of the scope before the bitmap is converted.
    memory.Blit(0, 0, rect.width, rect.height, &screen, rect.x, rect.y);
  }
  const wxImage image = bitmap.ConvertToImage();
  ASSERT_TRUE(image.IsOk());
  // The list's window background differs from the frame's toolbar area:
  // the picture is not one flat colour.
  bool varied = false;
  // Walks down the middle column every 7 pixels and stops at the first red value that differs from
  // the top row.
  for (int y = 0; y < image.GetHeight() && !varied; y += 7) {
    varied = image.GetRed(rect.width / 2, y) != image.GetRed(rect.width / 2, 0);
  }
  EXPECT_TRUE(varied);
  wxString path;
  if (wxGetEnv("VELLUMIX_SCREENSHOT", &path)) {
    // The PNG handler is registered only when a file is to be written.
    wxImage::AddHandler(new wxPNGHandler);
    EXPECT_TRUE(image.SaveFile(path, wxBITMAP_TYPE_PNG));
  }
}

// Only f1.txt matches the find string when case is ignored. From row 3, Find Next wraps round to
// row 1, and Find Previous from row 1 finds row 1 again. Matching case finds nothing, which clears
// the selection and reports "Not found". An empty list of find strings disables the command.
TEST_F(MainFrameListTest, FindNextWrapsAndReportsNotFound) {
  Fill(4);
  HashListCtrl* list = frame->GetListView();
  MainConfig::Get().findStrings = {"F\\x31"};  // "F1" once decoded
  MainConfig::Get().findUseEsc = true;
  MainConfig::Get().findIgnoreCase = true;
  EXPECT_TRUE(Enabled(3852));
  list->SelectOnly(3);
  Command(3852);
  EXPECT_EQ(list->GetCurrentRow(), 1);  // wrapped past the last row
  EXPECT_EQ(list->GetSelectedItemCount(), 1);
  // Only the current row matches: found again.
  Command(3851);
  EXPECT_EQ(list->GetCurrentRow(), 1);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), "");
  MainConfig::Get().findIgnoreCase = false;
  Command(3852);
  EXPECT_EQ(list->GetSelectedItemCount(), 0);
  EXPECT_EQ(frame->GetStatusBar()->GetStatusText(1), "Not found");
  MainConfig::Get().findStrings.clear();
  EXPECT_FALSE(Enabled(3852));
}

namespace {
// The list's column header: of the list's two inner windows, the low one
// at the top (the rows fill the other).
wxWindow* HeaderOf(wxWindow* list) {
  // Among the children at the top edge, the shortest one is taken. It is accepted only if it is
  // less than half the list's client height, so the row area is never mistaken for the header.
  wxWindow* header = nullptr;
  for (wxWindow* child : list->GetChildren())
    if (child->GetPosition().y == 0 && (!header || child->GetSize().y < header->GetSize().y)) header = child;
  return header && header->GetSize().y < list->GetClientSize().y / 2 ? header : nullptr;
}
}  // namespace

// Real mouse clicks on the header: one header twice turns the order round,
// another header keeps the direction; the entry list follows the rows.
TEST_F(MainFrameListTest, HeaderClicksSortTwiceThenByAnother) {
  HashListCtrl* list = frame->GetListView();
  for (const char* name : {"/b/x2.txt", "/a/x3.txt", "/c/x1.txt"}) list->AddEntryRow(FileEntry(name, ""));
  wxWindow* header = HeaderOf(list);
  ASSERT_NE(header, nullptr);
  frame->Raise();
  wxUIActionSimulator mouse;
  // The header has seen the pointer where the click goes.
  wxPoint seen;
  // Records where the header last saw the pointer, so a click is made only after the pointer has
  // really arrived there.
  header->Bind(wxEVT_MOTION, [&](wxMouseEvent& event) {
    seen = event.GetPosition();
    event.Skip();
  });
  // Columns "Path", "Base File Name", ...: a point inside a column's header,
  // each click 20 pixels right of the last so that two clicks on one header
  // are not taken for a double click.
  int offset = 10;
  // The click point is the sum of the widths of the columns before `position`, plus the offset.
  // The call returns true once the sort column is the clicked one and, for a repeated column, the
  // direction has flipped. It returns false if the pointer never arrives.
  auto click = [&](int position) {
    int x = 0;
    for (int i = 0; i < position; ++i) x += list->GetColumnWidth(i);
    const wxPoint inside(x + offset, header->GetClientSize().y / 2);
    offset += 20;
    const int column = MainConfig::Get().items[position];
    const bool ascending = HashListCtrl::IsSortAscending();
    const bool sameColumn = HashListCtrl::GetSortColumn() == column;
    // Fails the click when the header never sees the pointer at the intended point.
    if (!testsupport::MovePointerUntil(mouse, header->ClientToScreen(inside), [&] { return seen == inside; }))
      return false;
    mouse.MouseClick();
    return WaitFor([&] {
      return HashListCtrl::GetSortColumn() == column &&
             (!sameColumn || HashListCtrl::IsSortAscending() != ascending);
    });
  };
  // `listed` gives the entry list's order and `shown` gives the rows' order; the two must agree
  // after sorting.
  auto listed = [&] {
    std::vector<wxString> names;
    EntryList::Locked locked = entries.Lock();
    for (size_t i = 0; i < locked.GetCount(); ++i) names.push_back(locked.GetEntry(i)->GetFullName());
    return names;
  };
  auto shown = [&] {
    std::vector<wxString> names;
    for (long row = 0; row < list->GetItemCount(); ++row) names.push_back(list->GetEntry(row)->GetFullName());
    return names;
  };
  // The direction left by earlier sorts is kept by a new column.
  if (HashListCtrl::GetSortColumn() == ColumnBaseFileName) ASSERT_TRUE(click(0));
  // Sorted by base name: x1, x2, x3.
  const std::vector<wxString> byBaseUp = {"/c/x1.txt", "/b/x2.txt", "/a/x3.txt"};
  const std::vector<wxString> byBaseDown(byBaseUp.rbegin(), byBaseUp.rend());
  const bool ascending = HashListCtrl::IsSortAscending();
  ASSERT_TRUE(click(1));
  EXPECT_EQ(HashListCtrl::IsSortAscending(), ascending);
  EXPECT_EQ(listed(), ascending ? byBaseUp : byBaseDown);
  ASSERT_TRUE(click(1));
  EXPECT_EQ(HashListCtrl::IsSortAscending(), !ascending);
  EXPECT_EQ(listed(), ascending ? byBaseDown : byBaseUp);
  // By path the order is the reverse of the base names'.
  ASSERT_TRUE(click(0));
  EXPECT_EQ(HashListCtrl::IsSortAscending(), !ascending);
  EXPECT_EQ(listed(), ascending ? byBaseUp : byBaseDown);
  EXPECT_EQ(shown(), listed());
  // The header's sort mark sits on column 0 with the same direction as the sort.
  EXPECT_EQ(list->GetSortIndicator(), 0);
  EXPECT_EQ(list->IsAscendingSortIndicator(), !ascending);
}
