// The preferences' pieces for checksum file names: the list control of
// registered names and default names, the dialog that adds or edits a
// registered name and the dialog that steps through the default names.
#include <gtest/gtest.h>
#include <wx/frame.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <vector>

#include "checksum/ChecksumInfo.h"
#include "checksum/ui/ChecksumListCtrl.h"
#include "checksum/ui/ChecksumNameDialog.h"
#include "checksum/ui/DefaultNameDialog.h"
#include "hash/HashMgr.h"
#include "hash/HashTypes.h"
#include "hash/ui/HashTypeChoice.h"
#include "settings/MainConfig.h"
#include "support/GuiWait.h"

namespace {
constexpr int kSha1 = 29;

// Answers every message box with OK and keeps its message.
class MessageCatcher : public wxModalDialogHook {
 public:
  MessageCatcher() { Register(); }
  ~MessageCatcher() override { Unregister(); }
  std::vector<wxString> messages;

 protected:
  int Enter(wxDialog* dialog) override {
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) messages.push_back(box->GetMessage());
    return wxID_OK;
  }
  void Exit(wxDialog*) override {}
};

class ChecksumNameListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build("(Confirm)", "(General File)");
    MainConfig::Get().SetDefaults();
    frame = new wxFrame(nullptr, wxID_ANY, "host");
    frame->Show();
  }
  void TearDown() override { frame->Destroy(); }

  ChecksumListCtrl* MakeList(bool fileNameFirst = false, long style = wxLC_REPORT) {
    return new ChecksumListCtrl(frame, fileNameFirst, sortColumn, ascending, style);
  }
  static std::vector<wxString> Names(const ChecksumListCtrl& list) {
    std::vector<wxString> names;
    for (const ChecksumInfo& info : list.Store()) names.push_back(info.fileName);
    return names;
  }

  int sortColumn = 0;
  bool ascending = true;
  wxFrame* frame = nullptr;
  const ChecksumInfoList records{
      {kSha1, "b.sha", kSha1},
      {HashTypeMd5, "a.md5", HashTypeMd5},
      {HashTypeConfirm, "*.md5", HashTypeMd5},
      {HashTypeMd5, "A.md5", HashTypeMd5},
      {HashTypeGeneral, "*.TXT", -1},
  };
};
}  // namespace

