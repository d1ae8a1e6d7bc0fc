#include "textout/TextSerializer.h"

#include <algorithm>

#include "qol/qolCharCode.h"

namespace {
bool IsColumn(int id) { return id >= 0 && id < ColumnCount; }
}  // namespace

TextSerializer::TextSerializer(EntryList& entries, int hashType, const Settings& settings)
    : entries(entries),
      hashType(hashType),
      settings(settings),
      mode(settings.useChecksumFormat ? Mode::Checksum
           : settings.format.fixedWidth ? Mode::FixedWidth
                                        : Mode::Delimited) {
  widths.fill(-1);
}

TextSerializer::~TextSerializer() { End(); }

void TextSerializer::Begin(LfCodeId lf) {
  locked.emplace(entries);
  lineEnd = lf == LfCode::Auto ? wxString() : GetLineFeedText(lf);
  count = locked->GetCount();
  widths.fill(-1);
  if (mode == Mode::FixedWidth) ComputeWidths();
}

void TextSerializer::ComputeWidths() {
  // Every listed column in one pass over the entries, each column once
  // however often it is listed.
  std::vector<int> columns;
  for (int column : settings.format.items)
    if (IsColumn(column) && std::find(columns.begin(), columns.end(), column) == columns.end()) columns.push_back(column);
  for (int column : columns) widths[static_cast<size_t>(column)] = 0;
  for (size_t i = 0; i < count; ++i) {
    const FileEntry& entry = *locked->GetEntry(i);
    for (int column : columns) {
      int& width = widths[static_cast<size_t>(column)];
      width = std::max(width, entry.GetColumnWidth(column, hashType, true, settings.options));
    }
  }
}

bool TextSerializer::GetLine(size_t index, wxString& out) {
  out.clear();
  if (!locked || index >= count) return false;
  const FileEntry& entry = *locked->GetEntry(index);
  const EntryOptions& options = settings.options;
  if (mode == Mode::Checksum) {
    out = entry.GetChecksumLine(hashType, settings.unixPath, true, wxString(), options);
  } else {
    const std::vector<int>& items = settings.format.items;
    for (size_t k = 0; k < items.size(); ++k) {
      const wxString text = entry.GetColumnText(items[k], hashType, true, settings.unixPath, options);
      out += text;
      if (k + 1 == items.size()) break;
      if (mode == Mode::Delimited) {
        if (settings.format.itemDelimiter != 0) out += settings.format.itemDelimiter;
      } else {
        // The last item is never padded; the others fill their column.
        const int width = IsColumn(items[k]) ? widths[static_cast<size_t>(items[k])] : 0;
        const int pad = width - qolCharCode::GetDisplayWidth(text);
        if (pad > 0) out.append(static_cast<size_t>(pad), ' ');
      }
    }
  }
  out += lineEnd;
  return true;
}

void TextSerializer::End() { locked.reset(); }

wxString TextSerializer::BuildText(EntryList& entries, int hashType, const Settings& settings, LfCodeId lf) {
  TextSerializer serializer(entries, hashType, settings);
  serializer.Begin(lf);
  // The text is reserved once from the length of the first lines, with a
  // little room, so a million lines are not copied as the text grows;
  // lines longer than the estimate grow it by doubling.
  constexpr size_t kSample = 256;
  wxString text, line;
  for (size_t i = 0; serializer.GetLine(i, line); ++i) {
    if (i == kSample) text.reserve(text.length() / kSample * serializer.count * 9 / 8);
    if (text.capacity() < text.length() + line.length()) text.reserve(2 * (text.length() + line.length()));
    text += line;
  }
  serializer.End();
  return text;
}
