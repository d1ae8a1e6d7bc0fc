/*
 * Answers the native data view straight from the shared entry list, holding no copy of any row.
 * The constructor sizes the virtual model by the list's count at that moment and copies four text
 * and background colour pairs from the global settings. Each later request locks the list, reads
 * one entry and releases the lock before building the value. Column 0 gets an icon chosen by
 * extension, the others plain strings. Rows at or past the list's current count get empty text and
 * their parity colour.
 */
#include "EntryListModel.h"

#include "settings/MainConfig.h"

namespace {
wxColour ToColour(const qolColour& c) {
  return wxColour(c.red, c.green, c.blue);
}
}  // namespace

EntryListModel::EntryListModel(EntryList& entries, int hashType, const std::vector<int>& columns)
    : wxDataViewVirtualListModel(static_cast<unsigned>(entries.Lock().GetCount())),
      entries(entries),
      hashType(hashType),
      columns(columns),
      options(MainConfig::Get().GetEntryOptions()),
      icons(wxSize(16, 16)) {
  const MainConfig& config = MainConfig::Get();
  const qolColour* texts[] = {&config.listOddTextColor, &config.listEvenTextColor, &config.listErrorTextColor,
                              &config.listHashErrorTextColor};
  const qolColour* backs[] = {&config.listOddBackColor, &config.listEvenBackColor, &config.listErrorBackColor,
                              &config.listHashErrorBackColor};
  // Index order is odd, even, error, hash error, which matches the style numbers GetAttrByRow
  // picks.
  for (int i = 0; i < 4; ++i) {
    text[i] = ToColour(*texts[i]);
    back[i] = ToColour(*backs[i]);
  }
}

wxString EntryListModel::GetColumnType(unsigned column) const {
  return column == 0 ? "wxDataViewIconText" : "string";
}

void EntryListModel::GetValueByRow(wxVariant& value, unsigned row, unsigned column) const {
  ++asked;
  wxString cell, ext;
  {
    EntryList::Locked locked = entries.Lock();
    // A view column maps through columns to the entry's own column id, so the view's order is
    // whatever the caller passed.
    if (row < locked.GetCount() && column < columns.size()) {
      const FileEntry* entry = locked.GetEntry(row);
      cell = entry->GetColumnText(columns[column], hashType, false, false, options);
      if (column == 0) ext = entry->GetExt();
    }
  }
  // The lock is already released here, so the icon cache and image list work never holds the entry
  // list.
  if (column != 0) {
    value = cell;
    return;
  }
  const int index = icons.GetIconIndex(ext);
  wxIcon icon;
  if (index >= 0) {
    // The vector grows to the highest icon index asked. Each icon is built from the image list
    // once and reused afterwards.
    if (made.size() <= static_cast<size_t>(index)) made.resize(index + 1);
    if (!made[index].IsOk()) made[index] = icons.GetImageList()->GetIcon(index);
    icon = made[index];
  }
  value << wxDataViewIconText(cell, icon);
}

bool EntryListModel::GetAttrByRow(unsigned row, unsigned, wxDataViewItemAttr& attr) const {
  // Even rows take style 0 and odd rows style 1. An Error state overrides this with 2, and
  // HashError with 3.
  int style = row % 2 == 0 ? 0 : 1;
  {
    EntryList::Locked locked = entries.Lock();
    if (row < locked.GetCount()) {
      const EntryState state = locked.GetEntry(row)->GetState(hashType);
      if (state == EntryState::Error) style = 2;
      if (state == EntryState::HashError) style = 3;
    }
  }
  attr.SetColour(text[style]);
  attr.SetBackgroundColour(back[style]);
  return true;
}
