/*
 * Shows the entry list as a virtual report list. The toolkit calls OnGetItemText,
 * OnGetItemColumnImage and OnGetItemAttr only for the rows it paints. Each call takes the list's
 * lock and reads entry i for row i. Header positions map to column ids through `columns`, which
 * BuildColumns makes from the "Items" setting. The static sort column and direction are shared by
 * every view. SortByColumn reorders the entry list under its lock and follows the selected entries
 * by pointer to their new rows. The context menus record the row they were opened on; File
 * Information posts that row to the parent.
 */
#include "filelist/ui/HashListCtrl.h"

#include <wx/dcclient.h>
#include <wx/menu.h>
#include <wx/scrolwin.h>
#include <wx/settings.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstdlib>

#include "filelist/ui/ListColours.h"
#include "settings/MainConfig.h"

namespace {
// The row colours of the settings read against the desktop theme.
ListColours ResolveColours() {
  const MainConfig& config = MainConfig::Get();
  // Both arrays list the styles in the same order, so the text and back colour of one style share
  // an index.
  const qolColour texts[] = {config.listOddTextColor, config.listEvenTextColor, config.listErrorTextColor,
                             config.listHashErrorTextColor};
  const qolColour backs[] = {config.listOddBackColor, config.listEvenBackColor, config.listErrorBackColor,
                             config.listHashErrorBackColor};
  return ListColours(texts, backs, ListColours::Theme::FromSystem());
}

// A stored font in the toolkit's numbering; the platform's list font when
// it is unset or the toolkit can't make it.
wxFont ToFont(const qolFontInfo& info) {
  // An unset font gives wxNullFont, which ApplyStyle replaces with the default GUI font.
  if (!info.IsSet()) return wxNullFont;
  // Any style or weight code other than the ones compared here falls back to normal.
  const wxFontStyle style = info.style == 93   ? wxFONTSTYLE_ITALIC
                            : info.style == 94 ? wxFONTSTYLE_SLANT
                                               : wxFONTSTYLE_NORMAL;
  const wxFontWeight weight = info.weight == 92   ? wxFONTWEIGHT_BOLD
                              : info.weight == 91 ? wxFONTWEIGHT_LIGHT
                                                  : wxFONTWEIGHT_NORMAL;
  wxFont font(info.pointSize, static_cast<wxFontFamily>(info.family), style, weight, info.underlined,
              info.faceName);
  // A font the toolkit cannot build also comes back as wxNullFont, so callers handle a single
  // case.
  return font.IsOk() ? font : wxNullFont;
}

// The most selected rows (short of all) a sort keeps selected.
constexpr long kKeptSelectionMax = 10000;

// BuildColumns right-aligns size columns so their digits line up.
bool IsSizeColumn(int id) {
  return id == ColumnSize || id == ColumnSizeKb;
}
}  // namespace

// -1 means no sort column yet: the first view built while it is -1 picks the first configured
// column.
int HashListCtrl::sortColumn = -1;
bool HashListCtrl::sortAscending = true;

