/*
 * Declares RIPEMD-160 directly on HashBase rather than HashMdBase, whose state holds four words.
 * This class keeps five words and overrides initialisation, block feeding, padding and value
 * formatting itself.
 */
#pragma once

#include "hash/HashBase.h"

/** RIPEMD-160 (id 26): 64-byte blocks, five 32-bit state words, little-endian. */
class HashRipemd160 final : public HashBase {
 public:
  HashRipemd160();

  void Init() override;
  bool IsBlockHash() const override { return true; }
  void Update(const uint8_t* data, size_t length) override;
  void UpdateBlocks(const uint8_t* data, size_t count) override;
  unsigned Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) override;
  std::string GetValue() const override;

 private:
  uint32_t state[5];
};
