// The toolbar settings: themes and their colour tables, reading and writing.
#include <gtest/gtest.h>

#include <string>

#include "qoaui/qoAuiConfig.h"
#include "qol/qolConfig.h"
#include "qol/qolFileConfig.h"

namespace {
// Returns a config after Init(true), the starting point that the colour, load and save tests below
// compare against.
qoAuiConfig Initialised() {
  qoAuiConfig config;
  config.Init(true);
  return config;
}

// Theme lookup is exact and case-sensitive: "black" and unknown names give -1, and index 4 has no
// name, so 3 is the last theme. A config reports -1 until Init, and SetTheme refuses 4 and -1 and
// leaves the theme as it was.
TEST(qoAuiConfigTheme, NamesAreExactAndInvalidIndexesAreRefused) {
  EXPECT_EQ(qoAuiConfig::FindTheme("Black"), 1);
  EXPECT_EQ(qoAuiConfig::FindTheme("black"), -1);
  EXPECT_EQ(qoAuiConfig::FindTheme("Blue"), -1);
  EXPECT_EQ(qoAuiConfig::GetThemeName(3), "Aqua");
  EXPECT_EQ(qoAuiConfig::GetThemeName(4), "");

  qoAuiConfig config;
  EXPECT_EQ(config.GetTheme(), -1);
  config.Init(false);
  EXPECT_EQ(config.GetTheme(), 0);
  EXPECT_FALSE(config.showToolbarText);
  EXPECT_FALSE(config.SetTheme(4));
  EXPECT_FALSE(config.SetTheme(-1));
  EXPECT_EQ(config.GetTheme(), 0);
}

TEST(qoAuiConfigTheme, TheColourTableFollowsTheTheme) {
  qoAuiConfig config = Initialised();
  // The toolbar gradient runs from slot 2 to slot 3.
  EXPECT_EQ(config.GetColour(2), qolColour(246, 246, 238));
  EXPECT_EQ(config.GetColour(3), qolColour(198, 198, 184));
  // Slot 13 (one past the 13-entry table) and slot -1 both give black instead of failing.
  EXPECT_EQ(config.GetColour(13), qolColour(0, 0, 0));
  EXPECT_EQ(config.GetColour(-1), qolColour(0, 0, 0));

  ASSERT_TRUE(config.SetTheme(3));
  const qolColour aqua[qoAuiConfig::kColourCount] = {
      {238, 255, 255}, {238, 255, 255}, {238, 255, 255}, {169, 207, 255}, {238, 255, 255}, {169, 207, 255},
      {17, 17, 20},    {17, 17, 20},    {0, 191, 255},   {102, 102, 204}, {17, 17, 20},    {136, 136, 170},
      {17, 17, 20}};
  // Every slot of theme 3 must match, so any changed entry in that table shows here.
  for (int slot = 0; slot < qoAuiConfig::kColourCount; ++slot) {
    EXPECT_EQ(config.GetColour(slot), aqua[slot]) << "slot " << slot;
  }
  ASSERT_TRUE(config.SetTheme(1));
  EXPECT_EQ(config.GetColour(0), qolColour(34, 34, 34));
  EXPECT_EQ(config.GetColour(6), qolColour(238, 238, 238));
}

TEST(qoAuiConfigStore, ReadsWhatItKnowsAndKeepsTheRest) {
  struct Case {
    const char* ini;
    int theme;
    bool showToolbar;
  };
  // Each case starts from theme 2. An unknown or wrongly cased name keeps it, and ShowToolbar
  // changes only for a number: 0 turns it off, 2 counts as on, and "no" is ignored. Load returns
  // true in every case.
  const Case cases[] = {
      {"[zavozudu]\nTheme=Blue\n", 2, true},
      {"[zavozudu]\nTheme=black\n", 2, true},
      {"[zavozudu]\nTheme=Aqua\nShowToolbar=2\n", 3, true},
      {"[zavozudu]\nShowToolbar=0\n", 2, false},
      {"[zavozudu]\nShowToolbar=no\n", 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    auto store = qolFileConfig::FromBytes(c.ini, strlen(c.ini));
    qoAuiConfig config = Initialised();
    config.SetTheme(2);
    EXPECT_TRUE(config.Load(*store, "zavozudu"));
    EXPECT_EQ(config.GetTheme(), c.theme);
    EXPECT_EQ(config.showToolbar, c.showToolbar);
  }
}

TEST(qoAuiConfigStore, WritesTheThemeByItsNameAndReadsBackEqual) {
  qoAuiConfig written = Initialised();
  written.SetTheme(3);
  written.showToolbar = false;
  written.showToolbarText = false;
  written.perspective = "layout2|name=toolbar;caption=;state=2099196";
  auto store = qolFileConfig::FromBytes("", 0);
  ASSERT_TRUE(written.Save(*store, "zavozudu"));
  wxString theme;
  ASSERT_TRUE(ReadString(*store, "zavozudu/Theme", theme));
  EXPECT_EQ(theme, "Aqua");

  qoAuiConfig read = Initialised();
  // The read config starts out different, so equality after Load shows Save wrote every compared
  // field. Slot 8 then matches the Aqua table, so the colours follow the loaded theme.
  ASSERT_NE(read, written);
  read.Load(*store, "zavozudu");
  EXPECT_EQ(read, written);
  EXPECT_EQ(read.GetColour(8), qolColour(0, 191, 255));
}
}  // namespace
