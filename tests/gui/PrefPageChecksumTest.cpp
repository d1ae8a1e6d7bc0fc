// The three checksum file pages: their values to the settings copy, the
// enabling rules, and the lists of registered and default names.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>
#include <wx/textctrl.h>

#include "checksum/ui/ChecksumListCtrl.h"
#include "checksum/ui/ChecksumNameDialog.h"
#include "checksum/ui/DefaultNameDialog.h"
#include "hash/HashMgr.h"
#include "hash/HashTypes.h"
#include "hash/ui/HashTypeChoice.h"
#include "qoaui/qoAuiConfig.h"
#include "qol/qolCharCode.h"
#include "qol/ui/qolCharCodeChoice.h"
#include "qol/ui/qolLfCodeChoice.h"
#include "settings/MainConfig.h"
#include "settings/ui/PrefPageChecksum1.h"
#include "settings/ui/PrefPageChecksum2.h"
#include "settings/ui/PrefPageChecksum3.h"
#include "support/DialogDrive.h"

namespace {
using testsupport::ClickButton;
using testsupport::DriveModal;

// Hash type id the tests use both for a registered name and for the fixed save format; it is
// passed to SelectHashType and compared back unchanged.
constexpr int kSha1 = 29;

// Each test builds its page on a fresh host dialog. The page edits the fixture's own settings
// copy, so anything the page writes shows up in `config`.
class PrefPageChecksumTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shared hash manager and the shared settings are reset before every test, so state left
    // by one test cannot carry into the next. The two string arguments are passed as they stand.
    HashMgr::Get().Build("(Confirm)", "(General File)");
    MainConfig::Get().SetDefaults();
    toolbar.Init(true);
    // Pages are created as children of this dialog and are never deleted by the tests; destroying
    // the host in TearDown takes them with it.
    host = new wxDialog(nullptr, wxID_ANY, "host", wxDefaultPosition, wxSize(600, 500));
  }
  void TearDown() override { host->Destroy(); }

  // Sets a check box or radio button as a click does, with its event.
  template <typename Control>
  static void Set(Control* control, bool value, wxEventType type) {
    // In wxWidgets, SetValue on its own sends no event. The command event is therefore built and
    // processed by hand, so the page's handlers run; the enabling rules live in those handlers.
    control->SetValue(value);
    wxCommandEvent event(type, control->GetId());
    event.SetEventObject(control);
    event.SetInt(value ? 1 : 0);
    control->GetEventHandler()->ProcessEvent(event);
  }
  // Works like Set, but for a choice. The selection changes first, then the event carries the new
  // index, so a handler that reads either the event or the control sees the same value.
  static void Choose(wxChoice* choice, int index) {
    choice->SetSelection(index);
    wxCommandEvent event(wxEVT_CHOICE, choice->GetId());
    event.SetEventObject(choice);
    event.SetInt(index);
    choice->GetEventHandler()->ProcessEvent(event);
  }
  static void SelectRow(wxListCtrl* list, long row, bool on = true) {
    // The mask limits the change to the selected bit. Passing false clears that bit, so one helper
    // both selects and deselects a row.
    list->SetItemState(row, on ? wxLIST_STATE_SELECTED : 0, wxLIST_STATE_SELECTED);
  }
  // Collects only the file name patterns, so stored lists can be sorted and compared whatever
  // order the list control kept.
  static std::vector<wxString> Patterns(const ChecksumInfoList& list) {
    std::vector<wxString> names;
    for (const ChecksumInfo& info : list) names.push_back(info.fileName);
    return names;
  }

  // The copy the pages read from and write to. It starts as a default-constructed MainConfig,
  // separate from MainConfig::Get().
  MainConfig config;
  qoAuiConfig toolbar;
  wxDialog* host = nullptr;
};
}  // namespace

