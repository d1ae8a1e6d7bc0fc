#pragma once

#include "qol/qolCodeBase.h"

/**
 * UTF-32 in one byte order. Decoding skips a leading mark of this byte order;
 * a unit that is no valid code point (0, a surrogate, above U+10FFFF) and a
 * cut-off last unit are kept as their 16-bit halves, as an error. Encoding
 * writes each code point as one unit. The two byte orders are the subclasses
 * below; the loops are specialised per byte order at compile time.
 */
class qolCodeUtf32Base : public qolCodeBase {
 public:
  bool Decode(const char* bytes, size_t length, wxString& text) const override;
  bool Encode(const wxString& text, std::string& bytes) const override;
  /** 4 for a unit that is a valid code point, else 0. */
  int ProbeChar(const char* bytes, size_t length) const override;
  /** 4, or the 1 to 3 bytes of a cut-off last unit. */
  int CharLength(const char* bytes, size_t length) const override;

  bool IsBigEndian() const { return m_bigEndian; }
  /** 4 when the buffer starts with this byte order's mark, else 0. */
  size_t BomLength(const char* bytes, size_t length) const;
  /** The unit stored in four bytes, in this byte order. */
  uint32_t ReadUnit(const char* bytes) const;
  /** The value of a cut-off unit of 1 to 3 bytes, read as a number of that
   *  many bytes in this byte order (so that one byte never gives more than
   *  one character). */
  uint32_t ReadPartialUnit(const char* bytes, size_t count) const;

 protected:
  qolCodeUtf32Base(CharCodeId id, bool bigEndian) : qolCodeBase(id), m_bigEndian(bigEndian) {}

 private:
  template <bool BigEndian>
  bool DecodeIn(const uint8_t* s, size_t length, wxString& text) const;
  template <bool BigEndian>
  bool EncodeIn(const wxString& text, std::string& bytes) const;

  bool m_bigEndian;
};

/** UTF-32, little-endian (also the codec of UTF-32 and the UCS-4 names). */
class qolCodeUtf32LE : public qolCodeUtf32Base {
 public:
  explicit qolCodeUtf32LE(CharCodeId id = CharCode::Utf32LE) : qolCodeUtf32Base(id, false) {}
};

/** UTF-32, big-endian. */
class qolCodeUtf32BE : public qolCodeUtf32Base {
 public:
  explicit qolCodeUtf32BE(CharCodeId id = CharCode::Utf32BE) : qolCodeUtf32Base(id, true) {}
};
