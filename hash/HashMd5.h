/*
 * Declares MD5 as type 24 on the shared MD frame.
 */
#pragma once

#include "hash/HashMdBase.h"

/** MD5 (RFC 1321). */
class HashMd5 final : public HashMdBase {
 public:
  HashMd5() : HashMdBase(24) {}

 protected:
  void Compress(const uint8_t* blocks, size_t count) override;
};
