#include "qol/qolCodeShiftJis.h"

#include <algorithm>

#include "qol/JisTables.h"
#include "qol/qolCodeAscii.h"
#include "qol/qolCodeSink.h"

using namespace JisTables;

uint32_t qolCodeShiftJis::PairToUnicode(uint8_t lead, uint8_t trail) {
  if (lead < kSjisLeadFirst || lead > kSjisLeadLast || trail < kSjisTrailFirst || trail > kSjisTrailLast)
    return 0;
  return kCp932[(lead - kSjisLeadFirst) * kSjisTrails + (trail - kSjisTrailFirst)];
}

bool qolCodeShiftJis::Decode(const char* bytes, size_t length, wxString& text) const {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  qolTextSink out(text, length);
  bool ok = true;
  for (size_t i = 0; i < length;) {
    wchar_t* o = out.Begin();
    const size_t stop = i + std::min(length - i, out.Budget());
    while (i < stop) {
      const uint8_t b = s[i];
      if (b - 1u < 0x7Fu) {
        *o++ = b;
        ++i;
        o = qolTextSink::CopyAscii(s, i, stop, o);
      } else if (b - 0xA1u < 0x3Fu) {
        *o++ = static_cast<wchar_t>(0xFF61u + (b - 0xA1u));
        ++i;
      } else {
        const uint32_t c = (b != 0 && i + 1 < length) ? PairToUnicode(b, s[i + 1]) : 0;
        if (c != 0) {
          *o++ = static_cast<wchar_t>(c);
          i += 2;
        } else {
          // A zero byte, or a lead byte without a character: kept as it is.
          *o++ = b;
          ok = false;
          ++i;
        }
      }
    }
    out.End(o);
  }
  out.Flush();
  return ok;
}

bool qolCodeShiftJis::Encode(const wxString& text, std::string& bytes) const {
  const wchar_t* p = text.wc_str();
  const wchar_t* end = p + text.length();
  qolByteSink out(bytes, text.length(), 2);
  bool ok = true;
  while (p < end) {
    uint8_t* o = out.Begin();
    const wchar_t* stop = p + std::min<size_t>(static_cast<size_t>(end - p), out.Budget(2));
    while (p < stop) {
      const uint32_t c = NextChar(p, end);
      if (c - 1u < 0x7Fu) {
        *o++ = static_cast<uint8_t>(c);
        continue;
      }
      // The table holds no ASCII or katakana, so it may go first.
      int ascii;
      if (const uint16_t code = UcsToCp932(c)) {
        o[0] = static_cast<uint8_t>(code >> 8);
        o[1] = static_cast<uint8_t>(code);
        o += 2;
      } else if (c - 0xFF61u < 0x3Fu) {
        *o++ = static_cast<uint8_t>(c - 0xFF61u + 0xA1u);
      } else if ((ascii = qolCodeAscii::FromUnicode(c)) >= 0) {
        *o++ = static_cast<uint8_t>(ascii);
      } else {
        ok = false;
        if (c < 0xFF) {
          *o++ = static_cast<uint8_t>(c);
        } else {
          o[0] = o[1] = 0;
          o += 2;
        }
      }
    }
    out.End(o);
  }
  out.Flush();
  return ok;
}

int qolCodeShiftJis::ProbeChar(const char* bytes, size_t length) const {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  if (length == 0) return 0;
  if (s[0] - 0xA1u < 0x3Fu) return 1;
  return length >= 2 && PairToUnicode(s[0], s[1]) != 0 ? 2 : 0;
}

int qolCodeShiftJis::CharLength(const char* bytes, size_t length) const {
  if (length == 0) return 0;
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  return length >= 2 && PairToUnicode(s[0], s[1]) != 0 ? 2 : 1;
}
