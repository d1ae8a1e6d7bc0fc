// The list's default column widths at the default font hold their header
// and a whole MD5 value.
#include <gtest/gtest.h>
#include <wx/dcclient.h>
#include <wx/frame.h>
#include <wx/settings.h>

#include <algorithm>

#include "filelist/FileColumn.h"
#include "filelist/FileEntry.h"
#include "settings/MainConfig.h"

namespace {
// A cell or a header needs room beside its text: the margins of the cell
// and, in a header, the sort mark.
constexpr int kCellMargin = 12;
constexpr int kHeaderMargin = 28;

TEST(ListDefaults, ColumnWidthsHoldTheirHeaderAndAWholeMd5Value) {
  MainConfig config;
  config.SetDefaults();
  wxFrame frame(nullptr, wxID_ANY, "measure");
  wxClientDC dc(&frame);
  dc.SetFont(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
  // Capitals are the widest digits a value is shown in.
  const int value = dc.GetTextExtent("D41D8CD98F00B204E9800998ECF8427E").GetWidth();
  for (int column : config.items) {
    const int header = dc.GetTextExtent(FileEntry::GetColumnName(column)).GetWidth();
    const bool hash = column == ColumnNewHashValue || column == ColumnPreHashValue;
    const int needed = std::max(header + kHeaderMargin, hash ? value + kCellMargin : 0);
    EXPECT_GE(config.itemWidths[column], needed) << FileEntry::GetColumnName(column);
  }
}
}  // namespace
