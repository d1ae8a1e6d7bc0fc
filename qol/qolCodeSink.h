#pragma once

#include <wx/string.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

/**
 * The text a decoder appends to. Characters are written into a small buffer
 * that stays in the cache and appended to the text a block at a time; the
 * text reserves the input length up front, which costs no memory until it is
 * written. Decoders work block by block (Run) without a room check per
 * character: every decoder writes at most one wchar_t per input byte it
 * takes, so a block may start Budget() more bytes (a character begun at the
 * end of the budget takes at most kSlack bytes beyond it).
 */
class qolTextSink {
 public:
  static constexpr size_t kSlack = 8;

  qolTextSink(wxString& text, size_t maxUnits) : m_text(text), m_p(m_buffer) {
    text.clear();
    text.reserve(maxUnits);
  }
  ~qolTextSink() { Flush(); }

  /** Converts the input from byte `i` to `end` block by block:
   *  step(i, stop, o) takes the character at byte i (advancing i; it may read
   *  past `stop`, not past the buffer) and returns the write position after
   *  what it wrote. Returns the byte reached. */
  template <typename Step>
  size_t Run(size_t i, size_t end, Step step) {
    while (i < end) {
      wchar_t* o = Begin();
      const size_t stop = i + std::min(end - i, Budget());
      while (i < stop) o = step(i, stop, o);
      m_p = o;
    }
    return i;
  }
  /** Appends one character outside a Run (a cut-off last unit). */
  template <typename Step>
  void Once(Step step) {
    m_p = step(Begin());
  }
  /** Appends what is gathered to the text (also done on destruction). */
  void Flush() {
    m_text.append(m_buffer, static_cast<size_t>(m_p - m_buffer));
    m_p = m_buffer;
  }

  /** Copies the run of ASCII bytes (0x01 to 0x7F, and not ESC when
   *  `StopAtEscape`) that starts at s[i], eight at a time while eight lie
   *  before `stop`; advances i and returns the write position after them.
   *  The bytes left over go the usual way. */
  template <bool StopAtEscape = false>
  static wchar_t* CopyAscii(const uint8_t* s, size_t& i, size_t stop, wchar_t* o) {
    const uint64_t ones = 0x0101010101010101ull, high = 0x8080808080808080ull;
    while (i + 8 <= stop) {
      uint64_t v;
      std::memcpy(&v, s + i, 8);
      // A byte with the high bit, a zero byte, or (v ^ ESC ESC ...) with a zero byte.
      uint64_t stopper = (v & high) | ((v - ones) & ~v & high);
      if (StopAtEscape) {
        const uint64_t esc = v ^ (ones * 0x1B);
        stopper |= (esc - ones) & ~esc & high;
      }
      if (stopper != 0) break;
      for (int k = 0; k < 8; ++k) o[k] = s[i + k];
      o += 8;
      i += 8;
    }
    return o;
  }

  /** Writes a code point at p; where wchar_t has 16 bits, one above U+FFFF
   *  becomes a surrogate pair. Returns the position after it. */
  static wchar_t* PutCodePoint(wchar_t* p, uint32_t c) {
    if (sizeof(wchar_t) == 2 && c > 0xFFFF) {
      c -= 0x10000;
      *p++ = static_cast<wchar_t>(0xD800 + (c >> 10));
      c = 0xDC00 + (c & 0x3FF);
    }
    *p++ = static_cast<wchar_t>(c);
    return p;
  }

 private:
  // The write position of a new block (at least half the buffer free).
  wchar_t* Begin() {
    if (m_p > m_buffer + kSize / 2) Flush();
    return m_p;
  }
  // The input bytes a block begun now may start.
  size_t Budget() const { return static_cast<size_t>(m_buffer + kSize - m_p) - kSlack; }

  static constexpr size_t kSize = 8192;
  wxString& m_text;
  wchar_t* m_p;
  wchar_t m_buffer[kSize];
};

/**
 * The growing byte buffer of an encoder. Bytes are written into a small
 * buffer and appended to the output a block at a time; the output starts at
 * the estimated size and grows by the rule of GrownSize. Encoders work block
 * by block (Run) without a room check per character.
 */
class qolByteSink {
 public:
  /** Starts `out` for `characters` characters of about `bytesPerChar` bytes. */
  qolByteSink(std::string& out, size_t characters, size_t bytesPerChar);
  ~qolByteSink() { Flush(); }

  /** Converts the text from `p` to `end` block by block, each character
   *  writing at most `maxBytesPerChar` bytes: step(p, stop, o) takes the
   *  character at p (advancing p; it may read past `stop`, not past `end`)
   *  and returns the write position after what it wrote. */
  template <typename Step>
  void Run(const wchar_t* p, const wchar_t* end, size_t maxBytesPerChar, Step step) {
    while (p < end) {
      uint8_t* o = Begin();
      const wchar_t* stop = p + std::min(static_cast<size_t>(end - p), Budget(maxBytesPerChar));
      while (p < stop) o = step(p, stop, o);
      m_p = o;
    }
  }
  /** Appends bytes outside a Run (a closing escape sequence). */
  void Append(const char* bytes) {
    uint8_t* o = Begin();
    while (*bytes) *o++ = static_cast<uint8_t>(*bytes++);
    m_p = o;
  }
  /** Appends what is gathered to the output (also done on destruction). */
  void Flush();

  /** What an encoder writes for a character its code can't hold: never a
   *  zero byte or a byte that would join the next one into another
   *  character. */
  static constexpr uint8_t kUnencodable = '?';

  /** The buffer size for a request: below 2048 bytes 2048, below half the
   *  limit one and a half times the request rounded up to 2048, else the
   *  limit (the largest string the library allows). */
  static size_t GrownSize(size_t request);

 private:
  // The write position of a new block (at least half the buffer free).
  uint8_t* Begin() {
    if (m_p > m_buffer + kSize / 2) Flush();
    return m_p;
  }
  // The characters a block begun now may take, at most `maxBytesPerChar`
  // bytes each.
  size_t Budget(size_t maxBytesPerChar) const {
    return static_cast<size_t>(m_buffer + kSize - m_p) / maxBytesPerChar;
  }

  static constexpr size_t kSize = 8192;
  std::string& m_out;
  uint8_t* m_p;
  uint8_t m_buffer[kSize];
};
