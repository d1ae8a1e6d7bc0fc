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
  // Encoded surrogates and values above U+10FFFF: the converter reads them as
  // such code points, the codec keeps their bytes; either text gives the
  // same name back.
  for (const char* hex : {"ED A0 80", "F4 90 80 80"}) {
    const std::string bytes = Bytes(hex);
    wxString decoded;
    EXPECT_TRUE(qolCharCode::Decode(CharCode::Utf8, bytes, decoded)) << hex;
    EXPECT_EQ(Hex(NameBytes(decoded)), Hex(bytes)) << hex;
  }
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
