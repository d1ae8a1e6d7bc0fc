#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

/**
 * Finds the help book the Help command opens: "docs/<language>/<name>.htb"
 * beside the program first, then in the installed data folder; the book of
 * the interface's language first, then the English one. Only the paths are
 * decided here; the window opens the book and shows the message when none
 * exists.
 */
class qolHelpBook {
 public:
  /** Folders to search, in order; an empty folder is skipped. */
  qolHelpBook(const wxString& programDir, const wxString& dataDir, const wxString& bookName = "vellumix");

  /** The books of the running program: the executable's folder (the
   *  current folder when it has none) and the installed resources folder. */
  static qolHelpBook ForProgram();

  /** The language folder for a locale's canonical name: its first two
   *  characters in lower case ("ja_JP" gives "ja"); empty when the name is
   *  empty or does not begin with two letters. */
  static wxString LanguageOf(const wxString& canonicalName);

  /** Every path looked at for `language` (a language code or a locale's
   *  canonical name), best first: the language's book in each folder, then
   *  the English book in each folder. */
  wxArrayString Candidates(const wxString& language) const;

  /** The first of Candidates() that exists as a file; empty when none. */
  wxString Find(const wxString& language) const;

 private:
  wxString PathIn(const wxString& dir, const wxString& language) const;

  wxArrayString dirs;
  wxString bookName;
};
