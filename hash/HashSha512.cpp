#include "hash/HashSha512.h"

#include <algorithm>

#include "hash/ShaCpu.h"
#include "hash/ShaPad.h"
#include "hash/Sha512Round.h"
#include "hash/Sha512Simd.h"
#include "hash/WordOrder.h"

namespace {

constexpr uint64_t kInitialState[8] = {
    0x6a09e667f3bcc908, 0xbb67ae8584caa73b, 0x3c6ef372fe94f82b, 0xa54ff53a5f1d36f1,
    0x510e527fade682d1, 0x9b05688c2b3e6c1f, 0x1f83d9abfb41bd6b, 0x5be0cd19137e2179};

inline uint64_t SmallSigma0(uint64_t x) { return Rotr64(x, 1) ^ Rotr64(x, 8) ^ (x >> 7); }
inline uint64_t SmallSigma1(uint64_t x) { return Rotr64(x, 19) ^ Rotr64(x, 61) ^ (x >> 6); }

// The schedule lives in a ring of 16 words. The first 16 rounds use the
// block's own words; each later round first replaces its ring word by the
// next word of the schedule.
#define SHA512_FIRST_WK(i) (w[i] + kSha512RoundConstants[i])
#define SHA512_NEXT_WK(i)                                                                         \
  ((w[i] += SmallSigma1(w[((i) + 14) & 15]) + w[((i) + 9) & 15] + SmallSigma0(w[((i) + 1) & 15])) + \
   kSha512RoundConstants[j + (i)])

#define SHA512_SIXTEEN_ROUNDS(WK)                                 \
  SHA512_TWO_ROUNDS(a, b, c, d, e, f, g, h, WK(0), WK(1));         \
  SHA512_TWO_ROUNDS(g, h, a, b, c, d, e, f, WK(2), WK(3));         \
  SHA512_TWO_ROUNDS(e, f, g, h, a, b, c, d, WK(4), WK(5));         \
  SHA512_TWO_ROUNDS(c, d, e, f, g, h, a, b, WK(6), WK(7));         \
  SHA512_TWO_ROUNDS(a, b, c, d, e, f, g, h, WK(8), WK(9));         \
  SHA512_TWO_ROUNDS(g, h, a, b, c, d, e, f, WK(10), WK(11));       \
  SHA512_TWO_ROUNDS(e, f, g, h, a, b, c, d, WK(12), WK(13));       \
  SHA512_TWO_ROUNDS(c, d, e, f, g, h, a, b, WK(14), WK(15))

void CompressPortable(uint64_t* state, const uint8_t* data, size_t count) {
  for (; count > 0; --count, data += 128) {
    uint64_t w[16];
    for (int i = 0; i < 16; ++i) w[i] = LoadBe64(data + 8 * i);
    uint64_t a = state[0], b = state[1], c = state[2], d = state[3];
    uint64_t e = state[4], f = state[5], g = state[6], h = state[7];
    uint64_t xorAB, xorBC = b ^ c;
    SHA512_SIXTEEN_ROUNDS(SHA512_FIRST_WK);
    for (int j = 16; j < 80; j += 16) {
      SHA512_SIXTEEN_ROUNDS(SHA512_NEXT_WK);
    }
    state[0] += a;
    state[1] += b;
    state[2] += c;
    state[3] += d;
    state[4] += e;
    state[5] += f;
    state[6] += g;
    state[7] += h;
  }
}

}  // namespace

HashSha512::HashSha512() : HashSha512(32) {}

HashSha512::HashSha512(int hashType) : HashBase(hashType, 128) { HashSha512::Init(); }

void HashSha512::Init() { std::copy(kInitialState, kInitialState + 8, state); }

void HashSha512::Update(const uint8_t* data, size_t length) { UpdateBlocks(data, length / 128); }

void HashSha512::UpdateBlocks(const uint8_t* data, size_t count) {
#ifdef VELLUMIX_X86_SHA
  const unsigned cpu = ShaCpu::InUse();
  if (cpu & ShaCpu::Avx512) {
    Sha512Avx512Blocks(state, data, count);
    return;
  }
  if (cpu & ShaCpu::Avx2) {
    Sha512Avx2Blocks(state, data, count);
    return;
  }
#endif
  CompressPortable(state, data, count);
}

unsigned HashSha512::Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) {
  return PadSha(buffer, position, totalLength, blockSize);
}

std::string HashSha512::GetValue() const { return FormatWords64(state, 8); }
