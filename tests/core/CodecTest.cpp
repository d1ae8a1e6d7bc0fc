// The codecs: what each decoder makes of good and bad bytes, what each
// encoder writes for good and bad characters, and that both keep going past
// an error and report it.
#include <gtest/gtest.h>

#include "qol/qolCharCode.h"
#include "qol/qolCodeJis.h"
#include "qol/qolCodeSink.h"
#include "support/CodecTestUtil.h"

using namespace codectest;

namespace {

struct DecodeCase {
  CharCodeId id;
  const char* bytes;
  CodePoints expected;
  bool ok;
};

const DecodeCase kDecodeCases[] = {
    // ASCII keeps every byte and flags zero and 8-bit bytes.
    {CharCode::Ascii, "41 42", {0x41, 0x42}, true},
    {CharCode::Ascii, "41 00 80 FF", {0x41, 0x00, 0x80, 0xFF}, false},
    // UTF-8: mark skipped, 4-byte form; every 8-bit byte outside a valid
    // sequence (cut off, broken, overlong, a surrogate, above U+10FFFF) is
    // kept as U+100000 + byte, as file names keep it, and is no error.
    {CharCode::Utf8, "EF BB BF 41", {0x41}, true},
    {CharCode::Utf8, "F0 9F 98 80", {0x1F600}, true},
    {CharCode::Utf8, "C3 A9 E3 81 82", {0xE9, 0x3042}, true},
    {CharCode::Utf8, "63 61 66 E9 2E 74", {0x63, 0x61, 0x66, 0x1000E9, 0x2E, 0x74}, true},  // Latin-1
    {CharCode::Utf8, "E3 81", {0x1000E3, 0x100081}, true},
    {CharCode::Utf8, "80 BF FE FF", {0x100080, 0x1000BF, 0x1000FE, 0x1000FF}, true},
    {CharCode::Utf8, "C1 81", {0x1000C1, 0x100081}, true},               // overlong
    {CharCode::Utf8, "E0 81 81", {0x1000E0, 0x100081, 0x100081}, true},  // overlong
    {CharCode::Utf8, "F0 80 81 81", {0x1000F0, 0x100080, 0x100081, 0x100081}, true},
    {CharCode::Utf8, "C0 80 41", {0x1000C0, 0x100080, 0x41}, true},
    {CharCode::Utf8, "ED A0 80", {0x1000ED, 0x1000A0, 0x100080}, true},  // surrogate
    {CharCode::Utf8, "F4 90 80 80", {0x1000F4, 0x100090, 0x100080, 0x100080}, true},
    {CharCode::Utf8, "F8 88 80 80 80", {0x1000F8, 0x100088, 0x100080, 0x100080, 0x100080}, true},
    {CharCode::Utf8, "E3 41 C3", {0x1000E3, 0x41, 0x1000C3}, true},
    {CharCode::Utf8, "F4 8F BF BF", {0x10FFFF}, true},
    {CharCode::Utf8, "41 00", {0x41, 0x00}, false},  // a zero byte is the one error
    // Long ASCII runs go eight bytes at a time: a zero or 8-bit byte inside one
    // must still be seen.
    {CharCode::Utf8,
     "41 42 43 44 45 46 47 00 48 49 4A 4B 4C 4D 4E 4F",
     {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x00, 0x48, 0x49, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F},
     false},
    {CharCode::EucJp,
     "41 42 43 44 45 46 47 48 49 A4 A2 4A 4B 4C 4D 4E 4F 50",
     {0x41, 0x42, 0x43, 0x44, 0x45, 0x46, 0x47, 0x48, 0x49, 0x3042, 0x4A, 0x4B, 0x4C, 0x4D, 0x4E, 0x4F, 0x50},
     true},
    // UTF-16: own mark skipped, pairs joined, zero, lone surrogates and an odd
    // last byte kept as errors.
    {CharCode::Utf16LE, "FF FE 41 00", {0x41}, true},
    {CharCode::Utf16LE, "3D D8 00 DE", {0x1F600}, true},
    {CharCode::Utf16LE, "00 D8 41 00", {0xD800, 0x41}, false},
    {CharCode::Utf16LE, "00 DC", {0xDC00}, false},
    {CharCode::Utf16LE, "00 D8", {0xD800}, false},
    {CharCode::Utf16LE, "00 00", {0x0000}, false},
    {CharCode::Utf16LE, "41 00 42", {0x41, 0x42}, false},
    {CharCode::Utf16LE, "FE FF 00 41", {0xFFFE, 0x4100}, true},  // the other order's mark
    {CharCode::Utf16BE, "FE FF 00 41", {0x41}, true},
    {CharCode::Utf16BE, "D8 3D DE 00", {0x1F600}, true},
    // UTF-32: an invalid or cut-off unit goes in as its 16-bit halves.
    {CharCode::Utf32LE, "FF FE 00 00 41 00 00 00", {0x41}, true},
    {CharCode::Utf32LE, "00 F6 01 00", {0x1F600}, true},
    {CharCode::Utf32LE, "00 D8 00 00", {0x0000, 0xD800}, false},
    {CharCode::Utf32LE, "00 00 11 00", {0x0011, 0x0000}, false},
    {CharCode::Utf32LE, "00 00 00 00", {0x0000}, false},
    {CharCode::Utf32LE, "41 00 00 00 42 00", {0x41, 0x42}, false},
    {CharCode::Utf32BE, "00 00 FE FF 00 01 F6 00", {0x1F600}, true},
    {CharCode::Utf32BE, "00 00 41", {0x41}, false},
    {CharCode::Utf32BE, "A4", {0xA4}, false},
    {CharCode::Utf32BE, "00 D8 00", {0x0000, 0xD800}, false},
    // Shift_JIS with the CP932 rows; a lead byte without a character is kept.
    {CharCode::ShiftJis, "82 A0 88 EA B1 41", {0x3042, 0x4E00, 0xFF71, 0x41}, true},
    {CharCode::ShiftJis,
     "81 5F 81 60 81 61 81 7C 81 91 81 92 81 CA",
     {0xFF3C, 0xFF5E, 0x2225, 0xFF0D, 0xFFE0, 0xFFE1, 0xFFE2},
     true},
    {CharCode::ShiftJis, "87 40 ED 40 FA 40", {0x2460, 0x7E8A, 0x2170}, true},
    {CharCode::ShiftJis, "41 82", {0x41, 0x82}, false},
    {CharCode::ShiftJis, "85 40 80 A0 FD", {0x85, 0x40, 0x80, 0xA0, 0xFD}, false},
    {CharCode::ShiftJis, "F0 40", {0xF0, 0x40}, false},  // user-defined area
    {CharCode::ShiftJis, "00", {0x00}, false},
    // EUC-JP: katakana after 8E, JIS X 0212 after 8F, the seven Microsoft forms.
    {CharCode::EucJp, "A4 A2 8E B1 8F B0 A1 41", {0x3042, 0xFF71, 0x4E02, 0x41}, true},
    {CharCode::EucJp,
     "A1 C0 A1 C1 A1 C2 A1 DD A1 F1 A1 F2 A2 CC",
     {0xFF3C, 0xFF5E, 0x2225, 0xFF0D, 0xFFE0, 0xFFE1, 0xFFE2},
     true},
    {CharCode::EucJp, "8E 41", {0x8E, 0x41}, false},
    {CharCode::EucJp, "8F B0", {0x8F, 0xB0}, false},
    {CharCode::EucJp, "A4", {0xA4}, false},
    {CharCode::EucJp, "FF FE A4 A2", {0xFF, 0xFE, 0x3042}, false},
    {CharCode::EucJp, "A9 A1", {0xA9, 0xA1}, false},  // unassigned row
    // JIS: escape sequences switch sets; an unknown escape is an ordinary byte.
    {CharCode::Jis, "1B 24 42 24 22 1B 28 42 61", {0x3042, 0x61}, true},
    {CharCode::Jis, "1B 26 40 1B 24 42 24 22", {0x3042}, true},
    {CharCode::Jis,
     "61 62 63 64 65 66 67 68 69 1B 24 42 24 22 1B 28 42 6A 6B 6C 6D 6E 6F 70 71",
     {0x61, 0x62, 0x63, 0x64, 0x65, 0x66, 0x67, 0x68, 0x69, 0x3042, 0x6A, 0x6B, 0x6C, 0x6D, 0x6E, 0x6F, 0x70,
      0x71},
     true},
    {CharCode::Jis, "1B 28 49 31 61 1B 28 42 31", {0xFF71, 0x61, 0x31}, true},
    {CharCode::Jis, "B1 DF", {0xFF71, 0xFF9F}, true},
    {CharCode::Jis, "1B 28 4A 5C 7E 1B 28 48 41", {0x5C, 0x7E, 0x41}, true},
    {CharCode::Jis, "1B 24 28 44 30 21", {0x4E02}, true},
    {CharCode::Jis, "1B 24 28 4F 24 77 2D 21", {0x304B, 0x309A, 0x2460}, true},
    {CharCode::Jis, "1B 41 42", {0x1B, 0x41, 0x42}, true},
    {CharCode::Jis, "1B 24 42 24", {0x24}, false},
    {CharCode::Jis, "1B 24 42 24 22 0A", {0x3042, 0x0A}, false},  // no return to ASCII
    {CharCode::Jis, "1B 24 28 51 24 22", {0x24, 0x22}, false},    // 2004 plane 1: not decoded
    {CharCode::Jis, "41 00 80", {0x41, 0x00, 0x80}, false},
};

struct EncodeCase {
  CharCodeId id;
  CodePoints text;
  const char* expected;
  bool ok;
};

const EncodeCase kEncodeCases[] = {
    {CharCode::Ascii, {0x41, 0xA5, 0x203E}, "41 5C 7E", true},
    // A character a code doesn't hold is "?", never a zero byte.
    {CharCode::Ascii, {0xE9}, "3F", false},
    {CharCode::Ascii, {0x4E00, 0x41}, "3F 41", false},
    {CharCode::Ascii, {0x00}, "3F", false},
    {CharCode::Ascii, {0x1F600}, "3F", false},
    {CharCode::Ascii, {0xD83D, 0xDE00, 0x41}, "3F 41", false},  // a pair is one character
    {CharCode::Utf8, {0x1F600}, "F0 9F 98 80", true},
    {CharCode::Utf8, {0xD83D, 0xDE00}, "F0 9F 98 80", true},  // a pair is one code point
    {CharCode::Utf8, {0x41, 0xE9, 0x3042}, "41 C3 A9 E3 81 82", true},
    {CharCode::Utf8, {0xD800, 0x41}, "ED A0 80 41", false},
    // The characters that stand for bytes of no UTF-8 sequence are the bytes.
    {CharCode::Utf8, {0x63, 0x1000E9, 0x100080, 0x1000FF}, "63 E9 80 FF", true},
    {CharCode::Utf8, {0x10007F, 0x100100}, "F4 80 81 BF F4 80 84 80", true},
    {CharCode::Utf16LE, {0x1F600, 0x41}, "3D D8 00 DE 41 00", true},
    {CharCode::Utf16LE, {0xD83D, 0xDE00}, "3D D8 00 DE", true},
    {CharCode::Utf16LE, {0xDC00}, "00 DC", false},
    {CharCode::Utf16LE, {0xD800, 0x41}, "00 D8 41 00", false},
    {CharCode::Utf16LE, {0x00}, "00 00", false},
    {CharCode::Utf16BE, {0x1F600, 0x41}, "D8 3D DE 00 00 41", true},
    {CharCode::Utf32LE, {0x1F600}, "00 F6 01 00", true},
    {CharCode::Utf32LE, {0xD83D, 0xDE00}, "00 F6 01 00", true},
    {CharCode::Utf32LE, {0xD800}, "00 D8 00 00", false},
    {CharCode::Utf32BE, {0x41, 0x1F600}, "00 00 00 41 00 01 F6 00", true},
    {CharCode::ShiftJis, {0x4E00, 0xFF71, 0xA5}, "88 EA B1 5C", true},
    {CharCode::ShiftJis,
     {0x301C, 0xFF5E, 0x2016, 0x2225, 0x2212, 0xFF0D},
     "81 60 81 60 81 61 81 61 81 7C 81 7C",
     true},
    {CharCode::ShiftJis,
     {0xA2, 0xFFE0, 0xA3, 0xFFE1, 0xAC, 0xFFE2, 0xFF3C},
     "81 91 81 91 81 92 81 92 81 CA 81 CA 81 5F",
     true},
    {CharCode::ShiftJis, {0x2460, 0x2170}, "87 40 FA 40", true},
    {CharCode::ShiftJis, {0xFF, 0x41}, "3F 41", false},
    {CharCode::ShiftJis, {0xE9, 0x3042}, "3F 82 A0", false},  // E9 would take 82 as its trail byte
    {CharCode::ShiftJis, {0x20AC, 0x1F600, 0x1000E9, 0x00}, "3F 3F 3F 3F", false},
    {CharCode::EucJp, {0x3042, 0xFF71, 0x4E02, 0x41}, "A4 A2 8E B1 8F B0 A1 41", true},
    {CharCode::EucJp, {0x301C, 0xFF5E, 0xAC, 0xFFE2}, "A1 C1 A1 C1 A2 CC A2 CC", true},
    {CharCode::EucJp, {0x80, 0x5D0, 0x3042}, "3F 3F A4 A2", false},
    {CharCode::EucJp, {0xE9}, "8F AB B1", true},  // JIS X 0212
    {CharCode::Jis, {0x61, 0x3042, 0x62}, "61 1B 24 42 24 22 1B 28 42 62", true},
    {CharCode::Jis, {0x3042}, "1B 24 42 24 22 1B 28 42", true},
    {CharCode::Jis,
     {0xFF71, 0x3042, 0x4E02, 0x2460},
     "1B 28 49 31 1B 24 42 24 22 1B 24 28 44 30 21 1B 24 28 4F 2D 21 1B 28 42",
     true},
    {CharCode::Jis, {0x304B, 0x309A}, "1B 24 28 4F 24 77 1B 28 42", true},
    {CharCode::Jis, {0x304B, 0x41}, "1B 24 42 24 2B 1B 28 42 41", true},
    // "?" goes in ASCII: in a two-byte or the katakana set it would read as
    // part of another character.
    {CharCode::Jis, {0x3042, 0x5D0, 0x80}, "1B 24 42 24 22 1B 28 42 3F 3F", false},
    {CharCode::Jis, {0xFF71, 0x1F600, 0xFF71}, "1B 28 49 31 1B 28 42 3F 1B 28 49 31 1B 28 42", false},
};

}  // namespace

