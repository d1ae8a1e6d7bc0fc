#include "hash/HashSha256.h"

#include <algorithm>

#include "hash/Sha256Constants.h"
#include "hash/Sha256Ni.h"
#include "hash/ShaCpu.h"
#include "hash/ShaPad.h"
#include "hash/WordOrder.h"

namespace {

constexpr uint32_t kInitialState[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

inline uint32_t BigSigma0(uint32_t x) { return Rotr32(x, 2) ^ Rotr32(x, 13) ^ Rotr32(x, 22); }
inline uint32_t BigSigma1(uint32_t x) { return Rotr32(x, 6) ^ Rotr32(x, 11) ^ Rotr32(x, 25); }
inline uint32_t SmallSigma0(uint32_t x) { return Rotr32(x, 7) ^ Rotr32(x, 18) ^ (x >> 3); }
inline uint32_t SmallSigma1(uint32_t x) { return Rotr32(x, 17) ^ Rotr32(x, 19) ^ (x >> 10); }

// One step over a ring of 16 schedule words: in the first 16 steps of a
// block the ring holds the block's words; from step 16 on each word is
// replaced by the next one of the schedule just before it is used. The eight
// working words rotate by renaming at each call site.
#define SHA256_STEP(a, b, c, d, e, f, g, h, j, i)                                             \
  do {                                                                                        \
    if ((j) > 0) {                                                                            \
      w[i] += SmallSigma1(w[((i) + 14) & 15]) + w[((i) + 9) & 15] + SmallSigma0(w[((i) + 1) & 15]); \
    }                                                                                         \
    const uint32_t t1 = h + BigSigma1(e) + (((f ^ g) & e) ^ g) + kSha256RoundConstants[(j) + (i)] + w[i]; \
    const uint32_t t2 = BigSigma0(a) + (((a | b) & c) | (a & b));                              \
    d += t1;                                                                                  \
    h = t1 + t2;                                                                              \
  } while (0)

#define SHA256_EIGHT(j, i)                              \
  SHA256_STEP(a, b, c, d, e, f, g, h, j, (i));          \
  SHA256_STEP(h, a, b, c, d, e, f, g, j, (i) + 1);      \
  SHA256_STEP(g, h, a, b, c, d, e, f, j, (i) + 2);      \
  SHA256_STEP(f, g, h, a, b, c, d, e, j, (i) + 3);      \
  SHA256_STEP(e, f, g, h, a, b, c, d, j, (i) + 4);      \
  SHA256_STEP(d, e, f, g, h, a, b, c, j, (i) + 5);      \
  SHA256_STEP(c, d, e, f, g, h, a, b, j, (i) + 6);      \
  SHA256_STEP(b, c, d, e, f, g, h, a, j, (i) + 7)

void CompressPortable(uint32_t* state, const uint8_t* data, size_t count) {
  for (; count > 0; --count, data += 64) {
    uint32_t w[16];
    for (int i = 0; i < 16; ++i) w[i] = LoadBe32(data + 4 * i);
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    uint32_t e = state[4], f = state[5], g = state[6], h = state[7];
    for (int j = 0; j < 64; j += 16) {
      SHA256_EIGHT(j, 0);
      SHA256_EIGHT(j, 8);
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

HashSha256::HashSha256() : HashBase(30, 64) { Init(); }

void HashSha256::Init() { std::copy(kInitialState, kInitialState + 8, state); }

void HashSha256::Update(const uint8_t* data, size_t length) { UpdateBlocks(data, length / 64); }

void HashSha256::UpdateBlocks(const uint8_t* data, size_t count) {
#ifdef VELLUMIX_X86_SHA
  if (ShaCpu::InUse() & ShaCpu::ShaNi) {
    Sha256NiBlocks(state, data, count);
    return;
  }
#endif
  CompressPortable(state, data, count);
}

unsigned HashSha256::Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) {
  return PadSha(buffer, position, totalLength, blockSize);
}

std::string HashSha256::GetValue() const { return FormatWords32(state, 8); }
