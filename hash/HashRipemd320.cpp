/*
 * Computes RIPEMD-320 over 64-byte blocks. Compress runs the shared five-word RIPEMD lines on the
 * two halves of a ten-word state and swaps one word between the lines after each round. It then
 * adds each line back into its own half. Init loads the fixed start words, Update and UpdateBlocks
 * feed whole blocks, and Pad uses the MD-family layout from the base.
 */
#include "hash/HashRipemd320.h"

#include <algorithm>
#include <utility>

#include "hash/RipemdLines.h"

namespace {

constexpr uint32_t kInitialState[10] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0,
                                        0x76543210, 0xFEDCBA98, 0x89ABCDEF, 0x01234567, 0x3C2D1E0F};

void Compress(uint32_t* state, const uint8_t* data, size_t count) {
  for (; count > 0; --count, data += 64) {
    uint32_t x[16];
    ripemd::LoadBlock(x, data);
    // The left line runs on words 0 to 4, the right line on words 5 to 9;
    // after the rounds they exchange B, D, A, C and E in turn.
    uint32_t l[5] = {state[0], state[1], state[2], state[3], state[4]};
    uint32_t r[5] = {state[5], state[6], state[7], state[8], state[9]};
    ripemd::Round5<0>(l, r, x);
    // The halves mix only through these swaps, so changing their order or index changes the
    // digest.
    std::swap(l[1], r[1]);
    ripemd::Round5<1>(l, r, x);
    std::swap(l[3], r[3]);
    ripemd::Round5<2>(l, r, x);
    std::swap(l[0], r[0]);
    ripemd::Round5<3>(l, r, x);
    std::swap(l[2], r[2]);
    ripemd::Round5<4>(l, r, x);
    std::swap(l[4], r[4]);
    // Each line is added only into its own half: the left line into words 0 to 4, the right line
    // into words 5 to 9.
    for (int i = 0; i < 5; ++i) {
      state[i] += l[i];
      state[5 + i] += r[i];
    }
  }
}

}  // namespace

HashRipemd320::HashRipemd320() : HashBase(28, 64) {
  Init();
}

void HashRipemd320::Init() {
  std::copy(kInitialState, kInitialState + 10, state);
}

void HashRipemd320::Update(const uint8_t* data, size_t length) {
  // Only whole blocks are taken; for example, 130 bytes compress two blocks and the last 2 bytes
  // are not read here.
  Compress(state, data, length / 64);
}

void HashRipemd320::UpdateBlocks(const uint8_t* data, size_t count) {
  Compress(state, data, count);
}

unsigned HashRipemd320::Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) {
  return PadMd(buffer, position, totalLength);
}

std::string HashRipemd320::GetValue() const {
  return FormatBytes(state, 10);
}
