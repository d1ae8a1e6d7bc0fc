/*
 * Prints the FCS-16 final value low byte first, so 0x1234 becomes "3412".
 */
#include "hash/HashCrc16Ccitt.h"

#include <cstdio>

std::string HashCrc16Ccitt::GetValue() const {
  const unsigned v = Final();
  char text[8];
  std::snprintf(text, sizeof text, "%02x%02x", v & 0xFF, v >> 8);
  return ApplyLetterCase(text);
}
