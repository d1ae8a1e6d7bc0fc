#include "hash/HashWhirlpool.h"

#include <cstring>

#include "hash/WhirlpoolTables.h"

namespace {

constexpr unsigned kBlockSize = 64;
// The bit count is a 256-bit big-endian number at the end of the last block.
constexpr unsigned kLengthSize = 32;
constexpr int kRounds = 10;

inline uint64_t LoadBe64(const uint8_t* p) {
  uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v = (v << 8) | p[i];
  return v;
}

// One application of the round function: out[i] gathers byte k of row
// (i - k) mod 8 through table k, then the round key is added.
inline void Round(const uint64_t (&t)[8][256], const uint64_t* in, const uint64_t* key,
                  uint64_t* out) {
  for (int i = 0; i < 8; ++i) {
    out[i] = t[0][in[i] >> 56] ^ t[1][(in[(i + 7) & 7] >> 48) & 0xFF] ^
             t[2][(in[(i + 6) & 7] >> 40) & 0xFF] ^ t[3][(in[(i + 5) & 7] >> 32) & 0xFF] ^
             t[4][(in[(i + 4) & 7] >> 24) & 0xFF] ^ t[5][(in[(i + 3) & 7] >> 16) & 0xFF] ^
             t[6][(in[(i + 2) & 7] >> 8) & 0xFF] ^ t[7][in[(i + 1) & 7] & 0xFF] ^ key[i];
  }
}

}  // namespace

HashWhirlpool::HashWhirlpool(int hashType) : HashBase(hashType, kBlockSize) { Init(); }

void HashWhirlpool::Init() { std::memset(state, 0, sizeof state); }

void HashWhirlpool::Compress(const uint8_t* data, size_t count, const uint64_t (&tables)[8][256]) {
  static const uint64_t kNoKey[8] = {};
  uint64_t block[8], key[8], nextKey[8], cipher[8], next[8];
  for (size_t n = 0; n < count; ++n, data += kBlockSize) {
    for (int i = 0; i < 8; ++i) {
      block[i] = LoadBe64(data + 8 * i);
      key[i] = state[i];
      cipher[i] = block[i] ^ key[i];
    }
    for (int r = 0; r < kRounds; ++r) {
      // The key schedule is the same round with the round constant as key.
      Round(tables, key, kNoKey, nextKey);
      nextKey[0] ^= kWhirlpoolRoundConstants[r];
      std::memcpy(key, nextKey, sizeof key);
      Round(tables, cipher, key, next);
      std::memcpy(cipher, next, sizeof cipher);
    }
    // Miyaguchi-Preneel: the cipher output, the block and the old state.
    for (int i = 0; i < 8; ++i) state[i] ^= cipher[i] ^ block[i];
  }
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

std::string HashWhirlpool::GetValue() const { return FormatWords64(state, 8); }
