#pragma once

#include "hash/HashBase.h"
#include "hash/WordOrder.h"

/**
 * What MD4, MD5 and RIPEMD-128 share: 64-byte blocks, the state of four
 * 32-bit words A, B, C, D with their common initial values, the MD padding,
 * and the value as the state's sixteen little-endian bytes. A derived engine
 * supplies only its compression function.
 */
class HashMdBase : public HashBase {
 public:
  void Init() override;
  bool IsBlockHash() const override { return true; }
  void Update(const uint8_t* data, size_t length) override { Compress(data, length / 64); }
  void UpdateBlocks(const uint8_t* data, size_t count) override { Compress(data, count); }
  unsigned Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) override {
    return PadMd(buffer, position, totalLength);
  }
  std::string GetValue() const override { return FormatBytes(state, 4); }

 protected:
  explicit HashMdBase(int hashType) : HashBase(hashType, 64) { HashMdBase::Init(); }
  /** Runs the compression function over `count` consecutive 64-byte blocks. */
  virtual void Compress(const uint8_t* blocks, size_t count) = 0;

  /** The frame of a compression run: the state in locals for the whole run,
   *  each block read as sixteen little-endian words, handed to
   *  `steps(a, b, c, d, x)` and the result added into the state. */
  template <class Steps>
  void RunBlocks(const uint8_t* p, size_t count, Steps steps) {
    uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
    for (; count > 0; --count, p += 64) {
      uint32_t x[16];
      for (int i = 0; i < 16; ++i) x[i] = LoadLe32(p + 4 * i);
      const uint32_t a0 = a, b0 = b, c0 = c, d0 = d;
      steps(a, b, c, d, x);
      a += a0;
      b += b0;
      c += c0;
      d += d0;
    }
    state[0] = a;
    state[1] = b;
    state[2] = c;
    state[3] = d;
  }

  uint32_t state[4];
};
