#pragma once

#include <wx/dataview.h>

#include <vector>

#include "EntryListModel.h"

/**
 * The candidate file list on the toolkit's native data view (a tree view
 * on GTK), measured beside the report list: fixed row heights, the virtual
 * model over the entry list, and a header sort that tells the native view
 * how the rows moved, so the view moves its own rows and their selection
 * with them instead of building every row again.
 */
class NativeListView : public wxDataViewCtrl {
 public:
  NativeListView(wxWindow* parent, EntryList& entries, int hashType, const std::vector<int>& columns);

  EntryListModel& GetModel() const { return *model; }
  /** Sorts the entry list by a shown column's position and moves the rows. */
  void SortByColumn(int position);
  void SetHashType(int t);
  void Refresh(bool eraseBackground = true, const wxRect* rect = nullptr) override;
  long GetRowCount() const { return static_cast<long>(model->GetCount()); }
  void SelectRow(long row) { Select(model->GetItem(static_cast<unsigned>(row))); }
  void ShowRow(long row) { EnsureVisible(model->GetItem(static_cast<unsigned>(row))); }

 private:
  EntryList& entries;
  int hashType;
  std::vector<int> columns;
  int sortColumn = -1;
  bool ascending = true;
  EntryListModel* model;
};
