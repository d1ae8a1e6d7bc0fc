/*
 * Tests a list control in virtual mode that shows the entries of an EntryList: rows are read from
 * the entries on demand, the columns come from MainConfig::items, and row colours come from the
 * settings' colour pairs. The fixture sets four columns and eight distinct colours in the settings
 * before building a TestList over an EntryList it owns. TestList opens the protected painting
 * hooks and logs each row whose text the toolkit asks for. Tests change MainConfig and then call
 * BuildColumns or RefreshColours so the list reads the settings again. Header clicks sort the
 * EntryList itself, and the sort column and direction are static, so they carry over between
 * tests.
 */
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/settings.h>
#include <wx/stopwatch.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <memory>
#include <vector>

#include "filelist/ui/HashListCtrl.h"
#include "hash/HashTypes.h"
#include "settings/MainConfig.h"
#include "support/GuiWait.h"

namespace {
using testsupport::WaitFor;

// Opens the painting hooks to the tests.
class TestList : public HashListCtrl {
 public:
  using HashListCtrl::HashListCtrl;
  using HashListCtrl::OnGetItemAttr;
  using HashListCtrl::OnGetItemColumnImage;

  // Logs the row before delegating. `asked` is mutable because this hook is const.
  wxString OnGetItemText(long item, long column) const override {
    asked.push_back(item);
    return HashListCtrl::OnGetItemText(item, column);
  }
  // The rows the toolkit asked texts for.
  mutable std::vector<long> asked;
};

// Each of the eight colours differs from the others, so a row's attribute shows which pair was
// applied: odd, even, error, or hash error.
const qolColour kOddText(1, 2, 3), kOddBack(250, 250, 250), kEvenText(4, 5, 6), kEvenBack(200, 200, 255),
    kErrorText(7, 8, 9), kErrorBack(255, 0, 0), kHashText(10, 11, 12), kHashBack(255, 255, 0);

// Every entry lives under /data/, so "data" appears only in the path column.
FileEntry MakeEntry(const wxString& name, uint64_t size) {
  FileEntry entry("/data/" + name, "");
  entry.SetFileStatus(size, 0);
  return entry;
}

class HashListCtrlTest : public ::testing::Test {
 protected:
  // The column order fixes the positions used below: 0 base name, 1 size, 2 hash value, 3 status.
  void SetUp() override {
    MainConfig& config = MainConfig::Get();
    config.SetDefaults();
    config.items = {ColumnBaseFileName, ColumnSize, ColumnHashValue, ColumnStatus};
    config.listOddTextColor = kOddText;
    config.listOddBackColor = kOddBack;
    config.listEvenTextColor = kEvenText;
    config.listEvenBackColor = kEvenBack;
    config.listErrorTextColor = kErrorText;
    config.listErrorBackColor = kErrorBack;
    config.listHashErrorTextColor = kHashText;
    config.listHashErrorBackColor = kHashBack;
    frame = new wxFrame(nullptr, wxID_ANY, "list", wxDefaultPosition, wxSize(700, 400));
    MakeList();
    frame->Show();
  }
  // Deleting the frame also deletes the list, which is its child window.
  void TearDown() override { delete frame; }

  // Replaces any earlier list, so only one control is ever bound to `entries`.
  void MakeList() {
    delete list;
    list = new TestList(frame, entries, HashTypeMd5, 1061);
    frame->Layout();
  }
  void Add(const std::vector<FileEntry>& added) {
    for (const FileEntry& entry : added) list->AddEntryRow(entry);
  }
  // The order held by the EntryList, read under its lock. Comparing it with ShownNames shows that
  // the control displays the model's order.
  std::vector<wxString> ListedNames() {
    std::vector<wxString> names;
    EntryList::Locked locked = entries.Lock();
    for (size_t i = 0; i < locked.GetCount(); ++i) names.push_back(locked.GetEntry(i)->GetBaseFileName());
    return names;
  }
  std::vector<wxString> ShownNames() {
    std::vector<wxString> names;
    for (long row = 0; row < list->GetItemCount(); ++row) names.push_back(list->GetItemText(row, 0));
    return names;
  }
  // Builds a column-click event for a header position and processes it synchronously, so its
  // results can be checked without waiting.
  void ClickHeader(int position) {
    wxListEvent click(wxEVT_LIST_COL_CLICK, list->GetId());
    click.SetEventObject(list);
    click.m_col = position;
    list->GetEventHandler()->ProcessEvent(click);
  }