TEST_F(PrefPageChecksumTest, Page1StoresTheCheckBoxesAndTheDropFormat) {
  auto* page = new PrefPageChecksum1(host, config, toolbar);
  // The page must keep these fixed ids: 2800 for the page and 2801 for the drop check box.
  EXPECT_EQ(page->GetId(), 2800);
  EXPECT_EQ(page->GetEnableDropCheck()->GetId(), 2801);
  page->TransferDataToWindow();
  EXPECT_EQ(page->GetCharCodeChoice()->GetSelectedId(), 20);  // "AUTO"
  EXPECT_EQ(page->GetLfCodeChoice()->GetSelectedId(), 0);

  // Each value is set to the opposite of the stored one. The comparisons after the transfer then
  // prove the value was taken, whatever the default is.
  page->GetHistoryCheck()->SetValue(!config.judgeChecksumFromHistory);
  page->GetAcceptCheck()->SetValue(!config.showChecksumAcceptDialog);
  page->GetConfirmCheck()->SetValue(!config.showChecksumConfirmDialog);
  page->GetCharCodeChoice()->SetSelectionById(7);  // UTF-8
  page->GetLfCodeChoice()->SetSelectionById(3);
  // Set is used here, not SetValue, so the page's handler sees the box cleared, as a click would
  // leave it.
  Set(page->GetEnableDropCheck(), false, wxEVT_CHECKBOX);
  // The snapshot is taken after the controls are edited but before the transfer, because the page
  // changes the copy only in TransferDataFromWindow.
  const MainConfig before = config;
  page->TransferDataFromWindow();
  EXPECT_FALSE(config.enableDropChecksum);
  EXPECT_NE(config.judgeChecksumFromHistory, before.judgeChecksumFromHistory);
  EXPECT_NE(config.showChecksumAcceptDialog, before.showChecksumAcceptDialog);
  EXPECT_NE(config.showChecksumConfirmDialog, before.showChecksumConfirmDialog);
  // The character code is stored by its key name, not by the numeric id the choice selects with.
  EXPECT_EQ(config.dropCharCode, qolCharCode::Get().GetKeyName(7));
  EXPECT_EQ(config.dropLfCode, 3);
}

// Everything but the drop check box follows it; Edit and Delete also need
// a selected name.
TEST_F(PrefPageChecksumTest, Page1EnablingFollowsTheDropCheckBoxAndTheSelection) {
  auto* page = new PrefPageChecksum1(host, config, toolbar);
  page->TransferDataToWindow();
  // The Add, Edit and Delete buttons have no getters, so they are found by their ids.
  auto enabled = [&](int id) { return page->FindWindow(id)->IsEnabled(); };
  // Row 0 must exist for the "selected" cases to mean anything.
  ASSERT_GT(page->GetNameList()->GetItemCount(), 1);
  struct Case {
    bool drop;
    bool selected;
  };
  // The four cases cover every combination. Each one also reverses part of the previous state, so
  // a rule that reacts to only one direction of a change would fail here.
  for (const Case c : {Case{true, false}, Case{true, true}, Case{false, true}, Case{false, false}}) {
    SCOPED_TRACE(testing::Message() << "drop " << c.drop << " selected " << c.selected);
    Set(page->GetEnableDropCheck(), c.drop, wxEVT_CHECKBOX);
    // Deselecting matters in the cases without a selection, because the case before left row 0
    // selected.
    SelectRow(page->GetNameList(), 0, c.selected);
    EXPECT_TRUE(page->GetEnableDropCheck()->IsEnabled());
    for (wxWindow* control : std::initializer_list<wxWindow*>{
             page->GetHistoryCheck(), page->GetAcceptCheck(), page->GetConfirmCheck(), page->GetNameList(),
             page->GetCharCodeChoice(), page->GetLfCodeChoice()}) {
      EXPECT_EQ(control->IsEnabled(), c.drop);
    }
    EXPECT_EQ(enabled(PrefPageChecksum1::kAddId), c.drop);
    // Edit and Delete need both conditions: with the box ticked and nothing selected, they stay
    // disabled.
    EXPECT_EQ(enabled(PrefPageChecksum1::kEditId), c.drop && c.selected);
    EXPECT_EQ(enabled(PrefPageChecksum1::kDeleteId), c.drop && c.selected);
  }
  // Filling the page again applies the rules to the stored value.
  config.enableDropChecksum = false;
  // Setting the stored value and filling again, with no event from the check box, must still
  // disable the list.
  page->TransferDataToWindow();
  EXPECT_FALSE(page->GetNameList()->IsEnabled());
}

