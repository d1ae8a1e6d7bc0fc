#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

/**
 * The text a decoder appends to: one buffer of wide characters allocated once
 * for the worst case. Every decoder appends at most one wchar_t per input
 * byte (a character above U+FFFF takes at least two bytes in every code, and
 * two wchar_t only where wchar_t has 16 bits), so the input length bounds it.
 */
class qolTextSink {
 public:
  explicit qolTextSink(size_t maxUnits) : m_buffer(new wchar_t[maxUnits + 1]), m_p(m_buffer.get()) {}

  /** Appends a character below U+10000 or a raw 16-bit value. */
  void Put(uint32_t c) { *m_p++ = static_cast<wchar_t>(c); }
  /** Appends a code point; where wchar_t has 16 bits, one above U+FFFF
   *  becomes a surrogate pair. */
  void PutCodePoint(uint32_t c) {
    if (sizeof(wchar_t) == 2 && c > 0xFFFF) {
      c -= 0x10000;
      *m_p++ = static_cast<wchar_t>(0xD800 + (c >> 10));
      *m_p++ = static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
      return;
    }
    *m_p++ = static_cast<wchar_t>(c);
  }
  /** Moves the characters appended so far into `text`. */
  void Finish(wxString& text) const { text.assign(m_buffer.get(), static_cast<size_t>(m_p - m_buffer.get())); }

 private:
  std::unique_ptr<wchar_t[]> m_buffer;
  wchar_t* m_p;
};

/**
 * The growing byte buffer of an encoder. It starts at the estimated size and
 * grows by the rule of GrownSize; the caller makes room before each
 * character, then writes without further checks.
 */
class qolByteSink {
 public:
  /** Starts `out` for `characters` characters of about `bytesPerChar` bytes. */
  qolByteSink(std::string& out, size_t characters, size_t bytesPerChar);

  /** Makes room for `count` more bytes. */
  void Reserve(size_t count) {
    if (static_cast<size_t>(m_end - m_p) < count) Grow(count);
  }
  void Put(uint8_t b) { *m_p++ = b; }
  void Put2(uint8_t first, uint8_t second) {
    m_p[0] = first;
    m_p[1] = second;
    m_p += 2;
  }
  /** Writes a 16-bit value high byte first; above U+FFFF the value is written
   *  as its two UTF-16 units (four bytes). */
  void PutUnitsHighFirst(uint32_t c);
  /** Trims the buffer to what was written; `out` keeps its terminating zero. */
  void Finish();

  /** The buffer size for a request: below 2048 bytes 2048, below half the
   *  limit one and a half times the request rounded up to 2048, else the
   *  limit (the largest string the library allows). */
  static size_t GrownSize(size_t request);

 private:
  void Grow(size_t count);

  std::string& m_out;
  uint8_t* m_p;
  uint8_t* m_end;
};
