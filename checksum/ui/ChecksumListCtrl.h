#pragma once

#include <wx/listctrl.h>

#include <memory>
#include <vector>

#include "checksum/ChecksumInfo.h"

/**
 * The list of registered checksum file names (or of default checksum file
 * names) in the preferences: one row per record, which the row owns a copy
 * of, showing the hash type's display name and the pattern or template.
 *
 * The sort column and direction belong to the caller, who keeps them across
 * showings; the control sorts by them and a click on a column header
 * changes them. The Delete key sends command 3701 and Ctrl+A command 3702
 * (not in a single-selection list) to the window that owns the control.
 */
class ChecksumListCtrl : public wxListCtrl {
 public:
  static constexpr int kWindowId = 3700;
  static constexpr int kDeleteCommand = 3701;
  static constexpr int kSelectAllCommand = 3702;

  /** `fileNameFirst`: "File Name" is the first column. `sortColumn` and
   *  `ascending` are the caller's and outlive the control. */
  ChecksumListCtrl(wxWindow* parent, bool fileNameFirst, int& sortColumn, bool& ascending,
                   long style = wxLC_REPORT);

  /** Replaces the rows by the records, widens the columns to their
   *  content and sorts. */
  void Load(const ChecksumInfoList& records);
  /** The records of every row in the order shown. */
  ChecksumInfoList Store() const;

  /** The record of a row; null for a row that doesn't exist. */
  const ChecksumInfo* GetRecord(long row) const;
  /** Replaces the record of a row and redraws it. */
  void SetRecord(long row, const ChecksumInfo& record);
  /** Appends a row; returns its index. The rows are not sorted again. */
  long AddRecord(const ChecksumInfo& record);
  /** Deletes every selected row. */
  void DeleteSelected();
  /** Selects every row. */
  void SelectAllRows();

  /** Sorts the rows by the caller's column and direction; a column that is
   *  not one of the control's becomes the first, ascending. */
  void SortRows();
  /** The sort of the column at `position`: the same column again turns the
   *  direction, another one sorts ascending by it. */
  void SortByColumn(int position);

  /** The column of the hash type and of the pattern. */
  int GetHashTypeColumn() const { return fileNameFirst ? 1 : 0; }
  int GetFileNameColumn() const { return fileNameFirst ? 0 : 1; }

  /** How two records compare in the caller's order: negative, zero or
   *  positive. By the hash type's display name then the pattern, or the
   *  pattern first when the pattern column is the sort column; each key
   *  ignoring letter case first, then exactly. */
  int CompareRecords(const ChecksumInfo& a, const ChecksumInfo& b) const;

 private:
  /** Writes the record's texts into the row. */
  void ShowRow(long row, const ChecksumInfo& record);
  /** Widens a column that a text doesn't fit to the text plus half a
   *  character. */
  void FitColumn(int column, const wxString& text);
  void OnKeyDown(wxKeyEvent& event);
  void OnColumnClick(wxListEvent& event);
  void SendCommand(int id);

  bool fileNameFirst;
  int& sortColumn;
  bool& ascending;
  // The rows' records; each row's item data points at its own.
  std::vector<std::unique_ptr<ChecksumInfo>> records;
};
