#pragma once

#include "qol/qolCodeBase.h"

/**
 * 7-bit ASCII, also the codec of unknown ids. Decoding keeps every byte as
 * the character of the same value and flags zero and 8-bit bytes; encoding
 * writes U+00A5 as 0x5C and U+203E as 0x7E, and "?" for a character ASCII
 * doesn't hold (an error).
 */
class qolCodeAscii : public qolCodeBase {
 public:
  explicit qolCodeAscii(CharCodeId id = CharCode::Ascii) : qolCodeBase(id) {}

  bool Decode(const char* bytes, size_t length, wxString& text) const override;
  bool Encode(const wxString& text, std::string& bytes) const override;
  /** ASCII has no multi-byte characters: always 0. */
  int ProbeChar(const char* bytes, size_t length) const override;
  int CharLength(const char* bytes, size_t length) const override;

  /** The byte of a character that ASCII holds (U+0001 to U+007F, U+00A5 as
   *  0x5C, U+203E as 0x7E), or -1. Shared by the Japanese encoders. */
  static int FromUnicode(uint32_t c) {
    if (c - 1u < 0x7Fu) return static_cast<int>(c);
    if (c == 0xA5) return 0x5C;
    if (c == 0x203E) return 0x7E;
    return -1;
  }
};
