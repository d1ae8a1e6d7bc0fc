#include "hash/HashCrc24.h"

#include <cstdio>

#include "hash/CrcKernel.h"
#include "hash/CrcTables.h"

void HashCrc24::Update(const uint8_t* data, size_t length) {
  // The slicing loop runs the register in the upper 24 bits of 32, where it
  // behaves as a 32-bit CRC of the polynomial shifted up by eight.
  crc = CrcKernel::MsbFirst(kCrc24Table, crc << 8, data, length) >> 8;
}

std::string HashCrc24::GetValue() const {
  char text[8];
  std::snprintf(text, sizeof text, "%06x", static_cast<unsigned>(crc & 0xFFFFFF));
  return ApplyLetterCase(text);
}
