// The six checksum engines against independent implementations (the cksum
// utility, the bitwise definitions of the CRCs; zlib's in HashOracleTest),
// the fast and the portable code paths against each other, and the printed
// forms.
#include <gtest/gtest.h>

#include "support/TestBytes.h"

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "hash/HashCpu.h"
#include "hash/HashMgr.h"
#include "hash/HashFormat.h"
#include "support/TestPaths.h"

namespace {

enum : int { kAdler32 = 0, kCksum = 1, kCrc16Ccitt = 2, kCrc24 = 3, kCrc32 = 4, kFcs16 = 5 };

// Lower-case values and the decimal Cksum unless a test says otherwise; the
// fast paths on, and restored after each test.
class HashChecksumTest : public ::testing::Test {
 protected:
  HashChecksumTest() { format.capitalLetterHash.reset(); }
  void TearDown() override { HashCpu::ForcePortable(false); }

  // The value of a message in the test's format.
  std::string Value(int id, const void* data, size_t length) const {
    return ComputeHash(id, data, length, format);
  }

  HashFormat format;
};

// Bytes that are not periodic in any small length.
std::vector<uint8_t> Message(size_t length) { return testsupport::PatternVector(length); }

std::string Hex(uint32_t value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*x", digits, value);
  return text;
}

// The definitions, one bit at a time, as independent references for the
// table-driven CRC16 and CRC24.
uint16_t Fcs16Bitwise(const uint8_t* p, size_t n) {
  uint16_t crc = 0xFFFF;
  for (size_t i = 0; i < n; ++i) {
    crc ^= p[i];
    for (int k = 0; k < 8; ++k) crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0x8408) : crc >> 1;
  }
  return crc ^ 0xFFFF;
}

uint32_t Crc24Bitwise(const uint8_t* p, size_t n) {
  uint32_t crc = 0xB704CE;
  for (size_t i = 0; i < n; ++i) {
    crc ^= uint32_t{p[i]} << 16;
    for (int k = 0; k < 8; ++k) {
      crc <<= 1;
      if (crc & 0x1000000) crc ^= 0x1864CFB;
    }
  }
  return crc & 0xFFFFFF;
}

}  // namespace

TEST_F(HashChecksumTest, CksumMatchesTheCksumUtilityOnBothPaths) {
  // One file per length and a single run of the utility, which prints
  // "CRC SIZE NAME" per file. 255 and 256 bytes append one and two length
  // bytes, 65535 and 65536 two and three.
  const std::string dir = testsupport::MakeTempDir("cksum");
  std::vector<size_t> lengths;
  for (size_t n = 0; n <= 2000; n += (n < 600 ? 1 : 7)) lengths.push_back(n);
  for (size_t n : {size_t{65535}, size_t{65536}, size_t{300007}}) lengths.push_back(n);
  const std::vector<uint8_t> data = Message(lengths.back());
  std::string names;
  for (size_t n : lengths) {
    const std::string name = dir + "/" + std::to_string(n);
    ASSERT_TRUE(testsupport::WriteFile(name, std::string(data.begin(), data.begin() + static_cast<long>(n))));
    names += " '" + name + "'";
  }
  std::string out;
  if (testsupport::RunCommand("cksum" + names, &out) != 0 || out.empty()) GTEST_SKIP() << "no cksum utility";
  std::map<size_t, std::string> expected;
  std::istringstream lines(out);
  std::string crc, size, name;
  while (lines >> crc >> size >> name) expected[std::stoul(size)] = crc;
  ASSERT_EQ(expected.size(), lengths.size());

  for (bool portable : {false, true}) {
    HashCpu::ForcePortable(portable);
    for (size_t n : lengths) {
      EXPECT_EQ(Value(kCksum, data.data(), n), expected[n]) << "length " << n << " portable " << portable;
    }
  }
}

