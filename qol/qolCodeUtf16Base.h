#pragma once

#include "qol/qolCodeBase.h"

/**
 * UTF-16 in one byte order. Decoding skips a leading mark of this byte order,
 * joins surrogate pairs and keeps a zero unit, a lone surrogate or a single
 * trailing byte as an error; encoding writes each character as one unit or a
 * surrogate pair. The two byte orders are the subclasses below; the loops are
 * written once here, specialised per byte order at compile time so that no
 * unit costs a virtual call.
 */
class qolCodeUtf16Base : public qolCodeBase {
 public:
  bool Decode(const char* bytes, size_t length, wxString& text) const override;
  bool Encode(const wxString& text, std::string& bytes) const override;
  /** 2 for a valid unit, 4 for a surrogate pair, else 0. */
  int ProbeChar(const char* bytes, size_t length) const override;
  /** 4 for a surrogate pair, 2 for any other unit, 1 for a last odd byte. */
  int CharLength(const char* bytes, size_t length) const override;

  bool IsBigEndian() const { return m_bigEndian; }
  /** 2 when the buffer starts with this byte order's mark, else 0. */
  size_t BomLength(const char* bytes, size_t length) const;
  /** The unit stored in two bytes, in this byte order. */
  uint32_t ReadUnit(const char* bytes) const;

 protected:
  qolCodeUtf16Base(CharCodeId id, bool bigEndian) : qolCodeBase(id), m_bigEndian(bigEndian) {}

 private:
  template <bool BigEndian>
  bool DecodeIn(const uint8_t* s, size_t length, wxString& text) const;
  template <bool BigEndian>
  bool EncodeIn(const wxString& text, std::string& bytes) const;

  bool m_bigEndian;
};

/** UTF-16, little-endian (also the codec of UTF-16 and the UCS-2 names). */
class qolCodeUtf16LE : public qolCodeUtf16Base {
 public:
  explicit qolCodeUtf16LE(CharCodeId id = CharCode::Utf16LE) : qolCodeUtf16Base(id, false) {}
};

/** UTF-16, big-endian. */
class qolCodeUtf16BE : public qolCodeUtf16Base {
 public:
  explicit qolCodeUtf16BE(CharCodeId id = CharCode::Utf16BE) : qolCodeUtf16Base(id, true) {}
};
