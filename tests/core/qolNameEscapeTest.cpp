// The escaped name form of Unix checksum tools, both ways.
#include <gtest/gtest.h>

#include "qol/qolNameEscape.h"

// Each case must escape to its listed form and unescape back to the same name: a backslash
// doubles, and a newline and a carriage return become \n and \r.
TEST(qolNameEscapeTest, RoundTripAndRejects) {
  struct Case {
    const wchar_t* name;
    const wchar_t* escaped;
  };
  const Case cases[] = {
      {L"plain.txt", L"plain.txt"},
      {L"back\\slash.txt", L"back\\\\slash.txt"},
      {L"x\n0123 *victim", L"x\\n0123 *victim"},
      {L"cr\r.txt", L"cr\\r.txt"},
      {L"\\n", L"\\\\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(qolNameEscape::Escape(c.name), wxString(c.escaped)) << wxString(c.name);
    const wxString escaped(c.escaped);
    wxString back;
    ASSERT_TRUE(qolNameEscape::Unescape(escaped.wx_str(), escaped.wx_str() + escaped.length(), back));
    EXPECT_EQ(back, wxString(c.name));
  }
  // A backslash at the end, \t and \x41 are not escapes the reader takes, so each of these texts
  // fails.
  for (const wchar_t* bad : {L"a\\", L"a\\t", L"\\x41"}) {
    const wxString text(bad);
    wxString name;
    EXPECT_FALSE(qolNameEscape::Unescape(text.wx_str(), text.wx_str() + text.length(), name)) << text;
  }
  // A newline always needs escaping; a backslash needs it only when the second argument is true.
  EXPECT_TRUE(qolNameEscape::Needs("a\nb", false));
  EXPECT_FALSE(qolNameEscape::Needs("a\\b", false));
  EXPECT_TRUE(qolNameEscape::Needs("a\\b", true));
}
