/*
 * Shows checksum name records in a two-column report list, where each row's item data points at a
 * copy held in the records vector. Load, AddRecord, SetRecord and DeleteSelected keep that vector
 * and the rows in step, and Store reads the copies back in row order. Sorting goes through
 * CompareRows, which hands each pair of item data pointers to CompareRecords under the caller's
 * sort column and direction. A header click moves or flips that state. Delete and Ctrl+A become
 * menu commands for the owning window instead of acting here.
 */
#include "checksum/ui/ChecksumListCtrl.h"

#include <wx/artprov.h>
#include <wx/imaglist.h>
#include <wx/intl.h>

#include <algorithm>

#include "hash/HashMgr.h"

namespace {
// The same display name is both the text shown in the row and the key the hash column sorts by.
wxString DisplayName(int hashType) {
  return wxString::FromUTF8(HashMgr::Get().GetDisplayName(hashType));
}

// Letter case aside first, then exactly, so that the order is total.
int CompareText(const wxString& a, const wxString& b) {
  // For "md5" and "MD5" the folded compare gives 0, so the exact compare decides; only identical
  // texts compare equal.
  const int folded = a.CmpNoCase(b);
  return folded != 0 ? folded : a.Cmp(b);
}

// SortItems passes each row's item data, which is its record's address, and the control pointer
// given in SortRows.
int wxCALLBACK CompareRows(wxIntPtr a, wxIntPtr b, wxIntPtr control) {
  const auto* list = reinterpret_cast<const ChecksumListCtrl*>(control);
  return list->CompareRecords(*reinterpret_cast<const ChecksumInfo*>(a),
                              *reinterpret_cast<const ChecksumInfo*>(b));
}
}  // namespace

ChecksumListCtrl::ChecksumListCtrl(wxWindow* parent, bool fileNameFirst, int& sortColumn, bool& ascending,
                                   long style)
    : wxListCtrl(parent, kWindowId, wxDefaultPosition, wxDefaultSize, style | wxLC_REPORT),
      fileNameFirst(fileNameFirst),
      sortColumn(sortColumn),
      ascending(ascending) {
  const wxSize small(16, 16);
  auto* images = new wxImageList(small.x, small.y, true, 1);
  wxBitmap image = wxArtProvider::GetBitmap(wxART_NORMAL_FILE, wxART_OTHER, small);
  // A blank bitmap of the right size keeps image index 0, which ShowRow uses, valid even when the
  // art provider gives nothing usable.
  if (!image.IsOk() || image.GetSize() != small) image = wxBitmap(small.x, small.y);
  images->Add(image);
  AssignImageList(images, wxIMAGE_LIST_SMALL);
  const wxString hashHeader = _("Hash Type");
  const wxString nameHeader = _("File Name");
  // The column order chosen here must match GetHashTypeColumn and GetFileNameColumn, which read
  // the same flag.
  if (fileNameFirst) {
    AppendColumn(nameHeader, wxLIST_FORMAT_LEFT, 200);
    AppendColumn(hashHeader, wxLIST_FORMAT_LEFT, 100);
  } else {
    AppendColumn(hashHeader, wxLIST_FORMAT_LEFT, 100);
    AppendColumn(nameHeader, wxLIST_FORMAT_LEFT, 200);
  }
  Bind(wxEVT_KEY_DOWN, &ChecksumListCtrl::OnKeyDown, this);
  Bind(wxEVT_LIST_COL_CLICK, &ChecksumListCtrl::OnColumnClick, this);
}

void ChecksumListCtrl::Load(const ChecksumInfoList& list) {
  // Freeze stops redrawing for each added row until Thaw.
  Freeze();
  DeleteAllItems();
  // Cleared only after DeleteAllItems, so no row is left pointing at a destroyed record.
  records.clear();
  for (const ChecksumInfo& record : list) {
    const long row = AddRecord(record);
    // FitColumn only widens, so after the loop each column fits its widest text and is never
    // narrower than its initial width.
    FitColumn(GetHashTypeColumn(), GetItemText(row, GetHashTypeColumn()));
    FitColumn(GetFileNameColumn(), record.fileName);
  }
  SortRows();
  Thaw();
}

ChecksumInfoList ChecksumListCtrl::Store() const {
  ChecksumInfoList list;
  // Every row in range has a record, so the dereference never meets null.
  for (long row = 0; row < GetItemCount(); ++row) list.push_back(*GetRecord(row));
  return list;
}

const ChecksumInfo* ChecksumListCtrl::GetRecord(long row) const {
  if (row < 0 || row >= GetItemCount()) return nullptr;
  return reinterpret_cast<const ChecksumInfo*>(GetItemData(row));
}

void ChecksumListCtrl::SetRecord(long row, const ChecksumInfo& record) {
  if (row < 0 || row >= GetItemCount()) return;
  *reinterpret_cast<ChecksumInfo*>(GetItemData(row)) = record;
  ShowRow(row, record);
}

