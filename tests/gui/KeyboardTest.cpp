// The keyboard where a user reaches for it, with real key presses: Escape
// closes Directory Conversion after a conversion and Self Test after a run
// and cancels the checksum-file question; Tab reaches the toolbar's hash
// choice; Space ticks the items of the preferences' check lists.
#include <gtest/gtest.h>
#include <wx/checklst.h>
#include <wx/combobox.h>
#include <wx/frame.h>
#include <wx/settings.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/uiaction.h>

#include <functional>
#include <memory>

#include "app/MainFrame.h"
#include "checksum/ChecksumRecognizer.h"
#include "checksum/ui/ChecksumConfirmDialog.h"
#include "checksum/ui/ConvertDirDialog.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/ui/HashListCtrl.h"
#include "filelist/ui/ResultDialog.h"
#include "hash/HashMgr.h"
#include "hash/HashTypes.h"
#include "hash/ui/HashTypeChoice.h"
#include "qoaui/qoAuiConfig.h"
#include "qol/ui/qolFontConv.h"
#include "qol/ui/qolListBoxBook.h"
#include "settings/MainConfig.h"
#include "settings/ui/PrefDialog.h"
#include "settings/ui/PrefPageFileList2.h"
#include "settings/ui/PrefPageHashValue.h"
#include "support/DialogDrive.h"
#include "support/GuiWait.h"
#include "support/TestPaths.h"
#include "tools/ui/SelfTestDialog.h"

namespace {
using testsupport::DriveModal;
using testsupport::WaitFor;

// Whether the keyboard focus is in `window` or one of its children.
bool HasFocusIn(wxWindow* window) {
  for (wxWindow* focus = wxWindow::FindFocus(); focus != nullptr; focus = focus->GetParent()) {
    if (focus == window) return true;
  }
  return false;
}

// Runs `drive` on the modal dialog of type T once one is up, from the event
// loop it runs: a timer looks for it (a call re-posted at once would keep
// a yield busy forever). Stops looking when destroyed.
template <typename T>
class WhenModal {
 public:
  explicit WhenModal(std::function<void(T&)> drive) : drive(std::move(drive)) {
    timer.Bind(wxEVT_TIMER, [this](wxTimerEvent&) {
      if (T* dialog = testsupport::FindModal<T>()) {
        timer.Stop();
        this->drive(*dialog);
      }
    });
    timer.Start(20);
  }

 private:
  std::function<void(T&)> drive;
  wxTimer timer;
};

class KeyboardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build("(Confirm)", "(General File)");
    const qolFontInfo font = qolFontConv::ToInfo(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    MainConfig::SetDefaultFonts(font, font);
    MainConfig::Get().SetDefaults();
    qoAuiConfig::Get().Init(true);
    frame = new wxFrame(nullptr, wxID_ANY, "host");
    frame->Show();
    WaitFor([&] { return frame->IsShownOnScreen(); });
  }
  void TearDown() override {
    frame->Destroy();
    WaitFor([] { return false; }, 50);
    entries.Lock().Clear();
    MainConfig::Get().SetDefaults();
  }

  // Gives `window` the keyboard as a user's pointer or window manager
  // would: without a window manager the keys go to the window under the
  // pointer. False when the focus never arrives.
  bool Activate(wxWindow* window) {
    window->Raise();
    return testsupport::MovePointerUntil(simulator, window->GetScreenRect().GetPosition() + wxPoint(4, 4),
                                         [&] { return HasFocusIn(window); });
  }
  // Clicks `button` with the mouse.
  void Click(wxWindow* button) {
    testsupport::MovePointer(simulator, button->GetScreenRect().GetPosition() + wxPoint(6, 6));
    simulator.MouseClick();
  }
  // Presses `key` until the modal `dialog` has ended, a few times at most
  // (a window only just mapped may miss the first); ends it with wxID_ABORT
  // when the key never does.
  void PressUntilEnded(wxDialog& dialog, int key) {
    for (int attempt = 0; attempt < 3 && dialog.IsModal(); ++attempt) {
      simulator.Char(key);
      WaitFor([&] { return !dialog.IsModal(); }, 1500);
    }
    if (dialog.IsModal()) dialog.EndModal(wxID_ABORT);
  }

  wxUIActionSimulator simulator;
  EntryList entries;
  wxFrame* frame = nullptr;
};
}  // namespace

TEST_F(KeyboardTest, EscapeClosesDirectoryConversionAfterAConversion) {
  auto* list = new HashListCtrl(frame, entries, HashTypeMd5);
  entries.Lock().Add(FileEntry("/old/a.txt", wxString()));
  list->UpdateRowCount();
  ConvertDirDialog dialog(frame, *list, entries, [] {});
  dialog.GetBeforeBox()->SetValue("/old");
  dialog.GetAfterBox()->SetValue("/new");
  bool converted = false;
  int result = wxID_NONE;
  EXPECT_TRUE(DriveModal<ConvertDirDialog>(
      [&] { result = dialog.ShowModal(); },
      [&](ConvertDirDialog& shown) {
        EXPECT_TRUE(Activate(&shown));
        // A click on Convert; Enter closes the result.
        const WhenModal<ResultDialog> closeReport([&](ResultDialog& report) {
          converted = true;
          Activate(&report);
          PressUntilEnded(report, WXK_RETURN);
        });
        Click(shown.FindWindow(wxID_OK));
        WaitFor([&] { return converted && testsupport::FindModal<ResultDialog>() == nullptr; }, 20000);
        PressUntilEnded(shown, WXK_ESCAPE);
      }));
  EXPECT_TRUE(converted);
  EXPECT_EQ(entries.Lock().GetEntry(0)->GetFullName(), "/new/a.txt");
  EXPECT_EQ(result, wxID_CANCEL);
}

