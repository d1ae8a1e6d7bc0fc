#include "hash/HashRipemd128.h"

#include <algorithm>

#include "hash/RipemdLines.h"

namespace {

constexpr uint32_t kInitialState[4] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476};

void Compress(uint32_t* state, const uint8_t* data, size_t count) {
  for (; count > 0; --count, data += 64) {
    uint32_t x[16];
    ripemd::LoadBlock(x, data);
    uint32_t l[4] = {state[0], state[1], state[2], state[3]};
    uint32_t r[4] = {state[0], state[1], state[2], state[3]};
    ripemd::Round4<0>(l, r, x);
    ripemd::Round4<1>(l, r, x);
    ripemd::Round4<2>(l, r, x);
    ripemd::Round4<3>(l, r, x);
    // Each new word is an old word plus one word of each line.
    const uint32_t t = state[1] + l[2] + r[3];
    state[1] = state[2] + l[3] + r[0];
    state[2] = state[3] + l[0] + r[1];
    state[3] = state[0] + l[1] + r[2];
    state[0] = t;
  }
}

}  // namespace

HashRipemd128::HashRipemd128() : HashBase(25, 64) {
  Init();
}

void HashRipemd128::Init() {
  std::copy(kInitialState, kInitialState + 4, state);
}

void HashRipemd128::Update(const uint8_t* data, size_t length) {
  Compress(state, data, length / 64);
}

void HashRipemd128::UpdateBlocks(const uint8_t* data, size_t count) {
  Compress(state, data, count);
}

unsigned HashRipemd128::Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) {
  return PadMd(buffer, position, totalLength);
}

std::string HashRipemd128::GetValue() const {
  return FormatBytes(state, 4);
}