TEST_F(PrefPageChecksumTest, Page1AddsEditsAndDeletesRegisteredNames) {
  // The list starts with two registered names. After one add and one delete it holds two again.
  config.checksumInfos = {{HashTypeMd5, "*.md5", HashTypeMd5}, {kSha1, "*.sha1", kSha1}};
  auto* page = new PrefPageChecksum1(host, config, toolbar);
  page->TransferDataToWindow();
  ChecksumListCtrl* list = page->GetNameList();

  wxString title;
  // DriveModal runs the first lambda, which opens the modal dialog, and hands that dialog to the
  // second lambda, which answers it. It returns true when the dialog was driven.
  ASSERT_TRUE(DriveModal<ChecksumNameDialog>([&] { ClickButton(page, PrefPageChecksum1::kAddId); },
                                             [&](ChecksumNameDialog& dialog) {
                                               title = dialog.GetTitle();
                                               dialog.GetNameText()->SetValue("*.chk");
                                               dialog.GetHashChoice()->SelectHashType(kSha1);
                                               ClickButton(&dialog, wxID_OK);
                                             }));
  EXPECT_EQ(title, "Add Checksum File");
  // The added name is selected wherever the sort put it.
  const long added = list->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
  ASSERT_GE(added, 0);
  EXPECT_EQ(list->GetRecord(added)->fileName, "*.chk");
  EXPECT_EQ(list->GetSelectedItemCount(), 1);
  EXPECT_TRUE(page->FindWindow(PrefPageChecksum1::kEditId)->IsEnabled());

  ASSERT_TRUE(DriveModal<ChecksumNameDialog>([&] { ClickButton(page, PrefPageChecksum1::kEditId); },
                                             [&](ChecksumNameDialog& dialog) {
                                               title = dialog.GetTitle();
                                               EXPECT_EQ(dialog.GetNameText()->GetValue(), "*.chk");
                                               dialog.GetNameText()->SetValue("*.check");
                                               ClickButton(&dialog, wxID_OK);
                                             }));
  EXPECT_EQ(title, "Edit Checksum File");
  EXPECT_EQ(list->GetRecord(added)->fileName, "*.check");

  // The added row is deselected first, so only the md5 row is selected when Delete is pressed.
  SelectRow(list, added, false);
  for (long row = 0; row < list->GetItemCount(); ++row) {
    if (list->GetRecord(row)->fileName == "*.md5") SelectRow(list, row);
  }
  ASSERT_EQ(list->GetSelectedItemCount(), 1);
  ClickButton(page, PrefPageChecksum1::kDeleteId);
  // Before the delete there are three rows: the two originals plus "*.chk", since renamed
  // "*.check". Removing the md5 row leaves 2.
  EXPECT_EQ(list->GetItemCount(), 2);
  // After the delete no row is selected, so the Delete button disables itself.
  EXPECT_FALSE(page->FindWindow(PrefPageChecksum1::kDeleteId)->IsEnabled());

  page->TransferDataFromWindow();
  std::vector<wxString> stored = Patterns(config.checksumInfos);
  // The names are sorted because the list may store them in its own order.
  std::sort(stored.begin(), stored.end());
  EXPECT_EQ(stored, (std::vector<wxString>{"*.check", "*.sha1"}));
}

TEST_F(PrefPageChecksumTest, Page2StoresThePosixFormAndEditedDefaultNames) {
  auto* page = new PrefPageChecksum2(host, config, toolbar);
  EXPECT_EQ(page->GetId(), 2900);
  page->TransferDataToWindow();
  EXPECT_EQ(page->GetPosixCheck()->GetValue(), config.cksumConformPosix);
  ChecksumListCtrl* list = page->GetNameList();
  // The list shows one row per default name held in the copy.
  ASSERT_EQ(list->GetItemCount(), static_cast<int>(config.defaultChecksumNames.size()));
  // Edit needs a selected row.
  EXPECT_FALSE(page->GetEditButton()->IsEnabled());
  SelectRow(list, 1);
  EXPECT_TRUE(page->GetEditButton()->IsEnabled());
  // The row's hash type is saved so the stored entry can be found by type after the edit, wherever
  // the row ends up.
  const int type = list->GetRecord(1)->hashType;

  ASSERT_TRUE(DriveModal<DefaultNameDialog>([&] { ClickButton(page, PrefPageChecksum2::kEditId); },
                                            [&](DefaultNameDialog& dialog) {
                                              // The dialog is told which row it edits.
                                              EXPECT_EQ(dialog.GetRow(), 1);
                                              dialog.GetNameText()->SetValue("%DIR%-sums");
                                              ClickButton(&dialog, wxID_OK);
                                            }));
  // No event is needed here; only the value matters for the transfer.
  page->GetPosixCheck()->SetValue(!config.cksumConformPosix);
  const bool posix = !config.cksumConformPosix;
  page->TransferDataFromWindow();
  EXPECT_EQ(config.cksumConformPosix, posix);
  // One name per type still, the edited type's replaced.
  ASSERT_EQ(config.defaultChecksumNames.size(), MainConfig().defaultChecksumNames.size());
  for (const ChecksumInfo& info : config.defaultChecksumNames) {
    if (info.hashType == type) EXPECT_EQ(info.fileName, "%DIR%-sums");
  }
  // Entries are edited only: the list's Delete key removes nothing.
  wxCommandEvent deleteKey(wxEVT_MENU, ChecksumListCtrl::kDeleteCommand);
  list->ProcessWindowEvent(deleteKey);
  EXPECT_EQ(list->GetItemCount(), static_cast<int>(config.defaultChecksumNames.size()));
}