TEST_F(KeyboardTest, EscapeClosesSelfTestAfterARun) {
  SelfTestDialog dialog(frame);
  int result = wxID_NONE;
  EXPECT_TRUE(DriveModal<SelfTestDialog>(
      [&] { result = dialog.ShowModal(); },
      [&](SelfTestDialog& shown) {
        EXPECT_TRUE(Activate(&shown));
        // Enter presses Execute, the default button.
        simulator.Char(WXK_RETURN);
        EXPECT_TRUE(
            WaitFor([&] { return !shown.IsRunning() && !shown.GetOutput()->GetValue().empty(); }, 60000));
        PressUntilEnded(shown, WXK_ESCAPE);
      }));
  EXPECT_EQ(result, wxID_CANCEL);
}

// Escape in the question for a dropped "(Confirm)" name cancels: the file
// is neither read nor added.
TEST_F(KeyboardTest, EscapeInTheChecksumFileQuestionAddsNothing) {
  const std::string dir = testsupport::MakeTempDir("keys");
  ASSERT_TRUE(testsupport::WriteFile(dir + "/list.md5", "0123456789abcdef0123456789abcdef *a.txt\n"));
  auto list = std::make_shared<EntryList>();
  auto* window = new MainFrame(wxDefaultPosition, list);
  window->Show();
  ASSERT_TRUE(WaitFor([&] { return window->IsShownOnScreen(); }));
  bool asked = false;
  const WhenModal<ChecksumConfirmDialog> escape([&](ChecksumConfirmDialog& shown) {
    asked = true;
    Activate(&shown);
    PressUntilEnded(shown, WXK_ESCAPE);
  });
  wxArrayString names;
  names.Add(wxString::FromUTF8(dir + "/list.md5"));
  MainFrame::PostNames(window, names);
  // The question ends inside the handler of the names, which then starts
  // the add or the read it decided on.
  EXPECT_TRUE(WaitFor([&] { return asked && testsupport::FindModal<ChecksumConfirmDialog>() == nullptr; }));
  EXPECT_FALSE(window->IsBusy());
  EXPECT_EQ(list->Lock().GetCount(), 0u);
  window->Destroy();
}

// Tab from the list goes on to the toolbar's hash choice.
TEST_F(KeyboardTest, TabReachesTheToolbarsHashChoice) {
  auto list = std::make_shared<EntryList>();
  auto* window = new MainFrame(wxDefaultPosition, list);
  window->Show();
  ASSERT_TRUE(WaitFor([&] { return window->IsShownOnScreen(); }));
  ASSERT_TRUE(Activate(window));
  window->GetListView()->SetFocus();
  ASSERT_TRUE(WaitFor([&] { return HasFocusIn(window->GetListView()); }));
  for (int press = 0; press < 6 && !HasFocusIn(window->GetHashChoice()); ++press) {
    wxWindow* before = wxWindow::FindFocus();
    simulator.Char(WXK_TAB);
    WaitFor([&] { return wxWindow::FindFocus() != before; }, 1000);
  }
  EXPECT_TRUE(HasFocusIn(window->GetHashChoice()));
  window->Destroy();
}

// Space ticks the item under the cursor of the preferences' check lists.
TEST_F(KeyboardTest, SpaceTicksTheItemsOfThePreferencesCheckLists) {
  for (const bool hashPage : {true, false}) {
    MainConfig edited = MainConfig::Get();
    qoAuiConfig toolbar = qoAuiConfig::Get();
    PrefDialog dialog(frame, edited, toolbar);
    wxCheckListBox* checks = nullptr;
    for (size_t i = 0; i < dialog.GetPageCount(); ++i) {
      if (auto* page = dynamic_cast<PrefPageHashValue*>(dialog.GetPage(i)); page && hashPage) {
        dialog.GetBook()->SetSelection(i);
        checks = page->GetHashList();
      }
      if (auto* page = dynamic_cast<PrefPageFileList2*>(dialog.GetPage(i)); page && !hashPage) {
        dialog.GetBook()->SetSelection(i);
        checks = page->GetItemList();
      }
    }
    ASSERT_NE(checks, nullptr);
    bool before = false, after = false;
    EXPECT_TRUE(DriveModal<PrefDialog>([&] { dialog.ShowModal(); },
                                       [&](PrefDialog& shown) {
                                         EXPECT_TRUE(Activate(&shown));
                                         checks->SetFocus();
                                         WaitFor([&] { return HasFocusIn(checks); });
                                         before = checks->IsChecked(0);
                                         simulator.Char(WXK_SPACE);
                                         WaitFor([&] { return checks->IsChecked(0) != before; }, 2000);
                                         after = checks->IsChecked(0);
                                         shown.EndModal(wxID_CANCEL);
                                       }));
    EXPECT_NE(after, before) << hashPage;
  }
}
