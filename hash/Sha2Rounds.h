#pragma once

#include <cstddef>
#include <cstdint>

// The round structure shared by SHA-256 and SHA-512 (and so SHA-384). `F` is
// the variant's set of functions: Word, kRounds, kRoundConstants, Load (one
// big-endian message word) and the four sigma functions.

// One round, with `wk` the schedule word plus the round constant. The eight
// working words rotate by renaming at each call site instead of by moves.
// The majority uses b ^ ((a ^ b) & (b ^ c)): a ^ b of this round is b ^ c of
// the next, so `xn` takes it and the next round passes it as `xo`.
#define SHA2_ROUND(F, a, b, c, d, e, f, g, h, wk, xn, xo)             \
  do {                                                                \
    const auto t1 = h + F::BigSigma1(e) + (((f ^ g) & e) ^ g) + (wk); \
    xn = a ^ b;                                                       \
    d += t1;                                                          \
    h = t1 + F::BigSigma0(a) + (b ^ (xn & xo));                       \
  } while (0)

// Two rounds; the caller declares xorAB and xorBC (= b ^ c at the start).
// The next pair starts with the names shifted by two.
#define SHA2_TWO_ROUNDS(F, a, b, c, d, e, f, g, h, wk0, wk1) \
  SHA2_ROUND(F, a, b, c, d, e, f, g, h, wk0, xorAB, xorBC);  \
  SHA2_ROUND(F, h, a, b, c, d, e, f, g, wk1, xorBC, xorAB)

// Sixteen rounds; WK(i) gives the schedule word plus constant of round i of
// the sixteen.
#define SHA2_SIXTEEN_ROUNDS(F, WK)                            \
  SHA2_TWO_ROUNDS(F, a, b, c, d, e, f, g, h, WK(0), WK(1));   \
  SHA2_TWO_ROUNDS(F, g, h, a, b, c, d, e, f, WK(2), WK(3));   \
  SHA2_TWO_ROUNDS(F, e, f, g, h, a, b, c, d, WK(4), WK(5));   \
  SHA2_TWO_ROUNDS(F, c, d, e, f, g, h, a, b, WK(6), WK(7));   \
  SHA2_TWO_ROUNDS(F, a, b, c, d, e, f, g, h, WK(8), WK(9));   \
  SHA2_TWO_ROUNDS(F, g, h, a, b, c, d, e, f, WK(10), WK(11)); \
  SHA2_TWO_ROUNDS(F, e, f, g, h, a, b, c, d, WK(12), WK(13)); \
  SHA2_TWO_ROUNDS(F, c, d, e, f, g, h, a, b, WK(14), WK(15))

/**
 * The portable compression of `count` blocks of 16 words. The schedule lives
 * in a ring of 16 words: the first 16 rounds use the block's own words, each
 * later round first replaces its ring word by the next word of the schedule.
 */
template <class F>
inline void Sha2CompressPortable(typename F::Word* state, const uint8_t* data, size_t count) {
  using Word = typename F::Word;
  for (; count > 0; --count, data += 16 * sizeof(Word)) {
    Word w[16];
    for (int i = 0; i < 16; ++i) w[i] = F::Load(data + sizeof(Word) * i);
    Word a = state[0], b = state[1], c = state[2], d = state[3];
    Word e = state[4], f = state[5], g = state[6], h = state[7];
    Word xorAB, xorBC = b ^ c;
#define SHA2_FIRST_WK(i) (w[i] + F::kRoundConstants[i])
#define SHA2_NEXT_WK(i)                                                                                   \
  ((w[i] += F::SmallSigma1(w[((i) + 14) & 15]) + w[((i) + 9) & 15] + F::SmallSigma0(w[((i) + 1) & 15])) + \
   F::kRoundConstants[j + (i)])
    SHA2_SIXTEEN_ROUNDS(F, SHA2_FIRST_WK);
    for (int j = 16; j < F::kRounds; j += 16) {
      SHA2_SIXTEEN_ROUNDS(F, SHA2_NEXT_WK);
    }
#undef SHA2_FIRST_WK
#undef SHA2_NEXT_WK
    const Word result[8] = {a, b, c, d, e, f, g, h};
    for (int i = 0; i < 8; ++i) state[i] += result[i];
  }
}
