#include "qol/qolCodeAscii.h"

#include "qol/qolCodeSink.h"

bool qolCodeAscii::Decode(const char* bytes, size_t length, wxString& text) const {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  qolTextSink out(length);
  bool ok = true;
  for (size_t i = 0; i < length; ++i) {
    const uint8_t b = s[i];
    if (b == 0 || b >= 0x80) ok = false;
    out.Put(b);
  }
  out.Finish(text);
  return ok;
}

bool qolCodeAscii::Encode(const wxString& text, std::string& bytes) const {
  const wchar_t* p = text.wc_str();
  const wchar_t* end = p + text.length();
  qolByteSink out(bytes, text.length(), 1);
  bool ok = true;
  while (p < end) {
    const uint32_t c = NextChar(p, end);
    out.Reserve(4);
    const int b = FromUnicode(c);
    if (b >= 0) {
      out.Put(static_cast<uint8_t>(b));
      continue;
    }
    // Not ASCII: the low byte, or the bytes of the UTF-16 units.
    ok = false;
    if (c < 0x100)
      out.Put(static_cast<uint8_t>(c));
    else
      out.PutUnitsHighFirst(c);
  }
  out.Finish();
  return ok;
}

int qolCodeAscii::ProbeChar(const char*, size_t) const { return 0; }

int qolCodeAscii::CharLength(const char*, size_t length) const { return length ? 1 : 0; }
