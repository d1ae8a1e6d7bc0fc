// HAVAL: the padding trailer that tells the variants apart, and the
// independence of the fifteen variants.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hash/HashHaval.h"
#include "hash/HashMgr.h"

namespace {

// Runs Pad on a buffer whose unused bytes are garbage, so that bytes Pad
// fails to write show up.
std::vector<uint8_t> PadBuffer(HashBase& engine, unsigned position, uint64_t totalLength, unsigned* end) {
  std::vector<uint8_t> buffer(256, 0xEE);
  for (unsigned i = 0; i < position; ++i) buffer[i] = 'm';
  *end = engine.Pad(buffer.data(), position, totalLength);
  return buffer;
}

}  // namespace

TEST(HashHaval, PadPutsTheTrailerAtTheEndOfTheFirstOrSecondBlock) {
  struct Case {
    unsigned position;
    unsigned end;
  };
  // The 10-byte trailer fits behind the 0x01 byte up to position 117.
  const Case cases[] = {{0, 128}, {1, 128}, {117, 128}, {118, 256}, {127, 256}};
  for (const Case& c : cases) {
    HashHaval engine(21, 256, 5);
    unsigned end = 0;
    const uint64_t totalLength = 1000 * 128 + c.position;
    const std::vector<uint8_t> buffer = PadBuffer(engine, c.position, totalLength, &end);
    ASSERT_EQ(end, c.end) << "position " << c.position;
    EXPECT_EQ(buffer[c.position], 0x01) << "position " << c.position;
    for (unsigned i = c.position + 1; i < end - 10; ++i) {
      ASSERT_EQ(buffer[i], 0) << "position " << c.position << " byte " << i;
    }
    // Version 1 with 5 passes, then 256 >> 2, then the bit count little-endian.
    EXPECT_EQ(buffer[end - 10], 0x29);
    EXPECT_EQ(buffer[end - 9], 0x40);
    const uint64_t bits = totalLength * 8;
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(buffer[end - 8 + i], static_cast<uint8_t>(bits >> (8 * i)))
          << "position " << c.position << " count byte " << i;
    }
  }
}

TEST(HashHaval, TrailerNamesPassesAndLength) {
  struct Case {
    int id;
    uint8_t first;
    uint8_t second;
  };
  const Case cases[] = {
      {7, 0x19, 0x20},   // 128 bits, 3 passes
      {13, 0x21, 0x28},  // 160 bits, 4 passes
      {19, 0x29, 0x30},  // 192 bits, 5 passes
      {10, 0x19, 0x38},  // 224 bits, 3 passes
      {16, 0x21, 0x40},  // 256 bits, 4 passes
  };
  for (const Case& c : cases) {
    auto engine = HashMgr::CreateHash(c.id);
    ASSERT_TRUE(engine);
    unsigned end = 0;
    const std::vector<uint8_t> buffer = PadBuffer(*engine, 5, 5, &end);
    EXPECT_EQ(buffer[end - 10], c.first) << "id " << c.id;
    EXPECT_EQ(buffer[end - 9], c.second) << "id " << c.id;
  }
}

TEST(HashHaval, VariantsGiveUnrelatedValues) {
  // Variants with the same passes share a state but not a trailer, so none
  // may be a truncation of another, nor agree with one in its first digits.
  std::string longer;
  for (int i = 0; i < 300; ++i) longer.push_back(static_cast<char>(i * 7));
  for (const std::string& message : {std::string(), std::string("abc"), longer}) {
    std::vector<std::string> values;
    for (int id = 7; id <= 21; ++id) values.push_back(ComputeHash(id, message.data(), message.size()));
    for (size_t i = 0; i < values.size(); ++i) {
      for (size_t j = i + 1; j < values.size(); ++j) {
        EXPECT_NE(values[i].substr(0, 8), values[j].substr(0, 8))
            << "ids " << 7 + i << " and " << 7 + j << ", message length " << message.size();
      }
    }
  }
}
