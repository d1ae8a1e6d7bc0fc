#pragma once

#include <wx/string.h>

/**
 * Whether two names denote the same file, by the platform's rule: exact on
 * Linux and macOS (a.txt and A.TXT are two files), ignoring case on Windows.
 * Used wherever names are identities (histories, registered names).
 */
inline bool qolIsSameFileName(const wxString& a, const wxString& b) {
#ifdef __WINDOWS__
  return a.IsSameAs(b, false);
#else
  return a == b;
#endif
}

/** A key that names of the same file share, for sets and maps of names. */
inline wxString qolFileNameKey(const wxString& name) {
#ifdef __WINDOWS__
  return name.Lower();
#else
  return name;
#endif
}
