// The character-code service: the table and its names, byte order marks,
// detection in both kinds of locale, and the service's decode and encode.
#include <gtest/gtest.h>

#include "qol/qolCharCode.h"
#include "support/CodecTestUtil.h"

using namespace codectest;

TEST(CharCode, FindIdIgnoresDashesUnderscoresAndCase) {
  const qolCharCode cc("English", "UTF-8");
  const struct {
    const char* name;
    CharCodeId id;
  } cases[] = {
      {"utf8", 7},
      {"Utf_8", 7},
      {"UTF-8", 7},
      {"Unicode (UTF-8)", 7},
      {"unicode (utf_8)", 7},
      {"cp932", 3},
      {"auto", 20},
      {"Auto Detect", 20},
      {"shift-jis", 2},
      {"SHIFTJIS", 2},
      {"ISO-2022-JP-1", 6},
      {"Japanese (JIS)", 6},
      {"UTF-16", 14},
      {"utf16be", 15},
      {"ucs-4", 11},
      {"latin1", -1},
      {"", -1},
      {"--", -1},
  };
  for (const auto& c : cases) EXPECT_EQ(cc.FindId(c.name), c.id) << c.name;
}

TEST(CharCode, NamesAndFlagsOfTheTable) {
  const qolCharCode cc;
  EXPECT_EQ(cc.GetKeyName(6), "JIS");  // the first of the two rows with id 6
  EXPECT_EQ(cc.GetDisplayName(6), "Japanese (JIS)");
  EXPECT_EQ(cc.GetKeyName(2), "SHIFT_JIS");
  EXPECT_EQ(cc.GetDisplayName(20), "Auto Detect");
  EXPECT_EQ(cc.GetKeyName(21), "");
  EXPECT_EQ(cc.GetDisplayName(-1), "");
  EXPECT_EQ(cc.GetKeyNameOf("unicode (utf-16le)"), "UTF-16LE");
  EXPECT_EQ(cc.GetKeyNameOf("Latin-1"), "Latin-1");

  const CharCodeId enabled[] = {0, 1, 2, 6, 7, 14, 15, 16, 17, 18, 19, 20};
  const CharCodeId disabled[] = {3, 4, 5, 8, 9, 10, 11, 12, 13, 21, -1};
  for (CharCodeId id : enabled) EXPECT_TRUE(cc.IsEnabled(id)) << id;
  for (CharCodeId id : disabled) EXPECT_FALSE(cc.IsEnabled(id)) << id;
  EXPECT_FALSE(cc.IsEnabledName("cp932"));
  EXPECT_TRUE(cc.IsEnabledName("ISO-2022-JP-1"));  // a disabled row naming the enabled id 6
  EXPECT_FALSE(cc.IsEnabledName("nonsense"));

  EXPECT_TRUE(cc.NamesEqual("utf8", "Unicode (UTF-8)"));
  EXPECT_TRUE(cc.NamesEqual("ISO-2022-JP-1", "jis"));
  EXPECT_FALSE(cc.NamesEqual("UTF-16", "UTF-16LE"));
  EXPECT_FALSE(cc.NamesEqual("UTF-8", "Latin-1"));
  EXPECT_TRUE(cc.NamesEqual("Latin-1", "LATIN-1"));  // unknown names: compared ignoring case
  EXPECT_FALSE(cc.NamesEqual("Latin-1", "Latin1"));
}

