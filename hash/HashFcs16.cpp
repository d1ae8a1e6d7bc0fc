/*
 * Advances the reflected register over the data and prints its complement as four zero-padded hex
 * digits, so 0xAB becomes "00ab".
 */
#include "hash/HashFcs16.h"

#include <cstdio>

#include "hash/CrcKernel.h"
#include "hash/CrcTables.h"

void HashFcs16::Update(const uint8_t* data, size_t length) {
  crc = CrcKernel::Reflected(kCrc16Table, crc, data, length);
}

std::string HashFcs16::GetValue() const {
  char text[8];
  std::snprintf(text, sizeof text, "%04x", static_cast<unsigned>(Final()));
  return ApplyLetterCase(text);
}
