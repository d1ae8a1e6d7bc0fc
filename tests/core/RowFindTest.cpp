/*
 * Checks three helpers used to find rows: decoding backslash escapes in search text, a wrapping
 * walk over list rows that tests each row with a caller's predicate, and a search history that
 * keeps the newest text first within a size cap. The walk test records every row the predicate is
 * asked about, so it checks the visiting order as well as the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "filelist/RowFind.h"

TEST(RowFind, DecodesEscapes) {
  struct Case {
    const char* in;
    wxString out;
  };
  // Hex escapes take at most two digits and octal ones at most three, so \x414 gives A then 4 and
  // \1011 gives A then 1. An unknown escape, or \x with no hex digit after it, keeps its letters,
  // and a lone trailing backslash is dropped.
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
  // Builds a predicate that logs each row it is asked about into tested and matches only the
  // wanted row; a wanted value of -5 matches no row.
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
  // With zero rows there is nothing to test, so the walk returns -1.
  EXPECT_EQ(RowFind::Walk(0, -1, true, only(0)), -1);
}

TEST(RowFind, AddToHistoryPutsTheTextFirstWithinTheMaximum) {
  using History = std::vector<wxString>;
  struct Case {
    const char* name;
    History before;
    wxString text;
    int maximum;
    History after;
  };
  const Case cases[] = {
      {"new text goes first", {"b", "c"}, "a", 20, {"a", "b", "c"}},
      {"an equal item moves up", {"b", "a", "c"}, "a", 20, {"a", "b", "c"}},
      {"every equal item goes", {"a", "b", "a"}, "a", 20, {"a", "b"}},
      {"letter case makes another item", {"A", "b"}, "a", 20, {"a", "A", "b"}},
      {"a full list drops its oldest", {"1", "2", "3"}, "new", 3, {"new", "1", "2"}},
      {"a full list keeps all when the text was in it", {"1", "2", "3"}, "3", 3, {"3", "1", "2"}},
      {"a lowered maximum trims", {"1", "2", "3", "4"}, "x", 2, {"x", "1"}},
      {"no room keeps none", {"1"}, "x", 0, {}},
  };
  for (const Case& c : cases) {
    History history = c.before;
    RowFind::AddToHistory(history, c.text, c.maximum);
    EXPECT_EQ(history, c.after) << c.name;
  }
  // "FindsMax" 20 with 20 items: a new string drops the oldest one.
  History full;
  for (int i = 0; i < 20; ++i) full.push_back(wxString::Format("s%d", i));
  RowFind::AddToHistory(full, "new", 20);
  ASSERT_EQ(full.size(), 20u);
  EXPECT_EQ(full.front(), "new");
  EXPECT_EQ(full.back(), "s18");
}