TEST(CharCode, NativeIdsAndCodecsOfEveryId) {
  // Each id's codec, told apart by what it makes of U+3042.
  const std::string ascii = "3F", utf16le = "42 30", utf32le = "42 30 00 00";
  const struct {
    CharCodeId id;
    CharCodeId native;
    std::string hiragana;
  } cases[] = {
      {-1, -1, ascii},
      {0, 0, ascii},
      {1, 1, "A4 A2"},
      {2, 2, "82 A0"},
      {3, 3, "82 A0"},
      {4, 4, "1B 24 42 24 22 1B 28 42"},
      {5, 5, "1B 24 42 24 22 1B 28 42"},
      {6, 6, "1B 24 42 24 22 1B 28 42"},
      {7, 7, "E3 81 82"},
      {8, 10, utf16le},
      {9, 9, "30 42"},
      {10, 10, utf16le},
      {11, 13, utf32le},
      {12, 12, "00 00 30 42"},
      {13, 13, utf32le},
      {14, 16, utf16le},
      {15, 15, "30 42"},
      {16, 16, utf16le},
      {17, 19, utf32le},
      {18, 18, "00 00 30 42"},
      {19, 19, utf32le},
      {20, 20, ascii},
      {99, 99, ascii},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "id " << c.id);
    EXPECT_EQ(qolCharCode::ToNativeId(c.id), c.native);
    const auto codec = qolCharCode::CreateCodec(c.id);
    EXPECT_EQ(codec->GetId(), c.id);
    std::string bytes;
    codec->Encode(Text({0x3042}), bytes);
    EXPECT_EQ(Hex(bytes), c.hiragana);
    EXPECT_EQ(qolCharCode::IsUnicode(c.id), c.id >= 7 && c.id <= 19);
  }
}

TEST(CharCode, ByteOrderMarks) {
  const struct {
    const char* bytes;
    CharCodeId id;
    size_t length;
  } detect[] = {
      {"00 00 FE FF 00", 18, 4},
      {"FF FE 00 00", 19, 4},
      {"FF FE 41 00", 16, 2},
      {"FF FE 00", 16, 2},
      {"EF BB BF", 7, 3},
      {"FE FF 00 41", 15, 2},
      {"FF FE", 16, 2},
      {"EF BB", -1, 0},
      {"00 00 FE", -1, 0},
      {"41 42", -1, 0},
      {"", -1, 0},
  };
  for (const auto& c : detect) {
    const std::string bytes = Bytes(c.bytes);
    size_t length = 99;
    EXPECT_EQ(qolCharCode::DetectBom(bytes.data(), bytes.size(), &length), c.id) << c.bytes;
    EXPECT_EQ(length, c.length) << c.bytes;
  }
  const char* marks[21] = {"",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "",
                           "EF BB BF",
                           "FF FE",
                           "FE FF",
                           "FF FE",
                           "FF FE 00 00",
                           "00 00 FE FF",
                           "FF FE 00 00",
                           "FF FE",
                           "FE FF",
                           "FF FE",
                           "FF FE 00 00",
                           "00 00 FE FF",
                           "FF FE 00 00",
                           ""};
  for (CharCodeId id = 0; id <= 20; ++id) EXPECT_EQ(Hex(qolCharCode::GetBom(id)), marks[id]) << id;
  EXPECT_EQ(qolCharCode::GetBom(-1), "");
}

TEST(CharCode, DefaultCodeFollowsTheLocaleCharset) {
  const struct {
    const char* locale;
    const char* charset;
    CharCodeId defaultCode;
  } cases[] = {
      {"English (U.S.)", "UTF-8", 7},
      {"Japanese", "UTF-8", 7},
      {"japanese", "utf8", 7},
      {"JAPANESE", "EUC-JP", 2},
      {"Japanese", "", 2},
      {"English", "ANSI_X3.4-1968", 0},
      {"", "", 0},
      {"Japanese (Japan)", "", 0},
  };
  for (const auto& c : cases) {
    const qolCharCode cc(c.locale, c.charset);
    EXPECT_EQ(cc.GetDefaultCode(), c.defaultCode) << c.locale << " / " << c.charset;
    EXPECT_EQ(cc.GetInternalCode(), sizeof(wchar_t) == 4 ? 17 : 14);
  }
}

namespace {

// A buffer of `count` ASCII letters followed by the given bytes.
std::string AfterAscii(size_t count, const std::string& hex) {
  return std::string(count, 'a') + Bytes(hex);
}

// The start of a line of a Unix checksum tool, before the name.
const std::string kLine = "d41d8cd98f00b204e9800998ecf8427e  ";

}  // namespace

