// vellumix-cli with file names that aren't UTF-8 (Latin-1 bytes on disk):
// they are hashed, printed and written as their own bytes, as the Unix
// checksum tools do, and lists those tools make of them verify.
#include <gtest/gtest.h>

#include <string>

#include "support/TestPaths.h"

namespace {
const std::string kLatin1 = "caf\xe9.txt";                     // café.txt in Latin-1
const std::string kJapanese = "\xe6\x97\xa5\xe6\x9c\xac.txt";  // 日本.txt in UTF-8
const std::string kLatin1Dir = "d\xefr";                       // dïr
const std::string kLatin1Sub = "f\xfc.txt";                    // fü.txt

class CliByteNamesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testsupport::MakeTempDir("bytes");
    Write(kLatin1, "abc");
    Write(kJapanese, "japanese name");
    ASSERT_EQ(testsupport::RunCommand("mkdir '" + dir + "/" + kLatin1Dir + "'", nullptr), 0);
    Write(kLatin1Dir + "/" + kLatin1Sub, "below");
  }
  void Write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(testsupport::WriteFile(dir + "/" + name, bytes));
  }
  int Shell(const std::string& command, std::string* out, std::string* err = nullptr) {
    return testsupport::RunCommand("cd '" + dir + "' && " + command, out, err);
  }
  int Run(const std::string& args, std::string* out, std::string* err = nullptr) {
    return Shell(std::string("'") + VELLUMIX_CLI_PATH + "' " + args, out, err);
  }
  std::string dir;
};
}  // namespace

TEST_F(CliByteNamesTest, HashPrintsTheNameAsItsBytes) {
  std::string ours, theirs, err;
  ASSERT_EQ(Run("hash '" + kLatin1 + "' '" + kJapanese + "'", &ours, &err), 0) << err;
  ASSERT_EQ(Shell("md5sum -b '" + kLatin1 + "' '" + kJapanese + "'", &theirs), 0);
  EXPECT_EQ(ours, theirs);
  EXPECT_EQ(err, "");
  // A name in an error message comes out as its bytes too.
  EXPECT_EQ(Run("hash 'gon\xe9.bin'", &ours, &err), 1);
  EXPECT_EQ(err, "vellumix-cli: gon\xe9.bin: NG: can't open (No such file or directory)\n");
}

TEST_F(CliByteNamesTest, WalkListsLatin1FilesAndDirectories) {
  std::string ours, theirs, err;
  ASSERT_EQ(Run("hash -r .", &ours, &err), 0) << err;
  ASSERT_EQ(Shell("md5sum -b '" + kLatin1 + "' '" + kLatin1Dir + "/" + kLatin1Sub + "' '" + kJapanese + "'",
                  &theirs),
            0);
  // The walk's order is its own: compare line by line.
  for (size_t start = 0, end; (end = theirs.find('\n', start)) != std::string::npos; start = end + 1) {
    const std::string line = theirs.substr(start, end - start + 1);
    EXPECT_NE(ours.find(line), std::string::npos) << line << "in:\n" << ours;
  }
  EXPECT_EQ(ours.size(), theirs.size()) << ours;
}

TEST_F(CliByteNamesTest, WrittenListHoldsTheBytesAndVerifies) {
  std::string out, err;
  ASSERT_EQ(Run("hash -r --lf lf -o list.md5 '" + kLatin1 + "' '" + kJapanese + "' '" + kLatin1Dir + "'",
                &out, &err),
            0)
      << err;
  EXPECT_EQ(err, "");
  const std::string list = testsupport::ReadFile(dir + "/list.md5");
  EXPECT_NE(list.find(" *" + kLatin1 + "\n"), std::string::npos) << list;
  EXPECT_NE(list.find(" *" + kLatin1Dir + "/" + kLatin1Sub + "\n"), std::string::npos) << list;
  ASSERT_EQ(Shell("md5sum -c list.md5", &out), 0) << out;
  ASSERT_EQ(Run("check list.md5", &out, &err), 0) << out << err;
  EXPECT_NE(out.find(kLatin1 + ": OK\n"), std::string::npos) << out;
  EXPECT_NE(out.find(kLatin1Dir + "/" + kLatin1Sub + ": OK\n"), std::string::npos) << out;
  EXPECT_EQ(err, "");
}

