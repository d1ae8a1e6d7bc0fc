#pragma once

#include "qol/qolCodeBase.h"

/**
 * JIS (7-bit ISO-2022-JP with its extensions): a stateful code that starts in
 * ASCII and switches sets by escape sequences. Decoding knows the sets
 * ASCII, JIS X 0201 Roman and katakana, JIS X 0208 (the 1978 edition read
 * through the 1983 table with its 26 exchanged codes), JIS X 0212 and
 * JIS X 0213 planes 1 and 2; the 2004 plane 1 sequence is recognised but its
 * codes are not decoded. Encoding takes for each character the first of
 * ASCII, JIS X 0201 katakana, JIS X 0208, JIS X 0212, JIS X 0213 plane 1 and
 * plane 2 that has it (a character none has is "?" in ASCII, an error), and
 * ends in ASCII.
 */
class qolCodeJis : public qolCodeBase {
 public:
  /** The character sets escape sequences select. */
  enum Set {
    SetAscii,
    SetRoman,      // JIS X 0201 Roman
    SetKatakana,   // JIS X 0201 katakana
    Set0208,       // JIS X 0208-1983
    Set0208v1990,  // JIS X 0208-1990, read through the same table
    Set1978,       // JIS C 6226-1978
    SetPlane1v2004,
    SetPlane2,
    SetPlane1,
    Set0212
  };

  explicit qolCodeJis(CharCodeId id = CharCode::Jis) : qolCodeBase(id) {}

  bool Decode(const char* bytes, size_t length, wxString& text) const override;
  bool Encode(const wxString& text, std::string& bytes) const override;
  /** The length of the escape sequence that starts at `bytes`, or 0. */
  int ProbeChar(const char* bytes, size_t length) const override;
  /** The length of an escape sequence, else 1 (the codec keeps no state
   *  between calls, so a character's length is not known here). */
  int CharLength(const char* bytes, size_t length) const override;

  /** The escape sequence that starts at `bytes`: its length with its set in
   *  *set, or 0 when none does. */
  static int MatchEscape(const char* bytes, size_t length, Set* set);
  /** The JIS X 0208 code of a 1978 code (or the reverse): one of 26 exchanged
   *  pairs is swapped, any other code is the same. */
  static unsigned Exchange1978(unsigned code);
};
