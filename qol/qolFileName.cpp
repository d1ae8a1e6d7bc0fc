#include "qol/qolFileName.h"

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/wxcrt.h>

// Everything here works on the characters of the text (wx_str) and builds
// each result in one string, as the checksum file reader runs it once per
// line of files with a million lines.

namespace {

using Layout = qolFileName::Layout;

bool IsAnySeparator(wxChar c) {
  return c == wxT('/') || c == wxT('\\');
}

bool IsAsciiLetter(wxChar c) {
  return (c >= wxT('a') && c <= wxT('z')) || (c >= wxT('A') && c <= wxT('Z'));
}

size_t LeadingLetters(const wxChar* p, size_t n) {
  size_t i = 0;
  while (i < n && IsAsciiLetter(p[i])) ++i;
  return i;
}

bool SameChar(wxChar a, wxChar b, bool ignoreCase) {
  if (a == b) return true;
  if (IsAnySeparator(a) && IsAnySeparator(b)) return true;
  return ignoreCase && wxTolower(a) == wxTolower(b);
}

bool SameText(const wxChar* a, const wxChar* b, size_t n, bool ignoreCase) {
  for (size_t i = 0; i < n; ++i) {
    if (!SameChar(a[i], b[i], ignoreCase)) return false;
  }
  return true;
}

bool IsDos(wxPathFormat style) {
  return wxFileName::GetFormat(style) == wxPATH_DOS;
}

// In the DOS style a scheme and ":" make a URL, "\\" or "//" a network name
// and a letter and ":" a drive. In the Unix style "\" is a character of a
// name and a colon an ordinary character: only "scheme://" makes a URL and
// only "//" a network name; "D:x" and "10:30 notes" are relative names.
qolFileName::Kind Classify(const wxChar* p, size_t n, bool dos) {
  const size_t letters = LeadingLetters(p, n);
  if (letters >= 2 && letters < n && p[letters] == wxT(':')) {
    const bool slashes = letters + 2 < n && p[letters + 1] == wxT('/') && p[letters + 2] == wxT('/');
    if (dos || slashes) return qolFileName::Url;
  }
  if (dos) {
    if (n >= 2 && IsAnySeparator(p[0]) && IsAnySeparator(p[1])) return qolFileName::Network;
    if (letters == 1 && n >= 2 && p[1] == wxT(':')) return qolFileName::Drive;
  } else if (n >= 2 && p[0] == wxT('/') && p[1] == wxT('/')) {
    return qolFileName::Network;
  }
  return qolFileName::Ordinary;
}

Layout Parse(const wxChar* p, size_t n, bool dos) {
  Layout l;
  l.kind = Classify(p, n, dos);
  l.backslash = dos || l.kind != qolFileName::Ordinary;
  size_t i = 0;
  switch (l.kind) {
    case qolFileName::Url:
      i = LeadingLetters(p, n) + 1;
      if (i + 1 < n && l.IsSeparator(p[i]) && l.IsSeparator(p[i + 1])) {
        for (i += 2; i < n && !l.IsSeparator(p[i]);) ++i;  // the host
      }
      break;
    case qolFileName::Network:
      for (i = 2; i < n && !l.IsSeparator(p[i]);) ++i;  // the server
      break;
    case qolFileName::Drive:
      i = 2;
      break;
    case qolFileName::Ordinary:
      break;
  }
  l.rootEnd = i;
  l.rooted = i < n && l.IsSeparator(p[i]);
  l.body = l.rooted ? i + 1 : i;
  return l;
}

// No name is expanded here: a leading "~" is a directory named "~" (the home
// directory is the shell's business).
bool IsAbsoluteText(const Layout& l, bool dos) {
  if (l.kind != qolFileName::Ordinary) return true;
  return !dos && l.rooted;
}

// The end of a URL's path: its query or fragment is not split into segments.
size_t PathEnd(const wxChar* p, size_t n, const Layout& l) {
  if (l.kind != qolFileName::Url) return n;
  for (size_t i = l.body; i < n; ++i) {
    if (p[i] == wxT('?') || p[i] == wxT('#')) return i;
  }
  return n;
}

size_t StrippedLength(const wxChar* p, size_t n, const Layout& l) {
  size_t keep = 1;
  if (l.kind == qolFileName::Url) {
    keep = LeadingLetters(p, n) + 1;
    for (int k = 0; k < 2 && keep < n && l.IsSeparator(p[keep]); ++k) ++keep;
  } else if (l.kind == qolFileName::Network) {
    keep = l.rootEnd < n ? l.rootEnd + 1 : n;
  }
  while (n > keep && l.IsSeparator(p[n - 1])) --n;
  return n;
}

wxChar SeparatorOf(const wxChar* p, size_t n, const Layout& l, bool dos) {
  if (l.kind == qolFileName::Url) {
    const bool file = LeadingLetters(p, n) == 4 && SameText(p, wxT("file"), 4, true);
    if (!file) return wxT('/');
  }
  return dos ? wxT('\\') : wxT('/');
}

/** Walks the non-empty segments of a text between two positions. */
class Segments {
 public:
  Segments(const wxChar* p, size_t from, size_t to, const Layout& l) : p(p), pos(from), end(to), l(&l) {}

