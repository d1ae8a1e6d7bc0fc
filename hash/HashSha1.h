#pragma once

#include "hash/HashBase.h"

/** SHA-1 (id 29): 64-byte blocks, five 32-bit state words, big-endian. */
class HashSha1 final : public HashBase {
 public:
  /** The initial state words; RIPEMD-160 starts from the same five. */
  static constexpr uint32_t kInitialState[5] = {0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};

  HashSha1();

  void Init() override;
  bool IsBlockHash() const override { return true; }
  void Update(const uint8_t* data, size_t length) override;
  void UpdateBlocks(const uint8_t* data, size_t count) override;
  unsigned Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) override;
  std::string GetValue() const override;

 private:
  uint32_t state[5];
};
