#pragma once

#include "hash/HashChecksumBase.h"

/**
 * The POSIX cksum checksum: a most-significant-bit-first CRC of polynomial
 * 0x04C11DB7 over the data and then the length, complemented. Printed in
 * decimal as the cksum utility prints it, or as eight hex digits when the
 * engine's format has cksumConformPosix off.
 */
class HashCksum final : public HashChecksumBase {
 public:
  HashCksum() : HashChecksumBase(1) { Init(); }

  void Init() override {
    crc = 0;
    length = 0;
  }
  void Update(const uint8_t* data, size_t count) override;
  std::string GetValue() const override;

 private:
  uint32_t crc;
  uint64_t length;  // bytes fed so far
};