HashListCtrl::HashListCtrl(wxWindow* parent, EntryList& entries, int hashType, wxWindowID id)
    : wxListCtrl(parent, id, wxDefaultPosition, wxDefaultSize,
                 wxLC_REPORT | wxLC_VIRTUAL | wxLC_HRULES | wxLC_VRULES, wxDefaultValidator, "listCtrl"),
      entries(entries),
      hashType(hashType),
      options(MainConfig::Get().GetEntryOptions()),
      icons(wxSize(16, 16)) {
  // SetImageList does not take ownership. The cache keeps the list, which is why the destructor
  // detaches it.
  SetImageList(icons.GetImageList(), wxIMAGE_LIST_SMALL);
  ApplyStyle();
  RefreshColours();
  BuildColumns();
  const std::vector<int>& items = MainConfig::Get().items;
  // Only while no view has chosen a sort column; a later view keeps the shared choice.
  if (sortColumn == -1 && !items.empty()) {
    sortColumn = items[0];
    sortAscending = true;
  }
  ShowSortMarks();
  // Entries already in the list show as rows at once.
  UpdateRowCount();

  Bind(wxEVT_LIST_COL_CLICK, &HashListCtrl::OnColumnClick, this);
  Bind(wxEVT_LIST_ITEM_RIGHT_CLICK, &HashListCtrl::OnRowRightClick, this);
  Bind(wxEVT_LIST_COL_RIGHT_CLICK, &HashListCtrl::OnColumnRightClick, this);
  Bind(wxEVT_CONTEXT_MENU, &HashListCtrl::OnContextMenuKey, this);
  Bind(wxEVT_MENU, &HashListCtrl::OnFileInformation, this, ID_LIST_FILE_INFORMATION);
  Bind(wxEVT_UPDATE_UI, &HashListCtrl::OnUpdateFileInformation, this, ID_LIST_FILE_INFORMATION);
  // One handler serves the whole id range; OnAutoWidth gets the header position from the id's
  // offset.
  Bind(wxEVT_MENU, &HashListCtrl::OnAutoWidth, this, ID_LIST_AUTO_WIDTH, ID_LIST_AUTO_WIDTH_LAST);
  // The list's children are the rows, which scroll, and the header.
  // The list scrolls its rows window; its other child is the header.
  const auto* scrolled = dynamic_cast<wxScrollHelper*>(this);
  for (wxWindow* child : GetChildren()) {
    // Without a scroll helper no child is skipped, and every child gets the header handlers.
    if (scrolled != nullptr && child == scrolled->GetTargetWindow()) continue;
    child->Bind(wxEVT_LEFT_DCLICK, &HashListCtrl::OnHeaderDoubleClick, this);
    child->Bind(wxEVT_IDLE, &HashListCtrl::OnHeaderIdle, this);
  }
}

HashListCtrl::~HashListCtrl() {
  // The image list belongs to the cache, which goes before the base class.
  SetImageList(nullptr, wxIMAGE_LIST_SMALL);
}

void HashListCtrl::SetHashType(int t) {
  hashType = t;
  RefreshAllItems();
}

void HashListCtrl::RefreshOptions() {
  options = MainConfig::Get().GetEntryOptions();
  RefreshAllItems();
}

