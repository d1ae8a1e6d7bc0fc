#include "textout/TextSearch.h"

#include <algorithm>

#include <wx/wxcrt.h>

namespace {
bool IsLineEnd(wxUniChar c) { return c == '\n' || c == '\r'; }

bool SameChar(wxUniChar a, wxUniChar b, bool ignoreCase) {
  if (a == b) return true;
  return ignoreCase && wxToupper(static_cast<wxChar>(a.GetValue())) == wxToupper(static_cast<wxChar>(b.GetValue()));
}

// Whether the pattern stands at `pos`, within the line that holds it.
bool MatchesAt(const wxString& text, size_t pos, const wxString& pattern, bool ignoreCase) {
  if (pos + pattern.length() > text.length()) return false;
  for (size_t k = 0; k < pattern.length(); ++k) {
    const wxUniChar c = text[pos + k];
    if (IsLineEnd(c) || !SameChar(c, pattern[k], ignoreCase)) return false;
  }
  return true;
}
}  // namespace

long TextSearch::Find(const wxString& text, const wxString& pattern, bool forward, bool ignoreCase,
                      long selectionFrom, long selectionTo, long insertionPoint) {
  const long count = static_cast<long>(text.length());
  if (pattern.empty() || count == 0) return -1;
  const bool selected = selectionFrom != selectionTo;
  long start = std::clamp(selected ? selectionFrom : insertionPoint, 0L, count);
  // Forward without a selection, the character at the insertion point is
  // examined first: the walk starts one before it (the last character when
  // the insertion point is at the very beginning).
  if (forward && !selected) start = start > 0 ? start - 1 : count - 1;
  const long step = forward ? 1 : count - 1;  // -1 modulo count
  long pos = start;
  // Line ends are not positions of the walk: it passes over them (and over
  // empty lines) to the next line, so each character is examined once.
  for (long examined = 0; examined < count; ++examined) {
    pos = (pos + step) % count;
    if (IsLineEnd(text[pos])) continue;
    if (MatchesAt(text, static_cast<size_t>(pos), pattern, ignoreCase)) return pos;
  }
  return -1;
}
