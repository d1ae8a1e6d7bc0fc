/*
 * Computes HAVAL over 128-byte blocks, with the number of passes fixed at compile time.
 * Compress<P> reads each block as 32 little-endian words and runs 3, 4 or 5 passes of 32 steps
 * over eight working words. It then adds the result into the eight-word state. UpdateBlocks picks
 * the template from the run-time `passes`. Pad closes the message in one or two blocks. GetValue
 * folds a copy of the state down to bits/32 words and formats it.
 */
#include "hash/HashHaval.h"

#include <cstring>

#include "hash/HavalTables.h"
#include "hash/WordOrder.h"

namespace {

// 128 bytes are the 32 message words that each pass reads.
constexpr unsigned kBlockSize = 128;
// The trailer (version, passes, length, bit count) fills the last 10 bytes.
constexpr unsigned kTrailerSize = 10;
// Goes into the low three bits of trailer byte 0.
constexpr uint8_t kVersion = 1;

// The order in which passes 2 to 5 read the 32 message words; pass 1 reads
// them in order.
constexpr uint8_t kWordOrder[4][32] = {
    {5,  14, 26, 18, 11, 28, 7,  16, 0,  23, 20, 22, 1, 10, 4,  8,
     30, 3,  21, 9,  17, 24, 29, 6,  19, 12, 15, 13, 2, 25, 31, 27},
    {19, 9,  4, 20, 28, 17, 8,  22, 29, 14, 25, 12, 24, 30, 16, 26,
     31, 15, 7, 3,  1,  0,  18, 27, 13, 6,  21, 10, 23, 11, 5,  2},
    {24, 4,  0,  14, 2, 7,  28, 23, 26, 6,  30, 20, 18, 25, 19, 3,
     22, 11, 31, 21, 8, 27, 12, 9,  1,  29, 5,  15, 17, 10, 16, 13},
    {27, 3, 21, 26, 17, 11, 20, 29, 19, 0,  12, 7,  13, 8, 31, 10,
     5,  9, 14, 30, 18, 6,  28, 24, 2,  23, 16, 22, 4,  1, 25, 15},
};

// The five Boolean functions, arguments named x6 .. x0 as HAVAL defines them.
inline uint32_t F1(uint32_t x6, uint32_t x5, uint32_t x4, uint32_t x3, uint32_t x2, uint32_t x1,
                   uint32_t x0) {
  return (x1 & (x0 ^ x4)) ^ (x2 & x5) ^ (x3 & x6) ^ x0;
}
inline uint32_t F2(uint32_t x6, uint32_t x5, uint32_t x4, uint32_t x3, uint32_t x2, uint32_t x1,
                   uint32_t x0) {
  return (x2 & ((x1 & ~x3) ^ (x4 & x5) ^ x6 ^ x0)) ^ (x4 & (x1 ^ x5)) ^ (x3 & x5) ^ x0;
}
inline uint32_t F3(uint32_t x6, uint32_t x5, uint32_t x4, uint32_t x3, uint32_t x2, uint32_t x1,
                   uint32_t x0) {
  return (x3 & ((x1 & x2) ^ x6 ^ x0)) ^ (x1 & x4) ^ (x2 & x5) ^ x0;
}
inline uint32_t F4(uint32_t x6, uint32_t x5, uint32_t x4, uint32_t x3, uint32_t x2, uint32_t x1,
                   uint32_t x0) {
  return (x4 & ((x5 & ~x2) ^ (x3 & ~x6) ^ x1 ^ x6 ^ x0)) ^ (x3 & ((x1 & x2) ^ x5 ^ x6)) ^ (x2 & x6) ^ x0;
}
inline uint32_t F5(uint32_t x6, uint32_t x5, uint32_t x4, uint32_t x3, uint32_t x2, uint32_t x1,
                   uint32_t x0) {
  return (x0 & ((x1 & x2 & x3) ^ ~x5)) ^ (x1 & x4) ^ (x2 & x5) ^ (x3 & x6);
}

// The function of pass J with the input permutation that a HAVAL of P
// passes applies to its arguments.
template <int P, int J>
inline uint32_t Phi(uint32_t x6, uint32_t x5, uint32_t x4, uint32_t x3, uint32_t x2, uint32_t x1,
                    uint32_t x0) {
  // Pass 4 exists only when P is 4 or 5, and pass 5 only when P is 5, because Compress
  // instantiates those passes only then. So the branches without a return for smaller P are never
  // instantiated.
  if constexpr (J == 1) {
    if constexpr (P == 3) return F1(x1, x0, x3, x5, x6, x2, x4);
    if constexpr (P == 4) return F1(x2, x6, x1, x4, x5, x3, x0);
    if constexpr (P == 5) return F1(x3, x4, x1, x0, x5, x2, x6);
  } else if constexpr (J == 2) {
    if constexpr (P == 3) return F2(x4, x2, x1, x0, x5, x3, x6);
    if constexpr (P == 4) return F2(x3, x5, x2, x0, x1, x6, x4);
    if constexpr (P == 5) return F2(x6, x2, x1, x0, x3, x4, x5);
  } else if constexpr (J == 3) {
    if constexpr (P == 3) return F3(x6, x1, x2, x3, x4, x5, x0);
    if constexpr (P == 4) return F3(x1, x4, x3, x6, x0, x2, x5);
    if constexpr (P == 5) return F3(x2, x6, x0, x4, x3, x1, x5);
  } else if constexpr (J == 4) {
    if constexpr (P == 4) return F4(x6, x4, x0, x5, x2, x1, x3);
    if constexpr (P == 5) return F4(x1, x5, x3, x2, x0, x4, x6);
  } else {
    return F5(x2, x5, x0, x6, x4, x3, x1);
  }
}

template <int P, int J>
inline void Step(uint32_t& x7, uint32_t x6, uint32_t x5, uint32_t x4, uint32_t x3, uint32_t x2, uint32_t x1,
                 uint32_t x0, uint32_t input) {
  // The new word is phi rotated right by 7, plus the old word rotated right by 11, plus the input
  // word. In passes 2 to 5 that input word already carries the pass constant. All additions wrap
  // mod 2^32.
  x7 = Rotr32(Phi<P, J>(x6, x5, x4, x3, x2, x1, x0), 7) + Rotr32(x7, 11) + input;
}

// One pass of 32 steps; each step replaces the next word of the state, so
// eight steps bring the roles of the words back to where they started.
template <int P, int J>
inline void RunPass(uint32_t& t0, uint32_t& t1, uint32_t& t2, uint32_t& t3, uint32_t& t4, uint32_t& t5,
                    uint32_t& t6, uint32_t& t7, const uint32_t* w) {
#pragma GCC unroll 4
  // Each group of eight steps takes eight input words, so four groups cover all 32 words of the
  // pass.
  for (int i = 0; i < 32; i += 8) {
    uint32_t in[8];
    for (int s = 0; s < 8; ++s) {
      if constexpr (J == 1) {
        in[s] = w[i + s];
      } else {
        // Example: in pass 2 (J == 2, row 0), step 0 reads w[5] plus kHavalPassConstants[0][0].
        // Pass 1 adds no constant.
        in[s] = w[kWordOrder[J - 2][i + s]] + kHavalPassConstants[J - 2][i + s];
      }
    }
    // Each call shifts the argument list by one place. The word written by one step becomes x0 of
    // the next, and after eight steps t7 is the target again.
    Step<P, J>(t7, t6, t5, t4, t3, t2, t1, t0, in[0]);
    Step<P, J>(t6, t5, t4, t3, t2, t1, t0, t7, in[1]);
    Step<P, J>(t5, t4, t3, t2, t1, t0, t7, t6, in[2]);
    Step<P, J>(t4, t3, t2, t1, t0, t7, t6, t5, in[3]);
    Step<P, J>(t3, t2, t1, t0, t7, t6, t5, t4, in[4]);
    Step<P, J>(t2, t1, t0, t7, t6, t5, t4, t3, in[5]);
    Step<P, J>(t1, t0, t7, t6, t5, t4, t3, t2, in[6]);
    Step<P, J>(t0, t7, t6, t5, t4, t3, t2, t1, in[7]);
  }
}

template <int P>
void Compress(uint32_t* state, const uint8_t* data, size_t count) {
  // The state stays in locals for the whole run of `count` blocks and is written back only once,
  // after the last block.
  uint32_t d0 = state[0], d1 = state[1], d2 = state[2], d3 = state[3];
  uint32_t d4 = state[4], d5 = state[5], d6 = state[6], d7 = state[7];
  uint32_t w[32];
  for (size_t block = 0; block < count; ++block, data += kBlockSize) {
    for (int i = 0; i < 32; ++i) w[i] = LoadLe32(data + 4 * i);
    // The block works on copies so that the addition below can add the values the block started
    // from.
    uint32_t t0 = d0, t1 = d1, t2 = d2, t3 = d3, t4 = d4, t5 = d5, t6 = d6, t7 = d7;
    RunPass<P, 1>(t0, t1, t2, t3, t4, t5, t6, t7, w);
    RunPass<P, 2>(t0, t1, t2, t3, t4, t5, t6, t7, w);
    RunPass<P, 3>(t0, t1, t2, t3, t4, t5, t6, t7, w);
    if constexpr (P >= 4) RunPass<P, 4>(t0, t1, t2, t3, t4, t5, t6, t7, w);
    if constexpr (P >= 5) RunPass<P, 5>(t0, t1, t2, t3, t4, t5, t6, t7, w);
    // The feed-forward: each state word gains its working word, mod 2^32.
    d0 += t0, d1 += t1, d2 += t2, d3 += t3, d4 += t4, d5 += t5, d6 += t6, d7 += t7;
  }
  state[0] = d0, state[1] = d1, state[2] = d2, state[3] = d3;
  state[4] = d4, state[5] = d5, state[6] = d6, state[7] = d7;
}

}  // namespace

