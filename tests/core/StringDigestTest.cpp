/*
 * Checks StringDigest and the command line's string subcommand. StringDigest converts a string to
 * bytes in a chosen character code, shows their count and a hex dump, and hashes them in a given
 * hash format; the subcommand prints the same three lines. The table test also parses each dump
 * back into bytes and hashes them again, which ties the value to the bytes shown.
 */
#include <gtest/gtest.h>

#include "hash/HashMgr.h"
#include "qol/qolCharCode.h"
#include "support/TestPaths.h"
#include "tools/StringDigest.h"

TEST(StringDigest, BytesDumpAndValue) {
  HashMgr::Get().Build();
  struct Case {
    const wchar_t* text;
    int code;
    int type;
    const char* length;
    const char* dump;
    const char* value;
    bool ok;
  };
  const Case cases[] = {
      {L"abc", CharCode::Ascii, 24, "3", "61 62 63", "900150983cd24fb0d6963f7d28e17f72", true},
      {L"", CharCode::Utf8, 4, "0", "", "00000000", true},
      {L"\u4e00", CharCode::ShiftJis, 24, "2", "88 ea", nullptr, true},
      // UTF-16 and UTF-32 are the little-endian forms, without a mark.
      {L"a", CharCode::Utf16, 24, "2", "61 00", nullptr, true},
      {L"a", CharCode::Utf32, 24, "4", "61 00 00 00", nullptr, true},
      {L"\U0001F600", CharCode::Utf8, 24, "4", "f0 9f 98 80", nullptr, true},
      // A character without a code: the delivered bytes still count.
      {L"a\u00e9", CharCode::Ascii, 24, nullptr, nullptr, nullptr, false},
  };
  for (const Case& c : cases) {
    const StringDigest digest(wxString(c.text), c.code, c.type, HashFormat());
    EXPECT_EQ(digest.IsConverted(), c.ok) << c.dump;
    if (c.length != nullptr) {
      EXPECT_EQ(digest.GetLengthText(), c.length);
    }
    if (c.dump != nullptr) {
      EXPECT_EQ(digest.GetDump(), c.dump);
    }
    if (c.value != nullptr) {
      EXPECT_EQ(digest.GetValue(), c.value);
    }
    // The dump has two hex digits per byte with single blanks between, so bytes start every three
    // characters. The test i + 1 < size also takes the last pair, which has no trailing blank, and
    // an empty dump gives no bytes.
    const std::string dump(digest.GetDump().utf8_str());
    std::string bytes;
    for (size_t i = 0; i + 1 < dump.size(); i += 3)
      bytes.push_back(static_cast<char>(std::stoi(dump.substr(i, 2), nullptr, 16)));
    EXPECT_EQ(digest.GetValue(), wxString::FromUTF8(ComputeHash(c.type, bytes.data(), bytes.size())));
  }
}

// The value is written in the format given, not in the settings' one.
TEST(StringDigest, ValueInTheFormatGiven) {
  HashMgr::Get().Build();
  HashFormat format;
  format.capitalLetterHash[4] = false;
  format.capitalLetterHash[24] = true;
  // The default format gives upper case for type 4, so the lower-case result proves that the given
  // format's flag is used.
  EXPECT_EQ(StringDigest("abc", CharCode::Ascii, 4, HashFormat()).GetValue(), "352441C2");
  EXPECT_EQ(StringDigest("abc", CharCode::Ascii, 4, format).GetValue(), "352441c2");
  EXPECT_EQ(StringDigest("abc", CharCode::Ascii, 24, format).GetValue(), "900150983CD24FB0D6963F7D28E17F72");
}

TEST(StringDigest, CommandLine) {
  const std::string cli = VELLUMIX_CLI_PATH;
  std::string out, err;
  ASSERT_EQ(testsupport::RunCommand(cli + " string --charcode ASCII abc", &out), 0);
  EXPECT_EQ(out,
            "String Length: 3\nHexadecimal Dump: 61 62 63\nHash Value: 900150983cd24fb0d6963f7d28e17f72\n");
  ASSERT_EQ(testsupport::RunCommand(cli + " string -t sha1 --charcode shift-jis \xe4\xb8\x80", &out), 0);
  EXPECT_NE(out.find("Hexadecimal Dump: 88 ea\n"), std::string::npos);
  // A character ASCII can't hold gives exit status 1 and a message, yet the hash value is still
  // printed.
  EXPECT_EQ(testsupport::RunCommand(cli + " string --charcode ASCII \xc3\xa9", &out, &err), 1);
  EXPECT_EQ(err, "vellumix-cli: There was a character which was not able to do the code conversion\n");
  EXPECT_NE(out.find("Hash Value: "), std::string::npos);
  // Exit status 2 for an unknown code, the Auto Detect choice, no text, or two words of text.
  for (const char* bad : {"--charcode nonsense x", "--charcode 'Auto Detect' x", "", "a b"}) {
    EXPECT_EQ(testsupport::RunCommand(cli + " string " + bad, &out, &err), 2) << bad;
  }
}
