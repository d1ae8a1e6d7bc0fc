// Tiger and WHIRLPOOL: their padding layouts, WHIRLPOOL 2003 against an
// independent implementation, and the two WHIRLPOOL versions kept apart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hash/HashMgr.h"

#ifdef VELLUMIX_HAVE_OPENSSL
// The one-shot WHIRLPOOL() is deprecated but needs no provider set-up.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/opensslconf.h>
#ifndef OPENSSL_NO_WHIRLPOOL
#include <openssl/whrlpool.h>
#define HAVE_WHIRLPOOL_ORACLE 1
#endif
#endif

namespace {

constexpr int kTiger = 33;
constexpr int kWhirlpool2001 = 34;
constexpr int kWhirlpool2003 = 35;

std::string Hex(const uint8_t* bytes, size_t count) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < count; ++i) {
    out.push_back(digits[bytes[i] >> 4]);
    out.push_back(digits[bytes[i] & 0xF]);
  }
  return out;
}

std::string Pattern(size_t length) {
  std::string message;
  for (size_t i = 0; i < length; ++i) message.push_back(static_cast<char>((i * 251 + i / 256) & 0xFF));
  return message;
}

}  // namespace

TEST(HashTigerWhirlpool, PadLayout) {
  struct Case {
    int id;
    unsigned position;
    uint64_t totalLength;
    unsigned end;
    uint8_t padByte;
    std::string lengthField;  // the last bytes of the padded message, in hex
  };
  const std::string zeros24(48, '0');
  const Case cases[] = {
      // Tiger: 0x01, the bit count little-endian in the last 8 bytes.
      {kTiger, 0, 64, 64, 0x01, "0002000000000000"},
      {kTiger, 55, 55, 64, 0x01, "b801000000000000"},
      {kTiger, 56, 120, 128, 0x01, "c003000000000000"},
      {kTiger, 63, 127, 128, 0x01, "f803000000000000"},
      // WHIRLPOOL: 0x80, the bit count as a 256-bit big-endian number.
      {kWhirlpool2003, 0, 0, 64, 0x80, zeros24 + "0000000000000000"},
      {kWhirlpool2003, 31, 31, 64, 0x80, zeros24 + "00000000000000f8"},
      {kWhirlpool2003, 32, 96, 128, 0x80, zeros24 + "0000000000000300"},
      // A length of 2^61 + 32 bytes carries a bit into the byte above the
      // low 64 bits of the count.
      {kWhirlpool2001, 32, (uint64_t{1} << 61) + 32, 128, 0x80,
       std::string(46, '0') + "01" + "0000000000000100"},
      {kWhirlpool2001, 63, ~uint64_t{0}, 128, 0x80, std::string(46, '0') + "07" + "fffffffffffffff8"},
  };
  for (const Case& c : cases) {
    auto engine = HashMgr::CreateHash(c.id);
    ASSERT_TRUE(engine);
    std::vector<uint8_t> buffer(128, 0xEE);
    const unsigned end = engine->Pad(buffer.data(), c.position, c.totalLength);
    ASSERT_EQ(end, c.end) << "id " << c.id << " position " << c.position;
    EXPECT_EQ(buffer[c.position], c.padByte) << "id " << c.id << " position " << c.position;
    const size_t fieldSize = c.lengthField.size() / 2;
    for (size_t i = c.position + 1; i < end - fieldSize; ++i) {
      ASSERT_EQ(buffer[i], 0) << "id " << c.id << " position " << c.position << " byte " << i;
    }
    EXPECT_EQ(Hex(buffer.data() + end - fieldSize, fieldSize), c.lengthField)
        << "id " << c.id << " position " << c.position;
  }
}

TEST(HashTigerWhirlpool, Whirlpool2003MatchesOpenSsl) {
#ifdef HAVE_WHIRLPOOL_ORACLE
  std::vector<size_t> lengths;
  for (size_t n = 0; n <= 300; ++n) lengths.push_back(n);
  for (size_t n : {1000, 4096, 4096 + 31, 4096 + 32, 65536 + 17, 1000003}) lengths.push_back(n);
  const std::string message = Pattern(lengths.back());
  for (size_t n : lengths) {
    uint8_t digest[WHIRLPOOL_DIGEST_LENGTH];
    WHIRLPOOL(message.data(), n, digest);
    ASSERT_EQ(ComputeHash(kWhirlpool2003, message.data(), n), Hex(digest, sizeof digest)) << "length " << n;
  }
#else
  GTEST_SKIP() << "no WHIRLPOOL in this OpenSSL";
#endif
}

TEST(HashTigerWhirlpool, WhirlpoolVersionsDifferForEveryMessage) {
  const std::string message = Pattern(200);
  for (size_t n = 0; n <= message.size(); ++n) {
    const std::string v2001 = ComputeHash(kWhirlpool2001, message.data(), n);
    const std::string v2003 = ComputeHash(kWhirlpool2003, message.data(), n);
    ASSERT_EQ(v2001.size(), 128u);
    EXPECT_NE(v2001.substr(0, 16), v2003.substr(0, 16)) << "length " << n;
  }
}
