#pragma once

#include <cstdint>

#include "hash/HashBase.h"

/**
 * What the two WHIRLPOOL versions share: the 8 x 8 byte state (one row per
 * word, big-endian), the padding with a 256-bit bit count, the value text and
 * the compression function. Each version hands its round tables to the
 * constructor; they differ only in the diffusion matrix.
 */
class HashWhirlpool : public HashBase {
 public:
  void Init() override;
  bool IsBlockHash() const override { return true; }
  void Update(const uint8_t* data, size_t /*length*/) override { Compress(data, 1); }
  void UpdateBlocks(const uint8_t* data, size_t count) override { Compress(data, count); }
  unsigned Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) override;
  std::string GetValue() const override;

 protected:
  /** Round tables: table k is the matrix row rotated right by 8k bits. */
  using Tables = uint64_t[8][256];
  HashWhirlpool(int hashType, const Tables& tables);

 private:
  /** Runs `count` 64-byte blocks through the compression function. */
  void Compress(const uint8_t* data, size_t count);

  const Tables& tables;
  uint64_t state[8];
};
