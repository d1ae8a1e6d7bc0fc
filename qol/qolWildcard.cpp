#include "qol/qolWildcard.h"

qolWildcard::qolWildcard(const wxString& pattern, Syntax syntax) {
  const wxString lowered = Lower(pattern);
  tokens.reserve(lowered.length());
  for (wxString::const_iterator it = lowered.begin(); it != lowered.end(); ++it) {
    const uint32_t c = (*it).GetValue();
    if (c == '*') {
      // Adjacent stars match what one star matches.
      if (tokens.empty() || tokens.back() != kAnyRun) tokens.push_back(kAnyRun);
    } else if (c == '?') {
      tokens.push_back(kAnyOne);
    } else if (c == '\\' && syntax == Escaped) {
      if (++it == lowered.end()) {
        valid = false;
        return;
      }
      tokens.push_back((*it).GetValue());
    } else {
      tokens.push_back(c);
    }
  }
}

bool qolWildcard::MatchesLowered(const wxString& loweredName) const {
  if (!valid) return false;
  // The usual single-backtrack match: on a mismatch go back to the last
  // star and let it swallow one more character. Linear for the common
  // patterns, at worst pattern length times name length.
  const size_t n = tokens.size();
  size_t p = 0;
  size_t star = n;  // no star seen yet
  wxString::const_iterator s = loweredName.begin();
  wxString::const_iterator starName = s;
  while (s != loweredName.end()) {
    if (p < n && tokens[p] == kAnyRun) {
      star = p++;
      starName = s;
    } else if (p < n && (tokens[p] == kAnyOne || tokens[p] == static_cast<uint32_t>((*s).GetValue()))) {
      ++p;
      ++s;
    } else if (star != n) {
      p = star + 1;
      s = ++starName;
    } else {
      return false;
    }
  }
  while (p < n && tokens[p] == kAnyRun) ++p;
  return p == n;
}
