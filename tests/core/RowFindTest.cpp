#include <gtest/gtest.h>

#include <vector>

#include "filelist/RowFind.h"

TEST(RowFind, DecodesEscapes) {
  struct Case {
    const char* in;
    wxString out;
  };
  const Case cases[] = {
      {"a\\tb", wxString("a\tb")},
      {"\\x41", "A"},
      {"\\x4a\\x4A", "JJ"},
      {"\\x414", "A4"},
      {"\\101", "A"},
      {"\\1011", "A1"},
      {"\\q", "q"},
      {"\\\\", "\\"},
      {"\\\"\\'\\?", "\"'?"},
      {"\\a\\b\\f\\n\\r\\v", wxString("\a\b\f\n\r\v")},
      {"\\xg", "xg"},
      {"end\\", "end"},
      {"plain", "plain"},
  };
  for (const Case& c : cases) EXPECT_EQ(RowFind::DecodeEscapes(c.in), c.out) << c.in;
}

TEST(RowFind, WalkWrapsAndTestsTheStartLast) {
  std::vector<long> tested;
  auto only = [&](long wanted) {
    return [&tested, wanted](long row) {
      tested.push_back(row);
      return row == wanted;
    };
  };
  // Forward from the last row continues with the first.
  EXPECT_EQ(RowFind::Walk(5, 4, true, only(0)), 0);
  // Only the current row matches: it is found again, after all others.
  tested.clear();
  EXPECT_EQ(RowFind::Walk(4, 1, true, only(1)), 1);
  EXPECT_EQ(tested, (std::vector<long>{2, 3, 0, 1}));
  tested.clear();
  EXPECT_EQ(RowFind::Walk(4, 1, false, only(1)), 1);
  EXPECT_EQ(tested, (std::vector<long>{0, 3, 2, 1}));
  // No current row: forward starts after the last row, backward before the first.
  tested.clear();
  EXPECT_EQ(RowFind::Walk(3, -1, true, only(-5)), -1);
  EXPECT_EQ(tested, (std::vector<long>{0, 1, 2}));
  tested.clear();
  RowFind::Walk(3, -1, false, only(-5));
  EXPECT_EQ(tested, (std::vector<long>{2, 1, 0}));
  EXPECT_EQ(RowFind::Walk(0, -1, true, only(0)), -1);
}
