#pragma once

#include <functional>
#include <vector>

#include <wx/string.h>

/**
 * The search of Find Previous / Find Next over the rows of the list: the
 * escape decoding of the search string, the wrapping walk from the current
 * row and the history of search strings.
 */
class RowFind {
 public:
  /** Decodes C-style escapes: \a \b \f \n \r \t \v, \' \" \\ \?, \x with one
   *  or two hex digits, \ with one to three octal digits; before any other
   *  character the backslash is dropped. */
  static wxString DecodeEscapes(const wxString& text);

  /**
   * Steps from `current` one row at a time forward or backward through
   * `count` rows, wrapping around, and returns the first row `matches`
   * accepts; the starting row is tested last. A current row outside the
   * rows starts at the last row (forward) or the first (backward). -1 when
   * no row matches or there are none.
   */
  static long Walk(long count, long current, bool forward, const std::function<bool(long)>& matches);

  /** Puts `text` first in `history` (most recent first): items equal to it
   *  (with letter case) are removed, and items beyond `maximum` are dropped
   *  from the end (a maximum below 1 keeps none). */
  static void AddToHistory(std::vector<wxString>& history, const wxString& text, int maximum);
};