void HashListCtrl::ApplyStyle() {
  const MainConfig& config = MainConfig::Get();
  const wxFont font = ToFont(config.listFont);
  SetFont(font.IsOk() ? font : wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
  const ListColours colours = ResolveColours();
  // The odd-row colours become the control's own colours, used wherever no row attribute applies.
  SetForegroundColour(colours.GetText(ListColours::Odd));
  SetBackgroundColour(colours.GetBack(ListColours::Odd));
}

void HashListCtrl::BuildColumns() {
  const MainConfig& config = MainConfig::Get();
  // `columns` is rebuilt with the header. Every text, sort, search and copy lookup goes from
  // header position to column id through it.
  DeleteAllColumns();
  columns.clear();
  for (const int id : config.items) {
    // Ids outside the column range are skipped and positions stay dense. For example, items {0,
    // 99, 3} gives columns {0, 3}.
    if (id < 0 || id >= ColumnCount) continue;
    InsertColumn(static_cast<long>(columns.size()), FileEntry::GetColumnName(id),
                 IsSizeColumn(id) ? wxLIST_FORMAT_RIGHT : wxLIST_FORMAT_LEFT, config.itemWidths[id]);
    columns.push_back(id);
  }
}

void HashListCtrl::SaveColumnWidths() const {
  MainConfig& config = MainConfig::Get();
  // The smaller count keeps the loop inside both the header and `columns`.
  const size_t count = std::min(static_cast<size_t>(GetColumnCount()), columns.size());
  for (size_t i = 0; i < count; ++i) config.itemWidths[columns[i]] = GetColumnWidth(static_cast<int>(i));
}

FileEntry* HashListCtrl::AddEntryRow(const FileEntry& entry) {
  // The lock lasts only for this statement; UpdateRowCount takes it again to read the new count.
  FileEntry* added = entries.Lock().Add(entry);
  UpdateRowCount();
  return added;
}

void HashListCtrl::UpdateRowCount() {
  const long count = static_cast<long>(entries.Lock().GetCount());
  // The count is set only when it changed. Refresh runs every time, so new values in existing rows
  // repaint too.
  if (count != GetItemCount()) SetItemCount(count);
  Refresh();
}

FileEntry* HashListCtrl::GetEntry(long row) const {
  // The pointer outlives this lock, hence the rule in the header.
  EntryList::Locked locked = entries.Lock();
  if (row < 0 || static_cast<size_t>(row) >= locked.GetCount()) return nullptr;
  return locked.GetEntry(static_cast<size_t>(row));
}

bool HashListCtrl::RefreshItem(long row) {
  // Both the entry list and the row count must cover the row, because entries can be added before
  // UpdateRowCount catches up.
  if (GetEntry(row) == nullptr || row >= GetItemCount()) return false;
  wxListCtrl::RefreshItem(row);
  return true;
}

void HashListCtrl::RefreshAllItems() {
  // A virtual list builds every row from its entry when painting, so a count check and a full
  // Refresh cover all rows.
  UpdateRowCount();
}

void HashListCtrl::RefreshEntry(const FileEntry* entry) {
  const size_t index = entries.Lock().IndexOf(entry);
  // Rows are entry indexes, so the entry's index is its row; npos means the entry is not listed.
  if (index != EntryList::npos) RefreshItem(static_cast<long>(index));
}

void HashListCtrl::RefreshColours() {
  const ListColours colours = ResolveColours();
  for (int i = 0; i < ListColours::StyleCount; ++i) {
    const auto style = static_cast<ListColours::Style>(i);
    // No font is given, so every row keeps the list's font.
    attrs[i] = wxItemAttr(colours.GetText(style), colours.GetBack(style), wxNullFont);
  }
  Refresh();
}

void HashListCtrl::Freeze() {
  // When the setting is off nothing is frozen and the depth stays, so the matching Thaw does
  // nothing either. Calls stay balanced even if the setting changes between a Freeze and its Thaw.
  if (!MainConfig::Get().enableListFreeze) return;
  ++freezeDepth;
  wxListCtrl::Freeze();
}

void HashListCtrl::Thaw() {
  if (freezeDepth == 0) return;
  --freezeDepth;
  wxListCtrl::Thaw();
}

void HashListCtrl::ClearRows() {
  entries.Lock().Clear();
  // The entries go first, so the row count is zero when the rows are dropped.
  DeleteAllItems();
  ApplyStyle();
  const std::vector<int>& items = MainConfig::Get().items;
  // Only a sort column still among the configured items is kept.
  if (std::find(items.begin(), items.end(), sortColumn) == items.end()) {
    sortColumn = -1;
    sortAscending = false;
    ShowSortMarks();
  }
}

void HashListCtrl::Rebuild(bool columnsChanged) {
  // Deleting the rows first makes UpdateRowCount set the count again from the entry list.
  DeleteAllItems();
  ApplyStyle();
  RefreshColours();
  options = MainConfig::Get().GetEntryOptions();
  if (columnsChanged) {
    BuildColumns();
    // Compares with the rebuilt columns: a sort column that is no longer shown is forgotten.
    if (std::find(columns.begin(), columns.end(), sortColumn) == columns.end()) {
      sortColumn = -1;
      sortAscending = false;
    }
    ShowSortMarks();
  }
  UpdateRowCount();
}

void HashListCtrl::SortByColumn(int position) {
  if (position < 0 || static_cast<size_t>(position) >= columns.size()) return;
  const int id = columns[position];
  // A new column keeps the current direction; only the same column again flips it.
  if (id == sortColumn)
    sortAscending = !sortAscending;
  else
    sortColumn = id;
  // Read before the sort, while the row still names the focused entry.
  const long focused = GetCurrentRow();
  // With every row selected the selection needs no care; else the
  // selected entries are remembered by pointer and selected where they go.
  // The toolkit answers "is this row selected" by a search through the
  // rows selected one by one, so reading a large partial selection costs
  // the square of its size (minutes at 500,000 rows): past
  // kKeptSelectionMax rows the sort keeps only the focused row selected.
  const long selectedCount = GetSelectedItemCount();
  // An empty list does not count as fully selected. With every row selected, the selection needs
  // no change after reordering.
  const bool allSelected = GetItemCount() > 0 && selectedCount == GetItemCount();
  const bool keep = !allSelected && selectedCount <= kKeptSelectionMax;
  // For example, 20,000 of 100,000 rows selected: the selection is dropped, and only the focused
  // row is selected again after the sort. With 5,000 selected, all of them are remembered.
  if (!allSelected && !keep) DeselectAll();
  const std::vector<long> selected = keep ? GetSelectedRows() : std::vector<long>();
  std::vector<long> moved;
  long movedFocus = -1;
  {
    // One lock spans the pointer reads, the sort and the index lookups, so the old rows and the
    // new indexes come from the same list state.
    EntryList::Locked locked = entries.Lock();
    std::vector<const FileEntry*> marked;
    marked.reserve(selected.size());
    for (const long row : selected) marked.push_back(locked.GetEntry(static_cast<size_t>(row)));
    const FileEntry* focus = focused >= 0 ? locked.GetEntry(static_cast<size_t>(focused)) : nullptr;
    locked.Sort(sortColumn, hashType, sortAscending, MainConfig::Get().sortVague);
    moved.reserve(marked.size());
    // The selection follows each entry to its new index, not its old row number.
    for (const FileEntry* entry : marked) moved.push_back(static_cast<long>(locked.IndexOf(entry)));
    if (focus != nullptr) movedFocus = static_cast<long>(locked.IndexOf(focus));
  }
  if (!selected.empty()) Reselect(std::move(moved));
  if (movedFocus >= 0) {
    // When the selection was dropped, the focused row is selected as well, so one selected row
    // remains.
    const long state =
        !allSelected && !keep ? wxLIST_STATE_FOCUSED | wxLIST_STATE_SELECTED : wxLIST_STATE_FOCUSED;
    SetItemState(movedFocus, state, state);
  }
  // Besides reloading the colours, this repaints every row in the new order.
  RefreshColours();
  ShowSortMarks();
}

void HashListCtrl::Reselect(std::vector<long> rows) {
  // The toolkit keeps a selection as a sorted list of the rows that differ
  // from a default state: rows given in ascending order are appended, so a
  // large selection costs no reordering. More than half the rows: select
  // all and deselect the others.
  std::sort(rows.begin(), rows.end());
  const long count = GetItemCount();
  DeselectAll();
  // For example, with 10 rows: 5 selected rows are set one by one, while 6 selects all and then
  // deselects the other 4.
  if (static_cast<long>(rows.size()) * 2 <= count) {
    for (const long row : rows) SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
    return;
  }
  SelectAll();
  size_t next = 0;
  // `rows` is sorted, so one pass with `next` tells kept rows from the rest.
  for (long row = 0; row < count; ++row) {
    if (next < rows.size() && rows[next] == row)
      ++next;
    else
      SetItemState(row, 0, wxLIST_STATE_SELECTED);
  }
}

void HashListCtrl::ShowSortMarks() {
  const auto at = std::find(columns.begin(), columns.end(), sortColumn);
  // The indicator goes on the sort column's current header position; a sort column that is not
  // shown gets none.
  if (at == columns.end())
    RemoveSortIndicator();
  else
    ShowSortIndicator(static_cast<int>(at - columns.begin()), sortAscending);
}

long HashListCtrl::GetCurrentRow() const {
  // Starting at -1 searches from the first row.
  return GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_FOCUSED);
}

