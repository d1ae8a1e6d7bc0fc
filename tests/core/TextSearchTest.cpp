#include <gtest/gtest.h>

#include "textout/TextSearch.h"

namespace {
// Forward and backward searches from a caret or a selection.
struct Case {
  const char* name;
  const char* text;
  const char* pattern;
  bool forward;
  bool ignoreCase;
  long from, to, caret;
  long found;
};
}  // namespace

TEST(TextSearch, FindsFromTheSelectionOrTheCaret) {
  const Case cases[] = {
      // The pattern at the caret with nothing selected is found there...
      {"at caret", "abc abc", "abc", true, false, 4, 4, 4, 4},
      // ...and with it selected, the next one (wrapping to the first).
      {"after selection", "abc abc", "abc", true, false, 4, 7, 7, 0},
      {"caret at 0", "abc abc", "abc", true, false, 0, 0, 0, 0},
      {"next line", "xx\nabc\n", "abc", true, false, 1, 1, 1, 3},
      {"empty lines passed", "\n\nab\n\n", "ab", true, false, 0, 0, 0, 2},
      // Backward from the start wraps to the last line.
      {"previous wraps", "ab\ncd\nab", "ab", false, false, 0, 0, 0, 6},
      {"previous before selection", "ab ab ab", "ab", false, false, 6, 8, 8, 3},
      {"previous at caret end", "ab ab", "ab", false, false, 5, 5, 5, 3},
      {"ignore case", "One TWO", "two", true, true, 0, 0, 0, 4},
      {"exact case", "One TWO", "two", true, false, 0, 0, 0, -1},
      // A match never spans lines.
      {"across break", "ab\ncd", "b\nc", true, false, 0, 0, 0, -1},
      {"across break no newline", "ab\ncd", "bc", true, false, 0, 0, 0, -1},
      {"at line end", "ab\ncd", "b", true, false, 0, 0, 0, 1},
      {"only itself", "xaby", "ab", true, false, 1, 3, 3, 1},
      {"only itself back", "xaby", "ab", false, false, 1, 3, 3, 1},
      {"empty text", "", "a", true, false, 0, 0, 0, -1},
      {"empty pattern", "abc", "", true, false, 0, 0, 0, -1},
      {"caret beyond", "abc", "a", true, false, 9, 9, 9, 0},
      {"CR LF lines", "ab\r\ncd", "cd", true, false, 0, 0, 0, 4},
      {"CR LF previous", "ab\r\ncd", "ab", false, false, 4, 4, 4, 0},
      {"caret on line end", "ab\r\ncd", "cd", true, false, 2, 2, 2, 4},
      // Nothing but line ends: no character to examine, and no endless walk.
      {"only line ends", "\r\n\r\n\n", "a", true, false, 2, 2, 2, -1},
      {"only line ends back", "\r\n\r\n\n", "a", false, false, 2, 2, 2, -1},
      {"japanese", "ãã\nã", "ã", true, false, 2, 2, 2, 3},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TextSearch::Find(wxString::FromUTF8(c.text), wxString::FromUTF8(c.pattern), c.forward, c.ignoreCase,
                               c.from, c.to, c.caret),
              c.found)
        << c.name;
  }
}

TEST(TextSearch, RepeatedNextVisitsEveryMatchInTurn) {
  const wxString text = "ab ab\nab";
  long from = 0, to = 0;
  std::vector<long> seen;
  for (int i = 0; i < 4; ++i) {
    const long found = TextSearch::Find(text, "ab", true, false, from, to, to);
    seen.push_back(found);
    from = found;
    to = found + 2;
  }
  EXPECT_EQ(seen, (std::vector<long>{0, 3, 6, 0}));
}
