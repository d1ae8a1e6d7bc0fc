#pragma once

#include <wx/string.h>

/**
 * The search of Find Next and Find Previous in the text window, on the
 * control's text (positions count characters; "\n" or "\r" ends a line).
 * It walks one character at a time from the selection or the insertion
 * point, wrapping from the last line to the first (or back), and compares
 * the pattern with the rest of the line at each character: a match never
 * spans lines.
 */
class TextSearch {
 public:
  /**
   * The position of the first match, or -1. `selectionFrom` and
   * `selectionTo` are the selection (equal when there is none),
   * `insertionPoint` the caret. Forward, the first character examined is
   * the one after the selection's start, or the one at the insertion point
   * when nothing is selected; backward, the one before the selection's
   * start (or the insertion point). Every character is examined once.
   */
  static long Find(const wxString& text, const wxString& pattern, bool forward, bool ignoreCase,
                   long selectionFrom, long selectionTo, long insertionPoint);
};
