/*
 * Runs the table-driven CRC registers. For CRC32 and Cksum it takes the carry-less multiplication
 * path when the run has at least CrcClmul::kMinLength bytes and the processor allows it, and the
 * slicing loops otherwise. Both slicing loops take eight bytes per step and finish the remainder
 * one byte at a time.
 */
#include "hash/CrcKernel.h"

#include "hash/CrcClmul.h"
#include "hash/CrcTables.h"
#include "hash/HashCpu.h"
#include "hash/WordOrder.h"

uint32_t CrcKernel::Reflected(const Tables& t, uint32_t crc, const uint8_t* p, size_t n) {
  for (; n >= 8; p += 8, n -= 8) {
    // The register meets only the first four bytes and the next four are looked up alone. Table
    // t[j] carries a byte j bytes further, so the earliest byte of the step goes through t[7] and
    // the last through t[0].
    const uint32_t one = LoadLe32(p) ^ crc;
    const uint32_t two = LoadLe32(p + 4);
    crc = t[7][one & 0xFF] ^ t[6][(one >> 8) & 0xFF] ^ t[5][(one >> 16) & 0xFF] ^ t[4][one >> 24] ^
          t[3][two & 0xFF] ^ t[2][(two >> 8) & 0xFF] ^ t[1][(two >> 16) & 0xFF] ^ t[0][two >> 24];
  }
  for (; n > 0; ++p, --n) crc = (crc >> 8) ^ t[0][(crc ^ *p) & 0xFF];
  return crc;
}

uint32_t CrcKernel::MsbFirst(const Tables& t, uint32_t crc, const uint8_t* p, size_t n) {
  for (; n >= 8; p += 8, n -= 8) {
    const uint32_t one = LoadBe32(p) ^ crc;
    const uint32_t two = LoadBe32(p + 4);
    crc = t[7][one >> 24] ^ t[6][(one >> 16) & 0xFF] ^ t[5][(one >> 8) & 0xFF] ^ t[4][one & 0xFF] ^
          t[3][two >> 24] ^ t[2][(two >> 16) & 0xFF] ^ t[1][(two >> 8) & 0xFF] ^ t[0][two & 0xFF];
  }
  for (; n > 0; ++p, --n) crc = (crc << 8) ^ t[0][(crc >> 24) ^ *p];
  return crc;
}

uint32_t CrcKernel::Crc32(uint32_t crc, const uint8_t* data, size_t length) {
  if (length >= CrcClmul::kMinLength && HashCpu::HasClmul()) return CrcClmul::Crc32(crc, data, length);
  return Reflected(kCrc32Table, crc, data, length);
}

uint32_t CrcKernel::Cksum(uint32_t crc, const uint8_t* data, size_t length) {
  if (length >= CrcClmul::kMinLength && HashCpu::HasClmul()) return CrcClmul::Cksum(crc, data, length);
  return MsbFirst(kCksumTable, crc, data, length);
}
