#pragma once

#include "qol/qolCodeBase.h"

/**
 * Shift_JIS with the CP932 (Microsoft) extensions: JIS X 0208, the NEC
 * special characters of row 13, the NEC-selected and IBM extensions (lead
 * bytes 0xED, 0xEE and 0xFA to 0xFC) and the Microsoft forms of the seven
 * codes 0x815F, 0x8160, 0x8161, 0x817C, 0x8191, 0x8192 and 0x81CA, which also
 * take the JIS forms of those characters when encoding. A character the code
 * doesn't hold is encoded as "?" (an error).
 */
class qolCodeShiftJis : public qolCodeBase {
 public:
  explicit qolCodeShiftJis(CharCodeId id = CharCode::ShiftJis) : qolCodeBase(id) {}

  bool Decode(const char* bytes, size_t length, wxString& text) const override;
  bool Encode(const wxString& text, std::string& bytes) const override;
  /** 1 for a half-width katakana byte (0xA1 to 0xDF), 2 for a lead and trail
   *  byte that decode to a character, else 0. */
  int ProbeChar(const char* bytes, size_t length) const override;
  int CharLength(const char* bytes, size_t length) const override;

  /** The character of a double-byte code, or 0 when it has none. */
  static uint32_t PairToUnicode(uint8_t lead, uint8_t trail);
};
