#include "qol/qolCodeJis.h"

#include <cstring>

#include "qol/JisTables.h"
#include "qol/qolCodeAscii.h"
#include "qol/qolCodeSink.h"

using namespace JisTables;

namespace {

struct Escape {
  const char* bytes;
  size_t length;
  qolCodeJis::Set set;
};

// In the order they are tested; an encoder writes the first that selects a set.
const Escape kEscapes[] = {
    {"\x1B(J", 3, qolCodeJis::SetRoman},
    {"\x1B(I", 3, qolCodeJis::SetKatakana},
    {"\x1B(H", 3, qolCodeJis::SetRoman},
    {"\x1B(B", 3, qolCodeJis::SetAscii},
    {"\x1B&@\x1B$B", 6, qolCodeJis::Set0208v1990},
    {"\x1B$B", 3, qolCodeJis::Set0208},
    {"\x1B$@", 3, qolCodeJis::Set1978},
    {"\x1B$(Q", 4, qolCodeJis::SetPlane1v2004},
    {"\x1B$(P", 4, qolCodeJis::SetPlane2},
    {"\x1B$(O", 4, qolCodeJis::SetPlane1},
    {"\x1B$(D", 4, qolCodeJis::Set0212},
};

// The codes the 1978 edition and the 1983 edition hold at exchanged places.
const uint16_t kExchanged1978[][2] = {
    {0x3033, 0x724D}, {0x3229, 0x7274}, {0x3342, 0x695A}, {0x3349, 0x5978}, {0x3376, 0x635E},
    {0x3443, 0x5E75}, {0x3452, 0x6B5D}, {0x3646, 0x7421}, {0x375B, 0x7074}, {0x395C, 0x6268},
    {0x3C49, 0x6922}, {0x3F59, 0x7057}, {0x4128, 0x6C4D}, {0x445B, 0x5464}, {0x4557, 0x626A},
    {0x456E, 0x5B6D}, {0x4573, 0x5E39}, {0x4676, 0x6D6E}, {0x4768, 0x6A24}, {0x4930, 0x5B58},
    {0x4B6A, 0x7422}, {0x4B79, 0x5056}, {0x4C79, 0x692E}, {0x4D5A, 0x7423}, {0x4F36, 0x6446},
    {0x6076, 0x7424},
};

const char* EscapeFor(qolCodeJis::Set set) {
  for (const Escape& e : kEscapes)
    if (e.set == set) return e.bytes;
  return "";
}

bool IsTwoByte(qolCodeJis::Set set) {
  return set >= qolCodeJis::Set0208;
}

// The text of a code of a two-byte set: one or two characters (a JIS X 0213
// sequence), or none.
int LookUp(qolCodeJis::Set set, uint8_t first, uint8_t second, uint32_t out[2]) {
  const int cell = CellIndex(first, second);
  if (cell < 0) return 0;
  uint32_t c = 0;
  switch (set) {
    case qolCodeJis::Set0208:
    case qolCodeJis::Set0208v1990:
      c = kJis0208[cell];
      break;
    case qolCodeJis::Set1978: {
      const unsigned code = qolCodeJis::Exchange1978(first << 8 | second);
      c = kJis0208[CellIndex(code >> 8, code & 0xFF)];
      break;
    }
    case qolCodeJis::SetPlane1:
      c = kJis0213Plane1[cell];
      if (c >= kPairBase) {
        out[0] = kJis0213Pairs[c - kPairBase].first;
        out[1] = kJis0213Pairs[c - kPairBase].second;
        return 2;
      }
      break;
    case qolCodeJis::SetPlane2:
      c = kJis0213Plane2[cell];
      break;
    case qolCodeJis::Set0212:
      c = kJis0212[cell];
      break;
    default:  // the 2004 plane 1 is recognised, not decoded
      break;
  }
  out[0] = c;
  return c ? 1 : 0;
}

bool IsCombiningMark(uint32_t c) {
  return c == 0x309A || c == 0x0300 || c == 0x0301 || c == 0x02E5 || c == 0x02E9;
}

// The plane 1 code of a letter with a combining mark, or 0.
uint16_t PairCode(uint32_t first, uint32_t second) {
  for (const JisPair& pair : kJis0213Pairs)
    if (pair.first == first && pair.second == second) return pair.code;
  return 0;
}

}  // namespace

unsigned qolCodeJis::Exchange1978(unsigned code) {
  for (const auto& pair : kExchanged1978) {
    if (pair[0] == code) return pair[1];
    if (pair[1] == code) return pair[0];
  }
  return code;
}

