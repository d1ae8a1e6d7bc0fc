#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>

/**
 * The lines of a checksum file, in the forms the common tools write:
 * - the hash-list form: exactly as many hex digits as the hash type has (or
 *   as many blanks when it has no value), a blank, a mode mark ("*" binary,
 *   blank text) and the name;
 * - the POSIX cksum form (type 1 while "CksumConformPosix" is on): the CRC
 *   in decimal (possibly empty), a blank, the size in decimal (one that fits
 *   in 64 bits), a blank and the name;
 * - the tag form: `TYPE (name) = value` (blanks after TYPE may be several,
 *   to align the tags of several types) or `TYPE(name)= value`, TYPE a short
 *   name of the type ("MD5", "SHA256", "RMD160"; "SHA2-256", "RIPEMD-160"
 *   and the like too); a tag of another type is no line of this one;
 * - SFV, for CRC32: the name, a blank and 8 hex digits; lines beginning with
 *   ";" are comments.
 * The name is the rest of the line, blanks included. A line beginning with
 * "\" is in the escaped form: the rest is a line of the first three forms
 * whose name holds "\\", "\n" and "\r" for a backslash, a line feed and a
 * carriage return; every other "\" in it makes the line unreadable.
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
    /** The name is in the escaped form (see qolNameEscape::Unescape, which
     *  can't fail for it); its "\" are characters of the name. */
    bool escaped = false;
    /** The size in bytes the line gives with the value (the POSIX cksum
     *  form); a file of another size doesn't match the line. */
    bool hasSize = false;
    uint64_t size = 0;
  };

  /** A parser for the lines of hash type `hashType`; `cksumConformPosix`
   *  chooses the POSIX form for type 1; `sfvFile` tells that the file is
   *  named *.sfv: its comments are skipped whatever the type, and for CRC32
   *  its lines are taken as SFV before the hash-list form. A type without a
   *  hex length parses no line. */
  ChecksumLineParser(int hashType, bool cksumConformPosix, bool sfvFile = false);

  /** Parses the line [begin, end), which holds no line break. False when it
   *  is not a line of this type; a name holding a zero character names no
   *  file and doesn't parse either. */
  bool Parse(const wxChar* begin, const wxChar* end, Fields& fields) const;

  /** Whether a line that doesn't parse is no checksum line by design: a
   *  line of blanks, tabs and DOS end-of-file marks (0x1A), or an SFV
   *  comment. Every other line that
   *  doesn't parse is one that was not read. */
  bool IsIgnored(const wxChar* begin, const wxChar* end) const;

  /** The hash type a tag line names when it is a well-formed tag line of
   *  that type (escaped or not); -1 otherwise. */
  static int FindTagType(const wxChar* begin, const wxChar* end);

  /** The hash type of a tag's type name: a short name of the type in any
   *  letter case, with or without "-", or OpenSSL's "SHA2-256" style; -1
   *  when none. */
  static int TypeOfTagName(const wxChar* begin, const wxChar* end);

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
  bool ParseTag(const wxChar* begin, const wxChar* end, Fields& fields) const;
  bool ParseSfv(const wxChar* begin, const wxChar* end, Fields& fields) const;

  int hashType;
  size_t hexLength;
  bool posix;
  bool sfv;       ///< SFV lines parse (CRC32)
  bool sfvFirst;  ///< and before the hash-list form (a *.sfv file)
  bool comments;  ///< ";" lines are SFV comments
};
