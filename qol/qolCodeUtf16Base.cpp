#include "qol/qolCodeUtf16Base.h"

#include "qol/qolCodeSink.h"

namespace {

template <bool BigEndian>
inline uint32_t Read16(const uint8_t* s) {
  return BigEndian ? (uint32_t{s[0]} << 8 | s[1]) : (uint32_t{s[1]} << 8 | s[0]);
}

template <bool BigEndian>
inline uint8_t* Write16(uint8_t* p, uint32_t unit) {
  p[BigEndian ? 0 : 1] = static_cast<uint8_t>(unit >> 8);
  p[BigEndian ? 1 : 0] = static_cast<uint8_t>(unit);
  return p + 2;
}

inline bool IsHigh(uint32_t u) {
  return u - 0xD800u < 0x400u;
}
inline bool IsLow(uint32_t u) {
  return u - 0xDC00u < 0x400u;
}
constexpr size_t kGroup = 16;

// A unit that decodes to no character of its own: zero or a surrogate.
inline bool IsSpecial(uint32_t u) {
  return (u - 0xD800u < 0x800u) | (u == 0);
}
// A character that is not one unit of its own: zero, a surrogate, or above
// U+FFFF.
inline bool IsSpecialChar(uint32_t c) {
  return (c - 0xD800u < 0x800u) | (c == 0) | (c > 0xFFFFu);
}

}  // namespace

size_t qolCodeUtf16Base::BomLength(const char* bytes, size_t length) const {
  if (length < 2) return 0;
  return ReadUnit(bytes) == 0xFEFF ? 2 : 0;
}

uint32_t qolCodeUtf16Base::ReadUnit(const char* bytes) const {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  return m_bigEndian ? Read16<true>(s) : Read16<false>(s);
}

template <bool BigEndian>
bool qolCodeUtf16Base::DecodeIn(const uint8_t* s, size_t length, wxString& text) const {
  qolTextSink out(text, length);
  bool ok = true;
  const size_t whole = length & ~size_t{1};  // the end of the last whole unit
  const size_t last = out.Run(
      BomLength(reinterpret_cast<const char*>(s), length), whole, [&](size_t& i, size_t stop, wchar_t* o) {
        // Sixteen units at a time while none is zero or a surrogate; the fixed
        // count lets the compiler use vector instructions.
        for (; i + 2 * kGroup <= stop; i += 2 * kGroup) {
          uint16_t units[kGroup];
          bool special = false;
          for (size_t k = 0; k < kGroup; ++k) {
            units[k] = static_cast<uint16_t>(Read16<BigEndian>(s + i + 2 * k));
            special |= IsSpecial(units[k]);
          }
          if (special) break;
          for (size_t k = 0; k < kGroup; ++k) o[k] = static_cast<wchar_t>(units[k]);
          o += kGroup;
        }
        if (i >= stop) return o;
        const uint32_t u = Read16<BigEndian>(s + i);
        i += 2;
        if (!IsSpecial(u)) {
          *o++ = static_cast<wchar_t>(u);
          return o;
        }
        if (IsHigh(u) && i + 2 <= length) {
          const uint32_t low = Read16<BigEndian>(s + i);
          if (IsLow(low)) {
            i += 2;
            return qolTextSink::PutCodePoint(o, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
          }
        }
        // A zero unit or a lone surrogate is kept as it is.
        *o++ = static_cast<wchar_t>(u);
        ok = false;
        return o;
      });
  if (last < length) {
    // A single last byte.
    out.Once([&](wchar_t* o) {
      *o++ = s[last];
      return o;
    });
    ok = false;
  }
  out.Flush();
  return ok;
}

template <bool BigEndian>
bool qolCodeUtf16Base::EncodeIn(const wxString& text, std::string& bytes) const {
  const wchar_t* begin = text.wc_str();
  const wchar_t* end = begin + text.length();
  qolByteSink out(bytes, text.length(), 2);
  bool ok = true;
  out.Run(begin, end, 4, [&](const wchar_t*& p, const wchar_t* stop, uint8_t* o) {
    // Sixteen characters at a time while all are single units.
    while (p + kGroup <= stop) {
      bool special = false;
      for (size_t k = 0; k < kGroup; ++k) special |= IsSpecialChar(static_cast<uint32_t>(p[k]));
      if (special) break;
      for (size_t k = 0; k < kGroup; ++k) Write16<BigEndian>(o + 2 * k, static_cast<uint32_t>(p[k]));
      o += 2 * kGroup;
      p += kGroup;
    }
    if (p >= stop) return o;
    uint32_t c = NextChar(p, end);
    if (c > 0xFFFF && c <= 0x10FFFF) {
      c -= 0x10000;
      o = Write16<BigEndian>(o, 0xD800 + (c >> 10));
      return Write16<BigEndian>(o, 0xDC00 + (c & 0x3FF));
    }
    if (c > 0x10FFFF) {
      // No code point: U+FFFD stands in for it.
      c = 0xFFFD;
      ok = false;
    } else if (c == 0 || IsSurrogate(c)) {
      // A zero or a lone surrogate is written unchanged.
      ok = false;
    }
    return Write16<BigEndian>(o, c);
  });
  out.Flush();
  return ok;
}

bool qolCodeUtf16Base::Decode(const char* bytes, size_t length, wxString& text) const {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  return m_bigEndian ? DecodeIn<true>(s, length, text) : DecodeIn<false>(s, length, text);
}

bool qolCodeUtf16Base::Encode(const wxString& text, std::string& bytes) const {
  return m_bigEndian ? EncodeIn<true>(text, bytes) : EncodeIn<false>(text, bytes);
}

int qolCodeUtf16Base::ProbeChar(const char* bytes, size_t length) const {
  if (length < 2) return 0;
  const uint32_t u = ReadUnit(bytes);
  if (u == 0 || IsLow(u)) return 0;
  if (!IsHigh(u)) return 2;
  return length >= 4 && IsLow(ReadUnit(bytes + 2)) ? 4 : 0;
}

int qolCodeUtf16Base::CharLength(const char* bytes, size_t length) const {
  if (length < 2) return static_cast<int>(length);
  if (length >= 4 && IsHigh(ReadUnit(bytes)) && IsLow(ReadUnit(bytes + 2))) return 4;
  return 2;
}