TEST(Codec, DecodesGoodAndBadBytes) {
  for (const DecodeCase& c : kDecodeCases) {
    SCOPED_TRACE(testing::Message() << "code " << c.id << ": " << c.bytes);
    const std::string bytes = Bytes(c.bytes);
    wxString text = "stale";
    const bool ok = qolCharCode::CreateCodec(c.id)->Decode(bytes.data(), bytes.size(), text);
    EXPECT_EQ(Describe(Chars(text)), Describe(c.expected));
    EXPECT_EQ(ok, c.ok);
  }
}

TEST(Codec, EncodesGoodAndBadCharacters) {
  for (const EncodeCase& c : kEncodeCases) {
    SCOPED_TRACE(testing::Message() << "code " << c.id << ": " << Describe(c.text));
    std::string bytes = "stale";
    const bool ok = qolCharCode::CreateCodec(c.id)->Encode(Text(c.text), bytes);
    EXPECT_EQ(Hex(bytes), c.expected);
    EXPECT_EQ(ok, c.ok);
    EXPECT_EQ(bytes.c_str()[bytes.size()], '\0');
  }
}

// The 1978 edition is read through the 1983 table with 26 pairs of codes
// exchanged in both directions; every other code reads alike.
TEST(Codec, Jis1978ExchangesTwentySixPairs) {
  auto decode = [](const char* escape, unsigned code) {
    const std::string bytes = Bytes(escape) + char(code >> 8) + char(code & 0xFF);
    wxString text;
    EXPECT_TRUE(qolCharCode::Decode(CharCode::Jis, bytes, text));
    return Chars(text);
  };
  const unsigned exchanged[][2] = {{0x3033, 0x724D}, {0x4B6A, 0x7422}, {0x6076, 0x7424}, {0x3646, 0x7421}};
  for (const auto& pair : exchanged) {
    EXPECT_EQ(decode("1B 24 40", pair[0]), decode("1B 24 42", pair[1]));
    EXPECT_EQ(decode("1B 24 40", pair[1]), decode("1B 24 42", pair[0]));
    EXPECT_NE(decode("1B 24 42", pair[0]), decode("1B 24 42", pair[1]));
  }
  EXPECT_EQ(decode("1B 24 40", 0x3021), decode("1B 24 42", 0x3021));
  int swapped = 0;
  for (unsigned code = 0x2121; code <= 0x7E7E; ++code) swapped += qolCodeJis::Exchange1978(code) != code;
  EXPECT_EQ(swapped, 52);
}