  EntryList entries;
  wxFrame* frame = nullptr;
  TestList* list = nullptr;
};

// For both column sets, each header must carry the column's name and be right-aligned only for the
// two size columns. Each cell must equal the entry's own GetColumnText with the same options.
TEST_F(HashListCtrlTest, RowsShowTheEntriesTextsForTheShownColumns) {
  const std::vector<std::vector<int>> columnSets = {
      {ColumnBaseFileName, ColumnSize, ColumnHashValue, ColumnStatus},
      {ColumnFileName, ColumnExt, ColumnSizeKb, ColumnPath, ColumnPreHashValue},
  };
  FileEntry same = MakeEntry("same.txt", 1234567);
  same.StoreNewHash(HashTypeMd5, "0123abcd");
  same.StorePreHash(HashTypeMd5, "0123abcd");
  Add({same, MakeEntry("other.bin", 0)});
  const EntryOptions options = MainConfig::Get().GetEntryOptions();
  for (const std::vector<int>& set : columnSets) {
    MainConfig::Get().items = set;
    list->BuildColumns();
    ASSERT_EQ(list->GetColumnCount(), static_cast<int>(set.size()));
    ASSERT_EQ(list->GetItemCount(), 2);
    for (size_t pos = 0; pos < set.size(); ++pos) {
      wxListItem header;
      header.SetMask(wxLIST_MASK_TEXT | wxLIST_MASK_FORMAT);
      list->GetColumn(static_cast<int>(pos), header);
      EXPECT_EQ(header.GetText(), FileEntry::GetColumnName(set[pos]));
      const bool sizeColumn = set[pos] == ColumnSize || set[pos] == ColumnSizeKb;
      EXPECT_EQ(header.GetAlign(), sizeColumn ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT) << set[pos];
      for (long row = 0; row < 2; ++row)
        EXPECT_EQ(list->GetItemText(row, static_cast<int>(pos)),
                  list->GetEntry(row)->GetColumnText(set[pos], HashTypeMd5, false, false, options))
            << "column " << set[pos] << " row " << row;
    }
  }
  // Spot checks that the texts are the entry's, not just equal calls.
  MainConfig::Get().items = columnSets[0];
  list->BuildColumns();
  // The size is shown with thousands separators. Status is "OK" because the new hash equals the
  // pre hash, and it is empty for row 1, which has no hash. Row 2 does not exist, so GetEntry
  // gives null and RefreshItem fails.
  EXPECT_EQ(list->GetItemText(0, 0), "same.txt");
  EXPECT_EQ(list->GetItemText(0, 1), "1,234,567");
  EXPECT_EQ(list->GetItemText(0, 2), "0123abcd");
  EXPECT_EQ(list->GetItemText(0, 3), "OK");
  EXPECT_EQ(list->GetItemText(1, 3), "");
  EXPECT_EQ(list->GetEntry(2), nullptr);
  EXPECT_FALSE(list->RefreshItem(2));
  EXPECT_TRUE(list->RefreshItem(1));
  // Every row has an icon from the cache.
  EXPECT_GE(list->OnGetItemColumnImage(0, 0), 0);
  EXPECT_EQ(list->OnGetItemColumnImage(0, 1), -1);
}

// The entries are adopted in one call inside a block, so the lock is held only while the list is
// filled. UpdateRowCount then sets the control's count without creating a row per entry.
TEST_F(HashListCtrlTest, AMillionEntriesSetTheCountWithoutRows) {
  constexpr size_t kCount = 1000000;
  {
    const FileEntry proto = MakeEntry("row.dat", 1);
    std::vector<std::unique_ptr<FileEntry>> added;
    added.reserve(kCount);
    for (size_t i = 0; i + 1 < kCount; ++i) added.push_back(std::make_unique<FileEntry>(proto));
    added.push_back(std::make_unique<FileEntry>(MakeEntry("last.bin", 42)));
    EntryList::Locked locked = entries.Lock();
    locked.Reserve(kCount);
    locked.Adopt(std::move(added));
  }
  list->UpdateRowCount();
  EXPECT_EQ(list->GetItemCount(), static_cast<long>(kCount));
  EXPECT_EQ(list->OnGetItemText(kCount - 1, 0), "last.bin");
  EXPECT_EQ(list->OnGetItemText(kCount - 1, 1), "42");
  // Row kCount is one past the end and gives an empty text.
  EXPECT_EQ(list->OnGetItemText(kCount, 0), "");
  list->EnsureVisible(kCount - 1);
  const long top = list->GetTopItem();
  EXPECT_GT(top, 0);
  // Painting asks for the rows on the page only.
  list->asked.clear();
  list->Refresh();
  ASSERT_TRUE(WaitFor([&] { return !list->asked.empty(); }));
  // Painting may also ask for the row just above the top one, hence top - 1.
  for (const long row : list->asked) {
    EXPECT_GE(row, top - 1);
    EXPECT_LT(row, static_cast<long>(kCount));
  }
  list->SelectAll();
  EXPECT_EQ(list->GetSelectedItemCount(), static_cast<int>(kCount));
}

// The first click's direction is read rather than assumed. With sizes b=3, a=1, c=2, ascending
// gives a, c, b.
TEST_F(HashListCtrlTest, HeaderClicksSortTheEntryListBothWays) {
  Add({MakeEntry("b", 3), MakeEntry("a", 1), MakeEntry("c", 2)});
  list->SelectOnly(1);  // "a"
  ClickHeader(1);       // size
  EXPECT_EQ(HashListCtrl::GetSortColumn(), ColumnSize);
  const bool ascending = HashListCtrl::IsSortAscending();
  const std::vector<wxString> up = {"a", "c", "b"}, down = {"b", "c", "a"};
  EXPECT_EQ(ListedNames(), ascending ? up : down);
  EXPECT_EQ(ShownNames(), ListedNames());
  EXPECT_EQ(list->GetSortIndicator(), 1);
  EXPECT_EQ(list->IsAscendingSortIndicator(), ascending);
  // The selected entry stays selected where it went.
  const long aRow = ascending ? 0 : 2;
  EXPECT_EQ(list->GetSelectedRows(), std::vector<long>{aRow});
  EXPECT_EQ(list->GetCurrentRow(), aRow);

  // A second click on the same header flips the direction.
  ClickHeader(1);
  EXPECT_EQ(HashListCtrl::IsSortAscending(), !ascending);
  EXPECT_EQ(ListedNames(), ascending ? down : up);
  EXPECT_EQ(ShownNames(), ListedNames());
  EXPECT_EQ(list->IsAscendingSortIndicator(), !ascending);

  // Another header keeps the direction.
  ClickHeader(0);
  EXPECT_EQ(HashListCtrl::GetSortColumn(), ColumnBaseFileName);
  EXPECT_EQ(HashListCtrl::IsSortAscending(), !ascending);
  EXPECT_EQ(ListedNames(),
            ascending ? (std::vector<wxString>{"c", "b", "a"}) : (std::vector<wxString>{"a", "b", "c"}));
  EXPECT_EQ(list->GetSortIndicator(), 0);
  // Two of three selected (the most rows): they stay selected too.
  list->DeselectAll();
  for (long row = 0; row < 3; ++row)
    if (list->GetItemText(row, 0) != "b")
      list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  ClickHeader(0);
  std::vector<wxString> selectedNames;
  for (const long row : list->GetSelectedRows()) selectedNames.push_back(list->GetItemText(row, 0));
  EXPECT_EQ(selectedNames, ascending ? (std::vector<wxString>{"a", "c"}) : (std::vector<wxString>{"c", "a"}));
  // A position without a column does nothing.
  ClickHeader(7);
  EXPECT_EQ(HashListCtrl::GetSortColumn(), ColumnBaseFileName);
}

// Sizes run from 20004 down to 1, so a size sort reverses the rows. Every second row is selected,
// 10002 in all, and after the sort only the focused entry f00010 stays selected.
TEST_F(HashListCtrlTest, ASortKeepsOnlyTheFocusedRowOfAHugePartialSelection) {
  std::vector<FileEntry> added;
  for (int i = 0; i < 20004; ++i) added.push_back(MakeEntry(wxString::Format("f%05d", i), 20004 - i));
  Add(added);
  for (long row = 0; row < 20004; row += 2)
    list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
  list->SetItemState(10, wxLIST_STATE_FOCUSED, wxLIST_STATE_FOCUSED);  // "f00010"
  ASSERT_EQ(list->GetSelectedItemCount(), 10002);
  // The sort state is static, so this makes sure the click chooses size rather than only flipping
  // an earlier size sort.
  ASSERT_NE(HashListCtrl::GetSortColumn(), ColumnSize);
  ClickHeader(1);
  const long focused = list->GetCurrentRow();
  ASSERT_GE(focused, 0);
  EXPECT_EQ(list->GetItemText(focused, 0), "f00010");
  EXPECT_EQ(list->GetSelectedRows(), std::vector<long>{focused});
}

// Row 0 counts as odd. An error row uses the error pair, a row whose MD5 differs from its pre hash
// uses the hash pair, and the others alternate.
TEST_F(HashListCtrlTest, ColoursFollowStateAndParity) {
  FileEntry error = MakeEntry("error", 1);
  error.SetError(EntryError::CantOpen);
  FileEntry differs = MakeEntry("differs", 1);
  differs.StoreNewHash(HashTypeMd5, "aaaa");
  differs.StorePreHash(HashTypeMd5, "bbbb");
  Add({MakeEntry("first", 1), MakeEntry("second", 1), error, differs, MakeEntry("fifth", 1)});
  struct Case {
    long row;
    qolColour text, back;
  };
  const Case cases[] = {
      {0, kOddText, kOddBack},   {1, kEvenText, kEvenBack}, {2, kErrorText, kErrorBack},
      {3, kHashText, kHashBack}, {4, kOddText, kOddBack},
  };
  auto check = [&](const Case& c) {
    const wxItemAttr* attr = list->OnGetItemAttr(c.row);
    ASSERT_NE(attr, nullptr);
    EXPECT_EQ(attr->GetTextColour(), wxColour(c.text.red, c.text.green, c.text.blue)) << c.row;
    EXPECT_EQ(attr->GetBackgroundColour(), wxColour(c.back.red, c.back.green, c.back.blue)) << c.row;
  };
  for (const Case& c : cases) check(c);
  // The hash error is the shown type's only: another type shows parity.
  list->SetHashType(HashTypeCrc32);
  check({3, kEvenText, kEvenBack});
  check({2, kErrorText, kErrorBack});
  // New colours of the settings apply after RefreshColours.
  MainConfig::Get().listEvenBackColor = qolColour(100, 200, 100);
  list->RefreshColours();
  check({1, kEvenText, qolColour(100, 200, 100)});
  // A text that can't be read on its background gives way to white.
  MainConfig::Get().listEvenBackColor = qolColour(1, 1, 1);
  list->RefreshColours();
  check({1, qolColour(255, 255, 255), qolColour(1, 1, 1)});
  // The colours the settings start with follow the desktop theme.
  MainConfig::Get().SetDefaults();
  list->RefreshColours();
  list->ApplyStyle();
  const wxItemAttr* odd = list->OnGetItemAttr(0);
  EXPECT_EQ(odd->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
  EXPECT_EQ(list->GetBackgroundColour(), wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX));
  EXPECT_EQ(list->OnGetItemAttr(2)->GetBackgroundColour(), wxColour(255, 128, 128));  // error
}

// No row is current until one is selected. SelectOnly on row 9, past the four rows, selects
// nothing.
TEST_F(HashListCtrlTest, SelectionOperations) {
  Add({MakeEntry("a", 1), MakeEntry("b", 2), MakeEntry("c", 3), MakeEntry("d", 4)});
  EXPECT_EQ(list->GetCurrentRow(), -1);
  list->SelectOnly(2);
  EXPECT_EQ(list->GetCurrentRow(), 2);
  EXPECT_EQ(list->GetSelectedRows(), std::vector<long>{2});
  list->SelectAll();
  EXPECT_EQ(list->GetSelectedRows(), (std::vector<long>{0, 1, 2, 3}));
  list->SelectOnly(0);
  EXPECT_EQ(list->GetSelectedRows(), std::vector<long>{0});
  EXPECT_EQ(list->GetCurrentRow(), 0);
  list->DeselectAll();
  EXPECT_TRUE(list->GetSelectedRows().empty());
  list->SelectOnly(9);  // no such row
  EXPECT_TRUE(list->GetSelectedRows().empty());
}

// A page must hold more than two rows, or the row and its neighbour could not both be shown.
TEST_F(HashListCtrlTest, EnsureVisibleBringsTheNeighbourIntoView) {
  std::vector<FileEntry> added;
  for (int i = 0; i < 200; ++i) added.push_back(MakeEntry(wxString::Format("f%03d", i), i));
  Add(added);
  const long perPage = list->GetCountPerPage();
  ASSERT_GT(perPage, 2);
  // Scrolling down leaves the row last on the page: the next row shows too.
  list->EnsureVisible(100);
  // Row 100 lies below the first page, so the list scrolls down until row 101 also fits on the
  // page.
  EXPECT_GE(list->GetTopItem() + perPage - 1, 101);
  EXPECT_LE(list->GetTopItem(), 100);
  // Scrolling up leaves the row on top: the row above shows too.
  list->EnsureVisible(50);
  EXPECT_LE(list->GetTopItem(), 49);
  EXPECT_GE(list->GetTopItem() + perPage - 1, 50);
  // The first and last rows have no neighbour to bring.
  list->EnsureVisible(0);
  EXPECT_EQ(list->GetTopItem(), 0);
  list->EnsureVisible(199);
  EXPECT_EQ(list->GetTopItem() + perPage - 1, 199);
}

// Only the shown columns are searched: base name, size (shown as "1,234"), hash and status. Case
// counts only when ignoreCase is false.
TEST_F(HashListCtrlTest, RowMatchesShownColumnsWithAndWithoutCase) {
  Add({MakeEntry("xabcx.txt", 1234)});
  struct Case {
    const char* text;
    bool ignoreCase;
    bool matches;
  };
  const Case cases[] = {
      {"ABC", true, true},    {"ABC", false, false},  {"abc", false, true}, {"XABCX.TXT", true, true},
      {"1,234", false, true}, {"data", false, false},  // the path column is not shown
      {"zzz", true, false},
  };
  for (const Case& c : cases) EXPECT_EQ(list->RowMatches(0, c.text, c.ignoreCase), c.matches) << c.text;
  // Row 1 does not exist and never matches.
  EXPECT_FALSE(list->RowMatches(1, "abc", true));
}

// Row 1, column 1: the menu is titled with the row's base name, and its copy item names the size
// column by its column id, not by its position.
TEST_F(HashListCtrlTest, RowMenuNamesTheHitColumnOrCopyColumn) {
  Add({MakeEntry("one.txt", 1), MakeEntry("two.txt", 2)});
  // The ids of the menu's own items; the toolkit shows a title as two
  // leading items of its own.
  auto topIds = [](wxMenu* menu) {
    std::vector<int> ids;
    for (const wxMenuItem* item : menu->GetMenuItems())
      if (!ids.empty() || item->GetId() == wxID_COPY) ids.push_back(item->GetId());
    return ids;
  };
  std::unique_ptr<wxMenu> hit(list->CreateRowMenu(1, 1));
  EXPECT_EQ(hit->GetTitle(), "two.txt");
  EXPECT_EQ(topIds(hit.get()),
            (std::vector<int>{wxID_COPY, ID_LIST_COPY_ITEM + ColumnSize, ID_LIST_COPY_ITEM_MENU,
                              wxID_SEPARATOR, wxID_DELETE, wxID_SEPARATOR, wxID_SELECTALL, wxID_SEPARATOR,
                              ID_LIST_FILE_INFORMATION}));
  EXPECT_EQ(hit->FindItem(ID_LIST_COPY_ITEM + ColumnSize)->GetItemLabel(),
            wxString::Format("Cop&y %s", FileEntry::GetColumnName(ColumnSize)));
  wxMenu* items = hit->FindItem(ID_LIST_COPY_ITEM_MENU)->GetSubMenu();
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->GetMenuItemCount(), 14u);
  EXPECT_TRUE(hit->IsEnabled(ID_LIST_FILE_INFORMATION));