int qolCodeJis::MatchEscape(const char* bytes, size_t length, Set* set) {
  if (length < 3 || bytes[0] != '\x1B') return 0;
  for (const Escape& e : kEscapes) {
    if (e.bytes[1] == bytes[1] && e.bytes[2] == bytes[2] && e.length <= length &&
        std::memcmp(bytes + 3, e.bytes + 3, e.length - 3) == 0) {
      *set = e.set;
      return static_cast<int>(e.length);
    }
  }
  return 0;
}

bool qolCodeJis::Decode(const char* bytes, size_t length, wxString& text) const {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  qolTextSink out(text, length);
  bool ok = true;
  Set set = SetAscii;
  out.Run(0, length, [&](size_t& i, size_t stop, wchar_t* o) {
    const uint8_t b = s[i];
    if (b == 0x1B) {
      if (const int n = MatchEscape(bytes + i, length - i, &set)) {
        i += static_cast<size_t>(n);
        return o;
      }
    }
    if (IsTwoByte(set)) {
      uint32_t chars[2];
      const int n = i + 1 < length ? LookUp(set, b, s[i + 1], chars) : 0;
      if (n > 0) {
        i += 2;
        o = qolTextSink::PutCodePoint(o, chars[0]);
        return n > 1 ? qolTextSink::PutCodePoint(o, chars[1]) : o;
      }
      ok = false;
    } else if (b - 0x21u < 0x3Fu && set == SetKatakana) {
      *o++ = static_cast<wchar_t>(0xFF61u + (b - 0x21u));
      ++i;
      return o;
    } else if (b - 0xA1u < 0x3Fu) {
      *o++ = static_cast<wchar_t>(0xFF61u + (b - 0xA1u));
      ++i;
      return o;
    } else if (b == 0 || b >= 0x80) {
      ok = false;
    } else if (set != SetKatakana) {
      *o++ = b;
      ++i;
      return qolTextSink::CopyAscii<true>(s, i, stop, o);
    }
    // A single-byte character, or a byte that starts nothing (an error).
    *o++ = b;
    ++i;
    return o;
  });
  out.Flush();
  return ok;
}

bool qolCodeJis::Encode(const wxString& text, std::string& bytes) const {
  const wchar_t* begin = text.wc_str();
  const wchar_t* end = begin + text.length();
  qolByteSink out(bytes, text.length(), 2);
  bool ok = true;
  Set current = SetAscii;
  // An escape sequence (at most 4 bytes) and a code of at most 2.
  out.Run(begin, end, 6, [&](const wchar_t*& p, const wchar_t*, uint8_t* o) {
    const uint32_t c = NextChar(p, end);
    Set set = SetAscii;
    unsigned code = 0;
    const int ascii = qolCodeAscii::FromUnicode(c);
    if (ascii >= 0) {
      code = static_cast<unsigned>(ascii);
    } else if (c - 0xFF61u < 0x3Fu) {
      set = SetKatakana;
      code = c - 0xFF61u + 0x21u;
    } else {
      // A letter with a combining mark that plane 1 holds as one code is
      // written as that code, so that decoded text encodes back alike.
      const wchar_t* next = p;
      const uint32_t mark = next < end ? NextChar(next, end) : 0;
      if (IsCombiningMark(mark) && (code = PairCode(c, mark)) != 0) {
        set = SetPlane1;
        p = next;
      } else if (const uint16_t jis = UcsToJis(c)) {
        const uint16_t tag = jis & kTagMask;
        set = tag == kTag0208     ? Set0208
              : tag == kTag0212   ? Set0212
              : tag == kTagPlane1 ? SetPlane1
                                  : SetPlane2;
        code = jis & 0x7F7Fu;
      }
    }
    if (code == 0) {
      // In no set: "?" in ASCII, since in a two-byte set or the katakana set
      // the byte would read as part of another character.
      ok = false;
      set = SetAscii;
      code = qolByteSink::kUnencodable;
    }
    if (set != current) {
      for (const char* e = EscapeFor(set); *e; ++e) *o++ = static_cast<uint8_t>(*e);
      current = set;
    }
    if (code >= 0x100) *o++ = static_cast<uint8_t>(code >> 8);
    *o++ = static_cast<uint8_t>(code);
    return o;
  });
  if (current != SetAscii) out.Append(EscapeFor(SetAscii));
  out.Flush();
  return ok;
}

int qolCodeJis::ProbeChar(const char* bytes, size_t length) const {
  Set set;
  return MatchEscape(bytes, length, &set);
}

int qolCodeJis::CharLength(const char* bytes, size_t length) const {
  if (length == 0) return 0;
  const int n = ProbeChar(bytes, length);
  return n > 0 ? n : 1;
}
