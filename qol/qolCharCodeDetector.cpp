#include "qol/qolCharCodeDetector.h"

#include <algorithm>
#include <cstring>

#include "qol/qolCodeEucJp.h"
#include "qol/qolCodeJis.h"
#include "qol/qolCodeShiftJis.h"
#include "qol/qolCodeUtf8.h"

namespace {

// The UTF-16 code the zero bytes point to, or None. UTF-16 text of mostly
// ASCII characters has a zero byte in nearly every unit, all at one parity
// (odd offsets little-endian, even ones big-endian); one stray zero byte in
// other text says nothing. So it takes two zero bytes at the same parity,
// and one for every eight units looked at.
CharCodeId ZeroByteCode(const uint8_t* s, size_t n) {
  const void* first = std::memchr(s, 0, n);
  if (first == nullptr) return CharCode::None;
  size_t even = 0, odd = 0;
  size_t i = 0;
  for (; i + 1 < n; i += 2) {
    even += s[i] == 0;
    odd += s[i + 1] == 0;
  }
  if (i < n) even += s[i] == 0;
  const bool firstOdd = (static_cast<const uint8_t*>(first) - s) & 1;
  const bool little = odd > even || (odd == even && firstOdd);
  const size_t zeros = little ? odd : even;
  if (zeros < 2 || zeros * 8 < n / 2) return CharCode::None;
  return little ? CharCode::Utf16LE : CharCode::Utf16BE;
}

// Whether the eight bytes at s are all 7-bit.
inline bool AllAscii(const uint8_t* s) {
  uint64_t v;
  std::memcpy(&v, s, 8);
  return (v & 0x8080808080808080ull) == 0;
}

}  // namespace

qolCharCodeDetector::qolCharCodeDetector(const char* bytes, size_t length, size_t limit)
    : m_bytes(bytes), m_length(length), m_n(std::min(length, limit)) {
  m_wide = ZeroByteCode(reinterpret_cast<const uint8_t*>(bytes), m_n);
}

void qolCharCodeDetector::ScanUtf8() {
  if (m_utf8Scanned) return;
  m_utf8Scanned = true;
  const uint8_t* s = reinterpret_cast<const uint8_t*>(m_bytes);
  const qolCodeUtf8 utf8;
  for (size_t i = 0; i < m_n; ++i) {
    // Checksum files are mostly ASCII: eight bytes at a time.
    while (i + 8 <= m_n && AllAscii(s + i)) i += 8;
    if (i >= m_n) break;
    const uint8_t b = s[i];
    if (b < 0x80) continue;
    m_high = true;
    const int k = utf8.ProbeChar(m_bytes + i, m_length - i);
    if (k > 0) {
      ++m_sequences;
      i += static_cast<size_t>(k) - 1;
      continue;
    }
    ++m_strays;
    const bool asciiBefore = i == 0 || s[i - 1] < 0x80;
    const bool asciiAfter = i + 1 == m_length || s[i + 1] < 0x80;
    m_lone += b >= 0xA0 && asciiBefore && asciiAfter;
    // A sequence and a stray that is no Latin-1 letter: what is left can
    // change no answer.
    if (m_sequences > 0 && m_strays != m_lone) break;
  }
}

void qolCharCodeDetector::ScanJapanese() {
  if (m_japaneseScanned) return;
  m_japaneseScanned = true;
  const uint8_t* s = reinterpret_cast<const uint8_t*>(m_bytes);
  const qolCodeShiftJis sjis;
  const qolCodeEucJp euc;
  const qolCodeBase* codecs[2] = {&sjis, &euc};
  bool* possible[2] = {&m_shiftJis, &m_eucJp};
  size_t next[2] = {0, 0};
  for (size_t i = 0; i < m_n; ++i) {
    const uint8_t b = s[i];
    if (b == 0x1B) {
      qolCodeJis::Set set;
      if (qolCodeJis::MatchEscape(m_bytes + i, m_length - i, &set)) {
        m_jis = true;
        return;
      }
    }
    if (b < 0x80) continue;
    m_high = true;
    int length[2] = {0, 0};  // of the character of each reading that starts here
    for (int k = 0; k < 2; ++k) {
      if (!*possible[k] || i < next[k]) continue;
      length[k] = codecs[k]->ProbeChar(m_bytes + i, m_length - i);
      *possible[k] = length[k] > 0;
      next[k] = i + static_cast<size_t>(length[k]);
    }
    m_sjisPairs += length[0] == 2;
    m_sjisPunctuation += length[0] == 1 && length[1] > 0 && b <= 0xA5;
  }
}

bool qolCharCodeDetector::ShiftJisUnlikely() const {
  // EUC-JP reads every 8-bit byte as part of a character of 0xA1 and above
  // (or of 0x8E, 0x8F): read as Shift_JIS, such text has no hiragana, no
  // katakana and none of the common kanji, whose lead bytes are 0x81 to
  // 0x9F. It is half-width katakana, now and then a rare kanji of the lead
  // bytes 0xE0 and above that a trail byte of EUC-JP begins. Text really
  // in Shift_JIS mixes such a kanji with half-width katakana alone hardly
  // ever, nor does it use the half-width punctuation "｡｢｣､･" (0xA1 to 0xA5)
  // again and again, while those bytes lead the symbols, hiragana and
  // katakana of EUC-JP. Only marks where an EUC-JP character begins count,
  // and one alone says too little: the two bytes A4 A2 stay Shift_JIS.
  return m_sjisPairs > 0 || m_sjisPunctuation >= 2;
}

CharCodeId qolCharCodeDetector::Plain() {
  if (m_wide != CharCode::None) return m_wide;
  ScanUtf8();
  if (!m_high) return CharCode::Ascii;
  // UTF-8 with some bytes of no sequence, as in a list a Unix checksum tool
  // made of UTF-8 names and Latin-1 ones: each such byte is a letter 0xA0 to
  // 0xFF between 7-bit bytes. Text in a Japanese code forms UTF-8 sequences
  // by chance too, but the bytes it leaves outside them are lead bytes next
  // to their 8-bit trail bytes, or runs of katakana.
  const bool foreignLetters = m_sequences > 0 && m_strays == m_lone;
  return m_strays == 0 || foreignLetters ? CharCode::Utf8 : CharCode::None;
}

CharCodeId qolCharCodeDetector::Japanese() {
  if (m_wide != CharCode::None) return m_wide;
  ScanJapanese();
  if (m_jis) return CharCode::Jis;
  if (!m_high) return CharCode::Ascii;
  if (m_shiftJis && !(m_eucJp && ShiftJisUnlikely())) return CharCode::ShiftJis;
  ScanUtf8();
  if (m_strays == 0) return CharCode::Utf8;
  if (m_eucJp) return CharCode::EucJp;
  // Bytes no code reads whole: UTF-8 keeps the ones outside its sequences.
  if (m_sequences > 0) return CharCode::Utf8;
  return CharCode::None;
}
