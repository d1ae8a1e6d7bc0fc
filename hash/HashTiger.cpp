/*
 * Implements the Tiger compression over 64-byte blocks. Each block is read as eight little-endian
 * 64-bit words and runs through three passes of eight S-box rounds with multipliers 5, 7 and 9.
 * Two key-schedule mixes of the words separate the passes. A feed-forward of the three chaining
 * words follows. Padding reuses the MD-family layout with a different marker byte.
 */
#include "hash/HashTiger.h"

#include "hash/TigerTables.h"
#include "hash/WordOrder.h"

namespace {

constexpr unsigned kBlockSize = 64;

inline void Round(uint64_t& a, uint64_t& b, uint64_t& c, uint64_t x, uint64_t mul) {
  const uint64_t(&t)[4][256] = kTigerSboxes;
  c ^= x;
  a -= t[0][c & 0xFF] ^ t[1][(c >> 16) & 0xFF] ^ t[2][(c >> 32) & 0xFF] ^ t[3][(c >> 48) & 0xFF];
  b += t[3][(c >> 8) & 0xFF] ^ t[2][(c >> 24) & 0xFF] ^ t[1][(c >> 40) & 0xFF] ^ t[0][(c >> 56)];
  b *= mul;
}

inline void Pass(uint64_t& a, uint64_t& b, uint64_t& c, const uint64_t* x, uint64_t mul) {
  Round(a, b, c, x[0], mul);
  Round(b, c, a, x[1], mul);
  Round(c, a, b, x[2], mul);
  Round(a, b, c, x[3], mul);
  Round(b, c, a, x[4], mul);
  Round(c, a, b, x[5], mul);
  Round(a, b, c, x[6], mul);
  Round(b, c, a, x[7], mul);
}

inline void KeySchedule(uint64_t* x) {
  x[0] -= x[7] ^ 0xA5A5A5A5A5A5A5A5ULL;
  x[1] ^= x[0];
  x[2] += x[1];
  x[3] -= x[2] ^ (~x[1] << 19);
  x[4] ^= x[3];
  x[5] += x[4];
  x[6] -= x[5] ^ (~x[4] >> 23);
  x[7] ^= x[6];
  x[0] += x[7];
  x[1] -= x[0] ^ (~x[7] << 19);
  x[2] ^= x[1];
  x[3] += x[2];
  x[4] -= x[3] ^ (~x[2] >> 23);
  x[5] ^= x[4];
  x[6] += x[5];
  x[7] -= x[6] ^ 0x0123456789ABCDEFULL;
}

}  // namespace

HashTiger::HashTiger() : HashBase(33, kBlockSize) {
  Init();
}

void HashTiger::Init() {
  state[0] = 0x0123456789ABCDEFULL;
  state[1] = 0xFEDCBA9876543210ULL;
  state[2] = 0xF096A5B4C3B2E187ULL;
}

// Exactly one block per call, whatever length says, so callers must hand over 64 bytes at a time.
void HashTiger::Update(const uint8_t* data, size_t /*length*/) {
  UpdateBlocks(data, 1);
}

void HashTiger::UpdateBlocks(const uint8_t* data, size_t count) {
  uint64_t a = state[0], b = state[1], c = state[2];
  uint64_t x[8];
  for (size_t block = 0; block < count; ++block, data += kBlockSize) {
    for (int i = 0; i < 8; ++i) x[i] = LoadLe64(data + 8 * i);
    // The chaining words before the passes, kept for the feed-forward, which xors, subtracts and
    // adds them back in turn.
    const uint64_t aa = a, bb = b, cc = c;
    Pass(a, b, c, x, 5);
    KeySchedule(x);
    // Each pass starts with the roles of a, b and c rotated, as the Round calls inside a pass also
    // rotate them.
    Pass(c, a, b, x, 7);
    KeySchedule(x);
    Pass(b, c, a, x, 9);
    // Feed-forward.
    a ^= aa;
    b -= bb;
    c += cc;
  }
  state[0] = a, state[1] = b, state[2] = c;
}

unsigned HashTiger::Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) {
  // The MD4-family layout (bit count little-endian at byte 56 or 120), with
  // Tiger's own padding byte in place of 0x80.
  const unsigned end = PadMd(buffer, position, totalLength);
  // Overwrites the byte at position, where the MD layout puts its marker, and leaves the zero fill
  // and the length as they were.
  buffer[position] = 0x01;
  return end;
}

std::string HashTiger::GetValue() const {
  return FormatWords64(state, 3);
}
