/*
 * Declares the SHA-256 engine, id 30, whose eight-word state Init fills, whole 64-byte blocks
 * advance, and the HashBase interface pads and formats.
 */
#pragma once

#include "hash/HashBase.h"

/** SHA-256 (id 30): 64-byte blocks, eight 32-bit state words, big-endian. */
class HashSha256 final : public HashBase {
 public:
  HashSha256();

  void Init() override;
  bool IsBlockHash() const override { return true; }
  void Update(const uint8_t* data, size_t length) override;
  void UpdateBlocks(const uint8_t* data, size_t count) override;
  unsigned Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) override;
  std::string GetValue() const override;

 private:
  uint32_t state[8];
};
