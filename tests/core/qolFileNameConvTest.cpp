// File names as bytes: the file-name converter and the UTF-8 codec of
// checksum files keep a name's bytes that aren't UTF-8 alike, so a name
// read from a directory or from a list opens its file.
#include <gtest/gtest.h>
#include <wx/file.h>
#include <wx/filefn.h>

#include <string>

#include "qol/qolCharCode.h"
#include "qol/qolCodeUtf8.h"
#include "qol/qolFileNameConv.h"
#include "support/CodecTestUtil.h"
#include "support/TestPaths.h"

using namespace codectest;

namespace {
// The bytes the file-name converter makes of a text.
std::string NameBytes(const wxString& text) {
  const wxCharBuffer bytes = text.fn_str();
  return bytes.data() != nullptr ? std::string(bytes.data(), bytes.length()) : std::string("(failed)");
}
}  // namespace

TEST(qolFileNameConv, TheTestMainInstallsIt) {
  EXPECT_EQ(wxConvFileName, &qolFileNameConv::Get());
  qolFileNameConv::Install();  // again: nothing changes
  EXPECT_EQ(wxConvFileName, &qolFileNameConv::Get());
}

// For any bytes a name may hold, the text the checksum file codec decodes
// is the text the converter makes of the name (the name in the list matches
// the name from the directory) and both give back the same bytes.
TEST(qolFileNameConv, CodecAndConverterAgreeOnEveryName) {
  const struct {
    const char* bytes;
    CodePoints text;
  } cases[] = {
      {"63 61 66 E9 2E 74 78 74", {0x63, 0x61, 0x66, 0x1000E9, 0x2E, 0x74, 0x78, 0x74}},  // Latin-1
      {"E6 97 A5 2E 74 78 74", {0x65E5, 0x2E, 0x74, 0x78, 0x74}},
      {"FF FE", {0x1000FF, 0x1000FE}},
      {"61 E3 81", {0x61, 0x1000E3, 0x100081}},  // cut off
      {"E3 81 41", {0x1000E3, 0x100081, 0x41}},  // broken
      {"C1 81", {0x1000C1, 0x100081}},           // overlong
      {"E0 80 80", {0x1000E0, 0x100080, 0x100080}},
      {"F0 9F 98 80 80", {0x1F600, 0x100080}},
      // A real character of the range that stands for bytes is kept as its
      // four bytes, distinct from the byte it would stand for; one beside
      // that range is itself.
      {"78 F4 80 83 A9", {0x78, 0x1000F4, 0x100080, 0x100083, 0x1000A9}},
      {"78 E9", {0x78, 0x1000E9}},
      {"F4 80 82 80 F4 80 83 BF",
       {0x1000F4, 0x100080, 0x100082, 0x100080, 0x1000F4, 0x100080, 0x100083, 0x1000BF}},
      {"F4 80 81 81 F4 80 81 BF F4 80 84 80", {0x100041, 0x10007F, 0x100100}},
      // Encoded surrogates, values above U+10FFFF and the old 5-byte form.
      {"ED A0 80", {0x1000ED, 0x1000A0, 0x100080}},
      {"F4 90 80 80", {0x1000F4, 0x100090, 0x100080, 0x100080}},
      {"F8 88 80 80 80", {0x1000F8, 0x100088, 0x100080, 0x100080, 0x100080}},
  };
  const qolCodeUtf8 codec;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bytes);
    const std::string bytes = Bytes(c.bytes);
    wxString decoded;
    EXPECT_TRUE(codec.Decode(bytes.data(), bytes.size(), decoded));
    EXPECT_EQ(Describe(Chars(decoded)), Describe(c.text));
    EXPECT_EQ(Describe(Chars(qolFileNameConv::FromBytes(bytes.c_str()))), Describe(c.text));
    std::string encoded;
    EXPECT_TRUE(codec.Encode(decoded, encoded));
    EXPECT_EQ(Hex(encoded), Hex(bytes));
    EXPECT_EQ(Hex(NameBytes(decoded)), Hex(bytes));
    EXPECT_EQ(Hex(qolFileNameConv::ToBytes(decoded)), Hex(bytes));
  }
  // A name is no text with a mark: its leading EF BB BF stays.
  const std::string marked = Bytes("EF BB BF 61");
  EXPECT_EQ(Describe(Chars(qolFileNameConv::FromBytes(marked.c_str()))), Describe({0xFEFF, 0x61}));
  EXPECT_EQ(Hex(NameBytes(qolFileNameConv::FromBytes(marked.c_str()))), Hex(marked));
  // A text no name gives (a lone surrogate, no code point) names no file.
  EXPECT_EQ(NameBytes(Text({0x61, 0xD800})), "");
  EXPECT_EQ(NameBytes(Text({0x110000})), "");
}

// Two files whose names differ in the byte E9 and the real character
// U+1000E9 (F4 80 83 A9): each name, from the directory or from a list,
// opens its own file.
TEST(qolFileNameConv, RealCharacterAndByteNameTwoFiles) {
  const std::string dir = testsupport::MakeTempDir("names");
  const std::string byteName = dir + "/x\xe9";
  const std::string charName = dir + "/x\xf4\x80\x83\xa9";
  ASSERT_TRUE(testsupport::WriteFile(byteName, "byte"));
  ASSERT_TRUE(testsupport::WriteFile(charName, "character"));
  for (const std::string& name : {byteName, charName}) {
    SCOPED_TRACE(Hex(name.substr(dir.size())));
    wxString fromList;
    qolCharCode::Decode(CharCode::Utf8, name, fromList);
    for (const wxString& text : {qolFileNameConv::FromBytes(name.c_str()), fromList}) {
      EXPECT_EQ(Hex(NameBytes(text)), Hex(name));
      wxFile file;
      ASSERT_TRUE(file.Open(text));
      char read[16] = {};
      file.Read(read, sizeof read - 1);
      EXPECT_EQ(std::string(read), name == byteName ? "byte" : "character");
    }
  }
  EXPECT_FALSE(qolFileNameConv::FromBytes(byteName.c_str()) == qolFileNameConv::FromBytes(charName.c_str()));
}

// A file whose name isn't UTF-8 is found and opened by the text of its name.
TEST(qolFileNameConv, OpensAFileNamedInLatin1) {
  const std::string dir = testsupport::MakeTempDir("names");
  const std::string name = dir + "/caf\xe9.txt";
  ASSERT_TRUE(testsupport::WriteFile(name, "abc"));
  const wxString text = qolFileNameConv::FromBytes(name.c_str());
  EXPECT_FALSE(text.empty());
  EXPECT_TRUE(wxFileExists(text));
  wxFile file;
  ASSERT_TRUE(file.Open(text));
  char read[4] = {};
  EXPECT_EQ(file.Read(read, 3), 3);
  EXPECT_STREQ(read, "abc");
  // The same name decoded from a checksum file names the same file.
  wxString fromList;
  qolCharCode::Decode(CharCode::Utf8, name, fromList);
  EXPECT_TRUE(fromList == text);
  EXPECT_FALSE(wxFileExists(qolFileNameConv::FromBytes((dir + "/caf\xc3\xa9.txt").c_str())));
}
