// The two WHIRLPOOL versions kept apart. (WHIRLPOOL 2003 meets its oracle in
// HashOracleTest, the padding of both and of Tiger is in HashPadTest.)
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hash/HashMgr.h"

namespace {

constexpr int kWhirlpool2001 = 34;
constexpr int kWhirlpool2003 = 35;

std::string Pattern(size_t length) {
  std::string message;
  for (size_t i = 0; i < length; ++i) message.push_back(static_cast<char>((i * 251 + i / 256) & 0xFF));
  return message;
}

}  // namespace

TEST(HashTigerWhirlpool, WhirlpoolVersionsDifferForEveryMessage) {
  const std::string message = Pattern(200);
  for (size_t n = 0; n <= message.size(); ++n) {
    const std::string v2001 = ComputeHash(kWhirlpool2001, message.data(), n);
    const std::string v2003 = ComputeHash(kWhirlpool2003, message.data(), n);
    ASSERT_EQ(v2001.size(), 128u);
    EXPECT_NE(v2001.substr(0, 16), v2003.substr(0, 16)) << "length " << n;
  }
}
