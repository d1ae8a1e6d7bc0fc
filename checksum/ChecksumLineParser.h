#pragma once

#include <wx/string.h>

#include <cstddef>

/**
 * The lines of a checksum file. A line in the hash-list form holds exactly
 * as many hex digits as the hash type has (or as many blanks when it has no
 * value), a blank, a mode mark ("*" binary, blank text) and the name; a line
 * in the POSIX cksum form (type 1 while "CksumConformPosix" is on) holds the
 * CRC in decimal (possibly empty), a blank, the size in decimal, a blank and
 * the name. The name is the rest of the line, blanks included.
 *
 * The parser only points into the text it is given; nothing is copied.
 */
class ChecksumLineParser {
 public:
  /** The parts of one line that parsed: pointers into that line. */
  struct Fields {
    const wxChar* value = nullptr;
    size_t valueLength = 0;  ///< 0: the line gives no expected value
    const wxChar* name = nullptr;
    size_t nameLength = 0;  ///< never 0 for a line that parsed
    bool binaryMode = true;
  };

  /** A parser for the lines of hash type `hashType`; `cksumConformPosix`
   *  chooses the POSIX form for type 1. A type without a hex length parses
   *  no line. */
  ChecksumLineParser(int hashType, bool cksumConformPosix);

  /** Parses the line [begin, end), which holds no line break. False when it
   *  is not a line of the form; a name holding a zero character names no
   *  file and doesn't parse either. */
  bool Parse(const wxChar* begin, const wxChar* end, Fields& fields) const;

  /**
   * Calls `f`(begin, end, lineNumber) for every non-empty line of the text
   * [begin, end). Every CR and every LF ends a line; a CR LF pair counts as
   * one line break for the 1-based line numbers. Returns the number of
   * line breaks.
   */
  template <typename F>
  static size_t ForEachLine(const wxChar* begin, const wxChar* end, F&& f) {
    size_t number = 1;
    const wxChar* line = begin;
    for (const wxChar* p = begin; p != end; ++p) {
      if (*p != wxT('\r') && *p != wxT('\n')) continue;
      if (p != line) f(line, p, number);
      if (!(*p == wxT('\n') && p != begin && p[-1] == wxT('\r'))) ++number;
      line = p + 1;
    }
    if (line != end) f(line, end, number);
    return number - 1;
  }

 private:
  bool ParseHashList(const wxChar* begin, const wxChar* end, Fields& fields) const;
  static bool ParsePosix(const wxChar* begin, const wxChar* end, Fields& fields);

  size_t hexLength;
  bool posix;
};
