/*
 * Shows the entry list in a wxDataViewCtrl fed by an EntryListModel, and sorts it by telling the
 * underlying GTK tree model how its rows moved instead of rebuilding them. Five GTK functions are
 * looked up once in the already loaded toolkit, and each use checks IsOk first. SortByColumn sorts
 * the entry list under its lock and works out where each row came from. It then either emits
 * rows_reordered on the tree model or resets the model to the new count.
 */
#include "NativeListView.h"

#include <dlfcn.h>

#include "settings/MainConfig.h"

namespace {
// The tree model calls that move rows: the toolkit's wrapper has no call
// for a virtual list's new order, so they are looked up in the running
// toolkit (the program links it already).
struct TreeCalls {
  void* (*getModel)(void*) = nullptr;
  void* (*newPath)() = nullptr;
  void (*freePath)(void*) = nullptr;
  void (*reordered)(void*, void*, void*, int*) = nullptr;
  void (*queueDraw)(void*) = nullptr;

  TreeCalls() {
    getModel = reinterpret_cast<void* (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_tree_view_get_model"));
    newPath = reinterpret_cast<void* (*)()>(dlsym(RTLD_DEFAULT, "gtk_tree_path_new"));
    freePath = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_tree_path_free"));
    reordered = reinterpret_cast<void (*)(void*, void*, void*, int*)>(
        dlsym(RTLD_DEFAULT, "gtk_tree_model_rows_reordered"));
    queueDraw = reinterpret_cast<void (*)(void*)>(dlsym(RTLD_DEFAULT, "gtk_widget_queue_draw"));
  }
  bool IsOk() const { return getModel && newPath && freePath && reordered && queueDraw; }
};

const TreeCalls& Calls() {
  // Built once on the first call; a lookup that fails leaves a null pointer, and IsOk then reports
  // false for the whole set.
  static const TreeCalls calls;
  return calls;
}
}  // namespace

NativeListView::NativeListView(wxWindow* parent, EntryList& entries, int hashType,
                               const std::vector<int>& columns)
    : wxDataViewCtrl(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxDV_MULTIPLE | wxDV_ROW_LINES),
      entries(entries),
      hashType(hashType),
      columns(columns),
      model(new EntryListModel(entries, hashType, columns)) {
  const MainConfig& config = MainConfig::Get();
  for (size_t i = 0; i < columns.size(); ++i) {
    const int id = columns[i];
    const unsigned index = static_cast<unsigned>(i);
    // Both size columns are right-aligned so their digits line up.
    const wxAlignment align = id == ColumnSize || id == ColumnSizeKb ? wxALIGN_RIGHT : wxALIGN_LEFT;
    // Only the first shown column has an icon. A column's model index is its position in
    // `columns`, not its id.
    if (i == 0)
      AppendIconTextColumn(FileEntry::GetColumnName(id), index, wxDATAVIEW_CELL_INERT, config.itemWidths[id],
                           align, wxDATAVIEW_COL_RESIZABLE);
    else
      AppendTextColumn(FileEntry::GetColumnName(id), index, wxDATAVIEW_CELL_INERT, config.itemWidths[id],
                       align, wxDATAVIEW_COL_RESIZABLE);
  }
  AssociateModel(model);
  // AssociateModel takes its own reference, so dropping the one from new leaves the control as the
  // model's owner.
  model->DecRef();
}

void NativeListView::SetHashType(int t) {
  hashType = t;
  model->SetHashType(t);
  Refresh();
}

void NativeListView::Refresh(bool eraseBackground, const wxRect* rect) {
  wxDataViewCtrl::Refresh(eraseBackground, rect);
  // The rows are the native tree view's, a child the wrapper doesn't
  // invalidate.
  if (Calls().IsOk()) Calls().queueDraw(GtkGetTreeView());
}

void NativeListView::SortByColumn(int position) {
  if (position < 0 || static_cast<size_t>(position) >= columns.size()) return;
  const int id = columns[position];
  // Clicking the sorted column again flips the direction; a new column keeps the current
  // direction.
  if (id == sortColumn)
    ascending = !ascending;
  else
    sortColumn = id;
  std::vector<int> order;
  {
    EntryList::Locked locked = entries.Lock();
    const size_t count = locked.GetCount();
    // The entries in their order before the sort, taken under the same lock as the sort itself.
    std::vector<const FileEntry*> before(count);
    for (size_t i = 0; i < count; ++i) before[i] = locked.GetEntry(i);
    locked.Sort(sortColumn, hashType, ascending, MainConfig::Get().sortVague);
    // The view wants, for each new position, the row that was there before.
    order.resize(count);
    // If rows A,B,C become C,A,B, then A lands at 1 and order[1]=0, B lands at 2 and order[2]=1,
    // and C lands at 0 and order[0]=2, which gives [2,0,1].
    for (size_t i = 0; i < count; ++i) order[locked.IndexOf(before[i])] = static_cast<int>(i);
  }
  const TreeCalls& calls = Calls();
  void* treeModel = calls.IsOk() ? calls.getModel(GtkGetTreeView()) : nullptr;
  // With no native model, or with no rows, the model is only reset to the new count.
  if (treeModel == nullptr || order.empty()) {
    model->Reset(static_cast<unsigned>(order.size()));
    return;
  }
  void* root = calls.newPath();
  // A new empty path and a null iterator name the list's top level as the parent whose children
  // moved.
  calls.reordered(treeModel, root, nullptr, order.data());
  calls.freePath(root);
  Refresh();
  GetColumn(position)->SetSortOrder(ascending);
}
