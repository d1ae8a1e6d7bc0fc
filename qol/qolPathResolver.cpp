/*
 * Resolves names against the system's real directories whenever a ".." follows a directory, so
 * that the result names the file the system would open. Resolve folds plain text names through
 * qolFileName, and walks Unix-style names with ".." segment by segment. RealPath resolves each
 * directory before a "..", caching the last lookup.
 */
#include "qol/qolPathResolver.h"

#include <wx/filefn.h>

#ifdef __UNIX__
#include <sys/stat.h>
#endif

#include <cerrno>
#include <cstdlib>
#include <memory>

#include "qol/qolFileName.h"

bool qolPathResolver::HasParentStep(const wxString& name) {
  const wxChar* p = name.wx_str();
  const size_t n = name.length();
  for (size_t i = 0; i + 1 < n; ++i) {
    if (p[i] != wxT('.') || p[i + 1] != wxT('.')) continue;
    const bool startsSegment = i == 0 || p[i - 1] == wxT('/');
    const bool endsSegment = i + 2 == n || p[i + 2] == wxT('/');
    if (startsSegment && endsSegment) return true;
  }
  return false;
}

bool qolPathResolver::RealPath(const wxString& dir, wxString& real) {
  // A repeated directory returns the cached result, failure included, without asking the system
  // again.
  if (dir == lastDir) {
    real = lastReal;
    return lastFound;
  }
  lastDir = dir;
  lastFound = false;
  // ENOENT stays the reason where realpath is absent or fails without setting errno.
  lastError = ENOENT;
  lastReal.clear();
#ifdef __UNIX__
  const wxCharBuffer bytes = dir.fn_str();
  errno = 0;
  const std::unique_ptr<char, decltype(&std::free)> resolved(realpath(bytes.data(), nullptr), &std::free);
  struct stat status;
  if (resolved == nullptr) {
    if (errno != 0) lastError = errno;
  } else if (stat(resolved.get(), &status) != 0) {
    lastError = errno;
  } else if (!S_ISDIR(status.st_mode)) {
    // The system walks through no file: "file/.." is no name.
    lastError = ENOTDIR;
  } else {
    lastReal = wxString(resolved.get(), *wxConvFileName);
    // A real path that does not begin with "/" is not taken as found.
    lastFound = !lastReal.empty() && lastReal[0] == wxT('/');
    if (lastFound) lastError = 0;
  }
#endif
  real = lastReal;
  return lastFound;
}

bool qolPathResolver::Resolve(const wxString& name, const wxString& base, wxString& resolved) {
  error = 0;
  qolFileName file(name);
  const wxString dir = base.empty() ? wxGetCwd() : base;
  const bool unixOrdinary = !file.IsDosStyle() && file.GetKind() == qolFileName::Ordinary &&
                            qolFileName::KindOf(dir) == qolFileName::Ordinary;
  // Only a ".." after an ordinary Unix name needs the real directories; every other name is folded
  // as text.
  if (!unixOrdinary || !HasParentStep(file.GetFullPath())) {
    const bool done = file.MakeAbsolute(base);
    resolved = file.GetFullPath();
    return done;
  }

  // The whole name below its base, unfolded: the base's own ".." steps are
  // resolved alike.
  wxString joined;
  if (!file.IsAbsolute()) {
    if (!qolFileName::IsAbsolutePath(dir)) joined = wxGetCwd() + wxT('/');
    joined += dir + wxT('/');
  }
  joined += file.GetFullPath();

  // "out" is the name so far without its root: empty stands for "/".
  wxString out;
  out.reserve(joined.length());
  const wxChar* p = joined.wx_str();
  const size_t n = joined.length();
  for (size_t start = 0; start < n;) {
    size_t end = start;
    while (end < n && p[end] != wxT('/')) ++end;
    const size_t length = end - start;
    const bool dot = length == 1 && p[start] == wxT('.');
    const bool dotDot = length == 2 && p[start] == wxT('.') && p[start + 1] == wxT('.');
    // An empty "out" is the root, where ".." stays. Example: "out" is "/a/link", a link to "/x/y":
    // the real path "/x/y", cut at its last "/", gives "/x".
    if (dotDot && !out.empty()) {
      wxString real;
      if (!RealPath(out, real)) {
        // The system stops here, and so does the name.
        error = lastError;
        resolved = joined;
        return false;
      }
      // The root's real path becomes empty, standing for "/".
      out = real == wxT("/") ? wxString() : real;
      out.Truncate(out.rfind(wxT('/')));
    } else if (length != 0 && !dot && !dotDot) {
      out += wxT('/');
      out.append(p + start, length);
    }
    start = end + 1;
  }
  resolved = out.empty() ? wxString(wxT("/")) : out;
  return true;
}
