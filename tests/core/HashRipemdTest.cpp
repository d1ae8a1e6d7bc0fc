// RIPEMD-128/160/256/320: RIPEMD-160 against an independent implementation
// over many lengths, and the double-width variants against the mistake of
// running two narrow hashes side by side.
#include <gtest/gtest.h>

#include "support/TestBytes.h"

#include <memory>
#include <string>
#include <vector>

#include "hash/HashMgr.h"

#ifdef VELLUMIX_HAVE_OPENSSL
// The one-shot function is deprecated but, unlike the digest by name, needs
// no legacy provider.
#define OPENSSL_SUPPRESS_DEPRECATED
#include <openssl/ripemd.h>
#endif

namespace {

constexpr int kRipemd128 = 25;
constexpr int kRipemd160 = 26;
constexpr int kRipemd256 = 27;
constexpr int kRipemd320 = 28;

std::string Pattern(size_t length, uint32_t seed) { return testsupport::PatternBytes(length, seed); }

#ifdef VELLUMIX_HAVE_OPENSSL
TEST(HashRipemd, Ripemd160MatchesOpenSslOverManyLengths) {
  std::vector<size_t> lengths;
  for (size_t length = 0; length <= 1000; ++length) lengths.push_back(length);
  for (size_t length : {4096u, 65536u + 55u, 1000000u + 63u}) lengths.push_back(length);
  int failures = 0;
  for (size_t length : lengths) {
    const std::string message = Pattern(length, static_cast<uint32_t>(length));
    unsigned char digest[RIPEMD160_DIGEST_LENGTH];
    RIPEMD160(reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest);
    std::string expected;
    static const char kHex[] = "0123456789abcdef";
    for (unsigned char byte : digest) {
      expected.push_back(kHex[byte >> 4]);
      expected.push_back(kHex[byte & 15]);
    }
    if (ComputeHash(kRipemd160, message.data(), message.size()) != expected && ++failures <= 3) {
      ADD_FAILURE() << "length " << length;
    }
  }
  EXPECT_EQ(failures, 0);
}
#endif

TEST(HashRipemd, PadTakesOneOrTwoBlocksAtTheBoundary) {
  for (int id : {kRipemd128, kRipemd160, kRipemd256, kRipemd320}) {
    std::unique_ptr<HashBase> engine = HashMgr::CreateHash(id);
    ASSERT_EQ(engine->GetBlockSize(), 64u);
    std::vector<uint8_t> buffer(128);
    EXPECT_EQ(engine->Pad(buffer.data(), 0, 64), 64u) << id;
    EXPECT_EQ(engine->Pad(buffer.data(), 55, 55), 64u) << id;
    EXPECT_EQ(engine->Pad(buffer.data(), 56, 56), 128u) << id;
  }
}

TEST(HashRipemd, WideVariantsAreNotTwoNarrowOnesSideBySide) {
  // RIPEMD-256 and -320 run the lines of RIPEMD-128 and -160 on separate
  // halves and exchange words between them; without the exchange (or with
  // the narrow combination) a half would repeat a narrow value or the other
  // half.
  struct Case {
    int wide;
    int narrow;
  };
  for (const Case& c : {Case{kRipemd256, kRipemd128}, Case{kRipemd320, kRipemd160}}) {
    for (const std::string& message : {std::string(), std::string("abc"), Pattern(64, 1), Pattern(300, 2)}) {
      const std::string wide = ComputeHash(c.wide, message.data(), message.size());
      const std::string narrow = ComputeHash(c.narrow, message.data(), message.size());
      ASSERT_EQ(wide.size(), 2 * narrow.size());
      const std::string left = wide.substr(0, narrow.size());
      const std::string right = wide.substr(narrow.size());
      EXPECT_NE(left, narrow) << c.wide << " length " << message.size();
      EXPECT_NE(right, narrow) << c.wide << " length " << message.size();
      EXPECT_NE(left, right) << c.wide << " length " << message.size();
    }
  }
}

}  // namespace
