// What tells SHA-384 from a shortened SHA-512. (Every SHA meets its oracle
// on every processor path in HashOracleTest; the padding and the length
// fields are in HashPadTest.)
#include <gtest/gtest.h>

#include "support/TestBytes.h"

#include <string>

#include "hash/HashMgr.h"

namespace {

constexpr int kSha384 = 31;
constexpr int kSha512 = 32;

std::string Pattern(size_t length, uint32_t seed) { return testsupport::PatternBytes(length, seed); }

TEST(HashSha, Sha384IsNotAShortenedSha512) {
  // The two share the compression; only the initial words keep them apart,
  // so every one of the six words SHA-384 shows differs from SHA-512's.
  for (const std::string& message :
       {std::string(), std::string("abc"), Pattern(111, 1), Pattern(112, 2), Pattern(1000, 3)}) {
    const std::string v384 = ComputeHash(kSha384, message.data(), message.size());
    const std::string v512 = ComputeHash(kSha512, message.data(), message.size());
    ASSERT_EQ(v384.size(), 96u);
    ASSERT_EQ(v512.size(), 128u);
    for (size_t word = 0; word < 6; ++word) {
      EXPECT_NE(v384.substr(16 * word, 16), v512.substr(16 * word, 16))
          << "length " << message.size() << " word " << word;
    }
  }
}

}  // namespace
