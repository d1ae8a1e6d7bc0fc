#include "hash/CrcClmul.h"

#include <immintrin.h>

#include "hash/CrcKernel.h"
#include "hash/CrcTables.h"

// The message is cut into 16-byte lanes, each held as a 128-bit polynomial.
// Eight lanes advance together: every round multiplies each lane by x^1024
// modulo the CRC polynomial (two 64x33-bit carry-less products, with the
// constants of CrcTables.cpp) and adds the next 128 bytes. The lanes are then
// folded into one, which, with any remaining whole lanes, is folded 128 bits
// at a time. The last lane and the tail bytes go through the slicing tables:
// a CRC with a zero register over the lane's 16 bytes is exactly the
// remainder that the lane contributes.
//
// Reflected CRC32 keeps the bytes in memory order (the first byte holds the
// highest powers); Cksum, most significant bit first, reverses each lane's
// bytes so that bit i is the coefficient of x^i.

namespace {

#define VELLUMIX_CLMUL __attribute__((target("pclmul,sse4.1")))

VELLUMIX_CLMUL inline __m128i Fold(__m128i lane, __m128i k) {
  return _mm_xor_si128(_mm_clmulepi64_si128(lane, k, 0x00), _mm_clmulepi64_si128(lane, k, 0x11));
}

// Between memory order and lane order (the same for the reflected CRC).
template <bool kReflected>
VELLUMIX_CLMUL inline __m128i Order(__m128i v) {
  if (kReflected) return v;
  return _mm_shuffle_epi8(v, _mm_set_epi8(0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15));
}

template <bool kReflected>
VELLUMIX_CLMUL inline __m128i Load(const uint8_t* p) {
  return Order<kReflected>(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p)));
}

template <bool kReflected>
VELLUMIX_CLMUL uint32_t FoldRun(const CrcFoldConstants& c, uint32_t crc, const uint8_t* p, size_t n) {
  const __m128i k8 = _mm_set_epi64x(static_cast<long long>(c.fold8[1]), static_cast<long long>(c.fold8[0]));
  const __m128i k1 = _mm_set_epi64x(static_cast<long long>(c.fold1[1]), static_cast<long long>(c.fold1[0]));

  __m128i x[8];
  for (int i = 0; i < 8; ++i) x[i] = Load<kReflected>(p + 16 * i);
  // The register enters as the first four message bytes' partner.
  x[0] = _mm_xor_si128(x[0], kReflected ? _mm_cvtsi32_si128(static_cast<int>(crc))
                                        : _mm_set_epi32(static_cast<int>(crc), 0, 0, 0));
  p += 128;
  n -= 128;
  for (; n >= 128; p += 128, n -= 128) {
    for (int i = 0; i < 8; ++i) x[i] = _mm_xor_si128(Fold(x[i], k8), Load<kReflected>(p + 16 * i));
  }
  __m128i acc = x[0];
  for (int i = 1; i < 8; ++i) acc = _mm_xor_si128(Fold(acc, k1), x[i]);
  for (; n >= 16; p += 16, n -= 16) acc = _mm_xor_si128(Fold(acc, k1), Load<kReflected>(p));

  alignas(16) uint8_t last[16];
  _mm_store_si128(reinterpret_cast<__m128i*>(last), Order<kReflected>(acc));
  if (kReflected) {
    crc = CrcKernel::Reflected(kCrc32Table, 0, last, 16);
    return CrcKernel::Reflected(kCrc32Table, crc, p, n);
  }
  crc = CrcKernel::MsbFirst(kCksumTable, 0, last, 16);
  return CrcKernel::MsbFirst(kCksumTable, crc, p, n);
}

}  // namespace

uint32_t CrcClmul::Crc32(uint32_t crc, const uint8_t* data, size_t length) {
  return FoldRun<true>(kCrc32Fold, crc, data, length);
}

uint32_t CrcClmul::Cksum(uint32_t crc, const uint8_t* data, size_t length) {
  return FoldRun<false>(kCksumFold, crc, data, length);
}
