#pragma once

#include "hash/HashWhirlpool.h"

/** WHIRLPOOL of 2001 (WHIRLPOOL-T): diffusion matrix cir(1, 1, 3, 1, 5, 8, 9, 5). */
class HashWhirlpool2001 final : public HashWhirlpool {
 public:
  HashWhirlpool2001();
};
