#pragma once

#include "hash/HashChecksumBase.h"

/** CRC-32 (ISO 3309, ITU-T V.42): reflected, polynomial 0x04C11DB7, from
 *  0xFFFFFFFF, complemented at the end, eight hex digits. */
class HashCrc32 final : public HashChecksumBase {
 public:
  HashCrc32() : HashChecksumBase(4) { Init(); }

  void Init() override { crc = 0xFFFFFFFF; }
  void Update(const uint8_t* data, size_t length) override;
  std::string GetValue() const override;

 private:
  uint32_t crc;
};
