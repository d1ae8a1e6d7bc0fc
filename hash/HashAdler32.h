#pragma once

#include "hash/HashChecksumBase.h"

/** Adler-32 (RFC 1950); the value is b * 65536 + a as eight hex digits. */
class HashAdler32 final : public HashChecksumBase {
 public:
  HashAdler32() : HashChecksumBase(0) { Init(); }

  void Init() override { value = 1; }
  void Update(const uint8_t* data, size_t length) override;
  std::string GetValue() const override;

  /** The portable loop: `adler` (b << 16 | a) advanced over the data. */
  static uint32_t UpdatePortable(uint32_t adler, const uint8_t* data, size_t length);

  /** The modulus, and the most bytes whose sums fit 32 bits before a reduction. */
  static constexpr uint32_t kBase = 65521;
  static constexpr size_t kMaxRun = 5552;

 private:
  uint32_t value;  // b << 16 | a
};
