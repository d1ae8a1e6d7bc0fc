#include "hash/ShaPad.h"

#include <cstring>

#include "hash/WordOrder.h"

unsigned PadSha(uint8_t* buffer, unsigned position, uint64_t totalLength, unsigned blockSize) {
  const unsigned field = blockSize / 8;
  buffer[position] = 0x80;
  std::memset(buffer + position + 1, 0, 2 * blockSize - position - 1);
  const unsigned end = (position + 1 <= blockSize - field) ? blockSize : 2 * blockSize;
  StoreBe64(buffer + end - 8, totalLength << 3);
  // A 128-bit field takes the three bits that the multiplication by 8
  // carries out of a 64-bit length; the rest of its upper half stays zero.
  if (field == 16) buffer[end - 9] = static_cast<uint8_t>(totalLength >> 61);
  return end;
}