// `bits` and `passes` are not checked here. Any `passes` other than 3 or 4 takes the five-pass
// path in UpdateBlocks.
HashHaval::HashHaval(int hashType, int bits, int passes)
    : HashBase(hashType, kBlockSize), bits(bits), passes(passes) {
  Init();
}

void HashHaval::Init() {
  // The first eight fraction words of pi.
  static const uint32_t kInitial[8] = {0x243F6A88, 0x85A308D3, 0x13198A2E, 0x03707344,
                                       0xA4093822, 0x299F31D0, 0x082EFA98, 0xEC4E6C89};
  // Copies all eight words (32 bytes) into the state.
  std::memcpy(state, kInitial, sizeof state);
}

// Compresses exactly one 128-byte block; `length` is not read, so the caller must hand over a full
// block.
void HashHaval::Update(const uint8_t* data, size_t /*length*/) {
  UpdateBlocks(data, 1);
}

void HashHaval::UpdateBlocks(const uint8_t* data, size_t count) {
  // Maps the run-time pass count onto the compile-time template, so each variant keeps its
  // unrolled passes.
  switch (passes) {
    case 3:
      Compress<3>(state, data, count);
      break;
    case 4:
      Compress<4>(state, data, count);
      break;
    default:
      Compress<5>(state, data, count);
      break;
  }
}

