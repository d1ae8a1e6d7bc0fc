/*
 * Converts between Shift_JIS with the CP932 extensions and wxString text through the kCp932 table,
 * indexed by lead and trail byte. Decode copies ASCII runs, maps single bytes 0xA1 to 0xDF to
 * half-width katakana and looks up other pairs with PairToUnicode. Encode tries ASCII, then
 * UcsToCp932, then katakana, then qolCodeAscii. Bytes that decode to nothing are kept and
 * characters that can't be encoded become "?", and either makes the call return false.
 */
#include "qol/qolCodeShiftJis.h"

#include "qol/JisTables.h"
#include "qol/qolCodeAscii.h"
#include "qol/qolCodeSink.h"

using namespace JisTables;

uint32_t qolCodeShiftJis::PairToUnicode(uint8_t lead, uint8_t trail) {
  if (lead < kSjisLeadFirst || lead > kSjisLeadLast || trail < kSjisTrailFirst || trail > kSjisTrailLast)
    return 0;
  // The table is row-major, with kSjisTrails entries for each lead byte.
  return kCp932[(lead - kSjisLeadFirst) * kSjisTrails + (trail - kSjisTrailFirst)];
}

bool qolCodeShiftJis::Decode(const char* bytes, size_t length, wxString& text) const {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  qolTextSink out(text, length);
  bool ok = true;
  out.Run(0, length, [&](size_t& i, size_t stop, wchar_t* o) {
    // The lead byte is taken at once, so a failed pair leaves its trail byte to be read again as
    // the next character.
    const uint8_t b = s[i++];
    if (b - 1u < 0x7Fu) {
      *o++ = b;
      return qolTextSink::CopyAscii(s, i, stop, o);
    }
    if (b - 0xA1u < 0x3Fu) {
      *o++ = static_cast<wchar_t>(0xFF61u + (b - 0xA1u));
      return o;
    }
    // The trail byte is read only when it lies inside the input.
    const uint32_t c = (b != 0 && i < length) ? PairToUnicode(b, s[i]) : 0;
    if (c != 0) {
      *o++ = static_cast<wchar_t>(c);
      ++i;
      return o;
    }
    // A zero byte, or a lead byte without a character: kept as it is.
    *o++ = b;
    ok = false;
    return o;
  });
  out.Flush();
  return ok;
}

bool qolCodeShiftJis::Encode(const wxString& text, std::string& bytes) const {
  const wchar_t* begin = text.wc_str();
  const wchar_t* end = begin + text.length();
  qolByteSink out(bytes, text.length(), 2);
  bool ok = true;
  // No character writes more than 2 bytes.
  out.Run(begin, end, 2, [&](const wchar_t*& p, const wchar_t*, uint8_t* o) {
    const uint32_t c = NextChar(p, end);
    if (c - 1u < 0x7Fu) {
      *o++ = static_cast<uint8_t>(c);
      return o;
    }
    // The table holds no ASCII or katakana, so it may go first.
    if (const uint16_t code = UcsToCp932(c)) {
      o[0] = static_cast<uint8_t>(code >> 8);
      o[1] = static_cast<uint8_t>(code);
      return o + 2;
    }
    if (c - 0xFF61u < 0x3Fu) {
      *o++ = static_cast<uint8_t>(c - 0xFF61u + 0xA1u);
      return o;
    }
    const int ascii = qolCodeAscii::FromUnicode(c);
    if (ascii >= 0) {
      *o++ = static_cast<uint8_t>(ascii);
      return o;
    }
    ok = false;
    *o++ = qolByteSink::kUnencodable;
    return o;
  });
  out.Flush();
  return ok;
}

int qolCodeShiftJis::ProbeChar(const char* bytes, size_t length) const {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  if (length == 0) return 0;
  // A katakana byte counts as one byte whatever follows it.
  if (s[0] - 0xA1u < 0x3Fu) return 1;
  return length >= 2 && PairToUnicode(s[0], s[1]) != 0 ? 2 : 0;
}

int qolCodeShiftJis::CharLength(const char* bytes, size_t length) const {
  if (length == 0) return 0;
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  // Katakana and undecodable bytes both count as one byte.
  return length >= 2 && PairToUnicode(s[0], s[1]) != 0 ? 2 : 1;
}