  bool Next(size_t& start, size_t& length) {
    while (pos < end) {
      size_t e = pos;
      while (e < end && !l->IsSeparator(p[e])) ++e;
      start = pos;
      length = e - pos;
      pos = e + 1;
      if (length > 0) return true;
    }
    return false;
  }

 private:
  const wxChar* p;
  size_t pos;
  size_t end;
  const Layout* l;
};

bool IsDot(const wxChar* s, size_t n) {
  return n == 1 && s[0] == wxT('.');
}
bool IsDotDot(const wxChar* s, size_t n) {
  return n == 2 && s[0] == wxT('.') && s[1] == wxT('.');
}

// True when the text is absolute and already normal: nothing to resolve.
bool IsResolved(const wxChar* p, size_t n, const Layout& l, bool dos) {
  if (!IsAbsoluteText(l, dos)) return false;
  if (l.kind == qolFileName::Drive && !l.rooted) return false;
  const size_t end = PathEnd(p, n, l);
  size_t start = l.body;
  for (size_t i = l.body; i <= end; ++i) {
    if (i < end && !l.IsSeparator(p[i])) continue;
    // p[start, i) is a segment; an empty one inside means a doubled separator
    const size_t len = i - start;
    if ((len == 0 && i < end) || IsDot(p + start, len) || IsDotDot(p + start, len)) return false;
    start = i + 1;
  }
  return true;
}

/** The state of a name being built: its separator, and the length of its
 *  volume with the root separator, which ".." may not cut into. */
struct Building {
  size_t floor = 0;
  wxChar sep = wxT('/');
  // A ".." above the root is dropped instead of failing: above a URL's host,
  // and at "/" in the Unix style, where the system takes "/.." for "/".
  bool clamp = false;
};

bool AppendSegments(wxString& out, const Building& b, const wxChar* p, size_t from, size_t to,
                    const Layout& l) {
  Segments segments(p, from, to, l);
  size_t start, length;
  while (segments.Next(start, length)) {
    if (IsDot(p + start, length)) continue;
    if (IsDotDot(p + start, length)) {
      if (out.length() <= b.floor) {
        if (!b.clamp) return false;
        continue;
      }
      const size_t cut = out.rfind(b.sep);
      out.Truncate(cut == wxString::npos || cut < b.floor ? b.floor : cut);
      continue;
    }
    if (out.length() > b.floor) out += b.sep;
    out.append(p + start, length);
  }
  return true;
}

/**
 * Appends the absolute, normalised form of the text p[0, n) to the empty
 * `out`. Relative text goes below `base`, itself resolved against the current
 * directory (when empty, the current directory is the base). A base keeps no
 * URL query. False when ".." climbs above the root.
 */
bool Resolve(const wxChar* p, size_t n, bool dos, const wxString& base, bool isBase, wxString& out,
             Building& b, int depth) {
  if (depth > 3) return false;
  const Layout l = Parse(p, n, dos);
  const size_t end = PathEnd(p, n, l);
  // As a base, DOS text rooted without a drive is as absolute as it gets.
  const bool anchored = IsAbsoluteText(l, dos) || (isBase && l.rooted);
  if (anchored) {
    b.sep = SeparatorOf(p, n, l, dos);
    b.clamp = l.kind == qolFileName::Url || (!dos && l.kind == qolFileName::Ordinary);
    for (size_t i = 0; i < l.rootEnd; ++i) out += l.IsSeparator(p[i]) ? b.sep : p[i];
    // A drive is rooted even without its separator when it serves as a base,
    // and so is a host or a server: what goes below them needs a separator.
    const bool volumeBase = isBase && (l.kind == qolFileName::Url || l.kind == qolFileName::Network);
    if (l.rooted || l.kind == qolFileName::Drive || volumeBase) out += b.sep;
    b.floor = out.length();
  } else {
    const wxString other = base.empty() ? wxGetCwd() : base;
    if (!Resolve(other.wx_str(), other.length(), dos, wxString(), true, out, b, depth + 1)) return false;
    // DOS text rooted without a drive takes the base's volume only.
    if (l.rooted) out.Truncate(b.floor);
  }
  if (!AppendSegments(out, b, p, l.body, end, l)) return false;
  if (!isBase) out.append(p + end, n - end);
  return true;
}

void LogTooManyParents(const wxString& name) {
  wxLogError(_("The path '%s' contains too many \"..\"!"), name);
}

}  // namespace

