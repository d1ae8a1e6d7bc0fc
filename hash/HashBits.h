#pragma once

#include <cstdint>

// Word access and rotation for the engines; compilers turn the byte
// compositions into single loads.

/** The 32-bit word of four little-endian bytes. */
inline uint32_t LoadLe32(const uint8_t* p) {
  return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

/** The 32-bit word of four big-endian bytes. */
inline uint32_t LoadBe32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | uint32_t{p[3]};
}

/** Rotates left by 1 to 31 bits. */
inline uint32_t Rotl32(uint32_t x, int s) {
  return (x << s) | (x >> (32 - s));
}
