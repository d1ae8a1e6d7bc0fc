#pragma once

#include "hash/HashSha512.h"

/** SHA-384 (id 31): the SHA-512 compression from other initial words, and
 *  a value of the first six state words. */
class HashSha384 final : public HashSha512 {
 public:
  HashSha384();

  void Init() override;
  std::string GetValue() const override;
};
