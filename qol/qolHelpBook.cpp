#include "qol/qolHelpBook.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/stdpaths.h>

namespace {
/** The language the book is written in when the interface's is missing. */
const char* const kFallbackLanguage = "en";

bool IsAsciiLetter(wxUniChar c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
}  // namespace

qolHelpBook::qolHelpBook(const wxString& programDir, const wxString& dataDir, const wxString& bookName)
    : bookName(bookName) {
  for (const wxString& dir : {programDir, dataDir}) {
    if (dir.empty()) continue;
    const wxString path = wxFileName::DirName(dir).GetPath();
    // The program folder and the data folder may be the same.
    if (dirs.Index(path) == wxNOT_FOUND) dirs.Add(path);
  }
}

qolHelpBook qolHelpBook::ForProgram() {
  const wxStandardPaths& paths = wxStandardPaths::Get();
  wxString programDir = wxFileName(paths.GetExecutablePath()).GetPath();
  if (programDir.empty()) programDir = wxGetCwd();
  return qolHelpBook(programDir, paths.GetResourcesDir());
}

wxString qolHelpBook::LanguageOf(const wxString& canonicalName) {
  // Only letters become a folder name: the name comes from the
  // environment and must not lead out of "docs".
  if (canonicalName.length() < 2 || !IsAsciiLetter(canonicalName[0]) || !IsAsciiLetter(canonicalName[1])) {
    return wxString();
  }
  return canonicalName.Left(2).Lower();
}

wxString qolHelpBook::PathIn(const wxString& dir, const wxString& language) const {
  wxFileName book(dir, bookName, "htb");
  book.AppendDir("docs");
  book.AppendDir(language);
  return book.GetFullPath();
}

wxArrayString qolHelpBook::Candidates(const wxString& language) const {
  wxArrayString paths;
  const wxString wanted = LanguageOf(language);
  wxArrayString languages;
  if (!wanted.empty()) languages.Add(wanted);
  if (wanted != kFallbackLanguage) languages.Add(kFallbackLanguage);
  for (const wxString& lang : languages) {
    for (const wxString& dir : dirs) paths.Add(PathIn(dir, lang));
  }
  return paths;
}

wxString qolHelpBook::Find(const wxString& language) const {
  for (const wxString& path : Candidates(language)) {
    if (wxFileName::FileExists(path)) return path;
  }
  return wxString();
}