qolFileName::qolFileName(wxPathFormat style) : dos(IsDos(style)) {}

qolFileName::qolFileName(const wxString& text, wxPathFormat style) : dos(IsDos(style)) {
  Assign(text);
}

void qolFileName::Assign(const wxString& text, wxPathFormat style) {
  dos = IsDos(style);
  Assign(text);
}

void qolFileName::Assign(const wxString& text) {
  if (&text == &fullPath) {
    const wxString copy(text);
    Assign(copy);
    return;
  }
  const wxChar* p = text.wx_str();
  const Layout raw = Parse(p, text.length(), dos);
  const size_t n = StrippedLength(p, text.length(), raw);
  const wxChar sep = SeparatorOf(p, n, raw, dos);
  // The toolkit writes ordinary and drive paths with single separators.
  const bool collapse = raw.kind == Ordinary || raw.kind == Drive;
  fullPath.clear();
  fullPath.reserve(n);
  size_t run = 0;
  for (size_t i = 0; i < n; ++i) {
    if (!raw.IsSeparator(p[i])) continue;
    fullPath.append(p + run, i - run);
    if (!collapse || i == 0 || !raw.IsSeparator(p[i - 1])) fullPath += sep;
    run = i + 1;
  }
  fullPath.append(p + run, n - run);
  Relayout();
}

void qolFileName::Adopt(wxString& normalised) {
  const Layout l = Parse(normalised.wx_str(), normalised.length(), dos);
  normalised.Truncate(StrippedLength(normalised.wx_str(), normalised.length(), l));
  fullPath.swap(normalised);
  Relayout();
}

void qolFileName::Relayout() {
  const wxChar* p = fullPath.wx_str();
  const size_t n = fullPath.length();
  layout = Parse(p, n, dos);
  size_t last = n;
  while (last > layout.rootEnd && !layout.IsSeparator(p[last - 1])) --last;
  // last is one past the last separator at or after the volume, or rootEnd
  if (last == layout.rootEnd) {
    nameStart = pathEnd = layout.rootEnd;
  } else {
    nameStart = last;
    pathEnd = last - 1;
    // The toolkit keeps the root separator of ordinary and drive paths: "/", "D:\".
    const bool keepsRoot = layout.kind == Ordinary || layout.kind == Drive;
    if (pathEnd == layout.rootEnd && keepsRoot) pathEnd = last;
  }
}

