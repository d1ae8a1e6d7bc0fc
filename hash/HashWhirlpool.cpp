#include "hash/HashWhirlpool.h"

#include <cstring>

#include "hash/WhirlpoolTables.h"
#include "hash/WordOrder.h"

namespace {

constexpr unsigned kBlockSize = 64;
// The bit count is a 256-bit big-endian number at the end of the last block.
constexpr unsigned kLengthSize = 32;
constexpr int kRounds = 10;

// Byte k of row (i - k) mod 8 through table k, for k = 0 .. 7: one output
// row of the substitution, shift and diffusion layers. The arguments are the
// rows i, i - 1, .., i - 7.
inline uint64_t Column(const uint64_t (&t)[8][256], uint64_t r0, uint64_t r1, uint64_t r2, uint64_t r3,
                       uint64_t r4, uint64_t r5, uint64_t r6, uint64_t r7) {
  return t[0][r0 >> 56] ^ t[1][(r1 >> 48) & 0xFF] ^ t[2][(r2 >> 40) & 0xFF] ^ t[3][(r3 >> 32) & 0xFF] ^
         t[4][(r4 >> 24) & 0xFF] ^ t[5][(r5 >> 16) & 0xFF] ^ t[6][(r6 >> 8) & 0xFF] ^ t[7][r7 & 0xFF];
}

// One round without the key addition, on eight rows held in registers.
struct Rows {
  uint64_t r0, r1, r2, r3, r4, r5, r6, r7;
};

inline Rows Round(const uint64_t (&t)[8][256], const Rows& a) {
  return Rows{Column(t, a.r0, a.r7, a.r6, a.r5, a.r4, a.r3, a.r2, a.r1),
              Column(t, a.r1, a.r0, a.r7, a.r6, a.r5, a.r4, a.r3, a.r2),
              Column(t, a.r2, a.r1, a.r0, a.r7, a.r6, a.r5, a.r4, a.r3),
              Column(t, a.r3, a.r2, a.r1, a.r0, a.r7, a.r6, a.r5, a.r4),
              Column(t, a.r4, a.r3, a.r2, a.r1, a.r0, a.r7, a.r6, a.r5),
              Column(t, a.r5, a.r4, a.r3, a.r2, a.r1, a.r0, a.r7, a.r6),
              Column(t, a.r6, a.r5, a.r4, a.r3, a.r2, a.r1, a.r0, a.r7),
              Column(t, a.r7, a.r6, a.r5, a.r4, a.r3, a.r2, a.r1, a.r0)};
}

inline Rows Xor(const Rows& a, const Rows& b) {
  return Rows{a.r0 ^ b.r0, a.r1 ^ b.r1, a.r2 ^ b.r2, a.r3 ^ b.r3,
              a.r4 ^ b.r4, a.r5 ^ b.r5, a.r6 ^ b.r6, a.r7 ^ b.r7};
}

}  // namespace

HashWhirlpool::HashWhirlpool(int hashType, const Tables& tables)
    : HashBase(hashType, kBlockSize), tables(tables) {
  Init();
}

void HashWhirlpool::Init() {
  std::memset(state, 0, sizeof state);
}

void HashWhirlpool::Compress(const uint8_t* data, size_t count) {
  Rows hash{state[0], state[1], state[2], state[3], state[4], state[5], state[6], state[7]};
  for (size_t n = 0; n < count; ++n, data += kBlockSize) {
    const Rows block{LoadBe64(data),      LoadBe64(data + 8),  LoadBe64(data + 16), LoadBe64(data + 24),
                     LoadBe64(data + 32), LoadBe64(data + 40), LoadBe64(data + 48), LoadBe64(data + 56)};
    // The block is enciphered with the chaining value as key; the key
    // schedule is the same round with the round constant as key.
    Rows key = hash;
    Rows cipher = Xor(block, key);
    for (int r = 0; r < kRounds; ++r) {
      key = Round(tables, key);
      key.r0 ^= kWhirlpoolRoundConstants[r];
      cipher = Xor(Round(tables, cipher), key);
    }
    // Miyaguchi-Preneel: the cipher output, the block and the old value.
    hash = Xor(hash, Xor(cipher, block));
  }
  state[0] = hash.r0, state[1] = hash.r1, state[2] = hash.r2, state[3] = hash.r3;
  state[4] = hash.r4, state[5] = hash.r5, state[6] = hash.r6, state[7] = hash.r7;
}

unsigned HashWhirlpool::Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) {
  buffer[position] = 0x80;
  std::memset(buffer + position + 1, 0, 2 * kBlockSize - position - 1);
  const unsigned end = (position + 1 <= kBlockSize - kLengthSize) ? kBlockSize : 2 * kBlockSize;
  // totalLength * 8 needs 67 bits: the top three go into the byte above the
  // low 64, the rest of the 256-bit field stays zero.
  const uint64_t bits = totalLength << 3;
  buffer[end - 9] = static_cast<uint8_t>(totalLength >> 61);
  for (int i = 0; i < 8; ++i) buffer[end - 1 - i] = static_cast<uint8_t>(bits >> (8 * i));
  return end;
}

std::string HashWhirlpool::GetValue() const {
  return FormatWords64(state, 8);
}
