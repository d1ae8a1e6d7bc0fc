/*
 * Keeps the register uncomplemented across updates; only GetValue complements it, and it leaves
 * the state unchanged.
 */
#include "hash/HashCrc32.h"

#include "hash/CrcKernel.h"

void HashCrc32::Update(const uint8_t* data, size_t length) {
  crc = CrcKernel::Crc32(crc, data, length);
}

std::string HashCrc32::GetValue() const {
  const uint32_t value = ~crc;
  return FormatWords32(&value, 1);
}
