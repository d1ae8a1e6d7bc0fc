#include "hash/Sha1Ni.h"

#include "hash/ShaCpu.h"

#ifdef VELLUMIX_X86_SHA
#include <immintrin.h>

#include <utility>

// The target attribute enables the instructions for these functions alone,
// so the build needs no flags and the rest of the program runs anywhere.
#define SHA_TARGET __attribute__((target("sha,sse4.1,ssse3")))

namespace {

struct Lanes {
  __m128i abcd;
  __m128i e0;    // the E input of the even groups of four rounds
  __m128i e1;    // the E input of the odd groups
  __m128i w[4];  // message words of the last four groups, newest schedule
};

// Rounds 4G to 4G+3. The message words of group J (4 to 19) are built in
// three pieces interleaved with the rounds, in the ring slot J % 4: sha1msg1
// in group J-3, the xor in group J-2 and sha1msg2 in group J-1.
template <int G>
SHA_TARGET inline __attribute__((always_inline)) void Group(Lanes& s) {
  __m128i& eIn = (G % 2 == 0) ? s.e0 : s.e1;
  __m128i& eNext = (G % 2 == 0) ? s.e1 : s.e0;
  if constexpr (G == 0) {
    eIn = _mm_add_epi32(eIn, s.w[0]);
  } else {
    eIn = _mm_sha1nexte_epu32(eIn, s.w[G % 4]);
  }
  eNext = s.abcd;
  if constexpr (G >= 3 && G <= 18) s.w[(G + 1) % 4] = _mm_sha1msg2_epu32(s.w[(G + 1) % 4], s.w[G % 4]);
  s.abcd = _mm_sha1rnds4_epu32(s.abcd, eIn, G / 5);
  if constexpr (G >= 1 && G <= 16) s.w[(G + 3) % 4] = _mm_sha1msg1_epu32(s.w[(G + 3) % 4], s.w[G % 4]);
  if constexpr (G >= 2 && G <= 17) s.w[(G + 2) % 4] = _mm_xor_si128(s.w[(G + 2) % 4], s.w[G % 4]);
}

template <int... G>
SHA_TARGET inline __attribute__((always_inline)) void AllGroups(Lanes& s, std::integer_sequence<int, G...>) {
  (Group<G>(s), ...);
}

}  // namespace

SHA_TARGET void Sha1NiBlocks(uint32_t* state, const uint8_t* data, size_t count) {
  // The instructions keep A in the highest lane, so the words of a block are
  // reversed as a whole, not just byte-swapped.
  const __m128i reverse = _mm_set_epi64x(0x0001020304050607LL, 0x08090a0b0c0d0e0fLL);
  Lanes s;
  s.abcd = _mm_shuffle_epi32(_mm_loadu_si128(reinterpret_cast<const __m128i*>(state)), 0x1B);
  s.e0 = _mm_set_epi32(static_cast<int>(state[4]), 0, 0, 0);
  for (; count > 0; --count, data += 64) {
    const __m128i abcdSaved = s.abcd;
    const __m128i eSaved = s.e0;
    for (int i = 0; i < 4; ++i) {
      s.w[i] = _mm_shuffle_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(data + 16 * i)), reverse);
    }
    AllGroups(s, std::make_integer_sequence<int, 20>());
    // After group 19 e0 holds A of round 76, from which E follows.
    s.e0 = _mm_sha1nexte_epu32(s.e0, eSaved);
    s.abcd = _mm_add_epi32(s.abcd, abcdSaved);
  }
  _mm_storeu_si128(reinterpret_cast<__m128i*>(state), _mm_shuffle_epi32(s.abcd, 0x1B));
  state[4] = static_cast<uint32_t>(_mm_extract_epi32(s.e0, 3));
}

#endif
