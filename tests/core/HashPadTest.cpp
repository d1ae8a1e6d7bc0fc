// The padding of every Merkle-Damgård engine: where the pad byte goes, that
// one or two blocks come out at the boundary, that the fill is zero, and the
// trailer each family ends the message with (the bit count little- or
// big-endian and of its width, HAVAL's passes and size before it).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hash/HashMgr.h"
#include "support/TestBytes.h"

namespace {

enum : int {
  kHaval128x3 = 7, kHaval224x3 = 10, kHaval160x4 = 13, kHaval256x4 = 16, kHaval192x5 = 19, kHaval256x5 = 21,
  kMd4 = 23, kMd5 = 24, kRipemd128 = 25, kRipemd160 = 26, kRipemd256 = 27, kRipemd320 = 28,
  kSha1 = 29, kSha256 = 30, kSha384 = 31, kSha512 = 32, kTiger = 33, kWhirlpool2001 = 34, kWhirlpool2003 = 35,
};

// A count as the trailer holds it, in hex: `width` bytes, least or most
// significant first.
std::string LittleEndian(uint64_t value, size_t width) {
  std::vector<uint8_t> bytes(width);
  for (size_t i = 0; i < width && i < 8; ++i) bytes[i] = static_cast<uint8_t>(value >> (8 * i));
  return testsupport::HexOf(bytes.data(), width);
}
std::string BigEndian(uint64_t value, size_t width) {
  std::vector<uint8_t> bytes(width);
  for (size_t i = 0; i < width && i < 8; ++i) bytes[width - 1 - i] = static_cast<uint8_t>(value >> (8 * i));
  return testsupport::HexOf(bytes.data(), width);
}

struct PadCase {
  int id;
  unsigned position;
  uint64_t totalLength;
  /** What Pad returns: one block or two. */
  unsigned end;
  uint8_t padByte;
  /** The last bytes of the padded message, in hex. */
  std::string trailer;
};

std::vector<PadCase> Cases() {
  std::vector<PadCase> cases;
  // MD4, MD5 and RIPEMD: 0x80, the bit count little-endian in 8 bytes; from
  // position 56 on the count needs a second block.
  for (int id : {kMd4, kMd5}) {
    for (unsigned position : {0u, 1u, 55u, 56u, 63u}) {
      const uint64_t total = 1000 + position;
      cases.push_back({id, position, total, position < 56 ? 64u : 128u, 0x80, LittleEndian(total * 8, 8)});
    }
  }
  for (int id : {kRipemd128, kRipemd160, kRipemd256, kRipemd320}) {
    cases.push_back({id, 0, 64, 64, 0x80, LittleEndian(64 * 8, 8)});
    cases.push_back({id, 55, 55, 64, 0x80, LittleEndian(55 * 8, 8)});
    cases.push_back({id, 56, 56, 128, 0x80, LittleEndian(56 * 8, 8)});
  }
  // SHA: the count big-endian, in 8 bytes for 64-byte blocks and in 16 for
  // 128-byte blocks.
  for (int id : {kSha1, kSha256}) {
    for (unsigned position : {0u, 55u, 56u, 63u}) {
      cases.push_back({id, position, position, position < 56 ? 64u : 128u, 0x80, BigEndian(position * 8, 8)});
    }
  }
  for (int id : {kSha384, kSha512}) {
    for (unsigned position : {0u, 111u, 112u, 127u}) {
      cases.push_back({id, position, position, position < 112 ? 128u : 256u, 0x80, BigEndian(position * 8, 16)});
    }
  }
  // A length above 2^61 bytes carries three bits out of the 64-bit bit
  // count; SHA-512 keeps them in its 128-bit field, SHA-1 drops them.
  cases.push_back({kSha512, 5, 0xE000000000000001ull, 128, 0x80, "0000000000000007" "0000000000000008"});
  cases.push_back({kSha1, 60, 0x0102030405060708ull, 128, 0x80, "0810182028303840"});
  // Tiger: 0x01, the bit count little-endian in the last 8 bytes.
  cases.push_back({kTiger, 0, 64, 64, 0x01, "0002000000000000"});
  cases.push_back({kTiger, 55, 55, 64, 0x01, "b801000000000000"});
  cases.push_back({kTiger, 56, 120, 128, 0x01, "c003000000000000"});
  cases.push_back({kTiger, 63, 127, 128, 0x01, "f803000000000000"});
  // WHIRLPOOL: 0x80, the bit count as a 256-bit big-endian number.
  const std::string zeros24(48, '0');
  cases.push_back({kWhirlpool2003, 0, 0, 64, 0x80, zeros24 + "0000000000000000"});
  cases.push_back({kWhirlpool2003, 31, 31, 64, 0x80, zeros24 + "00000000000000f8"});
  cases.push_back({kWhirlpool2003, 32, 96, 128, 0x80, zeros24 + "0000000000000300"});
  // A length of 2^61 + 32 bytes carries a bit into the byte above the low
  // 64 bits of the count.
  cases.push_back({kWhirlpool2001, 32, (uint64_t{1} << 61) + 32, 128, 0x80,
                   std::string(46, '0') + "01" + "0000000000000100"});
  cases.push_back({kWhirlpool2001, 63, ~uint64_t{0}, 128, 0x80, std::string(46, '0') + "07" + "fffffffffffffff8"});
  // HAVAL: 0x01, then a 10-byte trailer of version 1 with the passes, the
  // size >> 2, and the bit count little-endian; it fits behind the 0x01 up to
  // position 117.
  for (unsigned position : {0u, 1u, 117u, 118u, 127u}) {
    const uint64_t total = 1000 * 128 + position;
    cases.push_back(
        {kHaval256x5, position, total, position < 118 ? 128u : 256u, 0x01, "2940" + LittleEndian(total * 8, 8)});
  }
  const struct {
    int id;
    const char* passesAndSize;
  } havals[] = {
      {kHaval128x3, "1920"}, {kHaval160x4, "2128"}, {kHaval192x5, "2930"}, {kHaval224x3, "1938"}, {kHaval256x4, "2140"},
  };
  for (const auto& h : havals) {
    cases.push_back({h.id, 5, 5, 128, 0x01, h.passesAndSize + LittleEndian(5 * 8, 8)});
  }
  return cases;
}

TEST(HashPad, PadByteZeroFillAndTrailer) {
  for (const PadCase& c : Cases()) {
    SCOPED_TRACE(testing::Message() << "id " << c.id << " at " << c.position << " of " << c.totalLength);
    auto engine = HashMgr::CreateHash(c.id);
    ASSERT_TRUE(engine);
    const size_t block = engine->GetBlockSize();
    // Garbage where Pad is to write shows every byte it leaves out.
    std::vector<uint8_t> buffer(2 * block, 0xEE);
    ASSERT_EQ(engine->Pad(buffer.data(), c.position, c.totalLength), c.end);
    EXPECT_EQ(buffer[c.position], c.padByte);
    const size_t trailerSize = c.trailer.size() / 2;
    for (size_t i = c.position + 1; i < c.end - trailerSize; ++i) ASSERT_EQ(buffer[i], 0) << "byte " << i;
    EXPECT_EQ(testsupport::HexOf(buffer.data() + c.end - trailerSize, trailerSize), c.trailer);
    // A one-block pad clears the second block too.
    for (size_t i = c.end; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 0) << "byte " << i;
  }
}

}  // namespace
