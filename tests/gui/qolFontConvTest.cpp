#include <gtest/gtest.h>

#include <wx/settings.h>

#include "qol/ui/qolFontConv.h"

// Stored values become a font and come back the same, the old weight
// numbers included (91 light, 92 bold).
TEST(qolFontConv, StoredValuesRoundTrip) {
  struct Case {
    int pointSize;
    int style;
    int weight;
    bool underlined;
    const char* face;
  };
  const Case cases[] = {
      {10, 90, 90, false, "DejaVu Sans"},
      {14, 93, 92, true, "DejaVu Serif"},
      {9, 94, 91, false, "DejaVu Sans Mono"},
  };
  for (const Case& c : cases) {
    qolFontInfo info;
    info.pointSize = c.pointSize;
    info.family = 74;
    info.style = c.style;
    info.weight = c.weight;
    info.underlined = c.underlined;
    info.faceName = c.face;
    const wxFont font = qolFontConv::ToFont(info);
    ASSERT_TRUE(font.IsOk()) << c.face;
    EXPECT_EQ(font.GetNumericWeight(), c.weight == 92 ? 700 : c.weight == 91 ? 300 : 400) << c.face;
    const qolFontInfo back = qolFontConv::ToInfo(font);
    EXPECT_EQ(back.pointSize, c.pointSize) << c.face;
    EXPECT_EQ(back.style, c.style) << c.face;
    EXPECT_EQ(back.weight, c.weight) << c.face;
    EXPECT_EQ(back.underlined, c.underlined) << c.face;
    EXPECT_EQ(back.faceName, c.face);
  }
}

// An unset font: with a point size the normal GUI font at that size (the
// toolbar's default "list font at 12 points" before a list font is known),
// without one the null font; a null font gives unset values.
TEST(qolFontConv, UnsetFonts) {
  qolFontInfo sized;
  sized.pointSize = 12;
  const wxFont font = qolFontConv::ToFont(sized);
  ASSERT_TRUE(font.IsOk());
  EXPECT_EQ(font.GetPointSize(), 12);
  EXPECT_EQ(font.GetFaceName(), wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT).GetFaceName());
  EXPECT_FALSE(qolFontConv::ToFont(qolFontInfo()).IsOk());
  EXPECT_FALSE(qolFontConv::ToInfo(wxNullFont).IsSet());
}
