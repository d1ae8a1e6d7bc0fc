#include "hash/HashRipemd128.h"

#include "hash/RipemdLines.h"

void HashRipemd128::Compress(const uint8_t* data, size_t count) {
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
