#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string>

// The codecs read and write a wxString's characters as wchar_t in place.
static_assert(!wxUSE_UNICODE_UTF8, "the codecs need wxString to hold wchar_t");

/** Integer id of a character code: a row id of the qolCharCode table. */
using CharCodeId = int;

/** The ids of the character code table. */
namespace CharCode {
enum : CharCodeId {
  None = -1,
  Ascii = 0,
  EucJp = 1,
  ShiftJis = 2,
  Cp932 = 3,
  Iso2022Jp = 4,
  Iso2022Jp2 = 5,
  Jis = 6,
  Utf8 = 7,
  Ucs2 = 8,
  Ucs2BE = 9,
  Ucs2LE = 10,
  Ucs4 = 11,
  Ucs4BE = 12,
  Ucs4LE = 13,
  Utf16 = 14,
  Utf16BE = 15,
  Utf16LE = 16,
  Utf32 = 17,
  Utf32BE = 18,
  Utf32LE = 19,
  Auto = 20
};
}  // namespace CharCode

/**
 * A converter between the bytes of one character code and the program's
 * strings. Conversions never stop early: a byte sequence or character that
 * can't be converted is carried through in a fixed way (each codec says how)
 * and only the false result reports it. A codec holds no conversion state, so
 * one object may serve any number of conversions, one thread at a time.
 */
class qolCodeBase {
 public:
  explicit qolCodeBase(CharCodeId id) : m_id(id) {}
  virtual ~qolCodeBase() = default;

  /** The code this codec was made for. */
  CharCodeId GetId() const { return m_id; }

  /** Replaces `text` with the decoded buffer. Returns false when any byte
   *  sequence could not be converted (the text is complete all the same). */
  virtual bool Decode(const char* bytes, size_t length, wxString& text) const = 0;
  /** Replaces `bytes` with the encoded text (no byte order mark). Returns
   *  false when any character could not be converted. */
  virtual bool Encode(const wxString& text, std::string& bytes) const = 0;
  /** The length of the valid multi-byte character that starts at `bytes`,
   *  or 0 when none does (used by detection). */
  virtual int ProbeChar(const char* bytes, size_t length) const = 0;
  /** The number of bytes the decoder takes for the character that starts
   *  here: 1 for a byte that starts nothing, 0 only for empty input. */
  virtual int CharLength(const char* bytes, size_t length) const = 0;

 protected:
  /** The next character of a text as a code point; a high surrogate
   *  immediately followed by a low surrogate is taken as one. */
  static uint32_t NextChar(const wchar_t*& p, const wchar_t* end) {
    uint32_t c = static_cast<uint32_t>(*p++);
    if (c - 0xD800u < 0x400u && p < end) {
      const uint32_t low = static_cast<uint32_t>(*p);
      if (low - 0xDC00u < 0x400u) {
        ++p;
        c = 0x10000u + ((c - 0xD800u) << 10) + (low - 0xDC00u);
      }
    }
    return c;
  }
  static bool IsSurrogate(uint32_t c) { return c - 0xD800u < 0x800u; }
  static bool IsValidCodePoint(uint32_t c) { return c != 0 && c <= 0x10FFFF && !IsSurrogate(c); }

 private:
  CharCodeId m_id;
};
