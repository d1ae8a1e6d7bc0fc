#pragma once

#include "hash/HashBase.h"
#include "hash/HashBits.h"

/**
 * What MD4 and MD5 share: 64-byte blocks, the state of four 32-bit words
 * A, B, C, D with their common initial values, the MD padding, and the value
 * as the state's sixteen little-endian bytes. A derived engine supplies only
 * its compression function.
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

  uint32_t state[4];
};
