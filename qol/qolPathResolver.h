#pragma once

#include <wx/string.h>

/**
 * Names as the system opens them. Folding "a/b/.." to "a" as text is what
 * qolFileName does, but the system resolves a ".." against the real
 * directory before it: after a symbolic link to a directory, ".." leads to
 * the parent of the link's target. Whatever must name the file the system
 * opens (the lines of a checksum file) is resolved here.
 *
 * One object serves one batch of names, on one thread: it remembers the
 * last directory it looked up, as the names of one list mostly climb out of
 * the same one.
 */
class qolPathResolver {
 public:
  /**
   * Makes `name` absolute against the directory `base` (the current
   * directory when empty) as the system resolves it, into `resolved`: "."
   * and empty segments are dropped; a ".." after a directory that exists
   * leads to the parent of that directory's real path, a ".." after one that
   * doesn't removes the segment before it as text, and a ".." at the root
   * stays there. A name without a ".." segment, and any name or base other
   * than an ordinary name of the Unix style, is made absolute as text
   * (qolFileName::MakeAbsolute). False when the name can't be resolved;
   * `resolved` is then the name as qolFileName keeps it.
   */
  bool Resolve(const wxString& name, const wxString& base, wxString& resolved);

  /** Whether the text has a ".." segment between "/" separators. */
  static bool HasParentStep(const wxString& name);

 private:
  /** The real path of the directory `dir`; false when it doesn't exist. */
  bool RealPath(const wxString& dir, wxString& real);

  wxString lastDir;
  wxString lastReal;
  bool lastFound = false;
};
