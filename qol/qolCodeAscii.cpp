#include "qol/qolCodeAscii.h"

#include <algorithm>

#include "qol/qolCodeSink.h"

bool qolCodeAscii::Decode(const char* bytes, size_t length, wxString& text) const {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  qolTextSink out(text, length);
  bool bad = false;
  for (size_t i = 0; i < length;) {
    wchar_t* o = out.Begin();
    const size_t stop = i + std::min(length - i, out.Budget());
    for (; i < stop; ++i) {
      const uint8_t b = s[i];
      bad |= b == 0 || b >= 0x80;
      *o++ = b;
    }
    out.End(o);
  }
  out.Flush();
  return !bad;
}

bool qolCodeAscii::Encode(const wxString& text, std::string& bytes) const {
  const wchar_t* p = text.wc_str();
  const wchar_t* end = p + text.length();
  qolByteSink out(bytes, text.length(), 1);
  bool ok = true;
  while (p < end) {
    uint8_t* o = out.Begin();
    const wchar_t* stop = p + std::min<size_t>(static_cast<size_t>(end - p), out.Budget(4));
    while (p < stop) {
      const uint32_t c = NextChar(p, end);
      const int b = FromUnicode(c);
      if (b >= 0) {
        *o++ = static_cast<uint8_t>(b);
        continue;
      }
      // Not ASCII: the low byte, or the bytes of the UTF-16 units.
      ok = false;
      if (c < 0x100)
        *o++ = static_cast<uint8_t>(c);
      else
        o = qolByteSink::PutUnitsHighFirst(o, c);
    }
    out.End(o);
  }
  out.Flush();
  return ok;
}

int qolCodeAscii::ProbeChar(const char*, size_t) const { return 0; }

int qolCodeAscii::CharLength(const char*, size_t length) const { return length ? 1 : 0; }
