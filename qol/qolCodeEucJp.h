#pragma once

#include "qol/qolCodeBase.h"

/**
 * EUC-JP: ASCII, half-width katakana after 0x8E, JIS X 0208 as two bytes
 * with the high bits set and JIS X 0212 after 0x8F. The seven JIS X 0208
 * codes that CP932 reads differently decode to the Microsoft forms, as in
 * Shift_JIS, and both forms encode to them. A character the code doesn't
 * hold is encoded as "?" (an error).
 */
class qolCodeEucJp : public qolCodeBase {
 public:
  explicit qolCodeEucJp(CharCodeId id = CharCode::EucJp) : qolCodeBase(id) {}

  bool Decode(const char* bytes, size_t length, wxString& text) const override;
  bool Encode(const wxString& text, std::string& bytes) const override;
  /** 2 for 0x8E and a byte 0x81 to 0xFF; 3 for 0x8F and a JIS X 0212
   *  character; 2 for a JIS X 0208 character; else 0. */
  int ProbeChar(const char* bytes, size_t length) const override;
  int CharLength(const char* bytes, size_t length) const override;

 private:
  /** The character at s (not ASCII) and its length, or 0 when there is none. */
  static int ReadChar(const uint8_t* s, size_t length, uint32_t* c);
};
