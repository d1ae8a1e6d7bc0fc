#include "qol/qolLineBreaks.h"

namespace {
// Ideographs, kana, CJK punctuation and the full-width and half-width forms.
bool IsCjk(wxUniChar c) {
  const unsigned v = c.GetValue();
  return (v >= 0x2E80 && v <= 0x9FFF) || (v >= 0xF900 && v <= 0xFAFF) || (v >= 0xFF00 && v <= 0xFFEF);
}

// Characters a line must not begin with.
bool IsClosing(wxUniChar c) {
  static const wxString closing = wxString::FromUTF8(
      "、。，．・：；？！ー―…‥）」』】〕〉》｝］〟ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞヽヾ"
      ",.;:?!)]}%");
  return closing.find(c) != wxString::npos;
}

// Characters a line must not end with.
bool IsOpening(wxUniChar c) {
  static const wxString opening = wxString::FromUTF8("（「『【〔〈《｛［〝");
  return opening.find(c) != wxString::npos;
}

// Whether the text from `pos` begins with `tag` ("<pre" or "</pre"),
// ignoring letter case, followed by the end of the tag's name.
bool StartsTag(const wxString& html, size_t pos, const wxString& tag) {
  if (pos + tag.length() > html.length()) return false;
  if (html.Mid(pos, tag.length()).Lower() != tag) return false;
  if (pos + tag.length() == html.length()) return true;
  const wxUniChar next = html[pos + tag.length()];
  return next == '>' || next == ' ' || next == '\t' || next == '\n' || next == '\r' || next == '/';
}
}  // namespace

const wxString& qolLineBreaks::BreakMark() {
  static const wxString mark = wxString(wxUniChar(0x200A)) + "<span></span>";
  return mark;
}

wxString qolLineBreaks::MarkCjkBreaks(const wxString& html) {
  wxString out;
  out.reserve(html.length() + html.length() / 2);
  // Inside <pre> and <title> the text stays as written.
  int keptDepth = 0;
  const size_t length = html.length();
  size_t i = 0;
  while (i < length) {
    const wxUniChar c = html[i];
    if (c == '<') {
      if (StartsTag(html, i, "<pre") || StartsTag(html, i, "<title")) ++keptDepth;
      if ((StartsTag(html, i, "</pre") || StartsTag(html, i, "</title")) && keptDepth > 0) --keptDepth;
      const size_t end = html.find('>', i);
      const size_t stop = end == wxString::npos ? length : end + 1;
      out += html.Mid(i, stop - i);
      i = stop;
      continue;
    }
    out += c;
    ++i;
    if (keptDepth > 0 || !IsCjk(c) || i >= length) continue;
    // A line end of the source between two characters of such text is
    // no blank of the text: it is dropped.
    size_t after = i;
    while (after < length && (html[after] == ' ' || html[after] == '\t' || html[after] == '\r')) ++after;
    if (after < length && html[after] == '\n') {
      ++after;
      while (after < length && (html[after] == ' ' || html[after] == '\t' || html[after] == '\r')) ++after;
      if (after < length && IsCjk(html[after])) i = after;
    }
    if (IsOpening(c)) continue;
    const wxUniChar next = html[i];
    // A break only between two characters of the text: not before a tag,
    // white space (a break is there anyway) or a character that must not
    // begin a line.
    if (next == '<' || next == ' ' || next == '\n' || next == '\r' || next == '\t' || IsClosing(next)) continue;
    out += BreakMark();
  }
  return out;
}
