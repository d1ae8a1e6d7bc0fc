#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

/** Bytes that are not periodic in any small length, the same for the same
 *  length and seed: messages for engines and files checked against an
 *  oracle or against each other. */
inline std::string PatternBytes(size_t length, uint32_t seed = 0) {
  std::string out(length, '\0');
  uint32_t x = seed * 2654435761u + 1;
  for (size_t i = 0; i < length; ++i) {
    x = x * 1103515245u + 12345u;
    out[i] = static_cast<char>(x >> 23);
  }
  return out;
}

/** Bytes in lower-case hex, two digits each. */
inline std::string HexOf(const uint8_t* bytes, size_t count) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (size_t i = 0; i < count; ++i) {
    out.push_back(digits[bytes[i] >> 4]);
    out.push_back(digits[bytes[i] & 15]);
  }
  return out;
}

/** The same bytes as unsigned values. */
inline std::vector<uint8_t> PatternVector(size_t length, uint32_t seed = 0) {
  const std::string bytes = PatternBytes(length, seed);
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

}  // namespace testsupport
