#include "textout/TextSearch.h"

#include <algorithm>

#include <wx/wxcrt.h>

namespace {
bool SameChar(wxUniChar a, wxUniChar b, bool ignoreCase) {
  if (a == b) return true;
  return ignoreCase && wxToupper(static_cast<wxChar>(a.GetValue())) == wxToupper(static_cast<wxChar>(b.GetValue()));
}

// Whether the pattern stands at `column` of `line`, within that line.
bool MatchesAt(const wxString& line, size_t column, const wxString& pattern, bool ignoreCase) {
  if (column + pattern.length() > line.length()) return false;
  for (size_t k = 0; k < pattern.length(); ++k) {
    if (!SameChar(line[column + k], pattern[k], ignoreCase)) return false;
  }
  return true;
}

// The walk's cursor: a place and the text of its line, read once per line.
class Walker {
 public:
  Walker(const TextSearch::Lines& lines, bool forward) : lines(lines), count(lines.GetCount()), forward(forward) {}

  // Puts the cursor on `place`, moved on in the walk's direction to the
  // nearest character when it stands on a line end or outside its line.
  // False when the text has no character at all.
  bool Settle(TextSearch::Place place) {
    if (count <= 0) return false;
    place.line = std::clamp(place.line, 0L, count - 1);
    Load(place.line);
    this->place = place;
    // Each line is visited at most once before giving up on an all-empty text.
    for (long visited = 0; visited <= count; ++visited) {
      if (place.column >= 0 && place.column < static_cast<long>(text.length())) return Keep(place);
      if (forward) {
        place.line = (place.line + 1) % count;
        place.column = 0;
      } else {
        place.line = (place.line + count - 1) % count;
        Load(place.line);
        place.column = static_cast<long>(text.length()) - 1;
        continue;
      }
      Load(place.line);
    }
    return false;
  }

  bool Step() {
    TextSearch::Place next = place;
    next.column += forward ? 1 : -1;
    return Settle(next);
  }

  const TextSearch::Place& GetPlace() const { return place; }
  const wxString& GetLine() const { return text; }

 private:
  void Load(long line) {
    if (line != loaded) {
      text = lines.Get(line);
      loaded = line;
    }
  }
  bool Keep(const TextSearch::Place& settled) {
    place = settled;
    return true;
  }

  const TextSearch::Lines& lines;
  const long count;
  const bool forward;
  TextSearch::Place place;
  wxString text;
  long loaded = -1;
};

// The lines of a whole text, with the position at which each one starts.
class StringLines : public TextSearch::Lines {
 public:
  explicit StringLines(const wxString& text) : text(text) {
    starts.push_back(0);
    const size_t n = text.length();
    for (size_t i = 0; i < n; ++i) {
      const wxUniChar c = text[i];
      if (c != '\n' && c != '\r') continue;
      ends.push_back(static_cast<long>(i));
      if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
      starts.push_back(static_cast<long>(i + 1));
    }
    ends.push_back(static_cast<long>(n));
  }

  long GetCount() const override { return static_cast<long>(starts.size()); }
  wxString Get(long line) const override { return text.substr(starts[line], ends[line] - starts[line]); }

  TextSearch::Place ToPlace(long position) const {
    const auto after = std::upper_bound(starts.begin(), starts.end(), position);
    const long line = static_cast<long>(after - starts.begin()) - 1;
    return {line, std::min(position, ends[line]) - starts[line]};
  }
  long ToPosition(const TextSearch::Place& place) const { return starts[place.line] + place.column; }

 private:
  const wxString& text;
  std::vector<long> starts;
  std::vector<long> ends;
};
}  // namespace

bool TextSearch::Find(const Lines& lines, const wxString& pattern, bool forward, bool ignoreCase, Place start,
                      bool selected, Place& found) {
  if (pattern.empty()) return false;
  Walker walker(lines, forward);
  // Forward, the selection's start itself was found last time, so the
  // walk begins after it; without a selection it begins at the caret.
  if (forward && selected) {
    start.column += 1;
  } else if (!forward) {
    start.column -= 1;
  }
  if (!walker.Settle(start)) return false;
  const Place first = walker.GetPlace();
  do {
    if (MatchesAt(walker.GetLine(), static_cast<size_t>(walker.GetPlace().column), pattern, ignoreCase)) {
      found = walker.GetPlace();
      return true;
    }
  } while (walker.Step() && !(walker.GetPlace() == first));
  return false;
}

long TextSearch::Find(const wxString& text, const wxString& pattern, bool forward, bool ignoreCase,
                      long selectionFrom, long selectionTo, long insertionPoint) {
  const long count = static_cast<long>(text.length());
  if (pattern.empty() || count == 0) return -1;
  const bool selected = selectionFrom != selectionTo;
  const StringLines lines(text);
  const Place start = lines.ToPlace(std::clamp(selected ? selectionFrom : insertionPoint, 0L, count));
  Place found;
  return Find(lines, pattern, forward, ignoreCase, start, selected, found) ? lines.ToPosition(found) : -1;
}
