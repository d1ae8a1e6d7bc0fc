/*
 * Computes RIPEMD-160 over 64-byte blocks. Compress runs five rounds of a left and a right line,
 * each on its own copy of the state, then recombines the two lines with the old state. Init takes
 * its five words from SHA-1's initial state. Update, UpdateBlocks and Pad pass straight through to
 * Compress and PadMd.
 */
#include "hash/HashRipemd160.h"

#include <algorithm>

#include "hash/HashSha1.h"
#include "hash/RipemdLines.h"

namespace {

void Compress(uint32_t* state, const uint8_t* data, size_t count) {
  for (; count > 0; --count, data += 64) {
    uint32_t x[16];
    ripemd::LoadBlock(x, data);
    uint32_t l[5] = {state[0], state[1], state[2], state[3], state[4]};
    uint32_t r[5] = {state[0], state[1], state[2], state[3], state[4]};
    ripemd::Round5<0>(l, r, x);
    ripemd::Round5<1>(l, r, x);
    ripemd::Round5<2>(l, r, x);
    ripemd::Round5<3>(l, r, x);
    ripemd::Round5<4>(l, r, x);
    // Each new word is an old word plus one word of each line.
    const uint32_t t = state[1] + l[2] + r[3];
    // New word i is old word i+1, plus left word i+2, plus right word i+3, with indices mod 5.
    // state[0] is written last because state[4] still needs its old value, and t keeps the new
    // state[0] because state[1] is overwritten first.
    state[1] = state[2] + l[3] + r[4];
    state[2] = state[3] + l[4] + r[0];
    state[3] = state[4] + l[0] + r[1];
    state[4] = state[0] + l[1] + r[2];
    state[0] = t;
  }
}

}  // namespace

HashRipemd160::HashRipemd160() : HashBase(26, 64) {
  Init();
}

void HashRipemd160::Init() {
  std::copy(HashSha1::kInitialState, HashSha1::kInitialState + 5, state);
}

void HashRipemd160::Update(const uint8_t* data, size_t length) {
  // Only whole blocks are compressed: length / 64. A remainder below 64 bytes is not read.
  Compress(state, data, length / 64);
}

void HashRipemd160::UpdateBlocks(const uint8_t* data, size_t count) {
  Compress(state, data, count);
}

unsigned HashRipemd160::Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) {
  return PadMd(buffer, position, totalLength);
}

std::string HashRipemd160::GetValue() const {
  return FormatBytes(state, 5);
}
