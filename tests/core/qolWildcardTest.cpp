// File name patterns: whole-name matching without regard to case, with and
// without the "\" escape.
#include <gtest/gtest.h>

#include "qol/qolWildcard.h"

namespace {
const qolWildcard::Syntax E = qolWildcard::Escaped;
const qolWildcard::Syntax P = qolWildcard::Plain;

TEST(qolWildcard, Matches) {
  struct Case {
    const wchar_t* pattern;
    qolWildcard::Syntax syntax;
    const wchar_t* name;
    bool match;
  };
  const Case cases[] = {
      {L"*.MD5", E, L"data.md5", true},
      {L"*.md5", E, L"DATA.Md5", true},
      {L"MD5SUM", E, L"md5sum", true},
      {L"MD5SUM", E, L"md5sum.txt", false},  // the whole name
      {L"MD5SUM", E, L"x.md5sum", false},
      {L"a?c", E, L"abc", true},
      {L"a?c", E, L"ac", false},
      {L"a?c", E, L"abbc", false},
      {L"a*b*c", E, L"axbybzc", true},  // a star gives back what it took
      {L"a*b", E, L"axby", false},
      {L"*x*", E, L"xxxx", true},
      {L"**a", E, L"a", true},
      {L"*", E, L"", true},
      {L"", E, L"", true},
      {L"", E, L"a", false},
      {L"\\*.md5", E, L"*.md5", true},  // an escaped star is a star
      {L"\\*.md5", E, L"a.md5", false},
      {L"a\\?", E, L"a?", true},
      {L"a\\?", E, L"ab", false},
      {L"abc\\", E, L"abc\\", false},  // a lone "\" at the end: invalid
      {L"abc\\", E, L"abc", false},
      {L"\\*.md5", P, L"\\x.md5", true},  // plain: "\" is a character
      {L"\\*.md5", P, L"*.md5", false},
      {L"abc\\", P, L"abc\\", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qolWildcard(c.pattern, c.syntax).Matches(c.name), c.match)
        << wxString(c.pattern) << (c.syntax == E ? " (escaped)" : " (plain)") << " vs " << wxString(c.name);
  }
  EXPECT_FALSE(qolWildcard(L"abc\\", E).IsValid());
  EXPECT_TRUE(qolWildcard().Matches(L""));
  EXPECT_FALSE(qolWildcard().Matches(L"a"));
}

// A pattern that makes naive backtracking exponential still answers
// (and correctly) with the single-backtrack match.
TEST(qolWildcard, ManyStars) {
  const wxString name(wxT('a'), 200);
  EXPECT_FALSE(qolWildcard(L"*a*a*a*a*a*a*a*a*a*a*b", E).Matches(name));
  EXPECT_TRUE(qolWildcard(L"*a*a*a*a*a*a*a*a*a*a*a", E).Matches(name));
}
}  // namespace