// `position` is the number of message bytes in the open block. The buffer must hold two blocks
// (256 bytes), since the memset clears up to byte 255. Example: at position 117, the 0x01 lands on
// byte 117 and the trailer on bytes 118 to 127, and 128 is returned. At position 118 the trailer
// no longer fits, so it goes to bytes 246 to 255 and 256 is returned.
unsigned HashHaval::Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) {
  buffer[position] = 0x01;
  std::memset(buffer + position + 1, 0, 2 * kBlockSize - position - 1);
  const unsigned end = (position + 1 <= kBlockSize - kTrailerSize) ? kBlockSize : 2 * kBlockSize;
  uint8_t* trailer = buffer + end - kTrailerSize;
  // Byte 0 holds the low two bits of `bits` in its top bits, the passes in bits 3 to 5, and the
  // version in bits 0 to 2. Byte 1 holds bits >> 2. Example: 256 bits and 5 passes give 0x29 and
  // 0x40.
  trailer[0] = static_cast<uint8_t>(((bits & 3) << 6) | ((passes & 7) << 3) | kVersion);
  trailer[1] = static_cast<uint8_t>(bits >> 2);
  // The bit count wraps mod 2^64 and is stored low byte first.
  const uint64_t bitCount = totalLength * 8;
  for (int i = 0; i < 8; ++i) trailer[2 + i] = static_cast<uint8_t>(bitCount >> (8 * i));
  // The caller compresses this many bytes: one block or two.
  return end;
}

