#pragma once

#include "hash/HashWhirlpool.h"

/** WHIRLPOOL of 2003, the final version: diffusion matrix cir(1, 1, 4, 1, 8, 5, 2, 9). */
class HashWhirlpool2003 final : public HashWhirlpool {
 public:
  HashWhirlpool2003();
};