TEST(CharCode, DetectInEitherLocale) {
  // English: default ASCII (a non-UTF-8 charset) or UTF-8; Japanese: Shift_JIS.
  const qolCharCode english("English", "ISO-8859-1");
  const qolCharCode englishUtf8("English", "UTF-8");
  const qolCharCode japanese("Japanese", "SHIFT_JIS");
  const struct {
    std::string bytes;
    CharCodeId english;
    CharCodeId englishUtf8;
    CharCodeId japanese;
  } cases[] = {
      {"", 0, 7, 2},
      {Bytes("FF FE 00 00 41 00 00 00"), 19, 19, 19},
      {Bytes("FF FE 41 00"), 16, 16, 16},
      {Bytes("EF BB BF 41"), 7, 7, 7},
      {Bytes("41 00 42 00"), 16, 16, 16},  // first zero at an odd offset
      {Bytes("00 41 00 42"), 15, 15, 15},
      {Bytes("C3 A9"), 7, 7, 2},  // two katakana bytes win in Japanese
      {"caf" + Bytes("C3 A9"), 7, 7, 2},
      {Bytes("E9"), 0, 7, 2},  // nothing fits: the default code
      {"plain text", 0, 0, 2},
      {Bytes("82 A0"), 2, 2, 2},        // Shift_JIS only
      {Bytes("E3 81 82"), 7, 7, 7},     // the Shift_JIS reading fails on the last byte
      {Bytes("A4 A2"), 2, 2, 2},        // EUC-JP, and two Shift_JIS katakana bytes
      {Bytes("B0 A1 F4 A6"), 1, 1, 1},  // EUC-JP only
      {Bytes("1B 24 42"), 6, 6, 6},
      {Bytes("1B 24 42 24 22 1B 28 42"), 6, 6, 6},
      {Bytes("1B 24 5A"), 0, 0, 2},  // no JIS escape sequence
      // Lists a Unix checksum tool made of UTF-8 names and Latin-1 ones
      // (bytes the UTF-8 decoder keeps): UTF-8 where the Latin-1 letters
      // stand alone among ASCII, or where no Japanese code reads the bytes.
      {kLine + "caf" + Bytes("E9") + ".txt\n" + kLine + Bytes("E6 97 A5 E6 9C AC E8 AA 9E") + ".txt\n", 7, 7,
       7},
      // Shift_JIS reads this too ("r" and a kanji for each "é"); the Japanese
      // locale prefers it, as it does for plain UTF-8.
      {kLine + "r" + Bytes("E9") + "sum" + Bytes("E9") + "s\n" + kLine + Bytes("E5 86 99 E7 9C 9F") + "\n", 7,
       7, 2},
      {kLine + "a" + Bytes("DF E8") + ".txt\n" + kLine + Bytes("E6 97 A5 E6 9C AC") + "\n", 7, 7, 7},
      {kLine + "caf" + Bytes("E9") + ".txt\n", 0, 7, 2},  // no UTF-8 sequence: the default code
      // Shift_JIS and EUC-JP lists whose bytes form a UTF-8 sequence or two
      // by chance stay what they are.
      {kLine + Bytes("83 65 83 58 83 67") + ".txt\n", 2, 2, 2},
      {kLine + Bytes("C3 BD C4") + ".txt\n", 2, 2, 2},   // half-width katakana, C3 BD a UTF-8 pair
      {kLine + Bytes("82 EB 82 BA") + " 2\n", 2, 2, 2},  // EB 82 BA a UTF-8 sequence
      {kLine + Bytes("C6 FC CB DC B8 EC") + ".txt\n", 1, 1, 1},
      // One-line EUC-JP lists that Shift_JIS reads too, but as half-width
      // punctuation again and again (テスト, データ) or as half-width
      // katakana with a rare kanji (はじめに, 新しいテキスト).
      {kLine + Bytes("A5 C6 A5 B9 A5 C8") + ".txt\n", 1, 1, 1},
      {kLine + Bytes("A5 C7 A1 BC A5 BF") + ".csv\n", 1, 1, 1},
      {kLine + Bytes("A4 CF A4 B8 A4 E1 A4 CB") + ".txt\n", 1, 1, 1},
      {kLine + Bytes("BF B7 A4 B7 A4 A4 A5 C6 A5 AD A5 B9 A5 C8") + ".txt\n", 1, 1, 1},
      // Half-width katakana in Shift_JIS (ﾃﾞｰﾀ, ﾃﾞｰﾀ･ﾒﾓﾘ) that EUC-JP reads
      // too stay Shift_JIS.
      {kLine + Bytes("C3 DE B0 C0") + ".txt\n", 2, 2, 2},
      {kLine + Bytes("C3 DE B0 C0 A5 D2 D3 D8") + ".txt\n", 2, 2, 2},
      // A zero byte alone is no UTF-16; UTF-16 text has them in nearly every
      // unit, also with Japanese names.
      {"abc" + std::string(1, '\0') + "defghijklmnop", 0, 0, 2},
      {Bytes("31 00 20 00 2A 00 E5 65 2C 67 0A 00"), 16, 16, 16},
      {Bytes("00 31 00 20 00 2A 65 E5 67 2C 00 0A"), 15, 15, 15},
      // Only the first 32768 bytes are looked at, but a UTF-8 character may
      // end beyond them.
      {AfterAscii(32768, "E9"), 0, 0, 2},
      {AfterAscii(32768, "00"), 0, 0, 2},
      {AfterAscii(32767, "E3 81 82"), 7, 7, 2},
      {AfterAscii(32766, "1B 24 42"), 6, 6, 6},
      {AfterAscii(32767, "00"), 0, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(
        testing::Message() << "bytes "
                           << (c.bytes.size() > 16 ? Hex(c.bytes.substr(c.bytes.size() - 4)) : Hex(c.bytes)));
    EXPECT_EQ(english.Detect(c.bytes.data(), c.bytes.size()), c.english);
    EXPECT_EQ(englishUtf8.Detect(c.bytes.data(), c.bytes.size()), c.englishUtf8);
    EXPECT_EQ(japanese.Detect(c.bytes.data(), c.bytes.size()), c.japanese);
  }
}

TEST(CharCode, ServiceDecodeAndEncode) {
  wxString text = "stale";
  EXPECT_TRUE(qolCharCode::Decode(CharCode::Utf8, "", 0, text));
  EXPECT_TRUE(text.empty());
  std::string bytes = "stale";
  EXPECT_TRUE(qolCharCode::Encode(wxString(), CharCode::ShiftJis, bytes));
  EXPECT_TRUE(bytes.empty());
  EXPECT_EQ(bytes.c_str()[0], '\0');

  EXPECT_TRUE(qolCharCode::Decode(CharCode::Utf8, Bytes("F0 9F 98 80"), text));
  EXPECT_EQ(Chars(text), CodePoints({0x1F600}));
  EXPECT_TRUE(qolCharCode::Encode(text, CharCode::Utf32LE, bytes));
  EXPECT_EQ(Hex(bytes), "00 F6 01 00");
  EXPECT_FALSE(qolCharCode::Decode(CharCode::Auto, Bytes("82 A0"), text));  // Auto decodes as ASCII
  EXPECT_EQ(Chars(text), CodePoints({0x82, 0xA0}));
}

TEST(CharCode, DisplayWidth) {
  const struct {
    CodePoints text;
    int width;
  } cases[] = {
      {{}, 0},
      {{0x41, 0x00, 0x7F}, 3},
      {{0xA5, 0x203E, 0xFF61, 0xFF9F}, 4},
      {{0x80, 0xE9, 0x3042, 0xFF60, 0xFFA0}, 10},
      {{0x1F600}, 2},
  };
  for (const auto& c : cases)
    EXPECT_EQ(qolCharCode::GetDisplayWidth(Text(c.text)), c.width) << Describe(c.text);
}

TEST(CharCode, ProgramServiceFollowsTheProcessLocale) {
  // The program's instance, made once on first use, takes its default code
  // from the locale the process runs in.
  const qolCharCode ofLocale(qolCharCode::SystemLocaleName(), qolCharCode::SystemCharset());
  EXPECT_EQ(qolCharCode::Get().GetDefaultCode(), ofLocale.GetDefaultCode());
  EXPECT_EQ(qolCharCode::Get().FindId("utf8"), 7);
}
