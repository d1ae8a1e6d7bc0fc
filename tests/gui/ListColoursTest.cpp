#include <gtest/gtest.h>
#include <wx/gdicmn.h>

#include "filelist/ui/ListColours.h"

namespace {
const qolColour kBlack(0, 0, 0), kWhite(255, 255, 255), kPaleBlue(240, 240, 255), kErrorBack(255, 128, 128),
    kHashBack(128, 255, 128);

// The colours the settings start with.
struct Defaults {
  qolColour texts[ListColours::StyleCount] = {kBlack, kBlack, kBlack, kBlack};
  qolColour backs[ListColours::StyleCount] = {kWhite, kPaleBlue, kErrorBack, kHashBack};
};

const ListColours::Theme kLight{wxColour(0, 0, 0), wxColour(255, 255, 255), wxColour(53, 132, 228)};
const ListColours::Theme kDark{wxColour(255, 255, 255), wxColour(45, 45, 45), wxColour(21, 83, 158)};

wxColour C(const qolColour& c) {
  return wxColour(c.red, c.green, c.blue);
}

TEST(ListColoursTest, DefaultRowsFollowTheThemeAndStateRowsKeepTheirColours) {
  const Defaults settings;
  for (const ListColours::Theme& theme : {kLight, kDark}) {
    const ListColours colours(settings.texts, settings.backs, theme);
    EXPECT_EQ(colours.GetBack(ListColours::Odd), theme.back);
    EXPECT_EQ(colours.GetText(ListColours::Odd), theme.text);
    EXPECT_EQ(colours.GetText(ListColours::Even), theme.text);
    // The even rows differ from the odd ones but stay close to them.
    const wxColour even = colours.GetBack(ListColours::Even);
    EXPECT_NE(even, theme.back);
    EXPECT_LT(ListColours::Contrast(even, theme.back), 1.3);
    EXPECT_GE(ListColours::Contrast(colours.GetText(ListColours::Even), even), 4.5);
    // The state colours are the settings': dark text on light red and green
    // reads on either theme.
    EXPECT_EQ(colours.GetBack(ListColours::Error), C(kErrorBack));
    EXPECT_EQ(colours.GetText(ListColours::Error), *wxBLACK);
    EXPECT_EQ(colours.GetBack(ListColours::HashError), C(kHashBack));
    EXPECT_EQ(colours.GetText(ListColours::HashError), *wxBLACK);
  }
}

TEST(ListColoursTest, ChosenColoursStayUnlessTheTextCantBeRead) {
  Defaults settings;
  settings.texts[ListColours::Odd] = qolColour(0, 0, 128);
  settings.backs[ListColours::Odd] = qolColour(255, 255, 200);
  // A dark text on a dark background: the text gives way to white.
  settings.texts[ListColours::Error] = qolColour(40, 0, 0);
  settings.backs[ListColours::Error] = qolColour(90, 0, 0);
  // A light text on a light background: black.
  settings.texts[ListColours::HashError] = qolColour(250, 250, 250);
  settings.backs[ListColours::HashError] = qolColour(200, 255, 200);
  const ListColours colours(settings.texts, settings.backs, kDark);
  EXPECT_EQ(colours.GetText(ListColours::Odd), wxColour(0, 0, 128));
  EXPECT_EQ(colours.GetBack(ListColours::Odd), wxColour(255, 255, 200));
  EXPECT_EQ(colours.GetText(ListColours::Error), *wxWHITE);
  EXPECT_EQ(colours.GetBack(ListColours::Error), wxColour(90, 0, 0));
  EXPECT_EQ(colours.GetText(ListColours::HashError), *wxBLACK);
}

TEST(ListColoursTest, ContrastRunsFromOneToTwentyOne) {
  EXPECT_DOUBLE_EQ(ListColours::Contrast(*wxRED, *wxRED), 1.0);
  EXPECT_NEAR(ListColours::Contrast(*wxBLACK, *wxWHITE), 21.0, 1e-9);
  EXPECT_NEAR(ListColours::Contrast(*wxWHITE, *wxBLACK), 21.0, 1e-9);
}
}  // namespace
