/*
 * Converts between ASCII and wide text through the sinks. Decode copies each byte to the character
 * of the same value and flags zero and 8-bit bytes. Encode turns each code point into
 * FromUnicode's byte, or kUnencodable plus a false result. ProbeChar always returns 0, and
 * CharLength counts one byte per character.
 */
#include "qol/qolCodeAscii.h"

#include "qol/qolCodeSink.h"

bool qolCodeAscii::Decode(const char* bytes, size_t length, wxString& text) const {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  qolTextSink out(text, length);
  bool bad = false;
  // The lambda fills the output from i up to stop and returns the pointer past what it wrote.
  out.Run(0, length, [&](size_t& i, size_t stop, wchar_t* o) {
    for (; i < stop; ++i) {
      const uint8_t b = s[i];
      // Flagged bytes are still written: 0x80 to 0xFF become U+0080 to U+00FF.
      bad |= b == 0 || b >= 0x80;
      *o++ = b;
    }
    return o;
  });
  out.Flush();
  return !bad;
}

bool qolCodeAscii::Encode(const wxString& text, std::string& bytes) const {
  const wchar_t* begin = text.wc_str();
  const wchar_t* end = begin + text.length();
  qolByteSink out(bytes, text.length(), 1);
  bool ok = true;
  out.Run(begin, end, 1, [&](const wchar_t*& p, const wchar_t*, uint8_t* o) {
    // A surrogate pair becomes one code point, so it gives one replacement byte, not two.
    const uint32_t c = NextChar(p, end);
    // U+0000 wraps past FromUnicode's range test, so it counts as unencodable.
    const int b = FromUnicode(c);
    if (b >= 0) {
      *o++ = static_cast<uint8_t>(b);
      return o;
    }
    ok = false;
    *o++ = qolByteSink::kUnencodable;
    return o;
  });
  out.Flush();
  return ok;
}

int qolCodeAscii::ProbeChar(const char*, size_t) const {
  return 0;
}

int qolCodeAscii::CharLength(const char*, size_t length) const {
  return length ? 1 : 0;
}
