#pragma once

#include <cstdint>
#include <cstring>

// Loads, stores and rotations shared by the block engines. memcpy keeps the
// loads legal at any alignment; the compiler turns each into one move (and a
// byte swap for the big-endian forms).

inline uint32_t LoadLe32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  v = __builtin_bswap32(v);
#endif
  return v;
}

inline uint32_t LoadBe32(const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  v = __builtin_bswap32(v);
#endif
  return v;
}

inline uint64_t LoadLe64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  v = __builtin_bswap64(v);
#endif
  return v;
}

inline uint64_t LoadBe64(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  v = __builtin_bswap64(v);
#endif
  return v;
}

inline void StoreBe64(uint8_t* p, uint64_t v) {
#if __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
  v = __builtin_bswap64(v);
#endif
  std::memcpy(p, &v, 8);
}

inline uint32_t Rotl32(uint32_t x, unsigned n) {
  return (x << n) | (x >> ((32 - n) & 31));
}
inline uint32_t Rotr32(uint32_t x, unsigned n) {
  return (x >> n) | (x << ((32 - n) & 31));
}
inline uint64_t Rotr64(uint64_t x, unsigned n) {
  return (x >> n) | (x << ((64 - n) & 63));
}
