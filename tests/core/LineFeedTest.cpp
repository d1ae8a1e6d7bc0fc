// Line feed codes: the table, detection and conversion.
#include <gtest/gtest.h>

#include "qol/qolLineFeed.h"

TEST(LineFeed, TableTexts) {
  EXPECT_EQ(GetLineFeedName(LfCode::Auto), "Auto Detect");
  EXPECT_EQ(GetLineFeedName(LfCode::CrLf), "Windows (CR+LF)");
  EXPECT_EQ(GetLineFeedName(LfCode::Cr), "Old Macintosh (CR)");
  EXPECT_EQ(GetLineFeedName(LfCode::Lf), "UNIX (LF)");
  EXPECT_EQ(GetLineFeedName(4), "");
  EXPECT_EQ(GetLineFeedKeyName(LfCode::Lf), "UNIX (LF)");
  EXPECT_EQ(GetLineFeedText(LfCode::Auto), "");
  EXPECT_EQ(GetLineFeedText(LfCode::CrLf), "\r\n");
  EXPECT_EQ(GetLineFeedText(LfCode::Cr), "\r");
  EXPECT_EQ(GetLineFeedText(LfCode::Lf), "\n");
  EXPECT_EQ(GetLineFeedText(-1), "");
  // New files, the clipboard and text output take the platform's break.
  EXPECT_EQ(GetDefaultLineFeedText(), "\n");
  EXPECT_EQ(kDefaultLfCode, LfCode::Lf);
}

TEST(LineFeed, DetectTakesTheMostCommonBreak) {
  const struct {
    const char* text;
    LfCodeId id;
  } cases[] = {
      {"", LfCode::CrLf},
      {"no break", LfCode::CrLf},
      {"a\r\nb\r\nc\nd\n", LfCode::CrLf},  // equal counts: CR LF first
      {"a\rb\n", LfCode::Lf},              // then LF before CR
      {"a\rb\rc\n", LfCode::Cr},
      {"a\nb\nc\r\n", LfCode::Lf},
      {"a\n\rb\n\r", LfCode::Lf},  // LF CR is two breaks, not a pair
      {"\r\r\n", LfCode::CrLf},
  };
  for (const auto& c : cases) EXPECT_EQ(DetectLineFeed(c.text), c.id) << wxString(c.text).ToStdString();
}

TEST(LineFeed, DetectCountsOnlyTheFirst32768Characters) {
  wxString text(wxUniChar('a'), 32766);
  text += "\n";
  for (int i = 0; i < 10; ++i) text += "\r\r";
  EXPECT_EQ(DetectLineFeed(text), LfCode::Lf);
  // A CR at the last counted place still pairs with the LF after it.
  wxString pair(wxUniChar('a'), 32767);
  pair += "\r\n\n";
  EXPECT_EQ(DetectLineFeed(pair), LfCode::CrLf);
}

TEST(LineFeed, ConvertReplacesEveryBreak) {
  const struct {
    const char* text;
    LfCodeId id;
    const char* expected;
  } cases[] = {
      {"a\r\nb\rc\nd", LfCode::CrLf, "a\r\nb\r\nc\r\nd"},
      {"a\r\nb\rc\nd", LfCode::Lf, "a\nb\nc\nd"},
      {"a\r\nb\rc\nd", LfCode::Cr, "a\rb\rc\rd"},
      {"\n\r\r\n\n", LfCode::CrLf, "\r\n\r\n\r\n\r\n"},
      {"a\r\nb\n", LfCode::Auto, "ab"},
      {"", LfCode::CrLf, ""},
      {"no break", LfCode::Lf, "no break"},
      {"end\r", LfCode::Lf, "end\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(ConvertLineFeeds(c.text, c.id), c.expected) << c.id;

  // Past the reserve threshold the result is still the whole text.
  wxString longText;
  for (int i = 0; i < 30000; ++i) longText += "line\n";
  const wxString converted = ConvertLineFeeds(longText, LfCode::CrLf);
  EXPECT_EQ(converted.length(), longText.length() + 30000);
  EXPECT_EQ(converted.Right(12), "line\r\nline\r\n");
}