void HashListCtrl::SelectOnly(long row) {
  DeselectAll();
  // The deselect comes first, so a row out of range leaves nothing selected.
  if (row < 0 || row >= GetItemCount()) return;
  SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
               wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
}

void HashListCtrl::SelectAll() {
  // Item -1 gives every row the state; the count check skips an empty list.
  if (GetItemCount() > 0) SetItemState(-1, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

void HashListCtrl::DeselectAll() {
  if (GetItemCount() > 0) SetItemState(-1, 0, wxLIST_STATE_SELECTED);
}

std::vector<long> HashListCtrl::GetSelectedRows() const {
  std::vector<long> rows;
  // Each search starts after the last row found, which yields the rows in ascending order.
  for (long row = GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED); row != -1;
       row = GetNextItem(row, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED))
    rows.push_back(row);
  return rows;
}

void HashListCtrl::EnsureVisible(long row) {
  const long count = GetItemCount();
  if (row < 0 || row >= count) return;
  wxListCtrl::EnsureVisible(row);
  const long perPage = GetCountPerPage();
  // With a page of two rows or fewer, scrolling to a neighbour could push the row itself out of
  // view.
  if (perPage <= 2) return;
  const long top = GetTopItem();
  // For example, top 40 and 20 per page: row 40 also shows 39, and row 59 also shows 60.
  if (row == top && row > 0)
    wxListCtrl::EnsureVisible(row - 1);
  else if (row == top + perPage - 1 && row < count - 1)
    wxListCtrl::EnsureVisible(row + 1);
}

bool HashListCtrl::RowMatches(long row, const wxString& text, bool ignoreCase) const {
  EntryList::Locked locked = entries.Lock();
  if (row < 0 || static_cast<size_t>(row) >= locked.GetCount()) return false;
  const FileEntry* entry = locked.GetEntry(static_cast<size_t>(row));
  // Both sides are upper-cased for a case-insensitive substring search.
  const wxString wanted = ignoreCase ? text.Upper() : text;
  for (const int id : columns) {
    // It uses the same arguments as OnGetItemText, so a match is text the user can see.
    const wxString cell = entry->GetColumnText(id, hashType, false, false, options);
    if ((ignoreCase ? cell.Upper() : cell).Find(wanted) != wxNOT_FOUND) return true;
  }
  return false;
}

void HashListCtrl::AutoSizeColumn(int position) {
  if (position < 0 || position >= GetColumnCount()) return;
  // It measures with the list's font, as the cells are painted.
  wxClientDC dc(this);
  dc.SetFont(GetFont());
  wxListItem header;
  header.SetMask(wxLIST_MASK_TEXT);
  GetColumn(position, header);
  // Margins of the cell, as the toolkit's own header and rows keep them.
  const int margin = 2 * FromDIP(8);
  // The header's text decides the width only when there are no rows; with rows, only the row texts
  // count.
  int width = dc.GetTextExtent(header.GetText()).x + margin;
  const long count = GetItemCount();
  if (count > 0) {
    // Only the rows on the page: measuring a million texts would stall
    // the window, and the rows shown are the ones the width is for.
    width = 0;
    const long top = std::max(0L, GetTopItem());
    // For example, top 100 and 25 per page measures rows 100 to 125, one extra for a partly shown
    // row, capped at the count.
    const long last = std::min(count, top + std::max(1, GetCountPerPage()) + 1);
    for (long row = top; row < last; ++row)
      width = std::max(width, dc.GetTextExtent(OnGetItemText(row, position)).x);
    width += margin;
    // The first position also carries the icon, so its width plus a small gap is added.
    if (position == 0) width += icons.GetImageList()->GetSize().x + FromDIP(4);
  }
  // For example, a 9-point font adds 4 pixels.
  SetColumnWidth(position, width + GetFont().GetPointSize() / 2);
}

int HashListCtrl::HitColumn(long row, const wxPoint& point) const {
  // wxDefaultPosition means no point, as from the menu key.
  if (row < 0 || point == wxDefaultPosition) return -1;
  wxRect rect;
  if (!GetItemRect(row, rect)) return -1;
  int left = rect.x;
  for (int i = 0; i < GetColumnCount(); ++i) {
    const int right = left + GetColumnWidth(i);
    if (point.x >= left && point.x < right) return i;
    left = right;
  }
  return -1;
}

wxMenu* HashListCtrl::CreateRowMenu(long row, int position) {
  // It is recorded even when -1, so File Information is disabled for a menu without a row.
  contextRow = row;
  const FileEntry* entry = GetEntry(row);
  const bool cellHit = entry != nullptr && position >= 0 && static_cast<size_t>(position) < columns.size();
  wxString title;
  // GetEntry released the lock, so the name is read under a new one.
  if (cellHit) title = entries.Lock().GetEntry(static_cast<size_t>(row))->GetBaseFileName();
  auto* menu = new wxMenu(title);
  menu->Append(wxID_COPY, _("&Copy\tCtrl+C"));
  if (cellHit) {
    const int id = columns[position];
    // The command id is ID_LIST_COPY_ITEM plus the column id, not the position, so a handler knows
    // the column without `columns`.
    menu->Append(ID_LIST_COPY_ITEM + id, wxString::Format(_("Cop&y %s"), FileEntry::GetColumnName(id)));
  } else {
    menu->Append(ID_LIST_COPY_COLUMN, _("Cop&y Column"));
  }
  auto* items = new wxMenu;
  // The submenu offers every column id from 0 to ColumnSpace-1, shown or not. The list binds no
  // handler for these copy ids or the standard ids, so as command events they pass up to the
  // parent windows.
  for (int k = 0; k < ColumnSpace; ++k) items->Append(ID_LIST_COPY_ITEM + k, FileEntry::GetColumnName(k));
  menu->Append(ID_LIST_COPY_ITEM_MENU, _("Copy &Item"), items);
  menu->AppendSeparator();
  menu->Append(wxID_DELETE, _("&Delete\tDel"));
  menu->AppendSeparator();
  menu->Append(wxID_SELECTALL, _("Select &All\tCtrl+A"));
  menu->AppendSeparator();
  menu->Append(ID_LIST_FILE_INFORMATION, _("&File Information..."));
  // Uses the same test as OnUpdateFileInformation and OnFileInformation.
  menu->Enable(ID_LIST_FILE_INFORMATION, contextRow != -1 && !(busyTest && busyTest()));
  return menu;
}

wxString HashListCtrl::OnGetItemText(long item, long column) const {
  // `column` is a header position and maps to a column id through `columns`.
  if (column < 0 || static_cast<size_t>(column) >= columns.size()) return wxString();
  EntryList::Locked locked = entries.Lock();
  if (item < 0 || static_cast<size_t>(item) >= locked.GetCount()) return wxString();
  return locked.GetEntry(static_cast<size_t>(item))
      ->GetColumnText(columns[column], hashType, false, false, options);
}

int HashListCtrl::OnGetItemImage(long item) const {
  return OnGetItemColumnImage(item, 0);
}

int HashListCtrl::OnGetItemColumnImage(long item, long column) const {
  // Only the first header position shows an icon.
  if (column != 0) return -1;
  wxString ext;
  {
    EntryList::Locked locked = entries.Lock();
    if (item < 0 || static_cast<size_t>(item) >= locked.GetCount()) return -1;
    // The extension is copied so the lock is released before the cache lookup, which may query the
    // platform.
    ext = locked.GetEntry(static_cast<size_t>(item))->GetExt();
  }
  return icons.GetIconIndex(ext);
}

wxItemAttr* HashListCtrl::OnGetItemAttr(long item) const {
  EntryState state = EntryState::Normal;
  {
    EntryList::Locked locked = entries.Lock();
    // A row outside the list keeps Normal and so gets its parity colour.
    if (item >= 0 && static_cast<size_t>(item) < locked.GetCount())
      state = locked.GetEntry(static_cast<size_t>(item))->GetState(hashType);
  }
  // Error states take precedence over the odd and even colours.
  if (state == EntryState::Error) return &attrs[ListColours::Error];
  if (state == EntryState::HashError) return &attrs[ListColours::HashError];
  // Rows count from 1: the first, third, ... row (index 0, 2, ...) is odd.
  return &attrs[item % 2 == 0 ? ListColours::Odd : ListColours::Even];
}

void HashListCtrl::OnColumnClick(wxListEvent& event) {
  SortByColumn(event.GetColumn());
}

void HashListCtrl::OnRowRightClick(wxListEvent& event) {
  const long row = event.GetIndex();
  // With no point, HitColumn gives -1, and the menu offers the column copy instead of a cell copy.
  std::unique_ptr<wxMenu> menu(CreateRowMenu(row, HitColumn(row, event.GetPoint())));
  PopupMenu(menu.get());
}

void HashListCtrl::OnContextMenuKey(wxContextMenuEvent& event) {
  // A mouse click comes as a row click with its point; the keyboard's menu
  // key has no point, so it hits no cell and names the focused row.
  if (event.GetPosition() != wxDefaultPosition) {
    event.Skip();
    return;
  }
  std::unique_ptr<wxMenu> menu(CreateRowMenu(GetCurrentRow(), -1));
  PopupMenu(menu.get());
}

void HashListCtrl::OnColumnRightClick(wxListEvent& event) {
  const int position = event.GetColumn();
  // Only positions with an id in the range get a menu. For example, position 16 gets none.
  if (position < 0 || position > ID_LIST_AUTO_WIDTH_LAST - ID_LIST_AUTO_WIDTH) return;
  wxMenu menu;
  menu.Append(ID_LIST_AUTO_WIDTH + position, _("&Auto Resize Column Width"));
  PopupMenu(&menu);
}

void HashListCtrl::OnFileInformation(wxCommandEvent&) {
  // Checked again when the command runs, since a worker may have started after the menu was built.
  if (contextRow == -1 || (busyTest && busyTest())) return;
  wxCommandEvent show(wxEVT_MENU, ID_LIST_SHOW_FILE_INFORMATION);
  // The row travels in the event's int; wxPostEvent queues a copy for the parent.
  show.SetInt(static_cast<int>(contextRow));
  if (GetParent() != nullptr) wxPostEvent(GetParent(), show);
}

void HashListCtrl::OnUpdateFileInformation(wxUpdateUIEvent& event) {
  event.Enable(contextRow != -1 && !(busyTest && busyTest()));
}

int HashListCtrl::HitColumnEdge(int x) const {
  // The header scrolls sideways with the rows.
  if (const auto* scrolled = dynamic_cast<const wxScrollHelper*>(this))
    scrolled->CalcUnscrolledPosition(x, 0, &x, nullptr);
  const int slack = FromDIP(4);
  int right = 0;
  for (int i = 0; i < GetColumnCount(); ++i) {
    right += GetColumnWidth(i);
    // For example, widths 100 and 80 put edges at 100 and 180. An x of 178 is within the slack of
    // 180, so it hits position 1; the first edge in reach wins.
    if (std::abs(x - right) <= slack) return i;
  }
  return -1;
}

void HashListCtrl::OnHeaderDoubleClick(wxMouseEvent& event) {
  const int position = HitColumnEdge(event.GetX());
  if (position < 0) {
    event.Skip();
    return;
  }
  // Fitted once the click is over: the header ends a press on an edge by
  // setting the width the pointer dragged it to, when it is next idle.
  pendingFit = position;
}

void HashListCtrl::OnHeaderIdle(wxIdleEvent& event) {
  // Skipped so other idle processing still runs.
  event.Skip();
  // The fit waits while the left button is still down, so it comes after the header has applied
  // the dragged width.
  if (pendingFit < 0 || wxGetMouseState().LeftIsDown()) return;
  const int position = pendingFit;
  // Cleared before sizing, so each double click fits only once.
  pendingFit = -1;
  AutoSizeColumn(position);
}

void HashListCtrl::OnAutoWidth(wxCommandEvent& event) {
  // For example, id 3605 fits header position 3.
  AutoSizeColumn(event.GetId() - ID_LIST_AUTO_WIDTH);
}
