#include "filelist/FileNameOrder.h"

#include <wx/wxcrt.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <string>

#include "filelist/FormatHelpers.h"
#include "filelist/StoredText.h"
#include "qol/qolCharCode.h"

namespace FileNameOrder {

namespace {
// Unit by unit as unsigned numbers, a shorter prefix first.
template <typename String>
int CompareUnits(const String& a, const String& b) {
  const size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    const auto ca = static_cast<unsigned long>(static_cast<typename std::make_unsigned<typename String::value_type>::type>(a[i]));
    const auto cb = static_cast<unsigned long>(static_cast<typename std::make_unsigned<typename String::value_type>::type>(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

int CompareLowered(const wxString& a, const wxString& b) {
  const CharCodeId code = qolCharCode::Get().GetDefaultCode();
  if (qolCharCode::IsUnicode(code)) {
    // The code points of the lower-cased names: the order of every Unicode
    // form, without building new strings.
    wxString::const_iterator i = a.begin(), j = b.begin();
    for (; i != a.end() && j != b.end(); ++i, ++j) {
      // Equal characters lower equally; names mostly share a long
      // directory, and the lowering is the cost of a sort.
      if (*i == *j) continue;
      const wxUniChar ca = wxTolower(*i), cb = wxTolower(*j);
      if (ca != cb) return ca.GetValue() < cb.GetValue() ? -1 : 1;
    }
    if (i == a.end() && j == b.end()) return 0;
    return i == a.end() ? -1 : 1;
  }
  std::string ea, eb;
  qolCharCode::Encode(a.Lower(), code, ea);
  qolCharCode::Encode(b.Lower(), code, eb);
  return CompareUnits(ea, eb);
}
}  // namespace

int ComparePlain(const wxString& a, const wxString& b) {
  const int r = CompareLowered(a, b);
  if (r != 0) return r;
  return Sign(a.compare(b));
}

int Compare(const wxString& a, const wxString& b, bool natural) {
  if (natural) {
    const int r = FormatHelpers::NaturalCompare(a, b);
    if (r != 0) return r;
  }
  return ComparePlain(a, b);
}


namespace {
// The lower case of a unit, as the comparison of strings lowers it.
uint32_t Lower(uint32_t unit) { return wxTolower(wxUniChar(unit)).GetValue(); }

// The lower case of the ASCII units, taken from the same function once:
// the sort of a long list lowers mostly ASCII.
const std::array<uint32_t, 128>& AsciiLower() {
  static const std::array<uint32_t, 128> table = [] {
    std::array<uint32_t, 128> t{};
    for (uint32_t c = 0; c < 128; ++c) t[c] = Lower(c);
    return t;
  }();
  return table;
}

int CompareLoweredStored(std::string_view a, std::string_view b) {
  const std::array<uint32_t, 128>& lower = AsciiLower();
  // Equal bytes are equal units, which lower equally: names mostly share a
  // long directory, and the walk starts where they part, at the start of
  // that unit.
  size_t same = 0;
  const size_t n = std::min(a.size(), b.size());
  while (same + 8 <= n && std::memcmp(a.data() + same, b.data() + same, 8) == 0) same += 8;
  while (same < n && a[same] == b[same]) ++same;
  // A name that ends there ends at the start of a unit of the other.
  while (same > 0 && same < a.size() && (static_cast<unsigned char>(a[same]) & 0xC0) == 0x80) --same;
  size_t i = same, j = same;
  while (i < a.size() && j < b.size()) {
    const unsigned char x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[j]);
    if (x < 0x80 && y < 0x80) {
      ++i, ++j;
      if (x == y) continue;
      if (lower[x] != lower[y]) return lower[x] < lower[y] ? -1 : 1;
      continue;
    }
    const uint32_t cx = StoredText::NextUnit(a, i), cy = StoredText::NextUnit(b, j);
    if (cx == cy) continue;
    const uint32_t lx = Lower(cx), ly = Lower(cy);
    if (lx != ly) return lx < ly ? -1 : 1;
  }
  if (i == a.size() && j == b.size()) return 0;
  return i == a.size() ? -1 : 1;
}

// The stored forms compare as their units do.
int CompareExactStored(std::string_view a, std::string_view b) { return Sign(a.compare(b)); }
}  // namespace

int ComparePlainStored(std::string_view a, std::string_view b) {
  // Every code writes ASCII as itself: two ASCII names that lower to ASCII
  // compare as in a Unicode code, whatever the default code.
  static const bool asciiLowersToAscii = [] {
    const std::array<uint32_t, 128>& lower = AsciiLower();
    return std::all_of(lower.begin(), lower.end(), [](uint32_t c) { return c < 0x80; });
  }();
  if (!qolCharCode::IsUnicode(qolCharCode::Get().GetDefaultCode()) &&
      !(asciiLowersToAscii && StoredText::IsAscii(a) && StoredText::IsAscii(b))) {
    return ComparePlain(StoredText::ToString(a), StoredText::ToString(b));
  }
  const int r = CompareLoweredStored(a, b);
  return r != 0 ? r : CompareExactStored(a, b);
}

int CompareStored(std::string_view a, std::string_view b, bool natural) {
  if (natural) {
    const int r = FormatHelpers::NaturalCompareStored(a, b);
    if (r != 0) return r;
  }
  return ComparePlainStored(a, b);
}

}  // namespace FileNameOrder
