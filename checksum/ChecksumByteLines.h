#pragma once

#include <wx/string.h>

#include <cstddef>
#include <functional>
#include <vector>

#include "qol/qolCodeBase.h"

/**
 * The lines of a checksum file's bytes in their character code. The bytes
 * are never decoded whole (a decoded character takes four bytes): they are
 * walked in runs of whole lines, each decoded on its own, so a read holds
 * the bytes and one run's text per thread. Line breaks are found in the
 * bytes: CR and LF bytes in the one-byte-unit codes (no multi-byte character
 * of these codes holds one), CR and LF units in UTF-16 and UTF-32. JIS is
 * stateful: a run is decoded after the last escape sequence before it, so
 * it starts in the character set its first byte is in.
 *
 * A line longer than kMaxLineBytes is not decoded at all: no file name is
 * that long, and a single line of many megabytes would otherwise cost four
 * times its size.
 *
 * Lines are numbered from 1 as ChecksumLineParser::ForEachLine numbers
 * them: every CR and every LF ends a line, a CR LF pair is one break.
 */
class ChecksumByteLines {
 public:
  /** Lines of more bytes than this are not read. */
  static constexpr size_t kMaxLineBytes = size_t{64} << 10;
  /** A run is decoded once it holds this many bytes of whole lines. */
  static constexpr size_t kRunBytes = size_t{1} << 20;

  /** Called with the text of a run of whole lines and the number of the
   *  line before its first one; false stops the walk. */
  using RunFunction = std::function<bool(const wxString& text, size_t numberBase)>;
  /** Called with the number of a line that is too long to read. */
  using LongLineFunction = std::function<void(size_t number)>;

  /** The bytes [bytes, bytes + length), without a byte order mark, in code
   *  `id`; they must outlive this object. Runs and the longest line read
   *  may be given other sizes (tests cut every run). */
  ChecksumByteLines(const char* bytes, size_t length, CharCodeId id, size_t runBytes = kRunBytes,
                    size_t maxLineBytes = kMaxLineBytes);

  size_t GetLength() const { return length; }

  /** Cuts the bytes into at most `count` pieces that end after a line
   *  break, never between the CR and the LF of a pair; returns the piece
   *  ends, the last one being the length. */
  std::vector<size_t> Split(size_t count) const;

  /** The first bytes, about `limit` of them, decoded (for the detection of
   *  the line feed). */
  wxString DecodeHead(size_t limit) const;

  /** Walks the lines of the piece [from, to), which begins at the start of
   *  a line. Returns the number of line breaks in it; `conversionError` is
   *  set when a run held bytes the code can't decode. */
  size_t Walk(size_t from, size_t to, const RunFunction& onRun, const LongLineFunction& onLongLine,
              bool& conversionError) const;

 private:
  /** The code unit at byte `i`. */
  uint32_t UnitAt(size_t i) const;
  /** The start of the first CR or LF unit in [pos, to), or `to`. */
  size_t FindBreak(size_t pos, size_t to) const;
  /** The bytes of the break at `pos`, a CR LF pair being one. */
  size_t BreakWidth(size_t pos, size_t to) const;
  /** The last JIS escape sequence in [from, to): its start, or npos. */
  size_t LastEscape(size_t from, size_t to, size_t* length) const;

  const char* bytes;
  size_t length;
  CharCodeId id;
  size_t runBytes;
  size_t maxLineBytes;
  size_t unit = 1;
  bool bigEndian = false;
  bool stateful = false;
};
