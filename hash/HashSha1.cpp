/*
 * Implements SHA-1 block compression. UpdateBlocks uses the SHA-NI routine when the build enables
 * it and ShaCpu reports it in use; otherwise it uses the portable compressor below. That
 * compressor unrolls four groups of twenty steps through macros over a 16-word ring schedule. Pad
 * and GetValue defer to the shared SHA padding and big-endian word formatting.
 */
#include "hash/HashSha1.h"

#include <algorithm>

#include "hash/Sha1Ni.h"
#include "hash/ShaCpu.h"
#include "hash/ShaPad.h"
#include "hash/WordOrder.h"

namespace {

// Word i of the schedule, kept in a ring of 16: the first 16 are the block's
// own words, each later one is derived in place from the ring.
inline uint32_t Schedule(uint32_t* w, int i) {
  if (i < 16) return w[i];
  // Word i needs words i-3, i-8, i-14 and i-16, which sit at (i+13), (i+8), (i+2) and i mod 16;
  // for example, i = 16 reads w[13], w[8], w[2] and w[0], then overwrites w[0]. Calls must
  // therefore come in increasing i.
  w[i & 15] = Rotl32(w[(i + 13) & 15] ^ w[(i + 8) & 15] ^ w[(i + 2) & 15] ^ w[i & 15], 1);
  return w[i & 15];
}

inline uint32_t Choose(uint32_t b, uint32_t c, uint32_t d) {
  return ((c ^ d) & b) ^ d;
}
inline uint32_t Parity(uint32_t b, uint32_t c, uint32_t d) {
  return b ^ c ^ d;
}
inline uint32_t Majority(uint32_t b, uint32_t c, uint32_t d) {
  return (b & c) | ((b | c) & d);
}

// One step; the five working words rotate by renaming at each call site
// instead of by moves.
#define SHA1_STEP(a, b, c, d, e, f, k, i)                \
  e += Rotl32(a, 5) + f(b, c, d) + (k) + Schedule(w, i); \
  b = Rotl32(b, 30)

// Each step renames the five words by one place, so after five steps the names line up with a to e
// again and the next group can start unchanged.
#define SHA1_FIVE(f, k, i)                 \
  SHA1_STEP(a, b, c, d, e, f, k, (i));     \
  SHA1_STEP(e, a, b, c, d, f, k, (i) + 1); \
  SHA1_STEP(d, e, a, b, c, f, k, (i) + 2); \
  SHA1_STEP(c, d, e, a, b, f, k, (i) + 3); \
  SHA1_STEP(b, c, d, e, a, f, k, (i) + 4)

#define SHA1_TWENTY(f, k, i) \
  SHA1_FIVE(f, k, (i));      \
  SHA1_FIVE(f, k, (i) + 5);  \
  SHA1_FIVE(f, k, (i) + 10); \
  SHA1_FIVE(f, k, (i) + 15)

void CompressPortable(uint32_t* state, const uint8_t* data, size_t count) {
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3], e = state[4];
  for (; count > 0; --count, data += 64) {
    uint32_t w[16];
    for (int i = 0; i < 16; ++i) w[i] = LoadBe32(data + 4 * i);
    // The values before the eighty steps, kept for the feed-forward; the working words carry over
    // from block to block in locals.
    const uint32_t a0 = a, b0 = b, c0 = c, d0 = d, e0 = e;
    SHA1_TWENTY(Choose, 0x5A827999, 0);
    SHA1_TWENTY(Parity, 0x6ED9EBA1, 20);
    SHA1_TWENTY(Majority, 0x8F1BBCDC, 40);
    SHA1_TWENTY(Parity, 0xCA62C1D6, 60);
    a += a0;
    b += b0;
    c += c0;
    d += d0;
    e += e0;
  }
  state[0] = a;
  state[1] = b;
  state[2] = c;
  state[3] = d;
  state[4] = e;
}

}  // namespace

HashSha1::HashSha1() : HashBase(29, 64) {
  Init();
}

void HashSha1::Init() {
  std::copy(kInitialState, kInitialState + 5, state);
}

void HashSha1::Update(const uint8_t* data, size_t length) {
  UpdateBlocks(data, length / 64);
}

void HashSha1::UpdateBlocks(const uint8_t* data, size_t count) {
#ifdef VELLUMIX_X86_SHA
  if (ShaCpu::InUse() & ShaCpu::ShaNi) {
    Sha1NiBlocks(state, data, count);
    return;
  }
#endif
  CompressPortable(state, data, count);
}

unsigned HashSha1::Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) {
  return PadSha(buffer, position, totalLength, blockSize);
}

std::string HashSha1::GetValue() const {
  return FormatWords32(state, 5);
}
