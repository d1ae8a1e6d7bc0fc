#pragma once

#include <cstdint>

#include "hash/HashBase.h"

/**
 * HAVAL (version 1) in all fifteen combinations of output length (128, 160,
 * 192, 224 or 256 bits) and number of passes (3, 4 or 5). The block size is
 * 128 bytes; the message is padded with 0x01 and a 10-byte trailer that
 * carries the version, the passes, the output length and the bit count.
 */
class HashHaval final : public HashBase {
 public:
  /** `bits` is one of 128, 160, 192, 224, 256 and `passes` one of 3, 4, 5. */
  HashHaval(int hashType, int bits, int passes);

  void Init() override;
  bool IsBlockHash() const override { return true; }
  void Update(const uint8_t* data, size_t length) override;
  void UpdateBlocks(const uint8_t* data, size_t count) override;
  unsigned Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) override;
  /** Folds a copy of the state to the output length; the state is kept. */
  std::string GetValue() const override;

 private:
  int bits;
  int passes;
  uint32_t state[8];
};