// A list md5sum made of a Latin-1 name and a UTF-8 Japanese one reads as
// UTF-8 with the Latin-1 byte kept, without a conversion warning.
TEST_F(CliByteNamesTest, Md5sumListWithBothKindsOfNames) {
  std::string out, err;
  ASSERT_EQ(Shell("md5sum '" + kLatin1 + "' '" + kJapanese + "' > sums.md5", nullptr), 0);
  ASSERT_EQ(Run("check sums.md5", &out, &err), 0) << out << err;
  EXPECT_NE(out.find(kLatin1 + ": OK\n"), std::string::npos) << out;
  EXPECT_NE(out.find(kJapanese + ": OK\n"), std::string::npos) << out;
  EXPECT_NE(out.find("2 (All OK)"), std::string::npos) << out;
  EXPECT_EQ(err, "");

  Write(kLatin1, "changed");
  EXPECT_EQ(Run("check sums.md5", &out, &err), 1);
  EXPECT_NE(out.find(kLatin1 + ": NG: hash value is different\n"), std::string::npos) << out;
  EXPECT_NE(out.find(kJapanese + ": OK\n"), std::string::npos) << out;
}

// A name holding the real character U+1000E9 (F4 80 83 A9) and one holding
// the byte E9 are two files: a list naming either verifies that one only,
// and a walk lists both as their own bytes.
TEST_F(CliByteNamesTest, RealCharacterIsNoByte) {
  const std::string byteName = "x\xe9.txt";
  const std::string charName = "x\xf4\x80\x83\xa9.txt";
  Write(byteName, "byte");
  Write(charName, "character");
  std::string out, err;
  ASSERT_EQ(Run("hash '" + byteName + "' '" + charName + "'", &out, &err), 0) << err;
  const std::string byteLine = out.substr(0, out.find('\n') + 1);
  const std::string charLine = out.substr(byteLine.size());
  EXPECT_EQ(charLine.substr(charLine.find('*') + 1), charName + "\n");
  struct Case {
    std::string list;
    int exit;
  };
  const Case cases[] = {
      {byteLine, 0},
      {charLine, 0},
      // Each file's value under the other's name.
      {byteLine.substr(0, 34) + charName + "\n", 1},
      {charLine.substr(0, 34) + byteName + "\n", 1},
  };
  for (const Case& c : cases) {
    Write("sums.md5", c.list);
    EXPECT_EQ(Run("check sums.md5", &out, &err), c.exit) << c.list << out << err;
  }
  ASSERT_EQ(Run("hash -r .", &out, &err), 0) << err;
  EXPECT_NE(out.find(byteLine), std::string::npos) << out;
  EXPECT_NE(out.find(charLine), std::string::npos) << out;
}

// A character the code can't hold is written as "?" with the warning, never
// as zero bytes.
TEST_F(CliByteNamesTest, StringWritesQuestionMarksForWhatTheCodeCantHold) {
  std::string out, err;
  EXPECT_EQ(Run("string --charcode Shift_JIS '\xc3\xa9\xe2\x82\xac\xf0\x9f\x98\x80'", &out, &err), 1);
  EXPECT_NE(out.find("Hexadecimal Dump: 3f 3f 3f\n"), std::string::npos) << out;
  EXPECT_EQ(err, "vellumix-cli: There was a character which was not able to do the code conversion\n");
  ASSERT_EQ(Run("string --charcode Shift_JIS 'a\xe3\x81\x82'", &out, &err), 0) << err;
  EXPECT_NE(out.find("Hexadecimal Dump: 61 82 a0\n"), std::string::npos) << out;
}
