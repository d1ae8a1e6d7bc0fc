#include "filelist/FormatHelpers.h"

#include <wx/arrstr.h>
#include <wx/intl.h>

#include <algorithm>
#include <cstring>
#include <type_traits>

#include "filelist/StoredText.h"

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
bool IsDigit(uint32_t c) { return c >= '0' && c <= '9'; }

uint32_t Lower(uint32_t c) { return wxTolower(wxUniChar(c)).GetValue(); }

// The units of a wxString, one by one.
class StringCursor {
 public:
  explicit StringCursor(const wxString& text) : p(text.wx_str()), end(p + text.length()) {}
  bool AtEnd() const { return p == end; }
  uint32_t Peek() const { return static_cast<std::make_unsigned<wxChar>::type>(*p); }
  void Next() { ++p; }

 private:
  const wxChar* p;
  const wxChar* end;
};

// The units of a text in the stored form of the entries.
class StoredCursor {
 public:
  explicit StoredCursor(std::string_view stored) : stored(stored) {}
  bool AtEnd() const { return pos == stored.size(); }
  uint32_t Peek() const {
    const auto first = static_cast<unsigned char>(stored[pos]);
    if (first < 0x80) return first;
    size_t at = pos;
    return StoredText::NextUnit(stored, at);
  }
  void Next() {
    if (static_cast<unsigned char>(stored[pos]) < 0x80)
      ++pos;
    else
      StoredText::NextUnit(stored, pos);
  }

 private:
  std::string_view stored;
  size_t pos = 0;
};

template <class Cursor>
int NaturalCompareUnits(Cursor i, Cursor j) {
  while (!i.AtEnd() && !j.AtEnd()) {
    const uint32_t ci = i.Peek(), cj = j.Peek();
    if (IsDigit(ci) && IsDigit(cj)) {
      // Compare the digit runs by value: skip leading zeros, then the longer
      // run is larger, then the first differing digit decides.
      while (!i.AtEnd() && i.Peek() == '0') i.Next();
      while (!j.AtEnd() && j.Peek() == '0') j.Next();
      Cursor ei = i, ej = j;
      size_t li = 0, lj = 0;
      for (; !ei.AtEnd() && IsDigit(ei.Peek()); ei.Next()) ++li;
      for (; !ej.AtEnd() && IsDigit(ej.Peek()); ej.Next()) ++lj;
      if (li != lj) return li < lj ? -1 : 1;
      for (; li > 0; --li, i.Next(), j.Next()) {
        if (i.Peek() != j.Peek()) return i.Peek() < j.Peek() ? -1 : 1;
      }
      continue;
    }
    // Equal characters lower equally; names mostly share a long directory,
    // and the lowering is what a sort of many names spends its time on.
    if (ci != cj) {
      const uint32_t lower = Lower(ci), lowerJ = Lower(cj);
      if (lower != lowerJ) return lower < lowerJ ? -1 : 1;
    }
    i.Next();
    j.Next();
  }
  if (i.AtEnd() && j.AtEnd()) return 0;
  return i.AtEnd() ? -1 : 1;
}
}  // namespace

int NaturalCompare(const wxString& a, const wxString& b) {
  return NaturalCompareUnits(StringCursor(a), StringCursor(b));
}

int NaturalCompareStored(std::string_view a, std::string_view b) {
  // Names mostly share a long directory. Over equal text the walk below
  // stays in step and finds nothing, so it starts where the bytes part:
  // moved back to the start of that unit and to the start of a digit run
  // it is in, since a run is compared as a whole.
  size_t same = 0;
  const size_t n = std::min(a.size(), b.size());
  while (same + 8 <= n && std::memcmp(a.data() + same, b.data() + same, 8) == 0) same += 8;
  while (same < n && a[same] == b[same]) ++same;
  while (same > 0 && same < a.size() && (static_cast<unsigned char>(a[same]) & 0xC0) == 0x80) --same;
  while (same > 0 && IsDigit(static_cast<unsigned char>(a[same - 1]))) --same;
  return NaturalCompareUnits(StoredCursor(a.substr(same)), StoredCursor(b.substr(same)));
}

}  // namespace FormatHelpers