TEST_F(ChecksumNameListsTest, ListColumnsRowsAndStore) {
  ChecksumListCtrl* list = MakeList();
  EXPECT_EQ(list->GetId(), 3700);
  wxListItem column;
  list->GetColumn(0, column);
  EXPECT_EQ(column.GetText(), "Hash Type");
  list->Load(records);
  ASSERT_EQ(list->GetItemCount(), 5);
  EXPECT_EQ(list->GetItemText(0, 0), "(Confirm)");
  EXPECT_EQ(list->GetItemText(0, 1), "*.md5");

  ChecksumListCtrl* nameFirst = MakeList(true);
  nameFirst->GetColumn(0, column);
  EXPECT_EQ(column.GetText(), "File Name");
  EXPECT_EQ(nameFirst->GetColumnWidth(0), 200);
  EXPECT_EQ(nameFirst->GetColumnWidth(1), 100);

  // A long pattern widens its column; the hash type column keeps its width.
  const wxString longName(wxT('x'), 80);
  nameFirst->Load({{HashTypeMd5, longName, HashTypeMd5}});
  EXPECT_GT(nameFirst->GetColumnWidth(0), nameFirst->GetTextExtent(longName).x);
  EXPECT_EQ(nameFirst->GetColumnWidth(1), 100);

  // Records edited, added and deleted show in what the list stores.
  list->SetRecord(0, {HashTypeMd5, "*.m5", HashTypeMd5});
  EXPECT_EQ(list->GetItemText(0, 0), "MD5");
  EXPECT_EQ(list->GetRecord(0)->fileName, "*.m5");
  EXPECT_EQ(list->GetRecord(5), nullptr);
  EXPECT_EQ(list->AddRecord({kSha1, "new.sha", kSha1}), 5);
  list->SetItemState(1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  list->SetItemState(5, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  const wxString deleted = list->GetRecord(1)->fileName;
  list->DeleteSelected();
  const ChecksumInfoList stored = list->Store();
  ASSERT_EQ(stored.size(), 4u);
  EXPECT_EQ(stored[0], ChecksumInfo(HashTypeMd5, "*.m5", HashTypeMd5));
  for (const ChecksumInfo& info : stored) {
    EXPECT_NE(info.fileName, deleted);
    EXPECT_NE(info.fileName, "new.sha");
  }
}

TEST_F(ChecksumNameListsTest, ListSortsByEitherKeyInEitherDirection) {
  ChecksumListCtrl* list = MakeList();
  // The hash type's name first (letter case aside, then exact), then the
  // pattern; exact order breaks the tie of A.md5 and a.md5.
  list->Load(records);
  EXPECT_EQ(Names(*list), (std::vector<wxString>{"*.md5", "*.TXT", "A.md5", "a.md5", "b.sha"}));
  list->SortByColumn(0);
  EXPECT_FALSE(ascending);
  EXPECT_EQ(Names(*list), (std::vector<wxString>{"b.sha", "a.md5", "A.md5", "*.TXT", "*.md5"}));
  // The pattern first, then the hash type.
  list->SortByColumn(1);
  EXPECT_EQ(sortColumn, 1);
  EXPECT_TRUE(ascending);
  EXPECT_EQ(Names(*list), (std::vector<wxString>{"*.md5", "*.TXT", "A.md5", "a.md5", "b.sha"}));
  list->Load(
      {{kSha1, "x.md5", kSha1}, {HashTypeMd5, "X.MD5", HashTypeMd5}, {HashTypeMd5, "x.md5", HashTypeMd5}});
  EXPECT_EQ(Names(*list), (std::vector<wxString>{"X.MD5", "x.md5", "x.md5"}));
  EXPECT_EQ(list->GetRecord(1)->hashType, HashTypeMd5);
  EXPECT_EQ(list->GetRecord(2)->hashType, kSha1);

  // A click on the sort column's header turns the direction.
  wxListEvent click(wxEVT_LIST_COL_CLICK, list->GetId());
  click.m_col = 1;
  click.SetEventObject(list);
  list->GetEventHandler()->ProcessEvent(click);
  EXPECT_EQ(sortColumn, 1);
  EXPECT_FALSE(ascending);
  EXPECT_EQ(Names(*list), (std::vector<wxString>{"x.md5", "x.md5", "X.MD5"}));
  EXPECT_EQ(list->GetRecord(0)->hashType, kSha1);

  // A column the control doesn't have sorts by the first, ascending.
  sortColumn = 7;
  ascending = false;
  list->Load(records);
  EXPECT_EQ(sortColumn, 0);
  EXPECT_TRUE(ascending);
  EXPECT_EQ(Names(*list).front(), "*.md5");
}

TEST_F(ChecksumNameListsTest, ListKeysSendTheirCommands) {
  std::vector<int> commands;
  frame->Bind(wxEVT_MENU, [&commands](wxCommandEvent& event) { commands.push_back(event.GetId()); });
  const auto press = [](wxWindow* target, int key, int modifiers) {
    wxKeyEvent event(wxEVT_KEY_DOWN);
    event.m_keyCode = key;
    event.m_controlDown = (modifiers & wxMOD_CONTROL) != 0;
    event.SetEventObject(target);
    target->GetEventHandler()->ProcessEvent(event);
  };
  ChecksumListCtrl* list = MakeList();
  press(list, WXK_DELETE, 0);
  press(list, 'A', wxMOD_CONTROL);
  press(list, 'A', 0);
  EXPECT_EQ(commands, (std::vector<int>{3701, 3702}));

  // The same from the keyboard, which the list's inner window receives.
  commands.clear();
  list->SetSize(frame->GetClientSize());
  list->Load(records);
  list->SetFocus();
  ASSERT_TRUE(testsupport::WaitFor([&] { return list->HasFocus() || wxWindow::FindFocus() != nullptr; }));
  wxUIActionSimulator simulator;
  simulator.Char(WXK_DELETE);
  simulator.Char('a', wxMOD_CONTROL);
  EXPECT_TRUE(testsupport::WaitFor([&] { return commands.size() >= 2; }, 3000));
  EXPECT_EQ(commands, (std::vector<int>{3701, 3702}));

  commands.clear();
  ChecksumListCtrl* single = MakeList(false, wxLC_REPORT | wxLC_SINGLE_SEL);
  press(single, 'A', wxMOD_CONTROL);
  press(single, WXK_DELETE, 0);
  EXPECT_EQ(commands, std::vector<int>{3701});
}

TEST_F(ChecksumNameListsTest, NameDialogRefusesEmptyAndRegisteredPatterns) {
  ChecksumListCtrl* list = MakeList();
  list->Load({{HashTypeConfirm, "*.md5", HashTypeMd5}, {kSha1, "list.sha", kSha1}});
  MessageCatcher catcher;
  ChecksumInfo added;
  ChecksumNameDialog dialog(frame, "Add Checksum File", *list, -1, added);
  EXPECT_EQ(dialog.GetHashChoice()->GetHashType(), HashTypeConfirm);
  dialog.GetNameText()->SetValue("");
  EXPECT_FALSE(dialog.TransferDataFromWindow());
  dialog.GetNameText()->SetValue("*.MD5");
  EXPECT_FALSE(dialog.TransferDataFromWindow());
  EXPECT_EQ(catcher.messages,
            (std::vector<wxString>{"The file name is not input", "It has already been registered"}));
  EXPECT_EQ(added, ChecksumInfo());

  // The edited row itself doesn't count: a registered name may change its
  // letter case and type.
  catcher.messages.clear();
  const long row = list->GetRecord(0)->fileName == "*.md5" ? 0 : 1;
  ChecksumInfo edited = *list->GetRecord(row);
  ChecksumNameDialog edit(frame, "Edit Checksum File", *list, row, edited);
  EXPECT_EQ(edit.GetNameText()->GetValue(), "*.md5");
  edit.GetNameText()->SetValue("*.MD5");
  edit.GetHashChoice()->SelectHashType(HashTypeGeneral);
  EXPECT_TRUE(edit.TransferDataFromWindow());
  EXPECT_TRUE(catcher.messages.empty());
  EXPECT_EQ(edited, ChecksumInfo(HashTypeGeneral, "*.MD5", HashTypeMd5));
}

TEST_F(ChecksumNameListsTest, NameDialogTakesTheDefaultTypeOfTheDefaultNames) {
  ChecksumListCtrl* list = MakeList();
  struct Case {
    wxString pattern;
    int defaultHashType;
  };
  const Case cases[] = {
      {"*.md5", HashTypeMd5},   // matches *.MD5 of the default names
      {"sha1sum", kSha1},       // SHA1SUM
      {"*.lst", HashTypeNone},  // nothing proposes a type
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    ChecksumInfo added;
    ChecksumNameDialog dialog(frame, "Add Checksum File", *list, -1, added);
    dialog.GetNameText()->SetValue(c.pattern);
    dialog.GetHashChoice()->SelectHashType(HashTypeMd5);
    ASSERT_TRUE(dialog.TransferDataFromWindow());
    EXPECT_EQ(added, ChecksumInfo(HashTypeMd5, c.pattern, c.defaultHashType));
  }
  // A record that has a default type keeps it.
  ChecksumInfo kept(HashTypeConfirm, "*.md5", kSha1);
  ChecksumNameDialog dialog(frame, "Edit Checksum File", *list, -1, kept);
  ASSERT_TRUE(dialog.TransferDataFromWindow());
  EXPECT_EQ(kept.defaultHashType, kSha1);
  // A "(General File)" record shows as such.
  ChecksumInfo general(HashTypeGeneral, "*.txt", -1);
  ChecksumNameDialog generalDialog(frame, "Edit Checksum File", *list, -1, general);
  EXPECT_EQ(generalDialog.GetHashChoice()->GetHashType(), HashTypeGeneral);
}

TEST_F(ChecksumNameListsTest, DefaultNameDialogStepsRoundTheRows) {
  ChecksumListCtrl* list = MakeList(true);
  list->Load({{HashTypeMd5, "MD5.SUM", HashTypeMd5},
              {kSha1, "SHA1.SUM", kSha1},
              {HashTypeCrc32, "CRC32.SUM", HashTypeCrc32}});
  ASSERT_EQ(list->GetRecord(0)->fileName, "CRC32.SUM");
  DefaultNameDialog dialog(frame, "Default File Name", *list, 0);
  EXPECT_EQ(dialog.GetHashText()->GetLabel(), "CRC32");
  EXPECT_EQ(dialog.GetNameText()->GetValue(), "CRC32.SUM");
  const auto press = [&dialog](int id) {
    wxCommandEvent click(wxEVT_BUTTON, id);
    dialog.GetEventHandler()->ProcessEvent(click);
  };
  // Previous on the first row keeps the edit and goes to the last.
  dialog.GetNameText()->SetValue("%DIR%.crc");
  press(DefaultNameDialog::kPreviousId);
  EXPECT_EQ(dialog.GetRow(), 2);
  EXPECT_EQ(list->GetRecord(0)->fileName, "%DIR%.crc");
  EXPECT_EQ(list->GetItemText(0, 0), "%DIR%.crc");
  EXPECT_EQ(list->GetRecord(0)->hashType, HashTypeCrc32);
  EXPECT_EQ(dialog.GetNameText()->GetValue(), "SHA1.SUM");
  EXPECT_EQ(list->GetItemState(2, wxLIST_STATE_SELECTED), wxLIST_STATE_SELECTED);
  EXPECT_EQ(list->GetItemState(0, wxLIST_STATE_SELECTED), 0);
  // Next on the last goes to the first.
  press(DefaultNameDialog::kNextId);
  EXPECT_EQ(dialog.GetRow(), 0);

  // An empty template is refused and the dialog stays on its row.
  MessageCatcher catcher;
  dialog.GetNameText()->SetValue("");
  press(DefaultNameDialog::kNextId);
  EXPECT_EQ(dialog.GetRow(), 0);
  EXPECT_EQ(catcher.messages, std::vector<wxString>{"The file name is not input"});
  EXPECT_EQ(list->GetRecord(0)->fileName, "%DIR%.crc");
}
