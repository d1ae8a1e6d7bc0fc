/*
 * Decodes C-style escapes in search strings, walks the list's rows with wrap-around for the next
 * match, and keeps a search history with the most recent first and no duplicates.
 */
#include "filelist/RowFind.h"

#include <algorithm>

namespace {
// The value of one hex digit in either letter case, or -1 for any other character.
int HexValue(wxUniChar c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsOctal(wxUniChar c) { return c >= '0' && c <= '7'; }
}  // namespace

wxString RowFind::DecodeEscapes(const wxString& text) {
  wxString out;
  const size_t n = text.length();
  size_t i = 0;
  while (i < n) {
    const wxUniChar c = text[i++];
    if (c != '\\') {
      out += c;
      continue;
    }
    // `i` now points at the character after the backslash.
    if (i >= n) break;  // a trailing backslash escapes nothing
    const wxUniChar e = text[i];
    switch (static_cast<wxChar>(e.GetValue())) {
      case 'a': out += wxUniChar(7); ++i; continue;
      case 'b': out += wxUniChar(8); ++i; continue;
      case 'f': out += wxUniChar(12); ++i; continue;
      case 'n': out += wxUniChar(10); ++i; continue;
      case 'r': out += wxUniChar(13); ++i; continue;
      case 't': out += wxUniChar(9); ++i; continue;
      case 'v': out += wxUniChar(11); ++i; continue;
      default: break;
    }
    // Takes "\x" as a hex escape only when a hex digit follows it, so "\x41" gives 'A' and
    // "\x4142" gives 'A' then "42". A bare "\x" falls through to the last case and leaves 'x'.
    if (e == 'x' && i + 1 < n && HexValue(text[i + 1]) >= 0) {
      ++i;
      int value = 0;
      for (int digits = 0; digits < 2 && i < n && HexValue(text[i]) >= 0; ++digits) value = value * 16 + HexValue(text[i++]);
      out += wxUniChar(value);
      continue;
    }
    if (IsOctal(e)) {
      int value = 0;
      // Reads at most three octal digits: "\101" gives 'A' and "\0" gives the character 0.
      for (int digits = 0; digits < 3 && i < n && IsOctal(text[i]); ++digits) value = value * 8 + (text[i++] - '0');
      out += wxUniChar(value);
      continue;
    }
    // \' \" \\ \? and any other character: the backslash is dropped and the
    // character read as it is.
    out += e;
    ++i;
  }
  return out;
}

long RowFind::Walk(long count, long current, bool forward, const std::function<bool(long)>& matches) {
  if (count <= 0) return -1;
  // A current row outside 0..count-1 starts the walk from the far end. With count 5 and current -1
  // going forward, the start is 4, so rows 0,1,2,3,4 are tested in that order.
  const long start = current >= 0 && current < count ? current : (forward ? count - 1 : 0);
  long row = start;
  do {
    // Adding `count` before subtracting one keeps the backward step from going negative: row 0
    // steps to count-1.
    row = forward ? (row + 1) % count : (row + count - 1) % count;
    if (matches(row)) return row;
  } while (row != start);
  return -1;
}

void RowFind::AddToHistory(std::vector<wxString>& history, const wxString& text, int maximum) {
  // Removing every copy before inserting at the front moves a repeated text to the front, so it
  // never appears twice.
  history.erase(std::remove(history.begin(), history.end(), text), history.end());
  history.insert(history.begin(), text);
  const size_t kept = static_cast<size_t>(std::max(maximum, 0));
  if (history.size() > kept) history.resize(kept);
}
