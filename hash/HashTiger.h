#pragma once

#include <cstdint>

#include "hash/HashBase.h"

/**
 * Tiger, as first published by its designers: 64-byte blocks, the padding
 * byte 0x01, and the value printed as the three state words a, b, c, each
 * most significant digit first (the designers' own print order).
 */
class HashTiger final : public HashBase {
 public:
  HashTiger();

  void Init() override;
  bool IsBlockHash() const override { return true; }
  void Update(const uint8_t* data, size_t length) override;
  void UpdateBlocks(const uint8_t* data, size_t count) override;
  unsigned Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) override;
  std::string GetValue() const override;

 private:
  uint64_t state[3];
};
