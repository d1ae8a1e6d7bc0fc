/*
 * Encodes and decodes names in the escaped form of checksum lines: Needs decides whether a name
 * must take that form, Escape writes it, and Unescape reads it back strictly, refusing any escape
 * other than "\\", "\n" and "\r".
 */
#include "qol/qolNameEscape.h"

bool qolNameEscape::Needs(const wxString& name, bool backslashIsChar) {
  for (const wxChar c : name) {
    if (c == wxT('\n') || c == wxT('\r') || (backslashIsChar && c == wxT('\\'))) return true;
  }
  return false;
}

wxString qolNameEscape::Escape(const wxString& name) {
  wxString escaped;
  escaped.reserve(name.length() + 8);
  for (const wxChar c : name) {
    switch (c) {
      case wxT('\\'): escaped += wxT("\\\\"); break;
      case wxT('\n'): escaped += wxT("\\n"); break;
      case wxT('\r'): escaped += wxT("\\r"); break;
      default: escaped += c;
    }
  }
  return escaped;
}

bool qolNameEscape::Unescape(const wxChar* begin, const wxChar* end, wxString& name) {
  name.clear();
  name.reserve(static_cast<size_t>(end - begin));
  for (const wxChar* p = begin; p != end; ++p) {
    if (*p != wxT('\\')) {
      name += *p;
      continue;
    }
    // A lone "\" at the end is malformed, so the whole name is refused.
    if (++p == end) return false;
    switch (*p) {
      case wxT('\\'): name += wxT('\\'); break;
      case wxT('n'): name += wxT('\n'); break;
      case wxT('r'): name += wxT('\r'); break;
      default: return false;
    }
  }
  return true;
}
