#include "filelist/FormatHelpers.h"

#include <wx/arrstr.h>
#include <wx/intl.h>

namespace FormatHelpers {

wxString FormatGrouped(uint64_t n, wxChar separator) {
  wchar_t text[40];
  wchar_t* end = text + 40;
  wchar_t* p = end;
  int group = 0;
  do {
    if (group == 3) {
      *--p = separator;
      group = 0;
    }
    *--p = static_cast<wchar_t>(L'0' + n % 10);
    n /= 10;
    ++group;
  } while (n != 0);
  return wxString(p, end - p);
}

wxString FormatNumber(uint64_t n) { return FormatGrouped(n, ','); }

wxString FormatPlainNumber(uint64_t n) {
  // Digits by hand: this runs for every file whose status is read.
  wchar_t digits[24];
  wchar_t* end = digits + 24;
  wchar_t* p = end;
  do {
    *--p = static_cast<wchar_t>(L'0' + n % 10);
    n /= 10;
  } while (n != 0);
  return wxString(p, end - p);
}

wxString FormatCount(uint32_t n) {
  static const wxChar separator = [] {
    const wxString point = wxLocale::GetInfo(wxLOCALE_DECIMAL_POINT, wxLOCALE_CAT_NUMBER);
    return point == "." ? wxChar(',') : wxChar(' ');
  }();
  return FormatGrouped(n, separator);
}

wxString FormatTimeSpan(int hours, int minutes, int seconds, bool omitSeconds) {
  if (hours == 0 && minutes == 0 && seconds == 0) return _("0 sec");
  wxArrayString pieces;
  if (hours == 1) pieces.Add(_("1 hr"));
  if (hours >= 2) pieces.Add(wxString::Format(_("%d hr"), hours));
  if (minutes == 1) pieces.Add(_("1 min"));
  if (minutes != 0 && minutes != 1) pieces.Add(wxString::Format(_("%d min"), minutes));
  if (!(omitSeconds && (hours != 0 || minutes != 0))) {
    pieces.Add(seconds == 1 ? wxString(_("1 sec")) : wxString::Format(_("%d sec"), seconds));
  }
  return wxJoin(pieces, ' ', 0);
}

wxString FormatSeconds(int64_t total, bool omitSeconds) {
  const int64_t hours = total / 3600;
  const int64_t minutes = (total % 3600) / 60;
  const int64_t seconds = total % 60;
  return FormatTimeSpan(static_cast<int>(hours), static_cast<int>(minutes), static_cast<int>(seconds), omitSeconds);
}

namespace {
bool IsDigit(wxUniChar c) { return c >= '0' && c <= '9'; }
}  // namespace

int NaturalCompare(const wxString& a, const wxString& b) {
  wxString::const_iterator i = a.begin(), j = b.begin();
  while (i != a.end() && j != b.end()) {
    if (IsDigit(*i) && IsDigit(*j)) {
      // Compare the digit runs by value: skip leading zeros, then the longer
      // run is larger, then the first differing digit decides.
      while (i != a.end() && *i == '0') ++i;
      while (j != b.end() && *j == '0') ++j;
      wxString::const_iterator ei = i, ej = j;
      while (ei != a.end() && IsDigit(*ei)) ++ei;
      while (ej != b.end() && IsDigit(*ej)) ++ej;
      const ptrdiff_t li = ei - i, lj = ej - j;
      if (li != lj) return li < lj ? -1 : 1;
      for (; i != ei; ++i, ++j) {
        if (*i != *j) return *i < *j ? -1 : 1;
      }
      continue;
    }
    const wxUniChar ci = wxTolower(*i), cj = wxTolower(*j);
    if (ci != cj) return ci < cj ? -1 : 1;
    ++i;
    ++j;
  }
  if (i == a.end() && j == b.end()) return 0;
  return i == a.end() ? -1 : 1;
}

}  // namespace FormatHelpers
