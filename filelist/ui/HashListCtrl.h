#pragma once

#include <wx/listctrl.h>

#include <functional>
#include <vector>

#include "filelist/EntryList.h"
#include "filelist/EntryOptions.h"
#include "filelist/ui/FileIconCache.h"

class wxMenu;

/** The command ids of the list's context menus; the others (copy 5032,
 *  delete 5038, select all 5037) are the toolkit's standard ids. */
enum HashListCtrlId {
  ID_LIST_FILE_INFORMATION = 3601,
  /** Auto width of the header position: ID_LIST_AUTO_WIDTH + 0..15. */
  ID_LIST_AUTO_WIDTH = 3602,
  ID_LIST_AUTO_WIDTH_LAST = ID_LIST_AUTO_WIDTH + 15,
  ID_LIST_COPY_ITEM_MENU = 3800,
  /** Stands in the row menu for the column copy when no cell was hit. */
  ID_LIST_COPY_COLUMN = 3801,
  /** Copy of a column: ID_LIST_COPY_ITEM + column id (0..14). */
  ID_LIST_COPY_ITEM = 3802,
  /** Posted to the parent with a row index (GetInt): show that row's
   *  file information. */
  ID_LIST_SHOW_FILE_INFORMATION = 3858,
};

/**
 * The rows of the file list: a virtual report list over the entry list, so
 * row i is entry i and the toolkit asks only for the rows it paints (a
 * million entries cost no widget memory). Texts, colours and icons are
 * made when a row is painted: the texts from the entry with the entry
 * options the view keeps (RefreshOptions), the colours from the list
 * colours of the settings by the entry's state for the shown hash type and
 * the row's parity, read against the desktop theme (ListColours), the icon
 * from a cache by extension.
 *
 * Every read of an entry takes the list's lock. The view owns no entry:
 * whoever adds to or removes from the list tells the view (AddEntryRow,
 * UpdateRowCount, ClearRows) so that the row count follows.
 *
 * The sort column and direction are shared by every view for the whole
 * run. A header click sorts the entry list itself, so the list's order is
 * the displayed order; the selected entries stay selected when all or at
 * most 10,000 rows are selected (else only the focused one).
 */
class HashListCtrl : public wxListCtrl {
 public:
  HashListCtrl(wxWindow* parent, EntryList& entries, int hashType, wxWindowID id = wxID_ANY);
  ~HashListCtrl() override;

  /** Whether the owner is busy (a worker runs); File Information is
   *  disabled then. Without a test the view is never busy. */
  void SetBusyTest(std::function<bool()> test) { busyTest = std::move(test); }

  int GetHashType() const { return hashType; }
  /** The entry list the rows show. */
  EntryList& GetEntryList() const { return entries; }
  /** Shows the values, status and colours of another type. */
  void SetHashType(int t);
  /** Reads the entry options of the settings again (after they changed). */
  void RefreshOptions();

  /** Font and colours of the settings ("ListFont", the odd row colours). */
  void ApplyStyle();
  /** The columns of "Items" with their headers and "ItemWidths". */
  void BuildColumns();
  /** "ItemWidths"[id] = the current width of each shown column. */
  void SaveColumnWidths() const;
  /** The shown column ids in order. */
  const std::vector<int>& GetColumns() const { return columns; }

