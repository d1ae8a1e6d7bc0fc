#pragma once

#include <vector>

#include <wx/string.h>

/**
 * The search of Find Next and Find Previous in the text window. It walks
 * the characters of the text's lines one at a time from the selection or
 * the insertion point, passing over line ends and empty lines and wrapping
 * from the last line to the first (or back), and compares the pattern with
 * the rest of the line at each character: a match never spans lines.
 *
 * The walk reads one line at a time through `Lines`, so a text window with
 * a million lines is searched without copying its text.
 */
class TextSearch {
 public:
  /** The lines of the text searched, without their line ends. */
  class Lines {
   public:
    virtual ~Lines() = default;
    virtual long GetCount() const = 0;
    virtual wxString Get(long line) const = 0;
  };

  /** A character of the text by line and column (columns count
   *  characters; the column after a line's last character stands for its
   *  line end). */
  struct Place {
    long line = 0;
    long column = 0;
    bool operator==(const Place& other) const { return line == other.line && column == other.column; }
  };

  /**
   * Searches from `start`, the selection's start when `selected`, else the
   * insertion point. Forward, the first character examined is the one
   * after the selection's start, or the one at the insertion point when
   * nothing is selected; backward, the one before `start`. Every
   * character is examined once. True with the match's place in `found`.
   */
  static bool Find(const Lines& lines, const wxString& pattern, bool forward, bool ignoreCase, Place start,
                   bool selected, Place& found);

  /**
   * The same search over a whole text (positions count characters; "\n",
   * "\r" or both end a line): the position of the first match, or -1.
   * `selectionFrom` and `selectionTo` are the selection (equal when there
   * is none), `insertionPoint` the caret.
   */
  static long Find(const wxString& text, const wxString& pattern, bool forward, bool ignoreCase,
                   long selectionFrom, long selectionTo, long insertionPoint);
};
