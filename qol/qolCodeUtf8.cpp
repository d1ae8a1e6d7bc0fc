#include "qol/qolCodeUtf8.h"

#include "qol/qolCodeSink.h"

int qolCodeUtf8::ReadSequence(const uint8_t* s, size_t length, uint32_t* value) {
  // The least value of each length: a smaller one is an overlong form.
  static const uint32_t kLeast[4] = {0, 0x80, 0x800, 0x10000};
  const int trail = TrailCount(s[0]);
  if (trail == 0 || trail > 3 || static_cast<size_t>(trail) >= length) return 0;
  uint32_t c = s[0] & (0x3Fu >> trail);
  for (int k = 1; k <= trail; ++k) {
    if ((s[k] & 0xC0) != 0x80) return 0;
    c = (c << 6) | (s[k] & 0x3Fu);
  }
  // A character that stands for a byte, met as such, is bytes of no
  // sequence: decoded as itself it would be written back as one byte.
  if (c < kLeast[trail] || !IsValidCodePoint(c) || IsByteChar(c)) return 0;
  *value = c;
  return trail + 1;
}

bool qolCodeUtf8::Decode(const char* bytes, size_t length, wxString& text) const {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  const size_t start = length >= 3 && s[0] == 0xEF && s[1] == 0xBB && s[2] == 0xBF ? 3 : 0;
  qolTextSink out(text, length);
  bool ok = true;
  out.Run(start, length, [&](size_t& i, size_t stop, wchar_t* o) {
    const uint8_t b = s[i];
    if (b - 1u < 0x7Fu) {
      // Runs of ASCII, the bulk of checksum files, go eight bytes at a time.
      *o++ = b;
      ++i;
      return qolTextSink::CopyAscii(s, i, stop, o);
    }
    // The 2- and 3-byte forms of the common characters, read in line.
    if (b - 0xC2u < 0x2Eu && i + 2 < length) {
      const uint32_t c1 = s[i + 1] ^ 0x80u, c2 = s[i + 2] ^ 0x80u;
      if (b < 0xE0 && c1 < 0x40) {
        *o++ = static_cast<wchar_t>((b & 0x1Fu) << 6 | c1);
        i += 2;
        return o;
      }
      const uint32_t c = (b & 0x0Fu) << 12 | c1 << 6 | c2;
      if (b >= 0xE0 && (c1 | c2) < 0x40 && c >= 0x800 && !IsSurrogate(c)) {
        *o++ = static_cast<wchar_t>(c);
        i += 3;
        return o;
      }
    }
    if (b - 0xC2u < 0x33u) {
      uint32_t c;
      const int n = ReadSequence(s + i, length - i, &c);
      if (n > 0) {
        i += static_cast<size_t>(n);
        return qolTextSink::PutCodePoint(o, c);
      }
    }
    ++i;
    if (b == 0) {
      ok = false;
      *o++ = 0;
      return o;
    }
    // A byte of no sequence is kept as the character that stands for it.
    // Where wchar_t has 16 bits names are no bytes: the byte's own value
    // serves (one unit per byte, as the sink needs).
    *o++ = static_cast<wchar_t>(sizeof(wchar_t) == 4 ? kByteBase + b : b);
    return o;
  });
  out.Flush();
  return ok;
}

bool qolCodeUtf8::Encode(const wxString& text, std::string& bytes) const {
  const wchar_t* begin = text.wc_str();
  const wchar_t* end = begin + text.length();
  qolByteSink out(bytes, text.length(), 4);
  bool ok = true;
  out.Run(begin, end, 4, [&](const wchar_t*& p, const wchar_t*, uint8_t* o) {
    uint32_t c = static_cast<uint32_t>(*p);
    if (c < 0x80) {
      *o++ = static_cast<uint8_t>(c);
      ++p;
      return o;
    }
    c = NextChar(p, end);
    if (c < 0x800) {
      o[0] = static_cast<uint8_t>(0xC0 | (c >> 6));
      o[1] = static_cast<uint8_t>(0x80 | (c & 0x3F));
      return o + 2;
    }
    if (c - 0x10000u < 0x100000u) {
      // A character that stands for a byte of no sequence is the byte.
      if (IsByteChar(c)) {
        *o++ = static_cast<uint8_t>(c);
        return o;
      }
      o[0] = static_cast<uint8_t>(0xF0 | (c >> 18));
      o[1] = static_cast<uint8_t>(0x80 | ((c >> 12) & 0x3F));
      o[2] = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
      o[3] = static_cast<uint8_t>(0x80 | (c & 0x3F));
      return o + 4;
    }
    if (c > 0x10FFFF) {
      // No code point: U+FFFD stands in for it.
      ok = false;
      c = 0xFFFD;
    }
    // A lone surrogate keeps its 3-byte form, as an error.
    if (IsSurrogate(c)) ok = false;
    o[0] = static_cast<uint8_t>(0xE0 | (c >> 12));
    o[1] = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
    o[2] = static_cast<uint8_t>(0x80 | (c & 0x3F));
    return o + 3;
  });
  out.Flush();
  return ok;
}

int qolCodeUtf8::ProbeChar(const char* bytes, size_t length) const {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  if (length == 0) return 0;
  const int trail = TrailCount(s[0]);
  if (trail == 0 || static_cast<size_t>(trail) >= length) return 0;
  for (int k = 1; k <= trail; ++k)
    if ((s[k] & 0xC0) != 0x80) return 0;
  return trail + 1;
}

int qolCodeUtf8::CharLength(const char* bytes, size_t length) const {
  if (length == 0) return 0;
  uint32_t c;
  const int n = ReadSequence(reinterpret_cast<const uint8_t*>(bytes), length, &c);
  return n > 0 ? n : 1;
}
