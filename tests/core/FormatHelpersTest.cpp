/*
 * Checks the text helpers with fixed inputs and expected strings: grouped numbers, time spans, and
 * natural ordering of plain and stored text. The stored comparison is never checked against fixed
 * results, only against the sign that the plain comparison gives for the same pair.
 */
#include <gtest/gtest.h>

#include "filelist/FormatHelpers.h"
#include "filelist/StoredText.h"

using namespace FormatHelpers;

TEST(FormatHelpers, Numbers) {
  EXPECT_EQ(FormatNumber(0), "0");
  EXPECT_EQ(FormatNumber(999), "999");
  EXPECT_EQ(FormatNumber(1000), "1,000");
  EXPECT_EQ(FormatNumber(1234567), "1,234,567");
  EXPECT_EQ(FormatNumber(18446744073709551615ull), "18,446,744,073,709,551,615");
  EXPECT_EQ(FormatPlainNumber(5368709120ull), "5368709120");
  EXPECT_EQ(FormatGrouped(1234567, ' '), "1 234 567");
  EXPECT_EQ(FormatCount(4294967295u), "4,294,967,295");  // tests run in a locale with "." as decimal point
}

TEST(FormatHelpers, TimeSpans) {
  // With omit set, the zero seconds after a larger part are dropped, yet all-zero still prints "0
  // sec"; zero minutes drop either way, as in "2 hr 0 sec".
  struct Case { int h, m, s; bool omit; const char* text; };
  const Case cases[] = {
      {0, 0, 0, true, "0 sec"},   {0, 0, 1, true, "1 sec"},       {0, 1, 5, false, "1 min 5 sec"},
      {2, 0, 0, false, "2 hr 0 sec"}, {1, 30, 0, true, "1 hr 30 min"}, {0, 2, 0, true, "2 min"},
      {0, 0, 45, false, "45 sec"}, {1, 1, 1, false, "1 hr 1 min 1 sec"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatTimeSpan(c.h, c.m, c.s, c.omit), c.text);
  // 3725 seconds split as 3600 + 120 + 5, so 1 hr 2 min 5 sec.
  EXPECT_EQ(FormatSeconds(3725, false), "1 hr 2 min 5 sec");
  EXPECT_EQ(FormatSeconds(0, false), "0 sec");
  EXPECT_EQ(FormatSeconds(59, true), "59 sec");
}

TEST(FormatHelpers, NaturalOrder) {
  struct Case { const char* a; const char* b; int sign; };
  // Case and leading zeros do not count ("file02" equals "file2"), and digit runs too long for 64
  // bits still compare by value.
  const Case cases[] = {
      {"file2", "file10", -1}, {"file10", "file2", 1}, {"File2", "file2", 0}, {"a", "B", -1},
      {"file02", "file2", 0},  {"x1y2", "x1y10", -1},  {"abc", "abcd", -1},   {"", "a", -1},
      {"99999999999999999999", "100000000000000000000", -1},
  };
  for (const Case& c : cases) {
    const int r = NaturalCompare(c.a, c.b);
    // Only the sign is fixed, so the result is reduced to -1, 0 or 1 first.
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
  }
}

// The stored form starts its walk where the bytes part; the result must be
// that of the walk from the start, also where they part inside a digit run
// or inside a character of several bytes.
TEST(FormatHelpers, NaturalOrderOfStoredTextsIsThatOfTheTexts) {
  const wxString pairs[][2] = {
      {"dir/file19", "dir/file2"},        {"dir/file2", "dir/file20"},       {"a/007x", "a/07y"},
      {"a/10", "a/1"},                    {"a/0", "a/00"},                   {L"d/\u00e9t\u00e9", L"d/\u00e9T\u00c9"},
      {L"d/\u00e9a", L"d/\u00e8a"},       {L"\u4e00\u4e01", L"\u4e00\u4e02"}, {L"x\u00e9", L"x\u00c9z"},
      {"same/name", "same/name"},         {"IMG_0012_hd", "IMG_0012_HD"},    {"v1.10", "v1.9"},
  };
  for (const auto& p : pairs) {
    std::string a, b;
    StoredText::Append(a, p[0]);
    StoredText::Append(b, p[1]);
    const auto sign = [](int r) { return (r > 0) - (r < 0); };
    // Both orders are checked so that a one-sided error in the stored walk shows.
    EXPECT_EQ(sign(NaturalCompareStored(a, b)), sign(NaturalCompare(p[0], p[1]))) << p[0] << " vs " << p[1];
    EXPECT_EQ(sign(NaturalCompareStored(b, a)), sign(NaturalCompare(p[1], p[0]))) << p[1] << " vs " << p[0];
  }
}
