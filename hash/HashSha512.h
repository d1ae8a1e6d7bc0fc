#pragma once

#include "hash/HashBase.h"

/** SHA-512 (id 32): 128-byte blocks, eight 64-bit state words, big-endian.
 *  SHA-384 derives from it and differs only in its start and its length. */
class HashSha512 : public HashBase {
 public:
  HashSha512();

  void Init() override;
  bool IsBlockHash() const override { return true; }
  void Update(const uint8_t* data, size_t length) override;
  void UpdateBlocks(const uint8_t* data, size_t count) override;
  unsigned Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) override;
  std::string GetValue() const override;

 protected:
  /** For the derived type: its own id, the same block size. */
  explicit HashSha512(int hashType);

  uint64_t state[8];
};