TEST_F(HashChecksumTest, Crc16AndCrc24MatchTheirBitwiseDefinitions) {
  const std::vector<uint8_t> data = Message(3000);
  for (size_t n = 0; n <= 1100; ++n) {
    const uint8_t* p = data.data() + n % 8;
    const uint16_t fcs = Fcs16Bitwise(p, n);
    EXPECT_EQ(Value(kFcs16, p, n), Hex(fcs, 4)) << n;
    // CRC16 (CCITT) is the same value with its bytes the other way round.
    EXPECT_EQ(Value(kCrc16Ccitt, p, n), Hex(fcs & 0xFF, 2) + Hex(fcs >> 8, 2)) << n;
    EXPECT_EQ(Value(kCrc24, p, n), Hex(Crc24Bitwise(p, n), 6)) << n;
  }
}

TEST_F(HashChecksumTest, FastAndPortablePathsAgreeAtEveryOffset) {
  const std::vector<uint8_t> data = Message(5000);
  for (int id : {kAdler32, kCksum, kCrc32}) {
    for (size_t offset = 0; offset < 16; ++offset) {
      for (size_t n = 0; n + offset <= data.size(); n += (n < 1100 ? 1 : 97)) {
        HashCpu::ForcePortable(true);
        const std::string portable = Value(id, data.data() + offset, n);
        HashCpu::ForcePortable(false);
        ASSERT_EQ(Value(id, data.data() + offset, n), portable)
            << "id " << id << " offset " << offset << " length " << n;
      }
    }
  }
}

TEST_F(HashChecksumTest, OneUpdateEqualsByteByByteAndUnevenPieces) {
  const std::vector<uint8_t> data = Message(3001);
  for (int id = kAdler32; id <= kFcs16; ++id) {
    auto whole = HashMgr::CreateHash(id, format);
    whole->Update(data.data(), data.size());
    auto bytes = HashMgr::CreateHash(id, format);
    for (uint8_t b : data) bytes->Update(&b, 1);
    EXPECT_EQ(bytes->GetValue(), whole->GetValue()) << "id " << id;
    // Pieces of growing odd sizes put the long runs at every alignment.
    auto pieces = HashMgr::CreateHash(id, format);
    for (size_t at = 0, size = 1; at < data.size(); at += size, size = size * 3 + 1) {
      pieces->Update(data.data() + at, std::min(size, data.size() - at));
    }
    EXPECT_EQ(pieces->GetValue(), whole->GetValue()) << "id " << id;
  }
}

TEST_F(HashChecksumTest, CksumConformPosixOffChangesOnlyTheCksumForm) {
  const std::string abc = "abc";
  std::vector<std::string> posixOn;
  for (int id = 0; id < HashTypeCount; ++id) posixOn.push_back(Value(id, abc.data(), abc.size()));
  EXPECT_EQ(Value(kCksum, "", 0), "4294967295");

  format.cksumConformPosix = false;
  EXPECT_EQ(Value(kCksum, "", 0), "ffffffff");
  EXPECT_EQ(Value(kCksum, abc.data(), abc.size()), "48aa78a2");  // 1219131554
  // 69083669, the value of "16": the hex form keeps its leading zero.
  EXPECT_EQ(Value(kCksum, "16", 2), "041e2215");
  for (int id = 0; id < HashTypeCount; ++id) {
    if (id != kCksum) {
      EXPECT_EQ(Value(id, abc.data(), abc.size()), posixOn[id]) << "id " << id;
    }
  }
}

TEST_F(HashChecksumTest, LetterCaseAppliesToHexFormsOnly) {
  format.capitalLetterHash.set();
  const std::string abc = "abc";
  const struct {
    int id;
    std::string value;
  } cases[] = {
      {kAdler32, "024D0127"}, {kCksum, "1219131554"}, {kCrc16Ccitt, "259E"},
      {kCrc24, "BA1C7B"},     {kCrc32, "352441C2"},   {kFcs16, "9E25"},
  };
  for (const auto& c : cases) EXPECT_EQ(Value(c.id, abc.data(), abc.size()), c.value) << "id " << c.id;
  format.cksumConformPosix = false;
  EXPECT_EQ(Value(kCksum, abc.data(), abc.size()), "48AA78A2");
}
