#pragma once

#include "hash/HashChecksumBase.h"

/**
 * FCS-16 (RFC 1662): the reflected CRC of polynomial 0x1021 from 0xFFFF,
 * complemented at the end, printed as four hex digits. The CRC16 (CCITT)
 * engine is the same checksum printed low byte first.
 */
class HashFcs16 : public HashChecksumBase {
 public:
  HashFcs16() : HashFcs16(5) {}

  void Init() override { crc = 0xFFFF; }
  void Update(const uint8_t* data, size_t length) override;
  std::string GetValue() const override;

 protected:
  explicit HashFcs16(int hashType) : HashChecksumBase(hashType) { Init(); }
  /** The final value: the register complemented. */
  uint16_t Final() const { return static_cast<uint16_t>(crc ^ 0xFFFF); }

 private:
  uint32_t crc;
};