wxString qolFileName::GetPath() const {
  return fullPath.substr(0, pathEnd);
}

wxString qolFileName::GetFullName() const {
  return fullPath.substr(nameStart);
}

namespace {

// The name part [start, cut) and the position of its extension dot (or cut).
void SplitName(const wxString& text, size_t start, const Layout& l, size_t& cut, size_t& dot) {
  const wxChar* p = text.wx_str();
  cut = text.length();
  if (l.kind == qolFileName::Url) {
    for (size_t i = start; i < cut; ++i) {
      const wxChar c = p[i];
      if (c == wxT('#') || c == wxT('?') || c == wxT('=') || c == wxT('&')) {
        cut = i;
        break;
      }
    }
  }
  dot = cut;
  while (dot > start && p[dot - 1] != wxT('.')) --dot;
  if (dot == start) {
    dot = cut;
    return;
  }
  --dot;
  // A leading dot of an ordinary name (.profile) marks a hidden file, not an extension.
  const bool byText = l.kind == qolFileName::Url || l.kind == qolFileName::Network;
  if (dot == start && !byText) dot = cut;
}

}  // namespace

wxString qolFileName::GetName() const {
  size_t cut, dot;
  SplitName(fullPath, nameStart, layout, cut, dot);
  return fullPath.substr(nameStart, dot - nameStart);
}

wxString qolFileName::GetExt() const {
  size_t cut, dot;
  SplitName(fullPath, nameStart, layout, cut, dot);
  return dot < cut ? fullPath.substr(dot + 1, cut - dot - 1) : wxString();
}

bool qolFileName::IsAbsolute() const {
  return IsAbsoluteText(layout, dos);
}

bool qolFileName::MakeAbsolute(const wxString& base) {
  const wxChar* p = fullPath.wx_str();
  const size_t n = fullPath.length();
  if (n == 0) return true;
  // D: and D:x depend on a current directory of that drive nobody here knows.
  if (layout.kind == Drive && !layout.rooted) return true;
  if (IsResolved(p, n, layout, dos)) return true;
  wxString out;
  out.reserve(base.length() + n + 1);
  Building b;
  if (!Resolve(p, n, dos, base, false, out, b, 0)) {
    LogTooManyParents(fullPath);
    return false;
  }
  Adopt(out);
  return true;
}

