#pragma once

#include <cstddef>
#include <cstdint>

#include "qol/qolCodeBase.h"

/**
 * The readings detection makes of the first bytes of a buffer (at most the
 * scan limit; a multi-byte character begun before the limit may end beyond
 * it, not beyond the buffer): where its zero bytes stand, how much of it
 * UTF-8 reads, and whether a JIS escape sequence, Shift_JIS or EUC-JP reads
 * it. Each reading is made once, when first needed, so that the plain and
 * the Japanese detection of one buffer share it.
 */
class qolCharCodeDetector {
 public:
  qolCharCodeDetector(const char* bytes, size_t length, size_t limit);

  /** 16 or 15 when zero bytes are frequent enough for UTF-16 (at odd or
   *  even offsets; a stray zero byte is no UTF-16), 0 for 7-bit bytes, 7 when
   *  the 8-bit bytes are UTF-8 (all, or all but some Latin-1 letters among
   *  ASCII, which the UTF-8 decoder keeps as they are), else -1. */
  CharCodeId Plain();
  /** The same zero-byte rule; 6 at a JIS escape sequence; 0 for 7-bit bytes;
   *  then Shift_JIS, UTF-8 without foreign bytes, EUC-JP, and UTF-8 with
   *  foreign bytes when it has a sequence, the first that reads the bytes;
   *  else -1. Shift_JIS is passed over for the others when EUC-JP reads the
   *  bytes too and the Shift_JIS reading is one no Japanese text makes (see
   *  ShiftJisUnlikely). */
  CharCodeId Japanese();

 private:
  void ScanUtf8();
  void ScanJapanese();
  /** Whether the Shift_JIS reading of bytes EUC-JP reads too is what
   *  EUC-JP text gives, not Japanese text: it holds a two-byte character,
   *  or, more than once, the half-width punctuation 0xA1 to 0xA5 where an
   *  EUC-JP character begins. */
  bool ShiftJisUnlikely() const;

  const char* m_bytes;
  size_t m_length;
  size_t m_n;  // the bytes looked at
  CharCodeId m_wide;

  bool m_utf8Scanned = false;
  bool m_high = false;     // an 8-bit byte seen (by either scan)
  size_t m_sequences = 0;  // UTF-8 sequences of two bytes or more
  size_t m_strays = 0;     // 8-bit bytes in none
  size_t m_lone = 0;       // strays that look like Latin-1 letters among ASCII

  bool m_japaneseScanned = false;
  bool m_jis = false;
  bool m_shiftJis = true;
  bool m_eucJp = true;
  size_t m_sjisPairs = 0;        // two-byte characters of the Shift_JIS reading
  size_t m_sjisPunctuation = 0;  // half-width "｡｢｣､･" of it where EUC-JP characters begin
};
