#pragma once

#include "hash/HashBase.h"

/** RIPEMD-256 (id 27): the RIPEMD-128 lines on separate state halves, with
 *  one word exchanged between the lines after each round; eight 32-bit words. */
class HashRipemd256 final : public HashBase {
 public:
  HashRipemd256();

  void Init() override;
  bool IsBlockHash() const override { return true; }
  void Update(const uint8_t* data, size_t length) override;
  void UpdateBlocks(const uint8_t* data, size_t count) override;
  unsigned Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) override;
  std::string GetValue() const override;

 private:
  uint32_t state[8];
};
