/*
 * Implements SHA-512 over 128-byte blocks and serves as the base of SHA-384, which passes its own
 * id through the protected constructor. UpdateBlocks prefers the AVX-512 routine, then AVX2, then
 * the portable SHA-2 rounds. GetValue formats all eight 64-bit words.
 */
#include "hash/HashSha512.h"

#include <algorithm>

#include "hash/Sha2Rounds.h"
#include "hash/Sha512Round.h"
#include "hash/Sha512Simd.h"
#include "hash/ShaCpu.h"
#include "hash/ShaPad.h"

namespace {

constexpr uint64_t kInitialState[8] = {0x6a09e667f3bcc908, 0xbb67ae8584caa73b, 0x3c6ef372fe94f82b,
                                       0xa54ff53a5f1d36f1, 0x510e527fade682d1, 0x9b05688c2b3e6c1f,
                                       0x1f83d9abfb41bd6b, 0x5be0cd19137e2179};

}  // namespace

HashSha512::HashSha512() : HashSha512(32) {}

HashSha512::HashSha512(int hashType) : HashBase(hashType, 128) {
  // Qualified so that the call names this version directly; a derived type then loads its own
  // start words in its own constructor.
  HashSha512::Init();
}

void HashSha512::Init() {
  std::copy(kInitialState, kInitialState + 8, state);
}

void HashSha512::Update(const uint8_t* data, size_t length) {
  UpdateBlocks(data, length / 128);
}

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
  Sha2CompressPortable<Sha512Functions>(state, data, count);
}

unsigned HashSha512::Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) {
  return PadSha(buffer, position, totalLength, blockSize);
}

std::string HashSha512::GetValue() const {
  return FormatWords64(state, 8);
}