std::string HashHaval::GetValue() const {
  // Works on a copy, so GetValue stays const and can be called again with the same result.
  uint32_t d[8];
  std::memcpy(d, state, sizeof d);
  // Output tailoring: the words beyond the output length are folded into
  // the ones that are output. Every right-hand side uses d4 .. d7 as they
  // were before any addition.
  const uint32_t d4 = d[4], d5 = d[5], d6 = d[6], d7 = d[7];
  // For 256 bits the default case leaves all eight words unfolded.
  switch (bits) {
    case 128:
      // For 128 bits, each of d0 to d3 takes one byte from each of d4 to d7. The rotation differs
      // per word.
      d[0] += Rotr32((d7 & 0x000000FF) | (d6 & 0xFF000000) | (d5 & 0x00FF0000) | (d4 & 0x0000FF00), 8);
      d[1] += Rotr32((d7 & 0x0000FF00) | (d6 & 0x000000FF) | (d5 & 0xFF000000) | (d4 & 0x00FF0000), 16);
      d[2] += Rotr32((d7 & 0x00FF0000) | (d6 & 0x0000FF00) | (d5 & 0x000000FF) | (d4 & 0xFF000000), 24);
      d[3] += (d7 & 0xFF000000) | (d6 & 0x00FF0000) | (d5 & 0x0000FF00) | (d4 & 0x000000FF);
      break;
    case 160:
      // For 160 bits, d5 to d7 are cut into 6- and 7-bit fields and spread over d0 to d4.
      d[0] += Rotr32((d7 & 0x0000003F) | (d6 & 0xFE000000) | (d5 & 0x01F80000), 19);
      d[1] += Rotr32((d7 & 0x00000FC0) | (d6 & 0x0000003F) | (d5 & 0xFE000000), 25);
      d[2] += (d7 & 0x0007F000) | (d6 & 0x00000FC0) | (d5 & 0x0000003F);
      d[3] += ((d7 & 0x01F80000) | (d6 & 0x0007F000) | (d5 & 0x00000FC0)) >> 6;
      d[4] += ((d7 & 0xFE000000) | (d6 & 0x01F80000) | (d5 & 0x0007F000)) >> 12;
      break;
    case 192:
      // For 192 bits, d6 and d7 are cut into 5- and 6-bit fields and spread over d0 to d5.
      d[0] += Rotr32((d7 & 0x0000001F) | (d6 & 0xFC000000), 26);
      d[1] += (d7 & 0x000003E0) | (d6 & 0x0000001F);
      d[2] += ((d7 & 0x0000FC00) | (d6 & 0x000003E0)) >> 5;
      d[3] += ((d7 & 0x001F0000) | (d6 & 0x0000FC00)) >> 10;
      d[4] += ((d7 & 0x03E00000) | (d6 & 0x001F0000)) >> 16;
      d[5] += ((d7 & 0xFC000000) | (d6 & 0x03E00000)) >> 21;
      break;
    case 224:
      // For 224 bits, d7 alone is split into fields of 5, 5, 4, 5, 4, 5 and 4 bits. Together these
      // cover all 32 bits, one field each for d0 to d6.
      d[0] += (d7 >> 27) & 0x1F;
      d[1] += (d7 >> 22) & 0x1F;
      d[2] += (d7 >> 18) & 0x0F;
      d[3] += (d7 >> 13) & 0x1F;
      d[4] += (d7 >> 9) & 0x0F;
      d[5] += (d7 >> 4) & 0x1F;
      d[6] += d7 & 0x0F;
      break;
    default:
      break;
  }
  // Outputs bits/32 words: 4, 5, 6, 7 or 8 words for 128 to 256 bits.
  return FormatBytes(d, static_cast<size_t>(bits / 32));
}
