/*
 * Converts between EUC-JP bytes and wxString text. Decode runs a step through qolTextSink::Run
 * that copies ASCII runs, reads JIS X 0208 pairs in a loop, and hands 0x8E katakana and 0x8F JIS X
 * 0212 triples to ReadChar, which ProbeChar and CharLength also use. Encode writes each character
 * as ASCII, 0x8E katakana, or a UcsToJis code with the high bits set. A byte or character that
 * fails is kept or written as "?", and the call then returns false.
 */
#include "qol/qolCodeEucJp.h"

#include "qol/JisTables.h"
#include "qol/qolCodeAscii.h"
#include "qol/qolCodeSink.h"

using namespace JisTables;

namespace {

// The cell index of two bytes 0xA1 to 0xFE, or -1.
inline int EucCell(uint8_t first, uint8_t second) {
  // Unsigned wrap sends bytes below 0xA1 to huge values, so one compare tests 0xA1 to 0xFE; for
  // example 0xB0 0xA1 gives 15 * 94 + 0 = 1410.
  if (first - 0xA1u > 0x5Du || second - 0xA1u > 0x5Du) return -1;
  return (first - 0xA1) * 94 + (second - 0xA1);
}

}  // namespace

int qolCodeEucJp::ReadChar(const uint8_t* s, size_t length, uint32_t* c) {
  const uint8_t b = s[0];
  if (b == 0x8E) {
    // The 63 second bytes 0xA1 to 0xDF map to U+FF61 to U+FF9F.
    if (length >= 2 && s[1] - 0xA1u < 0x3Fu) {
      *c = 0xFF61u + (s[1] - 0xA1u);
      return 2;
    }
    return 0;
  }
  if (b == 0x8F) {
    if (length < 3) return 0;
    const int cell = EucCell(s[1], s[2]);
    *c = cell >= 0 ? kJis0212[cell] : 0;
    // A zero table entry marks a code with no character.
    return *c ? 3 : 0;
  }
  if (length < 2) return 0;
  const int cell = EucCell(b, s[1]);
  *c = cell >= 0 ? kJis0208[cell] : 0;
  return *c ? 2 : 0;
}

bool qolCodeEucJp::Decode(const char* bytes, size_t length, wxString& text) const {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  qolTextSink out(text, length);
  bool ok = true;
  out.Run(0, length, [&](size_t& i, size_t stop, wchar_t* o) {
    const uint8_t b = s[i];
    // Bytes 0x01 to 0x7F pass; a zero byte wraps and goes on to the error path.
    if (b - 1u < 0x7Fu) {
      *o++ = b;
      ++i;
      return qolTextSink::CopyAscii(s, i, stop, o);
    }
    uint32_t c = 0;
    // JIS X 0208, the common case: a run of it read in a tight loop.
    if (b >= 0xA1) {
      wchar_t* const start = o;
      // The second byte must lie inside the input; the loop may pass `stop`, which Run's slack
      // allows.
      while (i < stop && i + 1 < length) {
        const int cell = EucCell(s[i], s[i + 1]);
        if (cell < 0 || (c = kJis0208[cell]) == 0) break;
        *o++ = static_cast<wchar_t>(c);
        i += 2;
      }
      // When no pair was taken, ReadChar tries the same bytes and the error path keeps the lead
      // byte.
      if (o != start) return o;
    }
    // A zero byte skips ReadChar so it is kept and flagged.
    const int n = b ? ReadChar(s + i, length - i, &c) : 0;
    if (n > 0) {
      *o++ = static_cast<wchar_t>(c);
      i += static_cast<size_t>(n);
      return o;
    }
    // A zero byte, or a byte that starts no character: kept as it is.
    *o++ = b;
    ok = false;
    ++i;
    return o;
  });
  out.Flush();
  return ok;
}

bool qolCodeEucJp::Encode(const wxString& text, std::string& bytes) const {
  const wchar_t* begin = text.wc_str();
  const wchar_t* end = begin + text.length();
  // About 2 bytes per character are reserved; at most 3 (0x8F and a pair) are written for one
  // character.
  qolByteSink out(bytes, text.length(), 2);
  bool ok = true;
  out.Run(begin, end, 3, [&](const wchar_t*& p, const wchar_t*, uint8_t* o) {
    const uint32_t c = NextChar(p, end);
    const int ascii = qolCodeAscii::FromUnicode(c);
    if (ascii >= 0) {
      *o++ = static_cast<uint8_t>(ascii);
      return o;
    }
    if (c - 0xFF61u < 0x3Fu) {
      o[0] = 0x8E;
      o[1] = static_cast<uint8_t>(c - 0xFF61u + 0xA1u);
      return o + 2;
    }
    const uint16_t code = UcsToJis(c);
    const uint16_t tag = code & kTagMask;
    // Codes under other tags have no EUC-JP form and become "?".
    if (code != 0 && (tag == kTag0208 || tag == kTag0212)) {
      if (tag == kTag0212) *o++ = 0x8F;
      // Setting the high bits turns code 0x3021 into 0xB0 0xA1.
      o[0] = static_cast<uint8_t>((code >> 8) | 0x80);
      o[1] = static_cast<uint8_t>(code | 0x80);
      return o + 2;
    }
    ok = false;
    *o++ = qolByteSink::kUnencodable;
    return o;
  });
  out.Flush();
  return ok;
}

int qolCodeEucJp::ProbeChar(const char* bytes, size_t length) const {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  if (length < 2 || s[0] < 0x80) return 0;
  // Detection takes any 8-bit byte after 0x8E, wider than the decoder.
  if (s[0] == 0x8E) return s[1] >= 0x81 ? 2 : 0;
  uint32_t c;
  return ReadChar(s, length, &c);
}

int qolCodeEucJp::CharLength(const char* bytes, size_t length) const {
  if (length == 0) return 0;
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  uint32_t c;
  // ASCII, and bytes that start no character, count as one byte.
  const int n = s[0] >= 0x80 ? ReadChar(s, length, &c) : 0;
  return n > 0 ? n : 1;
}
