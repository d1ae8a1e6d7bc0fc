#pragma once

#include <cstdint>

#include "hash/WordOrder.h"

// The two parallel lines of the RIPEMD compression functions, shared by the
// four variants: the four-round lines of RIPEMD-128 (also run by RIPEMD-256)
// and the five-round lines of RIPEMD-160 (also run by RIPEMD-320). Each step
// of the left line is followed by the same step of the right line, so the
// processor works on two independent chains at once. The loops unroll fully
// and the table lookups become constants.

namespace ripemd {

/** Message word selected at each step, per round; left and right line. */
constexpr int kWordLeft[5][16] = {{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15},
                                  {7, 4, 13, 1, 10, 6, 15, 3, 12, 0, 9, 5, 2, 14, 11, 8},
                                  {3, 10, 14, 4, 9, 15, 8, 1, 2, 7, 0, 6, 13, 11, 5, 12},
                                  {1, 9, 11, 10, 0, 8, 12, 4, 13, 3, 7, 15, 14, 5, 6, 2},
                                  {4, 0, 5, 9, 7, 12, 2, 10, 14, 1, 3, 8, 11, 6, 15, 13}};
constexpr int kWordRight[5][16] = {{5, 14, 7, 0, 9, 2, 11, 4, 13, 6, 15, 8, 1, 10, 3, 12},
                                   {6, 11, 3, 7, 0, 13, 5, 10, 14, 15, 8, 12, 4, 9, 1, 2},
                                   {15, 5, 1, 3, 7, 14, 6, 9, 11, 8, 12, 2, 10, 0, 4, 13},
                                   {8, 6, 4, 1, 3, 11, 15, 0, 5, 12, 2, 13, 9, 7, 10, 14},
                                   {12, 15, 10, 4, 1, 5, 8, 7, 6, 2, 13, 14, 0, 3, 9, 11}};

/** Left rotation at each step, per round; left and right line. */
constexpr unsigned kShiftLeft[5][16] = {{11, 14, 15, 12, 5, 8, 7, 9, 11, 13, 14, 15, 6, 7, 9, 8},
                                        {7, 6, 8, 13, 11, 9, 7, 15, 7, 12, 15, 9, 11, 7, 13, 12},
                                        {11, 13, 6, 7, 14, 9, 13, 15, 14, 8, 13, 6, 5, 12, 7, 5},
                                        {11, 12, 14, 15, 14, 15, 9, 8, 9, 14, 5, 6, 8, 6, 5, 12},
                                        {9, 15, 5, 11, 6, 8, 13, 12, 5, 12, 13, 14, 11, 8, 5, 6}};
constexpr unsigned kShiftRight[5][16] = {{8, 9, 9, 11, 13, 15, 15, 5, 7, 7, 8, 11, 14, 14, 12, 6},
                                         {9, 13, 15, 7, 12, 8, 9, 11, 7, 7, 12, 7, 6, 15, 13, 11},
                                         {9, 7, 15, 11, 8, 6, 6, 14, 12, 13, 5, 14, 13, 13, 7, 5},
                                         {15, 5, 8, 11, 14, 14, 6, 14, 6, 9, 12, 9, 12, 5, 15, 8},
                                         {8, 5, 12, 9, 12, 5, 14, 6, 8, 13, 6, 5, 15, 13, 11, 11}};

/** The five boolean functions; the left line takes them in order, the
 *  right line in reverse order. */
template <int F>
inline uint32_t Boolean(uint32_t x, uint32_t y, uint32_t z) {
  if constexpr (F == 0) return x ^ y ^ z;
  if constexpr (F == 1) return ((y ^ z) & x) ^ z;  // (x & y) | (~x & z)
  if constexpr (F == 2) return (x | ~y) ^ z;
  if constexpr (F == 3) return ((x ^ y) & z) ^ y;  // (x & z) | (y & ~z)
  if constexpr (F == 4) return x ^ (y | ~z);
  return 0;
}

/** One round of 16 steps of both four-word lines (RIPEMD-128 and -256). */
template <int Round>
inline void Round4(uint32_t* l, uint32_t* r, const uint32_t* x) {
  constexpr uint32_t kLeft[4] = {0x00000000, 0x5A827999, 0x6ED9EBA1, 0x8F1BBCDC};
  constexpr uint32_t kRight[4] = {0x50A28BE6, 0x5C4DD124, 0x6D703EF3, 0x00000000};
  uint32_t a = l[0], b = l[1], c = l[2], d = l[3];
  uint32_t aa = r[0], bb = r[1], cc = r[2], dd = r[3];
#pragma GCC unroll 16
  for (int i = 0; i < 16; ++i) {
    uint32_t t =
        Rotl32(a + Boolean<Round>(b, c, d) + x[kWordLeft[Round][i]] + kLeft[Round], kShiftLeft[Round][i]);
    a = d;
    d = c;
    c = b;
    b = t;
    t = Rotl32(aa + Boolean<3 - Round>(bb, cc, dd) + x[kWordRight[Round][i]] + kRight[Round],
               kShiftRight[Round][i]);
    aa = dd;
    dd = cc;
    cc = bb;
    bb = t;
  }
  l[0] = a, l[1] = b, l[2] = c, l[3] = d;
  r[0] = aa, r[1] = bb, r[2] = cc, r[3] = dd;
}

/** One round of 16 steps of both five-word lines (RIPEMD-160 and -320). */
template <int Round>
inline void Round5(uint32_t* l, uint32_t* r, const uint32_t* x) {
  constexpr uint32_t kLeft[5] = {0x00000000, 0x5A827999, 0x6ED9EBA1, 0x8F1BBCDC, 0xA953FD4E};
  constexpr uint32_t kRight[5] = {0x50A28BE6, 0x5C4DD124, 0x6D703EF3, 0x7A6D76E9, 0x00000000};
  uint32_t a = l[0], b = l[1], c = l[2], d = l[3], e = l[4];
  uint32_t aa = r[0], bb = r[1], cc = r[2], dd = r[3], ee = r[4];
#pragma GCC unroll 16
  for (int i = 0; i < 16; ++i) {
    uint32_t t =
        Rotl32(a + Boolean<Round>(b, c, d) + x[kWordLeft[Round][i]] + kLeft[Round], kShiftLeft[Round][i]) + e;
    a = e;
    e = d;
    d = Rotl32(c, 10);
    c = b;
    b = t;
    t = Rotl32(aa + Boolean<4 - Round>(bb, cc, dd) + x[kWordRight[Round][i]] + kRight[Round],
               kShiftRight[Round][i]) +
        ee;
    aa = ee;
    ee = dd;
    dd = Rotl32(cc, 10);
    cc = bb;
    bb = t;
  }
  l[0] = a, l[1] = b, l[2] = c, l[3] = d, l[4] = e;
  r[0] = aa, r[1] = bb, r[2] = cc, r[3] = dd, r[4] = ee;
}

/** Reads the 16 little-endian message words of a 64-byte block. */
inline void LoadBlock(uint32_t* x, const uint8_t* data) {
  for (int i = 0; i < 16; ++i) x[i] = LoadLe32(data + 4 * i);
}

}  // namespace ripemd
