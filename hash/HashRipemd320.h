#pragma once

#include "hash/HashBase.h"

/** RIPEMD-320 (id 28): the RIPEMD-160 lines on separate state halves, with
 *  one word exchanged between the lines after each round; ten 32-bit words. */
class HashRipemd320 final : public HashBase {
 public:
  HashRipemd320();

  void Init() override;
  bool IsBlockHash() const override { return true; }
  void Update(const uint8_t* data, size_t length) override;
  void UpdateBlocks(const uint8_t* data, size_t count) override;
  unsigned Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) override;
  std::string GetValue() const override;

 private:
  uint32_t state[10];
};
