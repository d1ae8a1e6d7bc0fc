#pragma once

#include "qol/qolCodeBase.h"

/**
 * UTF-8. Decoding skips a leading mark and reads sequences of up to six bytes
 * by the original (RFC 2279) rule without rejecting overlong forms; a
 * sequence whose value is 0, above U+10FFFF or a surrogate, or that is broken
 * or cut off, gives its lead byte as a character. Encoding writes no mark.
 */
class qolCodeUtf8 : public qolCodeBase {
 public:
  explicit qolCodeUtf8(CharCodeId id = CharCode::Utf8) : qolCodeBase(id) {}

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

 private:
  /** Reads the sequence at s[0] (a lead byte); its length with the value in
   *  *value, or 0 when it is broken, cut off or not a valid code point. */
  static int ReadSequence(const uint8_t* s, size_t length, uint32_t* value);
};