bool qolFileName::MakeRelativeTo(const wxString& base) {
  if (fullPath.empty()) return true;
  // D: and D:x lie below a current directory of that drive nobody here knows.
  if (layout.kind == Drive && !layout.rooted) return false;
  const Kind baseKind = KindOf(base, dos ? wxPATH_DOS : wxPATH_UNIX);
  const bool urlRules =
      layout.kind == Url || (layout.kind != Network && layout.kind != Drive && baseKind == Url);

  // The absolute forms of both, copied only when they are not normal yet.
  qolFileName name(dos ? wxPATH_DOS : wxPATH_UNIX);
  const qolFileName* a = this;
  if (!IsResolved(fullPath.wx_str(), fullPath.length(), layout, dos)) {
    name = *this;
    if (!name.MakeAbsolute(urlRules ? base : wxString())) return false;
    a = &name;
  }
  wxString baseText;
  const wxString* dir = &base;
  Layout lb = Parse(base.wx_str(), base.length(), dos);
  if (!IsResolved(base.wx_str(), base.length(), lb, dos)) {
    Building b;
    baseText.reserve(base.length());
    if (!Resolve(base.wx_str(), base.length(), dos, wxString(), true, baseText, b, 0)) {
      LogTooManyParents(base);
      return false;
    }
    dir = &baseText;
    lb = Parse(baseText.wx_str(), baseText.length(), dos);
  }

  const wxChar* pa = a->fullPath.wx_str();
  const wxChar* pb = dir->wx_str();
  const Layout& la = a->layout;
  if (la.kind != lb.kind || la.rootEnd != lb.rootEnd) return false;
  // Schemes and hosts never depend on letter case; directories do outside DOS.
  if (!SameText(pa, pb, la.rootEnd, dos || la.kind == Url)) return false;
  const bool ignoreCase = dos && la.kind != Url;

  const size_t endA = PathEnd(pa, a->fullPath.length(), la);
  Segments na(pa, la.body, endA, la);
  Segments nb(pb, lb.body, dir->length(), lb);
  size_t sa, ka, sb, kb;
  for (;;) {
    // Only directories of the name are shared, never its last segment.
    Segments peekA = na;
    if (!peekA.Next(sa, ka)) break;
    Segments afterA = peekA;
    size_t s2, k2;
    if (!afterA.Next(s2, k2)) break;
    Segments peekB = nb;
    if (!peekB.Next(sb, kb) || ka != kb || !SameText(pa + sa, pb + sb, ka, ignoreCase)) break;
    na = peekA;
    nb = peekB;
  }

  // A path relative to a URL keeps the URL's "/", as its query may hold "/" too.
  const wxChar sep = la.kind == Url ? wxT('/') : GetSeparator(dos ? wxPATH_DOS : wxPATH_UNIX);
  wxString rel;
  rel.reserve(a->fullPath.length() + 8);
  while (nb.Next(sb, kb)) {
    rel += wxT("..");
    rel += sep;
  }
  while (na.Next(sa, ka)) {
    rel.append(pa + sa, ka);
    rel += sep;
  }
  if (!rel.empty()) rel.Truncate(rel.length() - 1);
  rel.append(pa + endA, a->fullPath.length() - endA);
  if (rel.empty()) rel = wxT(".");
  // Keep the name relative when it is read back: in the DOS style note:1
  // would be a URL and D:x a drive.
  const Layout lr = Parse(rel.wx_str(), rel.length(), dos);
  if (lr.kind != Ordinary) {
    rel.insert(0, 1, sep);
    rel.insert(0, 1, wxT('.'));
  }
  Adopt(rel);
  return true;
}

qolFileName::Kind qolFileName::KindOf(const wxString& text, wxPathFormat style) {
  return Classify(text.wx_str(), text.length(), IsDos(style));
}

bool qolFileName::IsAbsolutePath(const wxString& text, wxPathFormat style) {
  const bool d = IsDos(style);
  return IsAbsoluteText(Parse(text.wx_str(), text.length(), d), d);
}

wxString qolFileName::StripTrailingSeparators(const wxString& text, wxPathFormat style) {
  const wxChar* p = text.wx_str();
  const size_t n = StrippedLength(p, text.length(), Parse(p, text.length(), IsDos(style)));
  return n == text.length() ? text : text.substr(0, n);
}

wxString qolFileName::EnsureTrailingSeparator(const wxString& text, wxPathFormat style) {
  if (text.empty()) return text;
  const bool d = IsDos(style);
  const Layout l = Parse(text.wx_str(), text.length(), d);
  if (l.IsSeparator(text.Last())) return text;
  return text + (l.kind == Url ? wxT('/') : GetSeparator(style));
}

wxString qolFileName::ConvertSeparators(const wxString& text, wxChar separator) {
  wxString out(text);
  for (wxString::iterator i = out.begin(); i != out.end(); ++i) {
    if (IsAnySeparator(*i)) *i = separator;
  }
  return out;
}

bool qolFileName::ContainsBackslash(const wxString& text) {
  return text.find(wxT('\\')) != wxString::npos;
}

wxChar qolFileName::GetSeparator(wxPathFormat style) {
  return IsDos(style) ? wxT('\\') : wxT('/');
}
