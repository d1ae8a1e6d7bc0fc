/*
 * Converts between bytes and text as UTF-32 in the byte order fixed at construction. Decode and
 * Encode pick a template instance by m_bigEndian, so the per-unit loops never test the order.
 * DecodeIn skips a mark of this order, passes whole units through the text sink and turns a
 * cut-off tail into one last unit. Both directions keep going past bad input and report it only
 * through the returned flag.
 */
#include "qol/qolCodeUtf32Base.h"

#include "qol/qolCodeSink.h"

namespace {

template <bool BigEndian>
inline uint32_t Read32(const uint8_t* s) {
  // Bytes 01 02 03 04 give 0x01020304 in big-endian order and 0x04030201 in little-endian order.
  return BigEndian ? (uint32_t{s[0]} << 24 | uint32_t{s[1]} << 16 | uint32_t{s[2]} << 8 | s[3])
                   : (uint32_t{s[3]} << 24 | uint32_t{s[2]} << 16 | uint32_t{s[1]} << 8 | s[0]);
}

template <bool BigEndian>
inline uint8_t* Write32(uint8_t* p, uint32_t unit) {
  // k counts bytes from the least significant, and big-endian puts byte k at index 3 - k, so
  // 0x1F600 is written 00 01 F6 00.
  for (int k = 0; k < 4; ++k) p[BigEndian ? 3 - k : k] = static_cast<uint8_t>(unit >> (8 * k));
  return p + 4;
}

bool IsValid(uint32_t c) {
  // Unsigned wrap-around makes the last test exclude exactly 0xD800 to 0xDFFF: 0xD7FF - 0xD800
  // wraps to a huge value and passes. Zero counts as invalid.
  return c != 0 && c <= 0x10FFFF && c - 0xD800u >= 0x800u;
}

// A unit that is no code point goes into the text as its 16-bit halves, the
// high half only when the unit is above 1023.
wchar_t* PutUnit(wchar_t* p, uint32_t unit, bool& ok) {
  if (IsValid(unit)) return qolTextSink::PutCodePoint(p, unit);
  if (unit > 1023) *p++ = static_cast<wchar_t>(unit >> 16);
  *p++ = static_cast<wchar_t>(unit & 0xFFFF);
  ok = false;
  return p;
}

}  // namespace

size_t qolCodeUtf32Base::BomLength(const char* bytes, size_t length) const {
  if (length < 4) return 0;
  // The mark is read in this codec's order, so a mark of the other order reads as 0xFFFE0000 and
  // is decoded as an invalid unit.
  return ReadUnit(bytes) == 0xFEFF ? 4 : 0;
}

uint32_t qolCodeUtf32Base::ReadUnit(const char* bytes) const {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  return m_bigEndian ? Read32<true>(s) : Read32<false>(s);
}

uint32_t qolCodeUtf32Base::ReadPartialUnit(const char* bytes, size_t count) const {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  uint32_t unit = 0;
  for (size_t k = 0; k < count && k < 4; ++k)
    unit = m_bigEndian ? (unit << 8 | s[k]) : (unit | uint32_t{s[k]} << (8 * k));
  return unit;
}

template <bool BigEndian>
bool qolCodeUtf32Base::DecodeIn(const uint8_t* s, size_t length, wxString& text) const {
  qolTextSink out(text, length);
  bool ok = true;
  // Length 10 gives 8, and the two bytes past it take the cut-off path below.
  const size_t whole = length & ~size_t{3};  // the end of the last whole unit
  const size_t last =
      out.Run(BomLength(reinterpret_cast<const char*>(s), length), whole, [&](size_t& i, size_t, wchar_t* o) {
        const uint32_t unit = Read32<BigEndian>(s + i);
        i += 4;
        // Values 1 to 0xD7FF go straight out; 0 wraps to a huge value and goes to PutUnit.
        if (unit - 1u < 0xD7FFu) {
          *o++ = static_cast<wchar_t>(unit);
          return o;
        }
        return PutUnit(o, unit, ok);
      });
  if (last < length) {
    out.Once([&](wchar_t* o) {
      return PutUnit(o, ReadPartialUnit(reinterpret_cast<const char*>(s + last), length - last), ok);
    });
    // Even a cut-off unit that PutUnit accepts, such as a lone byte 0x41 in little-endian order,
    // counts as an error.
    ok = false;
  }
  out.Flush();
  return ok;
}

template <bool BigEndian>
bool qolCodeUtf32Base::EncodeIn(const wxString& text, std::string& bytes) const {
  const wchar_t* begin = text.wc_str();
  const wchar_t* end = begin + text.length();
  qolByteSink out(bytes, text.length(), 4);
  bool ok = true;
  out.Run(begin, end, 4, [&](const wchar_t*& p, const wchar_t*, uint8_t* o) {
    const uint32_t c = NextChar(p, end);
    // A lone surrogate (or a value beyond U+10FFFF) is written as it is.
    if (IsSurrogate(c) || c > 0x10FFFF) ok = false;
    return Write32<BigEndian>(o, c);
  });
  out.Flush();
  return ok;
}

bool qolCodeUtf32Base::Decode(const char* bytes, size_t length, wxString& text) const {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  return m_bigEndian ? DecodeIn<true>(s, length, text) : DecodeIn<false>(s, length, text);
}

bool qolCodeUtf32Base::Encode(const wxString& text, std::string& bytes) const {
  return m_bigEndian ? EncodeIn<true>(text, bytes) : EncodeIn<false>(text, bytes);
}

int qolCodeUtf32Base::ProbeChar(const char* bytes, size_t length) const {
  return length >= 4 && IsValid(ReadUnit(bytes)) ? 4 : 0;
}

int qolCodeUtf32Base::CharLength(const char*, size_t length) const {
  return static_cast<int>(length < 4 ? length : 4);
}