TEST_F(PrefPageChecksumTest, Page3StoresTheFormatTypeAndTheFixedFormat) {
  // The type and name are set to values this page does not show, to prove the transfer leaves them
  // as they were.
  config.checksumSaveFixFormat.hashType = kSha1;
  config.checksumSaveFixFormat.fileName = "fixed.sha1";
  auto* page = new PrefPageChecksum3(host, config, toolbar);
  EXPECT_EQ(page->GetId(), 3000);
  EXPECT_EQ(page->GetLastRadio()->GetId(), 3001);
  EXPECT_EQ(page->GetFixedRadio()->GetId(), 3002);
  EXPECT_EQ(page->GetCharCodeChoice()->GetId(), 3003);
  page->TransferDataToWindow();
  // When filled from this copy, the "last format" radio and the relative path radio are the ones
  // ticked.
  EXPECT_TRUE(page->GetLastRadio()->GetValue());
  EXPECT_TRUE(page->GetRelativeRadio()->GetValue());
  // No auto-detect entry for a format that is written.
  EXPECT_LT(page->GetCharCodeChoice()->SetSelectionById(20), 0);
  EXPECT_LT(page->GetLfCodeChoice()->SetSelectionById(0), 0);

  // Only the format-type radio goes through Set, because it drives the enabling; the other values
  // matter only for the transfer.
  Set(page->GetFixedRadio(), true, wxEVT_RADIOBUTTON);
  page->GetAbsoluteRadio()->SetValue(true);
  page->GetUnixPathCheck()->SetValue(false);
  page->GetCharCodeChoice()->SetSelectionById(7);
  page->GetBomCheck()->SetValue(true);
  page->GetLfCodeChoice()->SetSelectionById(2);
  page->TransferDataFromWindow();
  const OpenData& fixed = config.checksumSaveFixFormat;
  // Choosing the fixed radio stores format type 1.
  EXPECT_EQ(config.checksumSaveFormatType, 1);
  EXPECT_TRUE(fixed.writeAbsolutePath);
  EXPECT_FALSE(fixed.writeUnixPath);
  EXPECT_EQ(fixed.charCode, qolCharCode::Get().GetKeyName(7));
  EXPECT_TRUE(fixed.writeBom);
  EXPECT_EQ(fixed.lfCode, 2);
  // The type and name of the fixed format are not this page's.
  EXPECT_EQ(fixed.hashType, kSha1);
  EXPECT_EQ(fixed.fileName, "fixed.sha1");
}

// The fixed values follow "Fixed format"; "Write BOM" also needs a code
// that has a byte order mark, checked again at every change of the code.
TEST_F(PrefPageChecksumTest, Page3EnablingFollowsTheFormatTypeAndTheCode) {
  auto* page = new PrefPageChecksum3(host, config, toolbar);
  page->TransferDataToWindow();
  qolCharCodeChoice* code = page->GetCharCodeChoice();
  // These calls only look up item indexes for Choose to use; the loop sets the real state.
  const int withBom = code->SetSelectionById(7);     // UTF-8
  const int withoutBom = code->SetSelectionById(0);  // ASCII
  ASSERT_GE(withBom, 0);
  ASSERT_GE(withoutBom, 0);
  struct Case {
    bool fixed;
    int item;
    bool bom;
  };
  // The third case switches to "last format" with a code that has a byte order mark, so the BOM
  // box must turn off because of the format type alone. The fourth case comes back, and the box
  // must turn on again.
  for (const Case c : {Case{true, withBom, true}, Case{true, withoutBom, false}, Case{false, withBom, false},
                       Case{true, withBom, true}}) {
    SCOPED_TRACE(testing::Message() << "fixed " << c.fixed << " item " << c.item);
    // Each case fires the radio first and the choice second, so the BOM rule is checked again
    // after every change of code.
    Set(c.fixed ? page->GetFixedRadio() : page->GetLastRadio(), true, wxEVT_RADIOBUTTON);
    Choose(code, c.item);
    for (wxWindow* control :
         std::initializer_list<wxWindow*>{page->GetAbsoluteRadio(), page->GetRelativeRadio(),
                                          page->GetUnixPathCheck(), code, page->GetLfCodeChoice()}) {
      EXPECT_EQ(control->IsEnabled(), c.fixed);
    }
    EXPECT_EQ(page->GetBomCheck()->IsEnabled(), c.bom);
    // The "last format" radio is never disabled by the rule it drives.
    EXPECT_TRUE(page->GetLastRadio()->IsEnabled());
  }
}
