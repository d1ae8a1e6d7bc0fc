#include "hash/HashCksum.h"

#include <cstdio>

#include "hash/CrcKernel.h"
#include "hash/CrcTables.h"

void HashCksum::Update(const uint8_t* data, size_t count) {
  crc = CrcKernel::Cksum(crc, data, count);
  length += count;
}

std::string HashCksum::GetValue() const {
  // The length follows the data, least significant byte first, with no
  // byte at all for an empty message; copies keep the state as it is.
  uint8_t lengthBytes[8];
  size_t used = 0;
  for (uint64_t rest = length; rest != 0; rest >>= 8) lengthBytes[used++] = static_cast<uint8_t>(rest);
  const uint32_t value = ~CrcKernel::MsbFirst(kCksumTable, crc, lengthBytes, used);
  if (!format.cksumConformPosix) return FormatWords32(&value, 1);
  char text[16];
  std::snprintf(text, sizeof text, "%u", static_cast<unsigned>(value));
  return ApplyLetterCase(text);
}
