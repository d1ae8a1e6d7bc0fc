/*
 * Supplies MD5's compression as 64 written-out steps. HashMdBase::RunBlocks loads each block into
 * x, calls these steps and adds the result into the state. Each macro updates one word and
 * finishes with the rotate and the addition of b.
 */
#include "hash/HashMd5.h"

// The 64 steps written out, the state kept in registers across a run of
// blocks. The round functions are written so that the newest word, b, enters
// last: round 2's (b & d) | (c & ~d) is added as two disjoint parts, the one
// without b first.

#define MD5_F(a, b, c, d, k, s, t)               \
  a += x[k] + (t) + ((d) ^ ((b) & ((c) ^ (d)))); \
  a = Rotl32(a, s) + (b)
// G's (b & d) | (c & ~d) has two parts that never share a set bit, so adding them equals or-ing
// them. The part without b is added first, so it can be computed before b is ready.
#define MD5_G(a, b, c, d, k, s, t) \
  a += x[k] + (t) + (~(d) & (c));  \
  a += (d) & (b);                  \
  a = Rotl32(a, s) + (b)
// H is the parity of b, c and d.
#define MD5_H(a, b, c, d, k, s, t)     \
  a += x[k] + (t) + ((b) ^ (c) ^ (d)); \
  a = Rotl32(a, s) + (b)
#define MD5_I(a, b, c, d, k, s, t)        \
  a += x[k] + (t) + ((c) ^ ((b) | ~(d))); \
  a = Rotl32(a, s) + (b)

// `count` is the number of consecutive 64-byte blocks at p.
void HashMd5::Compress(const uint8_t* p, size_t count) {
  // Each call rotates the roles of a, b, c and d by one place, so every step overwrites the word
  // written four steps earlier.
  RunBlocks(p, count, [](uint32_t& a, uint32_t& b, uint32_t& c, uint32_t& d, const uint32_t* x) {
    // Round 1 reads x in order with shifts 7, 12, 17, 22. F's d ^ (b & (c ^ d)) selects c where b
    // has a 1 and d elsewhere, using one operation fewer than the usual form.
    MD5_F(a, b, c, d, 0, 7, 0xd76aa478);
    MD5_F(d, a, b, c, 1, 12, 0xe8c7b756);
    MD5_F(c, d, a, b, 2, 17, 0x242070db);
    MD5_F(b, c, d, a, 3, 22, 0xc1bdceee);
    MD5_F(a, b, c, d, 4, 7, 0xf57c0faf);
    MD5_F(d, a, b, c, 5, 12, 0x4787c62a);
    MD5_F(c, d, a, b, 6, 17, 0xa8304613);
    MD5_F(b, c, d, a, 7, 22, 0xfd469501);
    MD5_F(a, b, c, d, 8, 7, 0x698098d8);
    MD5_F(d, a, b, c, 9, 12, 0x8b44f7af);
    MD5_F(c, d, a, b, 10, 17, 0xffff5bb1);
    MD5_F(b, c, d, a, 11, 22, 0x895cd7be);
    MD5_F(a, b, c, d, 12, 7, 0x6b901122);
    MD5_F(d, a, b, c, 13, 12, 0xfd987193);
    MD5_F(c, d, a, b, 14, 17, 0xa679438e);
    MD5_F(b, c, d, a, 15, 22, 0x49b40821);

    // Round 2 reads x[(1 + 5i) mod 16]: 1, 6, 11, 0, 5 and so on.
    MD5_G(a, b, c, d, 1, 5, 0xf61e2562);
    MD5_G(d, a, b, c, 6, 9, 0xc040b340);
    MD5_G(c, d, a, b, 11, 14, 0x265e5a51);
    MD5_G(b, c, d, a, 0, 20, 0xe9b6c7aa);
    MD5_G(a, b, c, d, 5, 5, 0xd62f105d);
    MD5_G(d, a, b, c, 10, 9, 0x02441453);
    MD5_G(c, d, a, b, 15, 14, 0xd8a1e681);
    MD5_G(b, c, d, a, 4, 20, 0xe7d3fbc8);
    MD5_G(a, b, c, d, 9, 5, 0x21e1cde6);
    MD5_G(d, a, b, c, 14, 9, 0xc33707d6);
    MD5_G(c, d, a, b, 3, 14, 0xf4d50d87);
    MD5_G(b, c, d, a, 8, 20, 0x455a14ed);
    MD5_G(a, b, c, d, 13, 5, 0xa9e3e905);
    MD5_G(d, a, b, c, 2, 9, 0xfcefa3f8);
    MD5_G(c, d, a, b, 7, 14, 0x676f02d9);
    MD5_G(b, c, d, a, 12, 20, 0x8d2a4c8a);

    // Round 3 reads x[(5 + 3i) mod 16]: 5, 8, 11, 14, 1 and so on.
    MD5_H(a, b, c, d, 5, 4, 0xfffa3942);
    MD5_H(d, a, b, c, 8, 11, 0x8771f681);
    MD5_H(c, d, a, b, 11, 16, 0x6d9d6122);
    MD5_H(b, c, d, a, 14, 23, 0xfde5380c);
    MD5_H(a, b, c, d, 1, 4, 0xa4beea44);
    MD5_H(d, a, b, c, 4, 11, 0x4bdecfa9);
    MD5_H(c, d, a, b, 7, 16, 0xf6bb4b60);
    MD5_H(b, c, d, a, 10, 23, 0xbebfbc70);
    MD5_H(a, b, c, d, 13, 4, 0x289b7ec6);
    MD5_H(d, a, b, c, 0, 11, 0xeaa127fa);
    MD5_H(c, d, a, b, 3, 16, 0xd4ef3085);
    MD5_H(b, c, d, a, 6, 23, 0x04881d05);
    MD5_H(a, b, c, d, 9, 4, 0xd9d4d039);
    MD5_H(d, a, b, c, 12, 11, 0xe6db99e5);
    MD5_H(c, d, a, b, 15, 16, 0x1fa27cf8);
    MD5_H(b, c, d, a, 2, 23, 0xc4ac5665);

    // Round 4 reads x[7i mod 16]: 0, 7, 14, 5, 12 and so on.
    MD5_I(a, b, c, d, 0, 6, 0xf4292244);
    MD5_I(d, a, b, c, 7, 10, 0x432aff97);
    MD5_I(c, d, a, b, 14, 15, 0xab9423a7);
    MD5_I(b, c, d, a, 5, 21, 0xfc93a039);
    MD5_I(a, b, c, d, 12, 6, 0x655b59c3);
    MD5_I(d, a, b, c, 3, 10, 0x8f0ccc92);
    MD5_I(c, d, a, b, 10, 15, 0xffeff47d);
    MD5_I(b, c, d, a, 1, 21, 0x85845dd1);
    MD5_I(a, b, c, d, 8, 6, 0x6fa87e4f);
    MD5_I(d, a, b, c, 15, 10, 0xfe2ce6e0);
    MD5_I(c, d, a, b, 6, 15, 0xa3014314);
    MD5_I(b, c, d, a, 13, 21, 0x4e0811a1);
    MD5_I(a, b, c, d, 4, 6, 0xf7537e82);
    MD5_I(d, a, b, c, 11, 10, 0xbd3af235);
    MD5_I(c, d, a, b, 2, 15, 0x2ad7d2bb);
    MD5_I(b, c, d, a, 9, 21, 0xeb86d391);
  });
}
