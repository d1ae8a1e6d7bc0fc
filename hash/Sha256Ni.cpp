#include "hash/Sha256Ni.h"

#include "hash/ShaCpu.h"

#ifdef VELLUMIX_X86_SHA
#include <immintrin.h>

#include <utility>

#include "hash/Sha256Round.h"

// The target attribute enables the instructions for these functions alone,
// so the build needs no flags and the rest of the program runs anywhere.
#define SHA_TARGET __attribute__((target("sha,sse4.1,ssse3")))

namespace {

struct Lanes {
  __m128i abef;  // state words A, B, E, F as sha256rnds2 wants them
  __m128i cdgh;
  __m128i w[4];  // message words of the last four groups, newest schedule
};

// Rounds 4G to 4G+3, two per sha256rnds2. The message words of group J
// (4 to 15) are built in the ring slot J % 4: sha256msg1 in group J-3, the
// add of the words seven back and sha256msg2 in group J-1.
template <int G>
SHA_TARGET inline __attribute__((always_inline)) void Group(Lanes& s) {
  const __m128i k = _mm_loadu_si128(reinterpret_cast<const __m128i*>(kSha256RoundConstants + 4 * G));
  __m128i msg = _mm_add_epi32(s.w[G % 4], k);
  s.cdgh = _mm_sha256rnds2_epu32(s.cdgh, s.abef, msg);
  if constexpr (G >= 3 && G <= 14) {
    const __m128i back9 = _mm_alignr_epi8(s.w[G % 4], s.w[(G + 3) % 4], 4);
    s.w[(G + 1) % 4] = _mm_add_epi32(s.w[(G + 1) % 4], back9);
    s.w[(G + 1) % 4] = _mm_sha256msg2_epu32(s.w[(G + 1) % 4], s.w[G % 4]);
  }
  msg = _mm_shuffle_epi32(msg, 0x0E);
  s.abef = _mm_sha256rnds2_epu32(s.abef, s.cdgh, msg);
  if constexpr (G >= 1 && G <= 12) s.w[(G + 3) % 4] = _mm_sha256msg1_epu32(s.w[(G + 3) % 4], s.w[G % 4]);
}

template <int... G>
SHA_TARGET inline __attribute__((always_inline)) void AllGroups(Lanes& s, std::integer_sequence<int, G...>) {
  (Group<G>(s), ...);
}

}  // namespace

SHA_TARGET void Sha256NiBlocks(uint32_t* state, const uint8_t* data, size_t count) {
  const __m128i byteSwap = _mm_set_epi64x(0x0c0d0e0f08090a0bLL, 0x0405060700010203LL);
  // Rearrange A..D, E..H into the lane order of the instructions.
  const __m128i dcba = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state));
  const __m128i hgfe = _mm_loadu_si128(reinterpret_cast<const __m128i*>(state + 4));
  const __m128i cdab = _mm_shuffle_epi32(dcba, 0xB1);
  const __m128i efgh = _mm_shuffle_epi32(hgfe, 0x1B);
  Lanes s;
  s.abef = _mm_alignr_epi8(cdab, efgh, 8);
  s.cdgh = _mm_blend_epi16(efgh, cdab, 0xF0);
  for (; count > 0; --count, data += 64) {
    const __m128i abefSaved = s.abef;
    const __m128i cdghSaved = s.cdgh;
    for (int i = 0; i < 4; ++i) {
      s.w[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * i)), byteSwap);
    }
    AllGroups(s, std::make_integer_sequence<int, 16>());
    s.abef = _mm_add_epi32(s.abef, abefSaved);
    s.cdgh = _mm_add_epi32(s.cdgh, cdghSaved);
  }
  const __m128i feba = _mm_shuffle_epi32(s.abef, 0x1B);
  const __m128i dchg = _mm_shuffle_epi32(s.cdgh, 0xB1);
  _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_blend_epi16(feba, dchg, 0xF0));
  _mm_storeu_si128(reinterpret_cast<__m128i*>(state + 4), _mm_alignr_epi8(dchg, feba, 8));
}

#endif
