/*
 * Checks the hash self test: its table of expected values per hash type and test message, the ten
 * test messages and how they are shown, and the report a run writes line by line into a
 * SelfTestOutput. Lines collects those lines so a test can index them. Every test first builds the
 * HashMgr registry, which the lookups and hashing rely on.
 */
#include <gtest/gtest.h>

#include <vector>

#include "hash/HashMgr.h"
#include "hash/HashFormat.h"
#include "tools/SelfTest.h"

namespace {
class Lines : public SelfTestOutput {
 public:
  void AppendLine(const wxString& text) override { lines.push_back(text); }
  std::vector<wxString> lines;
};

class SelfTestTest : public ::testing::Test {
 protected:
  void SetUp() override { HashMgr::Get().Build(); }
};
}  // namespace

TEST_F(SelfTestTest, ExpectedValuesAgreeWithThePublishedEntries) {
  struct Entry { int type; int test; const char* value; };
  const Entry entries[] = {
      {0, 1, "00000001"}, {1, 1, "4294967295"}, {2, 2, "f782"}, {5, 2, "82f7"}, {3, 1, "b704ce"},
      {6, 1, "c68f39913f901f3ddf44c707357a7d70"}, {7, 1, "c68f39913f901f3ddf44c707357a7d70"},
      {33, 1, "24f0130c63ac933216166e76b1bb925ff373de2d49584e7a"},
      {34, 1, "470f0409abaa446e49667d4ebe12a14387cedbd10dd17b8243cad550a089dc0feea7aa40f6c2aaab71c6ebd076e43c7cfca0ad32567897dcb5969861049a0f5a"},
      {35, 1, "19fa61d75522a4669b44e39c1d2e1726c530232130d407f89afee0964997f7a73e83be698b288febcf88e3e03c4f0757ea8964e59b63d93708b138cc42a66eb3"},
      {24, 3, "900150983cd24fb0d6963f7d28e17f72"},
      {32, 10, "6817f0a8800b65215ea77b6b9b2cdf38e1ae5762b63803a0a4d84959d3a2dba1d772bb55409944d178839c45e2cd5c6a3169fe6cb837c247d5f14b2fb7119c05"},
      {24, 10, "e196b3d96943b85f21afddee21a60563"},
      {4, 10, "aa6e5237"},
  };
  for (const Entry& e : entries) EXPECT_STREQ(SelfTest::GetExpected(e.type, e.test), e.value) << e.type << "/" << e.test;
  // Each expected value must equal a fresh hash of the same message, compared in lower case. Type
  // 1 is left out of the length check because its expected value is written as a decimal number.
  for (int type = 0; type < HashTypeCount; ++type) {
    for (int test = 1; test <= SelfTest::TestCount; ++test) {
      const std::string value = SelfTest::GetExpected(type, test);
      const std::string data = SelfTest::GetTestData(test);
      EXPECT_EQ(wxString(value), wxString(ComputeHash(type, data.data(), data.size())).Lower());
      if (type != 1) {
        EXPECT_EQ(static_cast<int>(value.size()), HashMgr::Get().GetHexLength(type));
      }
    }
  }
  // An unknown type or test number gives an empty string.
  EXPECT_STREQ(SelfTest::GetExpected(36, 1), "");
  EXPECT_STREQ(SelfTest::GetExpected(0, 11), "");
}

TEST_F(SelfTestTest, TestMessages) {
  const size_t lengths[] = {0, 1, 3, 1, 5, 56, 64, 67, 128, 315};
  for (int test = 1; test <= 10; ++test) EXPECT_EQ(SelfTest::GetTestData(test).size(), lengths[test - 1]) << test;
  EXPECT_EQ(SelfTest::ShowTestData(1), "Test1 = (0byte) ");
  EXPECT_EQ(SelfTest::ShowTestData(3), "Test3 = (3byte) abc");
  EXPECT_EQ(SelfTest::ShowTestData(4), "Test4 = (1byte) 0x00");
  EXPECT_EQ(SelfTest::ShowTestData(5), "Test5 = (5byte) 0x00,0x01,0x02,0x03,0x04");
}

TEST_F(SelfTestTest, ReportOfAPassingRun) {
  Lines out;
  SelfTest test{HashFormat()};
  EXPECT_TRUE(test.Run(out));
  // 378 lines: Start and a blank, ten message lines, a blank, ten result lines per type (type t,
  // test n sits at 13 + t * 10 + n - 1), a blank, End and Lap time, a blank, and the verdict.
  ASSERT_EQ(out.lines.size(), 2u + 10 + 1 + 360 + 1 + 2 + 1 + 1);
  EXPECT_TRUE(out.lines[0].StartsWith("Start "));
  EXPECT_EQ(out.lines[1], "");
  EXPECT_EQ(out.lines[2], "Test1 = (0byte) ");
  EXPECT_EQ(out.lines[12], "");
  // Type 24 (MD5), test 3 is line 13 + 24 * 10 + 2.
  EXPECT_EQ(out.lines[13 + 24 * 10 + 2], "OK MD5 Test3: 900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(out.lines[13 + 0], "OK Adler-32 Test1: 00000001");
  EXPECT_EQ(out.lines[373], "");
  EXPECT_TRUE(out.lines[374].StartsWith("End "));
  EXPECT_TRUE(out.lines[375].StartsWith("Lap time 00:00:0"));
  EXPECT_EQ(out.lines[376], "");
  EXPECT_EQ(out.lines.back(), "All OK");
}

TEST_F(SelfTestTest, CksumInHexFailsItsTenTests) {
  HashFormat format;
  // With POSIX conformance off, the Cksum value is written in hex, so none of its ten decimal
  // expectations match; its first result is at 13 + 1 * 10.
  format.cksumConformPosix = false;
  Lines out;
  SelfTest test(format);
  EXPECT_FALSE(test.Run(out));
  EXPECT_EQ(test.GetErrorCount(), 10);
  EXPECT_EQ(out.lines.back(), "There are 10 errors");
  EXPECT_EQ(out.lines[13 + 10], "NG Cksum Test1: FFFFFFFF");
}

TEST_F(SelfTestTest, CapitalLettersStillPass) {
  HashFormat format;
  format.capitalLetterHash.set();
  Lines out;
  SelfTest test(format);
  EXPECT_TRUE(test.Run(out));
  EXPECT_EQ(out.lines[13 + 24 * 10 + 2], "OK MD5 Test3: 900150983CD24FB0D6963F7D28E17F72");
}
