#pragma once

#include "hash/HashMdBase.h"

/** RIPEMD-128 (id 25): the MD frame (64-byte blocks, four 32-bit state words
 *  with the MD initial values, little-endian) with two parallel lines. */
class HashRipemd128 final : public HashMdBase {
 public:
  HashRipemd128() : HashMdBase(25) {}

 protected:
  void Compress(const uint8_t* blocks, size_t count) override;
};
