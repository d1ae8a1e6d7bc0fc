/*
 * Implements SHA-256 over 64-byte blocks from the eight standard start words. UpdateBlocks picks
 * the SHA-NI routine when it is compiled in and reported by ShaCpu; otherwise it runs the shared
 * portable SHA-2 rounds with the 32-bit functions. Padding and big-endian formatting come from the
 * shared helpers.
 */
#include "hash/HashSha256.h"

#include <algorithm>

#include "hash/Sha256Ni.h"
#include "hash/Sha256Round.h"
#include "hash/Sha2Rounds.h"
#include "hash/ShaCpu.h"
#include "hash/ShaPad.h"

namespace {

constexpr uint32_t kInitialState[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                       0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};

}  // namespace

HashSha256::HashSha256() : HashBase(30, 64) {
  Init();
}

void HashSha256::Init() {
  std::copy(kInitialState, kInitialState + 8, state);
}

void HashSha256::Update(const uint8_t* data, size_t length) {
  // Only whole blocks are compressed; a tail shorter than 64 bytes is not read here.
  UpdateBlocks(data, length / 64);
}

void HashSha256::UpdateBlocks(const uint8_t* data, size_t count) {
#ifdef VELLUMIX_X86_SHA
  if (ShaCpu::InUse() & ShaCpu::ShaNi) {
    Sha256NiBlocks(state, data, count);
    return;
  }
#endif
  Sha2CompressPortable<Sha256Functions>(state, data, count);
}

unsigned HashSha256::Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) {
  return PadSha(buffer, position, totalLength, blockSize);
}

std::string HashSha256::GetValue() const {
  return FormatWords32(state, 8);
}
