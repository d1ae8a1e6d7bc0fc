#pragma once

#include <cstddef>
#include <cstdint>

/** Adler-32 with AVX2, 32 bytes per step. Only to be called when
 *  HashCpu::HasAvx2() is true; the result equals the portable loop's. */
class Adler32Avx2 {
 public:
  static constexpr size_t kMinLength = 64;

  /** `adler` (b << 16 | a) advanced over the data. */
  static uint32_t Update(uint32_t adler, const uint8_t* data, size_t length);
};
