#pragma once

#include <wx/arrstr.h>
#include <wx/string.h>

/**
 * Finds the image files that replace the built-in toolbar and program
 * images: a file of the image's name in the "icons" folder beside the
 * program comes first, then one in the "icons" folder of the installed data
 * folder. Only files that exist are offered; the window code takes the first
 * one it can load and otherwise keeps the built-in image.
 */
class qoAuiImageResolver {
 public:
  /** Folders to search, in order; an empty folder is skipped. */
  qoAuiImageResolver(const wxString& programDir, const wxString& dataDir);

  /** The resolver of the running program: the executable's folder and the
   *  installed resources folder. */
  static qoAuiImageResolver ForProgram();

  /** The existing files named fileName ("open.png"), best first. A name
   *  with a folder part is refused, so no file outside "icons" is read. */
  wxArrayString Candidates(const wxString& fileName) const;

 private:
  wxArrayString iconDirs;
};
