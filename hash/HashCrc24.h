#pragma once

#include "hash/HashChecksumBase.h"

/** CRC-24 (RFC 4880): polynomial 0x864CFB from 0xB704CE, no final XOR,
 *  six hex digits. */
class HashCrc24 final : public HashChecksumBase {
 public:
  HashCrc24() : HashChecksumBase(3) { Init(); }

  void Init() override { crc = 0xB704CE; }
  void Update(const uint8_t* data, size_t length) override;
  std::string GetValue() const override;

 private:
  uint32_t crc;  // the low 24 bits are the register
};
