#include "hash/Sha512Simd.h"

#include "hash/ShaCpu.h"

#ifdef VELLUMIX_X86_SHA
#include <immintrin.h>

#include "hash/Sha2Rounds.h"
#include "hash/Sha512Round.h"

// The target attributes enable the instructions for these functions alone,
// so the build needs no flags and the rest of the program runs anywhere.
#define AVX2_TARGET __attribute__((target("avx2,bmi2")))
#define AVX512_TARGET __attribute__((target("avx512f,avx512vl,avx2,bmi2")))

namespace {

AVX2_TARGET inline __m256i RotrAvx2(__m256i x, int n) {
  return _mm256_or_si256(_mm256_srli_epi64(x, n), _mm256_slli_epi64(x, 64 - n));
}
AVX2_TARGET inline __m256i SmallSigma0Avx2(__m256i x) {
  return _mm256_xor_si256(_mm256_xor_si256(RotrAvx2(x, 1), RotrAvx2(x, 8)), _mm256_srli_epi64(x, 7));
}
AVX2_TARGET inline __m256i SmallSigma1Avx2(__m256i x) {
  return _mm256_xor_si256(_mm256_xor_si256(RotrAvx2(x, 19), RotrAvx2(x, 61)), _mm256_srli_epi64(x, 6));
}

// 0x96 is the truth table of a ^ b ^ c.
AVX512_TARGET inline __m256i SmallSigma0Avx512(__m256i x) {
  return _mm256_ternarylogic_epi64(_mm256_ror_epi64(x, 1), _mm256_ror_epi64(x, 8), _mm256_srli_epi64(x, 7),
                                   0x96);
}
AVX512_TARGET inline __m256i SmallSigma1Avx512(__m256i x) {
  return _mm256_ternarylogic_epi64(_mm256_ror_epi64(x, 19), _mm256_ror_epi64(x, 61), _mm256_srli_epi64(x, 6),
                                   0x96);
}

}  // namespace

// Blocks go in pairs: the schedules of both are computed together, the
// first block in the low half of each vector and the second in the high
// half, during the rounds of the first; the rounds of the second then run
// without vector work. A last single block is paired with itself and its
// copy's rounds skipped.
//
// wk holds, for schedule words 2p and 2p+1, the first block's two words
// plus constants at wk[4p], wk[4p+1] and the second block's at wk[4p+2],
// wk[4p+3]: one vector store per pair. SHA512_WK_FIRST(i) and
// SHA512_WK_SECOND(i) are word j + i of each block.
#define SHA512_WK_FIRST(i) wk[2 * j + 4 * ((i) / 2) + ((i)&1)]
#define SHA512_WK_SECOND(i) wk[2 * j + 4 * ((i) / 2) + 2 + ((i)&1)]

// The round constants of words t and t+1, for both halves.
#define SHA512_PAIR_CONSTANTS(t) \
  _mm256_broadcastsi128_si256(_mm_load_si128(reinterpret_cast<const __m128i*>(kSha512RoundConstants + (t))))

// Schedule words t and t+1 (t = j + 16 + 2k) of both blocks into the ring
// slot k of eight vectors, and their sums with the round constants into wk,
// where the rounds 16 later read them. Each pair needs the previous pair
// whole, which is what makes two words at a time possible.
#define SHA512_SCHEDULE_PAIR(k, SIGMA0, SIGMA1)                                          \
  do {                                                                                   \
    const __m256i back15 = _mm256_alignr_epi8(w[((k) + 1) & 7], w[k], 8);                \
    const __m256i back7 = _mm256_alignr_epi8(w[((k) + 5) & 7], w[((k) + 4) & 7], 8);     \
    w[k] = _mm256_add_epi64(_mm256_add_epi64(w[k], SIGMA0(back15)),                      \
                            _mm256_add_epi64(back7, SIGMA1(w[((k) + 7) & 7])));          \
    _mm256_store_si256(reinterpret_cast<__m256i*>(wk + 2 * (j + 16 + 2 * (k))),          \
                       _mm256_add_epi64(w[k], SHA512_PAIR_CONSTANTS(j + 16 + 2 * (k)))); \
  } while (0)

#define SHA512_LOAD_STATE                                          \
  uint64_t a = state[0], b = state[1], c = state[2], d = state[3]; \
  uint64_t e = state[4], f = state[5], g = state[6], h = state[7]; \
  uint64_t xorAB, xorBC = b ^ c

#define SHA512_ADD_STATE                                 \
  do {                                                   \
    const uint64_t result[8] = {a, b, c, d, e, f, g, h}; \
    for (int i = 0; i < 8; ++i) state[i] += result[i];   \
  } while (0)