  // Right of the last column: no cell, the row still counts.
  wxRect rect;
  ASSERT_TRUE(list->GetItemRect(1, rect));
  int right = rect.x;
  for (int i = 0; i < list->GetColumnCount(); ++i) right += list->GetColumnWidth(i);
  EXPECT_EQ(list->HitColumn(1, wxPoint(right + 3, rect.y + 1)), -1);
  EXPECT_EQ(list->HitColumn(1, wxPoint(rect.x + list->GetColumnWidth(0) + 1, rect.y + 1)), 1);
  EXPECT_EQ(list->HitColumn(1, wxDefaultPosition), -1);
  // Without a cell the menu has no title and offers Copy Column in place of the named column.
  std::unique_ptr<wxMenu> noCell(list->CreateRowMenu(1, -1));
  EXPECT_EQ(noCell->GetTitle(), "");
  EXPECT_EQ(topIds(noCell.get())[1], ID_LIST_COPY_COLUMN);
  EXPECT_EQ(noCell->FindItem(ID_LIST_COPY_COLUMN)->GetItemLabel(), "Cop&y Column");

  // File Information posts the context row to the parent.
  int shownRow = -1;
  frame->Bind(
      wxEVT_MENU, [&](wxCommandEvent& e) { shownRow = e.GetInt(); }, ID_LIST_SHOW_FILE_INFORMATION);
  wxCommandEvent info(wxEVT_MENU, ID_LIST_FILE_INFORMATION);
  list->GetEventHandler()->ProcessEvent(info);
  EXPECT_TRUE(WaitFor([&] { return shownRow == 1; }));

