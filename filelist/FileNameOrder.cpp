#include "filelist/FileNameOrder.h"

#include <string>

#include "filelist/FormatHelpers.h"
#include "qol/qolCharCode.h"
#include "settings/MainConfig.h"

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

std::u32string PlainKey(const wxString& name) {
  std::u32string key;
  const CharCodeId code = qolCharCode::Get().GetDefaultCode();
  if (qolCharCode::IsUnicode(code)) {
    key.reserve(name.length());
    for (wxUniChar c : name) key.push_back(static_cast<char32_t>(wxTolower(c).GetValue()));
    return key;
  }
  std::string encoded;
  qolCharCode::Encode(name.Lower(), code, encoded);
  key.reserve(encoded.size());
  for (char c : encoded) key.push_back(static_cast<unsigned char>(c));
  return key;
}

int ComparePlainKeys(const std::u32string& keyA, const wxString& a, const std::u32string& keyB, const wxString& b) {
  const int r = keyA.compare(keyB);
  if (r != 0) return Sign(r);
  return Sign(a.compare(b));
}

int Compare(const wxString& a, const wxString& b, bool natural) {
  if (natural) {
    const int r = FormatHelpers::NaturalCompare(a, b);
    if (r != 0) return r;
  }
  return ComparePlain(a, b);
}

int CompareFileNames(const wxString& a, const wxString& b) { return Compare(a, b, MainConfig::Get().sortVague); }

}  // namespace FileNameOrder
