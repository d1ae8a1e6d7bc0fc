#include "hash/HashMd4.h"

// The 48 steps written out, the state kept in registers across a run of
// blocks. Round 2's majority function is added as the two disjoint parts
// (c & d) and b & (c ^ d): b, the word computed last, then meets only one
// operation before the addition.

#define MD4_F(a, b, c, d, k, s) a = Rotl32(a + x[k] + ((d) ^ ((b) & ((c) ^ (d)))), s)
#define MD4_G(a, b, c, d, k, s) a = Rotl32(a + x[k] + 0x5A827999u + ((c) & (d)) + ((b) & ((c) ^ (d))), s)
#define MD4_H(a, b, c, d, k, s) a = Rotl32(a + x[k] + 0x6ED9EBA1u + ((b) ^ (c) ^ (d)), s)

void HashMd4::Compress(const uint8_t* p, size_t count) {
  RunBlocks(p, count, [](uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d, const uint32_t* x) {
#pragma GCC unroll 4
    for (int i = 0; i < 16; i += 4) {
      MD4_F(a, b, c, d, i, 3);
      MD4_F(d, a, b, c, i + 1, 7);
      MD4_F(c, d, a, b, i + 2, 11);
      MD4_F(b, c, d, a, i + 3, 19);
    }
#pragma GCC unroll 4
    for (int i = 0; i < 4; ++i) {
      MD4_G(a, b, c, d, i, 3);
      MD4_G(d, a, b, c, i + 4, 5);
      MD4_G(c, d, a, b, i + 8, 9);
      MD4_G(b, c, d, a, i + 12, 13);
    }
    static const int kOrder3[4] = {0, 2, 1, 3};
#pragma GCC unroll 4
    for (int i : kOrder3) {
      MD4_H(a, b, c, d, i, 3);
      MD4_H(d, a, b, c, i + 8, 9);
      MD4_H(c, d, a, b, i + 4, 11);
      MD4_H(b, c, d, a, i + 12, 15);
    }
  });
}