  // Busy, or without a row: disabled.
  list->SetBusyTest([] { return true; });
  std::unique_ptr<wxMenu> busy(list->CreateRowMenu(0, 0));
  EXPECT_FALSE(busy->IsEnabled(ID_LIST_FILE_INFORMATION));
  list->SetBusyTest(nullptr);
  std::unique_ptr<wxMenu> none(list->CreateRowMenu(-1, -1));
  EXPECT_FALSE(none->IsEnabled(ID_LIST_FILE_INFORMATION));
}

// While enableListFreeze is off, Freeze does nothing. While it is on, freezes nest: two freezes
// need two thaws, and a thaw at depth 0 changes nothing.
TEST_F(HashListCtrlTest, FreezeFollowsTheSettingAndNests) {
  list->Freeze();
  EXPECT_FALSE(list->IsFrozen());
  list->Thaw();
  EXPECT_FALSE(list->IsFrozen());
  MainConfig::Get().enableListFreeze = true;
  list->Freeze();
  list->Freeze();
  list->Thaw();
  EXPECT_TRUE(list->IsFrozen());
  list->Thaw();
  EXPECT_FALSE(list->IsFrozen());
  list->Thaw();  // depth 0: nothing
  EXPECT_FALSE(list->IsFrozen());
}

// The list is sorted by hash value, then the columns are rebuilt without it. ClearRows empties
// both the control and the EntryList and drops the sort column, which is no longer shown, to -1.
TEST_F(HashListCtrlTest, ClearRowsEmptiesTheListAndForgetsAHiddenSortColumn) {
  Add({MakeEntry("a", 1), MakeEntry("b", 2)});
  ClickHeader(2);  // hash value
  EXPECT_EQ(HashListCtrl::GetSortColumn(), ColumnHashValue);
  MainConfig::Get().items = {ColumnBaseFileName, ColumnSize};
  list->BuildColumns();
  list->ClearRows();
  EXPECT_EQ(list->GetItemCount(), 0);
  EXPECT_EQ(entries.Lock().GetCount(), 0u);
  EXPECT_EQ(HashListCtrl::GetSortColumn(), -1);
}

