#pragma once

#include <cstdint>

#include "hash/HashBase.h"

/**
 * What the two WHIRLPOOL versions share: the 8 x 8 byte state (one row per
 * word, big-endian), the padding with a 256-bit bit count, the value text and
 * the compression function. Each version supplies its own round tables to
 * Compress() from its Update(); they differ only in the diffusion matrix.
 */
class HashWhirlpool : public HashBase {
 public:
  void Init() override;
  bool IsBlockHash() const override { return true; }
  unsigned Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) override;
  std::string GetValue() const override;

 protected:
  explicit HashWhirlpool(int hashType);
  /** Runs `count` 64-byte blocks through the compression function with the
   *  given round tables (table k: the matrix row rotated right by 8k bits). */
  void Compress(const uint8_t* data, size_t count, const uint64_t (&tables)[8][256]);

 private:
  uint64_t state[8];
};
