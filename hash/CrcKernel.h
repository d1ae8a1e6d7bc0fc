#pragma once

#include <cstddef>
#include <cstdint>

/**
 * The CRC loops of the checksum engines. The slicing loops take eight bytes
 * per step through the tables of CrcTables.h and work for any register width
 * up to 32 bits (a narrower most-significant-bit-first register is kept in
 * the upper bits). Crc32() and Cksum() use carry-less multiplication for long
 * runs where the processor has it.
 */
class CrcKernel {
 public:
  using Tables = uint32_t[8][256];

  /** Advances a reflected register: crc = (crc >> 8) ^ T[(crc ^ byte) & 0xFF]. */
  static uint32_t Reflected(const Tables& tables, uint32_t crc, const uint8_t* data, size_t length);
  /** Advances a most-significant-bit-first register:
   *  crc = (crc << 8) ^ T[(crc >> 24) ^ byte]. */
  static uint32_t MsbFirst(const Tables& tables, uint32_t crc, const uint8_t* data, size_t length);

  /** The reflected CRC32 register (no pre- or post-complement) over the data. */
  static uint32_t Crc32(uint32_t crc, const uint8_t* data, size_t length);
  /** The most-significant-bit-first register of Cksum over the data. */
  static uint32_t Cksum(uint32_t crc, const uint8_t* data, size_t length);
};
