/*
 * Reads, writes and compares the members of a TextFormat through the store helpers it inherits.
 * Load checks each delimiter it reads against the same allowed lists the dialog offers, and drops
 * stored column ids outside 0..ColumnCount-1, so a store edited by hand cannot bring in an unknown
 * delimiter or column.
 */
#include "textout/TextFormat.h"

#include <algorithm>

#include "filelist/FileColumn.h"

namespace {
bool IsAllowed(wxChar c, const std::vector<wxChar>& allowed) {
  return c == 0 || std::find(allowed.begin(), allowed.end(), c) != allowed.end();
}
}  // namespace

const std::vector<wxChar>& TextFormat::GetItemDelimiters() {
  static const std::vector<wxChar> delimiters{'\t', ',', ';', ':', ' '};
  return delimiters;
}

const std::vector<wxChar>& TextFormat::GetTextDelimiters() {
  static const std::vector<wxChar> delimiters{'"', '\''};
  return delimiters;
}

void TextFormat::SetDefaults() {
  fixedWidth = true;
  itemDelimiter = '\t';
  textDelimiter = '"';
  items = {ColumnHashValue, ColumnSpace, ColumnMode, ColumnFullFileName};
}

bool TextFormat::Load(const wxConfigBase& store, const wxString& key) {
  // A missing key leaves every member as it was, normally the defaults set by the constructor.
  if (!KeyExists(store, key)) return true;
  ReadBool(store, key + "/FixedWidth", fixedWidth);
  // The one variable serves both reads; a member changes only when its read succeeds and gives 0
  // (none) or a listed character.
  wxChar c = 0;
  if (ReadChar(store, key + "/ItemDelimiter", c) && IsAllowed(c, GetItemDelimiters())) itemDelimiter = c;
  if (ReadChar(store, key + "/TextDelimiter", c) && IsAllowed(c, GetTextDelimiters())) textDelimiter = c;
  if (ReadIntArray(store, key + "/Items", items)) {
    // Ids out of range are removed, not clamped: a stored {8, 99, 0} becomes {8, 0}, and repeated
    // ids are kept.
    items.erase(std::remove_if(items.begin(), items.end(), [](int id) { return id < 0 || id >= ColumnCount; }),
                items.end());
  }
  return true;
}

bool TextFormat::Save(wxConfigBase& store, const wxString& key) const {
  // The key is deleted first so no entry of an older format survives; the && chain stops writing
  // at the first failed step.
  return DeleteKey(store, key) && WriteBool(store, key + "/FixedWidth", fixedWidth) &&
         WriteLong(store, key + "/ItemDelimiter", itemDelimiter) &&
         WriteLong(store, key + "/TextDelimiter", textDelimiter) && WriteIntArray(store, key + "/Items", items);
}

bool TextFormat::operator==(const TextFormat& o) const {
  return fixedWidth == o.fixedWidth && itemDelimiter == o.itemDelimiter && textDelimiter == o.textDelimiter &&
         items == o.items;
}
