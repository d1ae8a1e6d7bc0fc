// Typed reads and writes on a settings store, and version comparison.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qol/qolConfig.h"
#include "qol/qolFileConfig.h"

namespace {
// Parses INI text from memory without touching a file. The string's data and size are passed, so
// bytes after an embedded zero still count.
std::unique_ptr<qolFileConfig> StoreOf(const std::string& ini) { return qolFileConfig::FromBytes(ini.data(), ini.size()); }

// Array elements are entries named 001, 002 and so on inside the group. A maxCount of SIZE_MAX
// means no limit.
TEST(qolConfigArrays, ReadStopsAtTheFirstGapAndLeavesAMissingKeyAlone) {
  struct Case {
    const char* ini;
    std::vector<wxString> expected;
    size_t maxCount = SIZE_MAX;
  };
  const Case cases[] = {
      {"[A]\n001=x\n002=y\n004=z\n", {"x", "y"}},          // a gap ends the array
      {"[A]\n002=y\n", {}},                                // no first element: empty
      {"A=5\n", {}},                                       // an entry of that name empties it too
      {"[A]\n001=x\n[A/002]\nsub=1\n", {"x"}},             // a group where an element is expected
      {"[B]\n001=x\n", {"keep"}},                          // no such key: untouched
      {"[A]\n001=x\n002=y\n003=z\n", {"x", "y"}, 2},       // no more than asked for
      {"[A]\n001=x\n", {}, 0},                             // none asked for: empty
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    auto store = StoreOf(c.ini);
    // The value starts as {"keep"}, so a case can tell a missing key, which leaves it untouched,
    // from a present but empty array, which clears it.
    std::vector<wxString> value{"keep"};
    ReadStringArray(*store, "A", value, c.maxCount);
    EXPECT_EQ(value, c.expected);
  }
}

// Reading still succeeds but keeps only the elements before the first non-number. After 1, the
// element "abc" ends the array, so 3 is never read.
TEST(qolConfigArrays, IntegerElementThatIsNotANumberEndsTheArray) {
  auto store = StoreOf("[A]\n001=1\n002=abc\n003=3\n");
  std::vector<int> value{9};
  EXPECT_TRUE(ReadIntArray(*store, "A", value));
  EXPECT_EQ(value, std::vector<int>{1});
}

// The store starts with both a plain entry A and a group A holding three elements. Writing {"d"}
// removes the stale entry as well as elements 002 and 003.
TEST(qolConfigArrays, WriteReplacesTheOldElementsAndAnEmptyArrayLeavesNoGroup) {
  auto store = StoreOf("A=stale entry\n[A]\n001=a\n002=b\n003=c\n");
  ASSERT_TRUE(WriteStringArray(*store, "A", {"d"}));
  std::vector<wxString> value;
  ASSERT_TRUE(ReadStringArray(*store, "A", value));
  EXPECT_EQ(value, std::vector<wxString>{"d"});
  EXPECT_FALSE(store->HasEntry("A"));

  // An empty array removes the key entirely instead of leaving an empty group.
  ASSERT_TRUE(WriteIntArray(*store, "A", {}));
  EXPECT_FALSE(KeyExists(*store, "A"));
}

// Element i is stored at index i+1, so 1001 elements run from 001 to 1001. The three-digit padding
// is a minimum width, not a cap.
TEST(qolConfigArrays, IndexesGoOnPastThreeDigits) {
  auto store = StoreOf("");
  std::vector<int> written(1001);
  for (size_t i = 0; i < written.size(); ++i) written[i] = static_cast<int>(i);
  ASSERT_TRUE(WriteIntArray(*store, "A", written));
  EXPECT_TRUE(store->HasEntry("A/001"));
  EXPECT_TRUE(store->HasEntry("A/1001"));
  std::vector<int> read;
  ASSERT_TRUE(ReadIntArray(*store, "A", read));
  EXPECT_EQ(read, written);
}

// Each refused case breaks one rule: the size is zero, the face name is empty, Encoding is
// missing, or Family is not a number.
TEST(qolConfigFont, TakenOnlyWhenCompleteWithASizeAndAFaceName) {
  const std::string complete =
      "[F]\nPointSize=11\nFamily=74\nStyle=93\nWeight=92\nUnderlined=1\nFaceName=DejaVu Sans\nEncoding=0\n";
  struct Case {
    std::string ini;
    bool taken;
  };
  const Case cases[] = {
      {complete, true},
      {"[F]\nPointSize=0\nFamily=74\nStyle=90\nWeight=90\nUnderlined=0\nFaceName=DejaVu Sans\nEncoding=0\n", false},
      {"[F]\nPointSize=11\nFamily=74\nStyle=90\nWeight=90\nUnderlined=0\nFaceName=\nEncoding=0\n", false},
      {"[F]\nPointSize=11\nFamily=74\nStyle=90\nWeight=90\nUnderlined=0\nFaceName=DejaVu Sans\n", false},
      {"[F]\nPointSize=11\nFamily=swiss\nStyle=90\nWeight=90\nUnderlined=0\nFaceName=DejaVu Sans\nEncoding=0\n",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    auto store = StoreOf(c.ini);
    qolFontInfo font;
    font.faceName = "default";
    font.pointSize = 9;
    EXPECT_EQ(ReadFont(*store, "F", font), c.taken);
    // On refusal the face name stays "default", which shows the font is left untouched.
    EXPECT_EQ(font.faceName, c.taken ? "DejaVu Sans" : "default");
  }
  auto store = StoreOf(complete);
  qolFontInfo font;
  ASSERT_TRUE(ReadFont(*store, "F", font));
  EXPECT_EQ(font.pointSize, 11);
  EXPECT_EQ(font.style, 93);
  EXPECT_EQ(font.weight, 92);
  EXPECT_TRUE(font.underlined);
}

// A font without a face name is written in a fixed form: PointSize 0 and Family 70, whatever
// values of 12 and 75 it held. On reading, the size of 0 makes it refused like any other
// incomplete font.
TEST(qolConfigFont, AnUnsetFontIsWrittenInTheCanonicalFormAndReadsBackUnset) {
  auto store = StoreOf("");
  qolFontInfo unset;
  unset.pointSize = 12;  // no face name: still unset
  unset.family = 75;
  ASSERT_TRUE(WriteFont(*store, "F", unset));
  long value = -1;
  ASSERT_TRUE(ReadLong(*store, "F/PointSize", value));
  EXPECT_EQ(value, 0);
  ASSERT_TRUE(ReadLong(*store, "F/Family", value));
  EXPECT_EQ(value, 70);
  qolFontInfo read;
  read.faceName = "default";
  EXPECT_FALSE(ReadFont(*store, "F", read));
  EXPECT_EQ(read.faceName, "default");
}

// ReadColour keeps the low 24 bits, so -1, with all bits set, reads as white.
TEST(qolConfigScalars, ValuesOfTheWrongKindOrRangeAreNotRead) {
  auto store = StoreOf(
      "White=16777215\nHigh=2130706687\nMinus=-1\nText=abc\nWide=2147483648\nLowest=-2147483648\n"
      "Two=2\nZero=0\nTrailing=12abc\nBig=65536\nGroup/X=1\n");
  qolColour colour(1, 2, 3);
  ASSERT_TRUE(ReadColour(*store, "White", colour));
  EXPECT_EQ(colour, qolColour(255, 255, 255));
  ASSERT_TRUE(ReadColour(*store, "High", colour));  // bits above 24 ignored
  EXPECT_EQ(colour, qolColour(0, 0, 255));
  ASSERT_TRUE(ReadColour(*store, "Minus", colour));
  EXPECT_EQ(colour, qolColour(255, 255, 255));
  EXPECT_FALSE(ReadColour(*store, "Text", colour));

  // 2147483648 is refused while -2147483648 is read, which bounds ReadLong at the signed 32-bit
  // range. Every refusal leaves n at 7.
  long n = 7;
  EXPECT_FALSE(ReadLong(*store, "Wide", n));
  EXPECT_FALSE(ReadLong(*store, "Trailing", n));
  EXPECT_FALSE(ReadLong(*store, "Group", n));  // a group where an entry is expected
  EXPECT_EQ(n, 7);
  ASSERT_TRUE(ReadLong(*store, "Lowest", n));
  EXPECT_EQ(n, -2147483648L);

  // Any nonzero number reads as true. Text is refused and the flag keeps its previous value.
  bool flag = false;
  ASSERT_TRUE(ReadBool(*store, "Two", flag));
  EXPECT_TRUE(flag);
  ASSERT_TRUE(ReadBool(*store, "Zero", flag));
  EXPECT_FALSE(flag);
  flag = true;
  EXPECT_FALSE(ReadBool(*store, "Text", flag));
  EXPECT_TRUE(flag);

  // 65536 is refused for a wxChar, and c stays 'x'.
  wxChar c = 'x';
  EXPECT_FALSE(ReadChar(*store, "Big", c));
  EXPECT_EQ(c, 'x');
}

// Both bounds are accepted. 101 is refused, and value keeps the 100 from the previous read.
TEST(qolConfigScalars, ReadLongInRangeIncludesBothBounds) {
  auto store = StoreOf("Low=1\nHigh=100\nOver=101\n");
  int value = 20;
  EXPECT_TRUE(ReadLongInRange(*store, "Low", value, 1, 100));
  EXPECT_EQ(value, 1);
  EXPECT_TRUE(ReadLongInRange(*store, "High", value, 1, 100));
  EXPECT_EQ(value, 100);
  EXPECT_FALSE(ReadLongInRange(*store, "Over", value, 1, 100));
  EXPECT_EQ(value, 100);
}

// Group P holds only X, so ReadPoint fails and leaves point as it was. After WritePoint writes
// both members, the negative X reads back unchanged.
TEST(qolConfigScalars, PointsAndSizesNeedBothMembers) {
  auto store = StoreOf("[P]\nX=5\n[S]\nWidth=10\nHeight=20\n");
  qolPoint point{1, 2};
  EXPECT_FALSE(ReadPoint(*store, "P", point));
  EXPECT_EQ(point, (qolPoint{1, 2}));
  qolSize size;
  ASSERT_TRUE(ReadSize(*store, "S", size));
  EXPECT_EQ(size, (qolSize{10, 20}));

  ASSERT_TRUE(WritePoint(*store, "P", qolPoint{-3, 4}));
  ASSERT_TRUE(ReadPoint(*store, "P", point));
  EXPECT_EQ(point, (qolPoint{-3, 4}));
}

// Each value is written, the store is turned into text with GetText, and that text is parsed
// again. Values holding variable syntax, outer spaces, quotes, backslashes, control characters,
// INI syntax, multi-byte characters and the empty string must all read back unchanged.
TEST(qolConfigScalars, StringsSurviveAWriteAndReadAsTheyWere) {
  const wxString values[] = {
      "$HOME and ${PATH} and %FILE%",  // no expansion of variables
      "  leading and trailing  ",
      "\"quoted\" \\back\\slash\\",
      "tab\there, new\nline, cr\rhere",
      "=;#[not a group]",
      wxString::FromUTF8("caf\xC3\xA9 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80"),
      "",
  };
  auto store = StoreOf("");
  for (size_t i = 0; i < std::size(values); ++i) {
    ASSERT_TRUE(WriteString(*store, wxString::Format("S%zu", i), values[i]));
  }
  const std::string text = store->GetText();
  auto reread = StoreOf(text);
  for (size_t i = 0; i < std::size(values); ++i) {
    wxString read = "unread";
    EXPECT_TRUE(ReadString(*reread, wxString::Format("S%zu", i), read));
    EXPECT_EQ(read, values[i]) << text;
  }
}

// Missing parts count as 0, so "1" equals "1.0.0", and a fourth part is ignored. The expected
// values show that outer spaces are ignored, that "0.x.5" equals "0", and that the empty string is
// less than "0.9.1".
TEST(qolConfigVersion, ComparesTheFirstThreeNumericParts) {
  struct Case {
    const char* a;
    const char* b;
    int expected;
  };
  const Case cases[] = {
      {"0.12.7", "0.12.7", 0},   {"0.9.3", "0.12.5", -1}, {"0.10", "0.9.9", 1},   {" 0.12.7 ", "0.12.7", 0},
      {"1", "1.0.0", 0},         {"0.9", "0.9.1", -1},    {"0.12.7.9", "0.12.7", 0}, {"0.x.5", "0", 0},
      {"", "0.9.1", -1},         {"0.12.6", "0.12.5", 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CompareVersion(c.a, c.b), c.expected) << c.a << " vs " << c.b;
  }
}
}  // namespace