// With no rows, auto width fits the header, which is wider than 5. A longer name then widens the
// column.
TEST_F(HashListCtrlTest, AutoWidthFitsRowsOrHeader) {
  list->SetColumnWidth(0, 5);
  list->AutoSizeColumn(0);
  const int headerWidth = list->GetColumnWidth(0);
  EXPECT_GT(headerWidth, 5);
  Add({MakeEntry("a-rather-long-file-name-that-is-wider-than-its-header.txt", 1)});
  list->AutoSizeColumn(0);
  EXPECT_GT(list->GetColumnWidth(0), headerWidth);
  // Widths go back to the settings by column id.
  list->SetColumnWidth(1, 77);
  // Widths are stored under the column id, ColumnSize, not under position 1.
  list->SaveColumnWidths();
  EXPECT_EQ(MainConfig::Get().itemWidths[ColumnSize], 77);
}
}  // namespace

namespace {
// Real mouse input needs the frame raised and the list on screen before moving the pointer.
TEST_F(HashListCtrlTest, DoubleClickOnAHeaderEdgeFitsTheColumn) {
  Add({MakeEntry("a-rather-long-file-name-that-is-wider-than-its-header.txt", 1)});
  list->SetColumnWidth(0, 40);
  list->SetColumnWidth(1, 60);
  frame->Raise();
  ASSERT_TRUE(WaitFor([&] { return list->IsShownOnScreen(); }));
  // The header is the list's child above the rows.
  wxWindow* header = nullptr;
  for (wxWindow* child : list->GetChildren())
    if (header == nullptr || child->GetPosition().y < header->GetPosition().y) header = child;
  // A double click on a row near a column's edge is no fit.
  wxWindow* rows = nullptr;
  for (wxWindow* child : list->GetChildren())
    if (child != header) rows = child;
  ASSERT_NE(rows, nullptr);
  ASSERT_NE(header, nullptr);
  const wxPoint edge = header->ClientToScreen(wxPoint(40 - 1, header->GetClientSize().y / 2));
  bool activated = false;
  list->Bind(wxEVT_LIST_ITEM_ACTIVATED, [&](wxListEvent&) { activated = true; });
  wxUIActionSimulator input;
  // A double click on a row one pixel left of column 0's edge activates the row and keeps the
  // width at 40. The same spot on the header fits the column.
  testsupport::MovePointer(input, rows->ClientToScreen(wxPoint(40 - 1, 5)));
  input.MouseDblClick();
  ASSERT_TRUE(WaitFor([&] { return activated; }));
  EXPECT_EQ(list->GetColumnWidth(0), 40);
  testsupport::MovePointer(input, edge);
  input.MouseDblClick();
  ASSERT_TRUE(WaitFor([&] { return list->GetColumnWidth(0) > 40; }));
  // Fitted as the header menu's auto width does; the other column stays.
  const int fitted = list->GetColumnWidth(0);
  list->SetColumnWidth(0, 40);
  list->AutoSizeColumn(0);
  EXPECT_EQ(fitted, list->GetColumnWidth(0));
  EXPECT_EQ(list->GetColumnWidth(1), 60);
}
}  // namespace
