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
   * and empty segments are dropped; a ".." after a directory leads to the
   * parent of that directory's real path, and a ".." at the root stays
   * there. A ".." after a name the system can't walk as a directory (none
   * exists, a loop of symbolic links, a file) makes the whole name one that
   * names no file, as it does for the system: the result is false,
   * GetError() tells the system's reason and `resolved` is the name made
   * absolute with its steps kept, so that opening it fails alike. A name
   * without a ".." segment, and any name or base other than an ordinary
   * name of the Unix style, is made absolute as text
   * (qolFileName::MakeAbsolute); when that fails (".." above the root of a
   * drive) the result is false, GetError() is 0 and `resolved` is the name
   * as qolFileName keeps it.
   */
  bool Resolve(const wxString& name, const wxString& base, wxString& resolved);

  /** After a Resolve that failed: the system's reason (an errno value) why
   *  the name's path can't be walked, or 0 for a name that names no file
   *  as text. 0 after a Resolve that succeeded. */
  int GetError() const { return error; }

  /** Whether the text has a ".." segment between "/" separators. */
  static bool HasParentStep(const wxString& name);

 private:
  /** The real path of the directory `dir`; false with the system's reason
   *  in `error` when it is no directory the system can walk. */
  bool RealPath(const wxString& dir, wxString& real);

  wxString lastDir;
  wxString lastReal;
  bool lastFound = false;
  int lastError = 0;
  int error = 0;
};