  /** Appends a copy of `entry` to the entry list; the new last row shows
   *  it. Returns the listed entry. */
  FileEntry* AddEntryRow(const FileEntry& entry);
  /** The row count follows the entry list after entries were added or
   *  removed without the view. */
  void UpdateRowCount();
  /** The entry of a row; nullptr outside the rows. Use it under the list's
   *  lock (or while no worker runs). */
  FileEntry* GetEntry(long row) const;
  /** Repaints a row from its entry; false when the row has no entry. */
  bool RefreshItem(long row);
  /** Repaints every row (after the hash type or the options changed). */
  void RefreshAllItems();
  /** Repaints the row showing `entry`; nothing when it is not listed. */
  void RefreshEntry(const FileEntry* entry);
  /** Reads the list colours of the settings again and repaints. */
  void RefreshColours();
  /** Freezes or thaws redrawing when "EnableListFreeze" is on; nested. */
  void Freeze();
  void Thaw();
  /** Shows the list settings again after they changed: font and colours,
   *  entry options, the columns of "Items" when `columnsChanged` (the sort
   *  column is forgotten when it is no longer shown), and one row per
   *  entry. The rows are deleted and made again, so the caller keeps the
   *  scroll position it wants. */
  void Rebuild(bool columnsChanged);
  /** Deletes every entry of the list and so every row; applies the style
   *  again and forgets the sort column when it is no longer shown. */
  void ClearRows();
  /** Sorts by the column at a header position (see the class comment):
   *  the same column again inverts the direction. */
  void SortByColumn(int position);
  static int GetSortColumn() { return sortColumn; }
  static bool IsSortAscending() { return sortAscending; }

  /** The focused row, or -1. */
  long GetCurrentRow() const;
  void SelectOnly(long row);
  void SelectAll();
  void DeselectAll();
  /** The selected rows in ascending order. */
  std::vector<long> GetSelectedRows() const;
  /** Scrolls the row into view with its neighbour above (when it is the
   *  top row) or below (when it is the last visible row). */
  void EnsureVisible(long row);
  /** Whether a shown column's text of the row contains `text`. */
  bool RowMatches(long row, const wxString& text, bool ignoreCase) const;
  /** Fits a column's width to the visible rows (the header without rows)
   *  plus half the font's point size; a double click on the column's right
   *  edge in the header does it too. */
  void AutoSizeColumn(int position);

  /** The column position under a point of the list's client area for a
   *  row, by the column widths from the row's left edge; -1 for none. */
  int HitColumn(long row, const wxPoint& point) const;
  /** The row context menu for a row (-1: none) and a column position
   *  (-1: no cell); the context row becomes `row`. */
  wxMenu* CreateRowMenu(long row, int position);
  long GetContextRow() const { return contextRow; }

 protected:
  wxString OnGetItemText(long item, long column) const override;
  int OnGetItemImage(long item) const override;
  int OnGetItemColumnImage(long item, long column) const override;
  wxItemAttr* OnGetItemAttr(long item) const override;

 private:
  void ShowSortMarks();
  /** Selects exactly the given rows (any order). */
  void Reselect(std::vector<long> rows);
  void OnColumnClick(wxListEvent& event);
  void OnRowRightClick(wxListEvent& event);
  void OnColumnRightClick(wxListEvent& event);
  void OnContextMenuKey(wxContextMenuEvent& event);
  void OnFileInformation(wxCommandEvent& event);
  void OnUpdateFileInformation(wxUpdateUIEvent& event);
  void OnAutoWidth(wxCommandEvent& event);
  /** The column whose right edge is at `x` of the header (a few pixels
   *  either way), or -1. */
  int HitColumnEdge(int x) const;
  /** A double click on a column's right edge fits it as the header menu's
   *  auto width does, as native lists do; elsewhere it is the header's. */
  void OnHeaderDoubleClick(wxMouseEvent& event);
  void OnHeaderIdle(wxIdleEvent& event);

  EntryList& entries;
  int hashType;
  int freezeDepth = 0;
  long contextRow = -1;
  // The column a double click on its header edge fits once the button is
  // up and the header has set the width it was dragged to; -1 for none.
  int pendingFit = -1;
  EntryOptions options;
  std::vector<int> columns;
  std::function<bool()> busyTest;
  mutable FileIconCache icons;
  // Odd, even, error and hash-error colours, in the order of
  // ListColours::Style.
  mutable wxItemAttr attrs[4];

  static int sortColumn;
  static bool sortAscending;
};
