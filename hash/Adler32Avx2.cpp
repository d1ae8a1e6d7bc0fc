#include "hash/Adler32Avx2.h"

#include <immintrin.h>

#include "hash/HashAdler32.h"

// Over a step of 32 bytes d[0..31] with sums a and b before it:
//   a' = a + sum d[i]
//   b' = b + 32 * a + sum (32 - i) * d[i]
// Lanes keep the byte sums (sad against zero), the weighted sums
// (maddubs by 32..1, then madd by 1) and the running total of the byte sums
// before each step, which stands for the 32 * a terms. The lanes are added
// up and reduced once per run of at most kMaxRun bytes, like the portable
// loop, so no lane overflows.

namespace {
#define VELLUMIX_AVX2 __attribute__((target("avx2")))

VELLUMIX_AVX2 inline uint64_t Sum32x8(__m256i v) {
  const __m128i s = _mm_add_epi32(_mm256_castsi256_si128(v), _mm256_extracti128_si256(v, 1));
  const __m128i t = _mm_add_epi32(s, _mm_shuffle_epi32(s, 0x4E));
  const __m128i u = _mm_add_epi32(t, _mm_shuffle_epi32(t, 0xB1));
  return static_cast<uint32_t>(_mm_cvtsi128_si32(u));
}

VELLUMIX_AVX2 uint32_t UpdateAvx2(uint32_t adler, const uint8_t* p, size_t n) {
  constexpr size_t kStep = 32;
  constexpr size_t kRun = HashAdler32::kMaxRun / kStep * kStep;
  const __m256i weights = _mm256_setr_epi8(32, 31, 30, 29, 28, 27, 26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16,
                                           15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1);
  const __m256i ones = _mm256_set1_epi16(1);
  const __m256i zero = _mm256_setzero_si256();
  uint64_t a = adler & 0xFFFF;
  uint64_t b = adler >> 16;
  while (n >= kStep) {
    const size_t run = (n < kRun ? n : kRun) / kStep * kStep;
    n -= run;
    __m256i bytes = zero;     // sum of the bytes, in four 64-bit lanes
    __m256i before = zero;    // sum over the steps of the byte sums before each
    __m256i weighted = zero;  // sum of (32 - i) * d[i], in eight 32-bit lanes
    for (const uint8_t* end = p + run; p < end; p += kStep) {
      const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
      before = _mm256_add_epi32(before, bytes);
      bytes = _mm256_add_epi32(bytes, _mm256_sad_epu8(d, zero));
      weighted = _mm256_add_epi32(weighted, _mm256_madd_epi16(_mm256_maddubs_epi16(d, weights), ones));
    }
    b += a * run + kStep * Sum32x8(before) + Sum32x8(weighted);
    a += Sum32x8(bytes);
    a %= HashAdler32::kBase;
    b %= HashAdler32::kBase;
  }
  return HashAdler32::UpdatePortable(static_cast<uint32_t>(b << 16 | a), p, n);
}
}  // namespace

uint32_t Adler32Avx2::Update(uint32_t adler, const uint8_t* data, size_t length) {
  return UpdateAvx2(adler, data, length);
}