// One function per instruction set from the same body: GCC compiles an
// intrinsic only inside a function whose target has it, so the body cannot
// be a shared template.
#define SHA512_SIMD_BLOCKS(NAME, TARGET, SIGMA0, SIGMA1)                                                     \
  TARGET void NAME(uint64_t* state, const uint8_t* data, size_t count) {                                     \
    const __m256i byteSwap = _mm256_set_epi64x(0x08090a0b0c0d0e0fLL, 0x0001020304050607LL,                   \
                                               0x08090a0b0c0d0e0fLL, 0x0001020304050607LL);                  \
    while (count > 0) {                                                                                      \
      const bool pair = count > 1;                                                                           \
      const uint8_t* second = pair ? data + 128 : data;                                                      \
      alignas(32) uint64_t wk[160];                                                                          \
      __m256i w[8];                                                                                          \
      for (int i = 0; i < 8; ++i) {                                                                          \
        const __m128i low = _mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * i));                \
        const __m128i high = _mm_loadu_si128(reinterpret_cast<const __m128i*>(second + 16 * i));             \
        w[i] = _mm256_shuffle_epi8(_mm256_inserti128_si256(_mm256_castsi128_si256(low), high, 1), byteSwap); \
        _mm256_store_si256(reinterpret_cast<__m256i*>(wk + 4 * i),                                           \
                           _mm256_add_epi64(w[i], SHA512_PAIR_CONSTANTS(2 * i)));                            \
      }                                                                                                      \
      {                                                                                                      \
        SHA512_LOAD_STATE;                                                                                   \
        int j = 0;                                                                                           \
        for (; j < 64; j += 16) {                                                                            \
          SHA2_TWO_ROUNDS(Sha512Functions, a, b, c, d, e, f, g, h, SHA512_WK_FIRST(0), SHA512_WK_FIRST(1));  \
          SHA512_SCHEDULE_PAIR(0, SIGMA0, SIGMA1);                                                           \
          SHA2_TWO_ROUNDS(Sha512Functions, g, h, a, b, c, d, e, f, SHA512_WK_FIRST(2), SHA512_WK_FIRST(3));  \
          SHA512_SCHEDULE_PAIR(1, SIGMA0, SIGMA1);                                                           \
          SHA2_TWO_ROUNDS(Sha512Functions, e, f, g, h, a, b, c, d, SHA512_WK_FIRST(4), SHA512_WK_FIRST(5));  \
          SHA512_SCHEDULE_PAIR(2, SIGMA0, SIGMA1);                                                           \
          SHA2_TWO_ROUNDS(Sha512Functions, c, d, e, f, g, h, a, b, SHA512_WK_FIRST(6), SHA512_WK_FIRST(7));  \
          SHA512_SCHEDULE_PAIR(3, SIGMA0, SIGMA1);                                                           \
          SHA2_TWO_ROUNDS(Sha512Functions, a, b, c, d, e, f, g, h, SHA512_WK_FIRST(8), SHA512_WK_FIRST(9));  \
          SHA512_SCHEDULE_PAIR(4, SIGMA0, SIGMA1);                                                           \
          SHA2_TWO_ROUNDS(Sha512Functions, g, h, a, b, c, d, e, f, SHA512_WK_FIRST(10),                      \
                          SHA512_WK_FIRST(11));                                                              \
          SHA512_SCHEDULE_PAIR(5, SIGMA0, SIGMA1);                                                           \
          SHA2_TWO_ROUNDS(Sha512Functions, e, f, g, h, a, b, c, d, SHA512_WK_FIRST(12),                      \
                          SHA512_WK_FIRST(13));                                                              \
          SHA512_SCHEDULE_PAIR(6, SIGMA0, SIGMA1);                                                           \
          SHA2_TWO_ROUNDS(Sha512Functions, c, d, e, f, g, h, a, b, SHA512_WK_FIRST(14),                      \
                          SHA512_WK_FIRST(15));                                                              \
          SHA512_SCHEDULE_PAIR(7, SIGMA0, SIGMA1);                                                           \
        }                                                                                                    \
        SHA2_SIXTEEN_ROUNDS(Sha512Functions, SHA512_WK_FIRST);                                               \
        SHA512_ADD_STATE;                                                                                    \
      }                                                                                                      \
      if (pair) {                                                                                            \
        SHA512_LOAD_STATE;                                                                                   \
        for (int j = 0; j < 80; j += 16) {                                                                   \
          SHA2_SIXTEEN_ROUNDS(Sha512Functions, SHA512_WK_SECOND);                                            \
        }                                                                                                    \
        SHA512_ADD_STATE;                                                                                    \
      }                                                                                                      \
      const size_t done = pair ? 2 : 1;                                                                      \
      count -= done;                                                                                         \
      data += 128 * done;                                                                                    \
    }                                                                                                        \
  }

SHA512_SIMD_BLOCKS(Sha512Avx2Blocks, AVX2_TARGET, SmallSigma0Avx2, SmallSigma1Avx2)
SHA512_SIMD_BLOCKS(Sha512Avx512Blocks, AVX512_TARGET, SmallSigma0Avx512, SmallSigma1Avx512)

#endif
