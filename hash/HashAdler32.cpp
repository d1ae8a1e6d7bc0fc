#include "hash/HashAdler32.h"

#include "hash/Adler32Avx2.h"
#include "hash/HashCpu.h"

// The sums are reduced only once per kMaxRun bytes: that many bytes of 255
// added to a and b below the modulus still fit 32 bits, and a division per
// byte would cost more than the additions.
uint32_t HashAdler32::UpdatePortable(uint32_t adler, const uint8_t* p, size_t n) {
  uint32_t a = adler & 0xFFFF;
  uint32_t b = adler >> 16;
  while (n > 0) {
    size_t run = n < kMaxRun ? n : kMaxRun;
    n -= run;
    for (; run >= 8; run -= 8, p += 8) {
      // clang-format off
      a += p[0]; b += a;
      a += p[1]; b += a;
      a += p[2]; b += a;
      a += p[3]; b += a;
      a += p[4]; b += a;
      a += p[5]; b += a;
      a += p[6]; b += a;
      a += p[7]; b += a;
      // clang-format on
    }
    for (; run > 0; --run, ++p) {
      a += *p;
      b += a;
    }
    a %= kBase;
    b %= kBase;
  }
  return b << 16 | a;
}

void HashAdler32::Update(const uint8_t* data, size_t length) {
  if (length >= Adler32Avx2::kMinLength && HashCpu::HasAvx2()) {
    value = Adler32Avx2::Update(value, data, length);
  } else {
    value = UpdatePortable(value, data, length);
  }
}

std::string HashAdler32::GetValue() const {
  return FormatWords32(&value, 1);
}
