#pragma once

#include "hash/HashBase.h"

/**
 * What the six checksum engines have in common: a read unit of 512 bytes,
 * any length per Update(), and no padding (callers never call Pad() for
 * them; it changes nothing and returns the position).
 */
class HashChecksumBase : public HashBase {
 public:
  bool IsBlockHash() const override { return false; }
  unsigned Pad(uint8_t*, unsigned position, uint64_t) override { return position; }

 protected:
  explicit HashChecksumBase(int hashType) : HashBase(hashType, 512) {}
};
