#pragma once

#include "hash/HashBase.h"

/** MD2 (RFC 1319): 16-byte blocks, a 48-byte state and a 16-byte checksum
 *  that Pad() hands back as the final block. */
class HashMd2 final : public HashBase {
 public:
  HashMd2() : HashBase(22, 16) { Init(); }

  void Init() override;
  bool IsBlockHash() const override { return true; }
  void Update(const uint8_t* data, size_t length) override;
  unsigned Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) override;
  std::string GetValue() const override;

 private:
  uint8_t x[48];
  uint8_t checksum[16];
};
