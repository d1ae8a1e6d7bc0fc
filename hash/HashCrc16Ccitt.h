#pragma once

#include "hash/HashFcs16.h"

/** CRC16 (CCITT): the FCS-16 checksum with its two bytes printed low byte
 *  first, the byte-swapped text of the FCS16 value. */
class HashCrc16Ccitt final : public HashFcs16 {
 public:
  HashCrc16Ccitt() : HashFcs16(2) {}

  std::string GetValue() const override;
};
