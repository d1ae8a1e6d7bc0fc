#include "qol/qolCodeUtf32Base.h"

#include "qol/qolCodeSink.h"

namespace {

template <bool BigEndian>
inline uint32_t Read32(const uint8_t* s) {
  return BigEndian ? (uint32_t{s[0]} << 24 | uint32_t{s[1]} << 16 | uint32_t{s[2]} << 8 | s[3])
                   : (uint32_t{s[3]} << 24 | uint32_t{s[2]} << 16 | uint32_t{s[1]} << 8 | s[0]);
}

template <bool BigEndian>
inline void Write32(qolByteSink& out, uint32_t unit) {
  const uint8_t b3 = static_cast<uint8_t>(unit >> 24), b2 = static_cast<uint8_t>(unit >> 16);
  const uint8_t b1 = static_cast<uint8_t>(unit >> 8), b0 = static_cast<uint8_t>(unit);
  if (BigEndian) {
    out.Put2(b3, b2);
    out.Put2(b1, b0);
  } else {
    out.Put2(b0, b1);
    out.Put2(b2, b3);
  }
}

bool IsValid(uint32_t c) { return c != 0 && c <= 0x10FFFF && c - 0xD800u >= 0x800u; }

// A unit that is no code point goes into the text as its 16-bit halves, the
// high half only when the unit is above 1023.
void PutUnit(qolTextSink& out, uint32_t unit, bool& ok) {
  if (IsValid(unit)) {
    out.PutCodePoint(unit);
    return;
  }
  if (unit > 1023) out.Put(unit >> 16);
  out.Put(unit & 0xFFFF);
  ok = false;
}

}  // namespace

size_t qolCodeUtf32Base::BomLength(const char* bytes, size_t length) const {
  if (length < 4) return 0;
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
    unit |= uint32_t{s[k]} << (m_bigEndian ? 24 - 8 * k : 8 * k);
  return unit;
}

void qolCodeUtf32Base::WriteUnit(uint32_t unit, char* buffer) const {
  for (int k = 0; k < 4; ++k) buffer[m_bigEndian ? 3 - k : k] = static_cast<char>(unit >> (8 * k));
}

template <bool BigEndian>
bool qolCodeUtf32Base::DecodeIn(const uint8_t* s, size_t length, wxString& text) const {
  size_t i = BomLength(reinterpret_cast<const char*>(s), length);
  qolTextSink out(length);
  bool ok = true;
  for (; i + 4 <= length; i += 4) {
    const uint32_t unit = Read32<BigEndian>(s + i);
    if (unit - 1u < 0xD7FFu) {
      out.Put(unit);
      continue;
    }
    PutUnit(out, unit, ok);
  }
  if (i < length) {
    PutUnit(out, ReadPartialUnit(reinterpret_cast<const char*>(s + i), length - i), ok);
    ok = false;
  }
  out.Finish(text);
  return ok;
}

template <bool BigEndian>
bool qolCodeUtf32Base::EncodeIn(const wxString& text, std::string& bytes) const {
  const wchar_t* p = text.wc_str();
  const wchar_t* end = p + text.length();
  qolByteSink out(bytes, text.length(), 4);
  bool ok = true;
  while (p < end) {
    out.Reserve(4);
    const uint32_t c = NextChar(p, end);
    // A lone surrogate (or a value beyond U+10FFFF) is written as it is.
    if (IsSurrogate(c) || c > 0x10FFFF) ok = false;
    Write32<BigEndian>(out, c);
  }
  out.Finish();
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
