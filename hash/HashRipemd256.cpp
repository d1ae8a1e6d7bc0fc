/*
 * Computes RIPEMD-256: two four-word lines run on the two halves of an eight-word state and trade
 * one word after each round. Each half is then added back into its own four state words. The MD
 * padding and an eight-word value complete it.
 */
#include "hash/HashRipemd256.h"

#include <algorithm>
#include <utility>

#include "hash/RipemdLines.h"

namespace {

// Words 0 to 3 seed the left line and words 4 to 7 the right line.
constexpr uint32_t kInitialState[8] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476,
                                       0x76543210, 0xFEDCBA98, 0x89ABCDEF, 0x01234567};

void Compress(uint32_t* state, const uint8_t* data, size_t count) {
  for (; count > 0; --count, data += 64) {
    uint32_t x[16];
    ripemd::LoadBlock(x, data);
    // The left line runs on words 0 to 3, the right line on words 4 to 7;
    // after round k they exchange word k (A, B, C, then D).
    uint32_t l[4] = {state[0], state[1], state[2], state[3]};
    uint32_t r[4] = {state[4], state[5], state[6], state[7]};
    ripemd::Round4<0>(l, r, x);
    std::swap(l[0], r[0]);
    ripemd::Round4<1>(l, r, x);
    std::swap(l[1], r[1]);
    ripemd::Round4<2>(l, r, x);
    std::swap(l[2], r[2]);
    ripemd::Round4<3>(l, r, x);
    std::swap(l[3], r[3]);
    // Unlike RIPEMD-128, the lines are not mixed at the end: each adds only into its own half of
    // the state.
    for (int i = 0; i < 4; ++i) {
      state[i] += l[i];
      state[4 + i] += r[i];
    }
  }
}

}  // namespace

HashRipemd256::HashRipemd256() : HashBase(27, 64) {
  Init();
}

void HashRipemd256::Init() {
  std::copy(kInitialState, kInitialState + 8, state);
}

void HashRipemd256::Update(const uint8_t* data, size_t length) {
  // Only whole 64-byte blocks are compressed; a shorter remainder is not read.
  Compress(state, data, length / 64);
}

void HashRipemd256::UpdateBlocks(const uint8_t* data, size_t count) {
  Compress(state, data, count);
}

unsigned HashRipemd256::Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) {
  return PadMd(buffer, position, totalLength);
}

std::string HashRipemd256::GetValue() const {
  return FormatBytes(state, 8);
}
