#pragma once

#include <cstddef>
#include <cstdint>

/**
 * CRC32 and Cksum by folding with carry-less multiplication (pclmulqdq).
 * Only to be called when HashCpu::HasClmul() is true and the run has at
 * least kMinLength bytes; the results equal those of the slicing loops of
 * CrcKernel, which finish the last bytes.
 */
class CrcClmul {
 public:
  /** Eight 16-byte lanes to start, one more round of them to be worth it. */
  static constexpr size_t kMinLength = 256;

  static uint32_t Crc32(uint32_t crc, const uint8_t* data, size_t length);
  static uint32_t Cksum(uint32_t crc, const uint8_t* data, size_t length);
};
