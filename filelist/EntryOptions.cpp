/*
 * Applies the entry settings to single values: the letter case of a hash value, and the quoting of
 * a text for delimited output.
 */
#include "filelist/EntryOptions.h"

#include "hash/HashFormat.h"

wxString EntryOptions::ApplyLetterCase(int hashType, const wxString& value) const {
  const bool upper = IsCapitalLetterHash(hashType);
  // Values mostly come in the case they are kept in: no new text then.
  bool already = true;
  for (wxString::const_iterator it = value.begin(); it != value.end() && already; ++it) {
    const wxUniChar c = *it;
    already = upper ? !(c >= 'a' && c <= 'z') : !(c >= 'A' && c <= 'Z');
  }
  // The scan checks only ASCII letters, so a non-ASCII value still goes through Upper or Lower.
  if (already && value.IsAscii()) return value;
  return upper ? value.Upper() : value.Lower();
}

wxString EntryOptions::QuoteForText(const wxString& text) const {
  if (textDelimiter != 0) {
    const wxString d(textDelimiter);
    wxString quoted = text;
    quoted.Replace(d, d + d);
    // With the delimiter '"', a"b becomes "a""b"; an empty text stays empty, without delimiters.
    return text.empty() ? quoted : d + quoted + d;
  }
  if (itemDelimiter != 0) {
    const wxString d(itemDelimiter);
    wxString escaped = text;
    escaped.Replace(d, "\\" + d);
    return escaped;
  }
  return text;
}