long ChecksumListCtrl::AddRecord(const ChecksumInfo& record) {
  records.push_back(std::make_unique<ChecksumInfo>(record));
  // The row is inserted with empty text and image 0, then ShowRow writes both columns.
  const long row = InsertItem(GetItemCount(), wxString(), 0);
  SetItemPtrData(row, reinterpret_cast<wxUIntPtr>(records.back().get()));
  ShowRow(row, record);
  return row;
}

void ChecksumListCtrl::DeleteSelected() {
  // From the bottom up, so the rows still to delete keep their indexes.
  for (long row = GetItemCount() - 1; row >= 0; --row) {
    if (GetItemState(row, wxLIST_STATE_SELECTED) == 0) continue;
    // The pointer is taken before DeleteItem because the item data goes with the row.
    const auto* record = reinterpret_cast<const ChecksumInfo*>(GetItemData(row));
    DeleteItem(row);
    // Each row's pointer is in records, so find_if finds it and erase gets a valid iterator.
    records.erase(
        std::find_if(records.begin(), records.end(),
                     [record](const std::unique_ptr<ChecksumInfo>& p) { return p.get() == record; }));
  }
}

void ChecksumListCtrl::SelectAllRows() {
  for (long row = 0; row < GetItemCount(); ++row)
    SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED);
}

void ChecksumListCtrl::SortRows() {
  // A stored column such as -1, or 2 in this two-column list, falls back to column 0, ascending.
  if (sortColumn < 0 || sortColumn >= GetColumnCount()) {
    sortColumn = 0;
    ascending = true;
  }
  SortItems(CompareRows, reinterpret_cast<wxIntPtr>(this));
}

void ChecksumListCtrl::SortByColumn(int position) {
  // Sorted by column 0 ascending, a click on column 0 makes it descending; a click on column 1
  // then sorts column 1 ascending.
  if (position == sortColumn) {
    ascending = !ascending;
  } else {
    sortColumn = position;
    ascending = true;
  }
  SortRows();
}

int ChecksumListCtrl::CompareRecords(const ChecksumInfo& a, const ChecksumInfo& b) const {
  int order = 0;
  const int byHash = CompareText(DisplayName(a.hashType), DisplayName(b.hashType));
  const int byName = CompareText(a.fileName, b.fileName);
  if (sortColumn == GetFileNameColumn()) {
    // By pattern, "a.md5/SHA1" comes before "b.md5/MD5"; by hash type, the MD5 row comes first and
    // the pattern only breaks ties.
    order = byName != 0 ? byName : byHash;
  } else {
    order = byHash != 0 ? byHash : byName;
  }
  // Negating reverses every comparison, ties included, which stay 0.
  return ascending ? order : -order;
}

void ChecksumListCtrl::ShowRow(long row, const ChecksumInfo& record) {
  // Only column 0 shows the image; -1 gives the other column none.
  SetItem(row, GetHashTypeColumn(), DisplayName(record.hashType), GetHashTypeColumn() == 0 ? 0 : -1);
  SetItem(row, GetFileNameColumn(), record.fileName, GetFileNameColumn() == 0 ? 0 : -1);
}

void ChecksumListCtrl::FitColumn(int column, const wxString& text) {
  // The first column also holds the row's image before the text.
  int width = GetTextExtent(text).x + 2 * GetCharWidth();
  int imageWidth = 0, imageHeight = 0;
  if (column == 0 && GetImageList(wxIMAGE_LIST_SMALL) &&
      GetImageList(wxIMAGE_LIST_SMALL)->GetSize(0, imageWidth, imageHeight)) {
    width += imageWidth + 8;
  }
  // A column is never narrowed here, so a later shorter text keeps the width.
  if (width > GetColumnWidth(column)) SetColumnWidth(column, width);
}

void ChecksumListCtrl::OnKeyDown(wxKeyEvent& event) {
  // Delete with any modifier held falls through to the default handling.
  if (event.GetKeyCode() == WXK_DELETE && !event.HasAnyModifiers()) {
    SendCommand(kDeleteCommand);
  } else if (event.GetKeyCode() == 'A' && event.GetModifiers() == wxMOD_CONTROL &&
             !HasFlag(wxLC_SINGLE_SEL)) {
    SendCommand(kSelectAllCommand);
  } else {
    // Other keys go on to the list's own handling, such as moving the selection.
    event.Skip();
  }
}

void ChecksumListCtrl::OnColumnClick(wxListEvent& event) {
  // A negative column is ignored and leaves the sort as it is.
  if (event.GetColumn() >= 0) SortByColumn(event.GetColumn());
}

void ChecksumListCtrl::SendCommand(int id) {
  // A command event travels up to the page that owns the list.
  wxCommandEvent command(wxEVT_MENU, id);
  command.SetEventObject(this);
  // A command event propagates to parent windows, so whichever ancestor handles the ID acts on the
  // list.
  ProcessWindowEvent(command);
}
