#pragma once

#include "qol/qolCodeBase.h"

/**
 * UTF-8. Decoding skips a leading mark and reads the sequences of standard
 * UTF-8 (one to four bytes, no overlong form, no surrogate, nothing above
 * U+10FFFF). Every other byte 0x80 to 0xFF is kept: it becomes the
 * private-use character kByteBase + byte, as in the file-name converter
 * (qolFileNameConv), and encoding writes such a character back as the byte.
 * So a list that names files by bytes that aren't UTF-8 (made by a Unix
 * checksum tool under a Latin-1 locale) reads and writes those names
 * unchanged, and kept bytes are no conversion error. Encoding writes no
 * mark.
 *
 * The characters that stand for bytes are real characters too: a name may
 * hold U+1000E9, whose UTF-8 is F4 80 83 A9. Were it decoded as that
 * character it would be written back as the byte E9, another name. So the
 * 4-byte sequence of such a character counts as bytes of no sequence: it
 * is kept as four characters that stand for its bytes, and encoding gives
 * the same four bytes. Every byte string then decodes to one text and back
 * to itself, and no two byte strings share a text.
 */
class qolCodeUtf8 : public qolCodeBase {
 public:
  explicit qolCodeUtf8(CharCodeId id = CharCode::Utf8) : qolCodeBase(id) {}

  /** The first of the characters that stand for single bytes; bytes 0x80 to
   *  0xFF are kByteBase + 0x80 to kByteBase + 0xFF. */
  static constexpr uint32_t kByteBase = 0x100000;
  /** Whether `c` stands for a byte that was not part of valid UTF-8. Where
   *  wchar_t has 16 bits no character does (a byte of no sequence keeps its
   *  own value there). */
  static bool IsByteChar(uint32_t c) { return sizeof(wchar_t) == 4 && c - (kByteBase + 0x80) < 0x80u; }

  bool Decode(const char* bytes, size_t length, wxString& text) const override;
  bool Encode(const wxString& text, std::string& bytes) const override;
  /** A lead byte 0xC0 to 0xFD followed within the buffer by the continuation
   *  bytes it announces: the total length; else 0. */
  int ProbeChar(const char* bytes, size_t length) const override;
  int CharLength(const char* bytes, size_t length) const override;

  /** The number of continuation bytes a lead byte announces (1 to 5), or 0
   *  for a byte that can't lead a sequence. */
  static int TrailCount(uint8_t lead) {
    if (lead < 0xC0) return 0;
    if (lead < 0xE0) return 1;
    if (lead < 0xF0) return 2;
    if (lead < 0xF8) return 3;
    if (lead < 0xFC) return 4;
    if (lead < 0xFE) return 5;
    return 0;
  }

  /** Reads the sequence at s[0] (a lead byte); its length with the value in
   *  *value, or 0 when it is broken, cut off, overlong, not a valid code
   *  point or a character that stands for a byte (IsByteChar). */
  static int ReadSequence(const uint8_t* s, size_t length, uint32_t* value);
};
