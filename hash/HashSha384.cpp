/*
 * Gives SHA-384 its own start words and a six-word value, and inherits SHA-512's blocks and
 * padding.
 */
#include "hash/HashSha384.h"

#include <algorithm>

namespace {
constexpr uint64_t kInitialState[8] = {0xcbbb9d5dc1059ed8, 0x629a292a367cd507, 0x9159015a3070dd17,
                                       0x152fecd8f70e5939, 0x67332667ffc00b31, 0x8eb44a8768581511,
                                       0xdb0c2e0d64f98fa7, 0x47b5481dbefa4fa4};
}  // namespace

HashSha384::HashSha384() : HashSha512(31) {
  // The base constructor has loaded the SHA-512 words, so this call replaces them with the SHA-384
  // ones.
  Init();
}

void HashSha384::Init() {
  std::copy(kInitialState, kInitialState + 8, state);
}

std::string HashSha384::GetValue() const {
  return FormatWords64(state, 6);
}