TEST(Codec, ProbeCharAndCharLength) {
  struct Case {
    CharCodeId id;
    const char* bytes;
    int probe;
    int length;
  };
  const Case cases[] = {
      {CharCode::Utf8, "C0 80", 2, 1},  // probing accepts what decoding refuses
      {CharCode::Utf8, "C1 81", 2, 1},
      {CharCode::Utf8, "E3 81 82", 3, 3},
      {CharCode::Utf8, "E3 81", 0, 1},
      {CharCode::Utf8, "FD BF BF BF BF BF", 6, 1},
      {CharCode::Utf8, "41", 0, 1},
      {CharCode::ShiftJis, "B1", 1, 1},
      {CharCode::ShiftJis, "82 A0", 2, 2},
      {CharCode::ShiftJis, "85 40", 0, 1},
      {CharCode::ShiftJis, "82", 0, 1},
      {CharCode::EucJp, "8E 81", 2, 1},  // any 8-bit byte after 8E probes
      {CharCode::EucJp, "8F B0 A1", 3, 3},
      {CharCode::EucJp, "A4 A2", 2, 2},
      {CharCode::EucJp, "A9 A1", 0, 1},
      {CharCode::Jis, "1B 24 28 44", 4, 4},
      {CharCode::Jis, "1B 24", 0, 1},
      {CharCode::Utf16LE, "3D D8 00 DE", 4, 4},
      {CharCode::Utf16LE, "00 DC", 0, 2},
      {CharCode::Utf16BE, "00 41", 2, 2},
      {CharCode::Utf32LE, "41 00 00 00", 4, 4},
      {CharCode::Utf32LE, "41 00", 0, 2},
      {CharCode::Ascii, "41", 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.id << ": " << c.bytes);
    const std::string bytes = Bytes(c.bytes);
    const auto codec = qolCharCode::CreateCodec(c.id);
    EXPECT_EQ(codec->ProbeChar(bytes.data(), bytes.size()), c.probe);
    EXPECT_EQ(codec->CharLength(bytes.data(), bytes.size()), c.length);
    EXPECT_EQ(codec->CharLength(bytes.data(), 0), 0);
  }
}

