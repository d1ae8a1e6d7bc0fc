#include "qol/qolLineFeed.h"

#include <wx/intl.h>

#include <algorithm>

namespace {

struct LineFeedRow {
  LfCodeId id;
  wxString keyName;
  wxString displayName;
  wxString text;
};

// Built on first use, so that the names are those of the catalogue loaded by
// then.
const LineFeedRow* FindRow(LfCodeId id) {
  static const LineFeedRow rows[] = {
      {LfCode::Auto, "Auto Detect", wxGetTranslation("Auto Detect"), wxString()},
      {LfCode::CrLf, "Windows (CR+LF)", wxGetTranslation("Windows (CR+LF)"), "\r\n"},
      {LfCode::Cr, "Old Macintosh (CR)", wxGetTranslation("Old Macintosh (CR)"), "\r"},
      {LfCode::Lf, "UNIX (LF)", wxGetTranslation("UNIX (LF)"), "\n"},
  };
  for (const LineFeedRow& row : rows)
    if (row.id == id) return &row;
  return nullptr;
}

// Beyond this length CR LF output is reserved at the length plus this much,
// not at twice the length.
constexpr size_t kCrLfDoubleLimit = 102400;

}  // namespace

wxString GetLineFeedKeyName(LfCodeId id) {
  const LineFeedRow* row = FindRow(id);
  return row ? row->keyName : wxString();
}

wxString GetLineFeedName(LfCodeId id) {
  const LineFeedRow* row = FindRow(id);
  return row ? row->displayName : wxString();
}

wxString GetLineFeedText(LfCodeId id) {
  const LineFeedRow* row = FindRow(id);
  return row ? row->text : wxString();
}

wxString GetDefaultLineFeedText() {
  return GetLineFeedText(kDefaultLfCode);
}

LfCodeId DetectLineFeed(const wxString& text) {
  const wchar_t* p = text.wc_str();
  const size_t n = std::min<size_t>(text.length(), 32768);
  size_t crlf = 0, cr = 0, lf = 0;
  for (size_t i = 0; i < n; ++i) {
    if (p[i] == '\r') {
      // The LF of a pair may lie just past the counted characters.
      if (i + 1 < text.length() && p[i + 1] == '\n') {
        ++crlf;
        ++i;
      } else {
        ++cr;
      }
    } else if (p[i] == '\n') {
      ++lf;
    }
  }
  if (crlf >= cr && crlf >= lf) return LfCode::CrLf;
  return lf >= cr ? LfCode::Lf : LfCode::Cr;
}

wxString ConvertLineFeeds(const wxString& text, LfCodeId id) {
  const wxString lineFeed = GetLineFeedText(id);
  const size_t length = text.length();
  wxString result;
  if (id == LfCode::CrLf)
    result.reserve(length <= kCrLfDoubleLimit - 1 ? length * 2 : length + kCrLfDoubleLimit);
  else
    result.reserve(length);
  const wchar_t* p = text.wc_str();
  size_t start = 0;  // the first character not yet copied
  for (size_t i = 0; i < length; ++i) {
    if (p[i] != '\r' && p[i] != '\n') continue;
    result.append(p + start, i - start);
    result += lineFeed;
    if (p[i] == '\r' && i + 1 < length && p[i + 1] == '\n') ++i;
    start = i + 1;
  }
  result.append(p + start, length - start);
  return result;
}
