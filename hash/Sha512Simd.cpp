#include "hash/Sha512Simd.h"

#include "hash/ShaCpu.h"

#ifdef VELLUMIX_X86_SHA
#include <immintrin.h>

#include "hash/Sha512Round.h"

// The target attributes enable the instructions for these functions alone,
// so the build needs no flags and the rest of the program runs anywhere.
#define AVX2_TARGET __attribute__((target("avx2,bmi2")))
#define AVX512_TARGET __attribute__((target("avx512f,avx512vl,avx2,bmi2")))

namespace {

AVX2_TARGET inline __m128i RotrAvx2(__m128i x, int n) {
  return _mm_or_si128(_mm_srli_epi64(x, n), _mm_slli_epi64(x, 64 - n));
}
AVX2_TARGET inline __m128i SmallSigma0Avx2(__m128i x) {
  return _mm_xor_si128(_mm_xor_si128(RotrAvx2(x, 1), RotrAvx2(x, 8)), _mm_srli_epi64(x, 7));
}
AVX2_TARGET inline __m128i SmallSigma1Avx2(__m128i x) {
  return _mm_xor_si128(_mm_xor_si128(RotrAvx2(x, 19), RotrAvx2(x, 61)), _mm_srli_epi64(x, 6));
}

// 0x96 is the truth table of a ^ b ^ c.
AVX512_TARGET inline __m128i SmallSigma0Avx512(__m128i x) {
  return _mm_ternarylogic_epi64(_mm_ror_epi64(x, 1), _mm_ror_epi64(x, 8), _mm_srli_epi64(x, 7), 0x96);
}
AVX512_TARGET inline __m128i SmallSigma1Avx512(__m128i x) {
  return _mm_ternarylogic_epi64(_mm_ror_epi64(x, 19), _mm_ror_epi64(x, 61), _mm_srli_epi64(x, 6), 0x96);
}

}  // namespace

// Schedule words t and t+1 (t = j + 16 + 2k) into the ring slot k of eight
// vectors, and their sums with the round constants into wk, where the
// rounds 16 later read them. Each pair needs the previous pair whole, which
// is what makes two words at a time possible.
#define SHA512_SCHEDULE_PAIR(k, SIGMA0, SIGMA1)                                               \
  do {                                                                                        \
    const __m128i back15 = _mm_alignr_epi8(w[((k) + 1) & 7], w[k], 8);                        \
    const __m128i back7 = _mm_alignr_epi8(w[((k) + 5) & 7], w[((k) + 4) & 7], 8);              \
    w[k] = _mm_add_epi64(_mm_add_epi64(w[k], SIGMA0(back15)),                                  \
                         _mm_add_epi64(back7, SIGMA1(w[((k) + 7) & 7])));                      \
    _mm_store_si128(reinterpret_cast<__m128i*>(wk + j + 16 + 2 * (k)),                         \
                    _mm_add_epi64(w[k], _mm_load_si128(reinterpret_cast<const __m128i*>(       \
                                            kSha512RoundConstants + j + 16 + 2 * (k)))));     \
  } while (0)

// One function per instruction set from the same body: GCC compiles an
// intrinsic only inside a function whose target has it, so the body cannot
// be a shared template.
#define SHA512_SIMD_BLOCKS(NAME, TARGET, SIGMA0, SIGMA1)                                         \
  TARGET void NAME(uint64_t* state, const uint8_t* data, size_t count) {                        \
    const __m128i byteSwap = _mm_set_epi64x(0x08090a0b0c0d0e0fLL, 0x0001020304050607LL);         \
    for (; count > 0; --count, data += 128) {                                                   \
      alignas(16) uint64_t wk[80];                                                              \
      __m128i w[8];                                                                             \
      for (int i = 0; i < 8; ++i) {                                                             \
        w[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * i)), \
                                byteSwap);                                                      \
        _mm_store_si128(reinterpret_cast<__m128i*>(wk + 2 * i),                                 \
                        _mm_add_epi64(w[i], _mm_load_si128(reinterpret_cast<const __m128i*>(   \
                                                kSha512RoundConstants + 2 * i))));             \
      }                                                                                         \
      uint64_t a = state[0], b = state[1], c = state[2], d = state[3];                          \
      uint64_t e = state[4], f = state[5], g = state[6], h = state[7];                          \
      uint64_t xorAB, xorBC = b ^ c;                                                            \
      for (int j = 0; j < 64; j += 16) {                                                        \
        SHA512_TWO_ROUNDS(a, b, c, d, e, f, g, h, wk[j], wk[j + 1]);                            \
        SHA512_SCHEDULE_PAIR(0, SIGMA0, SIGMA1);                                                \
        SHA512_TWO_ROUNDS(g, h, a, b, c, d, e, f, wk[j + 2], wk[j + 3]);                        \
        SHA512_SCHEDULE_PAIR(1, SIGMA0, SIGMA1);                                                \
        SHA512_TWO_ROUNDS(e, f, g, h, a, b, c, d, wk[j + 4], wk[j + 5]);                        \
        SHA512_SCHEDULE_PAIR(2, SIGMA0, SIGMA1);                                                \
        SHA512_TWO_ROUNDS(c, d, e, f, g, h, a, b, wk[j + 6], wk[j + 7]);                        \
        SHA512_SCHEDULE_PAIR(3, SIGMA0, SIGMA1);                                                \
        SHA512_TWO_ROUNDS(a, b, c, d, e, f, g, h, wk[j + 8], wk[j + 9]);                        \
        SHA512_SCHEDULE_PAIR(4, SIGMA0, SIGMA1);                                                \
        SHA512_TWO_ROUNDS(g, h, a, b, c, d, e, f, wk[j + 10], wk[j + 11]);                      \
        SHA512_SCHEDULE_PAIR(5, SIGMA0, SIGMA1);                                                \
        SHA512_TWO_ROUNDS(e, f, g, h, a, b, c, d, wk[j + 12], wk[j + 13]);                      \
        SHA512_SCHEDULE_PAIR(6, SIGMA0, SIGMA1);                                                \
        SHA512_TWO_ROUNDS(c, d, e, f, g, h, a, b, wk[j + 14], wk[j + 15]);                      \
        SHA512_SCHEDULE_PAIR(7, SIGMA0, SIGMA1);                                                \
      }                                                                                         \
      for (int j = 64; j < 80; j += 8) {                                                        \
        SHA512_TWO_ROUNDS(a, b, c, d, e, f, g, h, wk[j], wk[j + 1]);                            \
        SHA512_TWO_ROUNDS(g, h, a, b, c, d, e, f, wk[j + 2], wk[j + 3]);                        \
        SHA512_TWO_ROUNDS(e, f, g, h, a, b, c, d, wk[j + 4], wk[j + 5]);                        \
        SHA512_TWO_ROUNDS(c, d, e, f, g, h, a, b, wk[j + 6], wk[j + 7]);                        \
      }                                                                                         \
      state[0] += a;                                                                            \
      state[1] += b;                                                                            \
      state[2] += c;                                                                            \
      state[3] += d;                                                                            \
      state[4] += e;                                                                            \
      state[5] += f;                                                                            \
      state[6] += g;                                                                            \
      state[7] += h;                                                                            \
    }                                                                                           \
  }

SHA512_SIMD_BLOCKS(Sha512Avx2Blocks, AVX2_TARGET, SmallSigma0Avx2, SmallSigma1Avx2)
SHA512_SIMD_BLOCKS(Sha512Avx512Blocks, AVX512_TARGET, SmallSigma0Avx512, SmallSigma1Avx512)

#endif