TEST(Codec, BufferGrowthRule) {
  const size_t limit = std::string().max_size();
  EXPECT_EQ(qolByteSink::GrownSize(0), 2048u);
  EXPECT_EQ(qolByteSink::GrownSize(2047), 2048u);
  EXPECT_EQ(qolByteSink::GrownSize(2048), 4096u);  // 3072 rounded up to 2048
  EXPECT_EQ(qolByteSink::GrownSize(3000), 6144u);  // 4500 rounded up
  EXPECT_EQ(qolByteSink::GrownSize(limit / 2), limit);
}

// Long texts make every encoder grow its buffer many times; what comes back
// must be the text itself.
TEST(Codec, LongTextsRoundTrip) {
  const CodePoints sample = {0x41, 0x3042, 0x4E00, 0xFF71, 0x0A, 0x20, 0x8868, 0x30A2, 0x5F0C, 0x31};
  const CodePoints unicodeOnly = {0x1F600, 0xE9, 0x10FFFF};
  struct Case {
    CharCodeId id;
    bool unicode;
  };
  const Case cases[] = {{CharCode::Utf8, true},    {CharCode::Utf16LE, true}, {CharCode::Utf16BE, true},
                        {CharCode::Utf32LE, true}, {CharCode::Utf32BE, true}, {CharCode::ShiftJis, false},
                        {CharCode::EucJp, false},  {CharCode::Jis, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "code " << c.id);
    CodePoints chars;
    for (int i = 0; i < 30000; ++i) {
      chars.push_back(sample[i % sample.size()]);
      if (c.unicode && i % 7 == 0) chars.push_back(unicodeOnly[i % unicodeOnly.size()]);
    }
    const wxString text = Text(chars);
    std::string bytes;
    ASSERT_TRUE(qolCharCode::Encode(text, c.id, bytes));
    wxString back;
    ASSERT_TRUE(qolCharCode::Decode(c.id, bytes, back));
    EXPECT_TRUE(back == text);
  }
}
