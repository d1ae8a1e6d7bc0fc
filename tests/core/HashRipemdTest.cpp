// RIPEMD-256 and -320 against the mistake of running two narrow hashes side
// by side. (RIPEMD-160 meets its oracle in HashOracleTest, every padding in
// HashPadTest.)
#include <gtest/gtest.h>

#include "support/TestBytes.h"

#include <memory>
#include <string>
#include <vector>

#include "hash/HashMgr.h"


namespace {

constexpr int kRipemd128 = 25;
constexpr int kRipemd160 = 26;
constexpr int kRipemd256 = 27;
constexpr int kRipemd320 = 28;

std::string Pattern(size_t length, uint32_t seed) { return testsupport::PatternBytes(length, seed); }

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
