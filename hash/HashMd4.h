/*
 * Declares MD4 as type 23, supplying only its compression function.
 */
#pragma once

#include "hash/HashMdBase.h"

/** MD4 (RFC 1320). */
class HashMd4 final : public HashMdBase {
 public:
  HashMd4() : HashMdBase(23) {}

 protected:
  void Compress(const uint8_t* blocks, size_t count) override;
};
