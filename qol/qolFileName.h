#pragma once

#include <wx/filename.h>
#include <wx/string.h>

#include <cstddef>

/**
 * A path name with the rules the rest of the system relies on: which names
 * count as absolute, how trailing separators and separator characters are
 * normalised, and how a name is made absolute against a base directory or
 * relative to one. Network names and URLs are handled by their text.
 *
 * Kinds of path text, tested in this order: a URL, a network name, a drive
 * path, and ordinary text. What makes each depends on the path style:
 *
 * A name works in a path style: wxPATH_DOS, or the platform's own
 * (wxPATH_NATIVE, the default; wxPATH_UNIX and the other formats mean the
 * platform's own style unless it is DOS).
 * - DOS: a URL is two or more ASCII letters and ":" at the start ("file:",
 *   "http:"), a network name two separators at the start (\\server\share or
 *   //server/share), a drive path a letter and ":". "\" and "/" both
 *   separate; names are stored with "\" (a URL other than "file:" with "/");
 *   ordinary text without a drive is relative; directories compare without
 *   letter case.
 * - Unix: a URL is a scheme and "://", a network name begins with "//";
 *   there are no drives ("D:x" and "10:30 notes.txt" are ordinary names).
 *   Ordinary text is separated by "/" only, as a "\" is an ordinary
 *   character of a file name there; in URLs and network names "\" and "/"
 *   both separate and are stored as "/". Text beginning with "/" is
 *   absolute, everything else relative: no name is expanded ("~" is a
 *   directory named "~"). Directories compare exactly.
 *
 * The text is stored and split without touching the file system; only a
 * relative name without a base asks for the current directory.
 */
class qolFileName {
 public:
  enum Kind { Ordinary, Url, Network, Drive };

  explicit qolFileName(wxPathFormat style = wxPATH_NATIVE);
  explicit qolFileName(const wxString& text, wxPathFormat style = wxPATH_NATIVE);

  /** Stores `text` without trailing separators, with its separators
   *  converted (see the class comment) and, for ordinary and drive paths,
   *  runs of separators made single. Keeps the path style. */
  void Assign(const wxString& text);
  /** The same with a new path style. */
  void Assign(const wxString& text, wxPathFormat style);

  /** The whole stored name. */
  const wxString& GetFullPath() const { return fullPath; }
  /** The directory part with the drive or volume: D:\data for D:\data\a.txt,
   *  D:\ for D:\a.txt, D: for D:a.txt, empty for a.txt; for network names and
   *  URLs the text up to the last separator, never shorter than the server
   *  (\\server) or the scheme and host (http://host). */
  wxString GetPath() const;
  /** The name with its extension: the text after the directory part. */
  wxString GetFullName() const;
  /** The name without its extension. A leading "." of an ordinary name does
   *  not start an extension (.profile has none); a URL's name is cut at the
   *  first "#", "?", "=" or "&" before it is split. */
  wxString GetName() const;
  /** The extension without its dot; empty when there is none. */
  wxString GetExt() const;

  Kind GetKind() const { return layout.kind; }
  bool IsDosStyle() const { return dos; }
  /** IsAbsolutePath of the stored name. */
  bool IsAbsolute() const;

  /**
   * Makes the name absolute against the directory `base` (the current
   * directory when empty): a relative name is put below the base, "." and
   * empty segments are removed, and each ".." removes the segment before it
   * (as text: qolPathResolver resolves ".." as the system does). Letter
   * case stays as it is. A relative name joined to a URL base, and a URL,
   * follow the URL rules (a ".." above the host is dropped). A bare drive or
   * drive-relative name (D:, D:x) is kept. A ".." at the root of a Unix-style
   * name stays there ("/.." is "/"); elsewhere, when ".." climbs above the
   * root, the name is kept, an error is logged and the result is false.
   */
  bool MakeAbsolute(const wxString& base = wxString());

  /**
   * Makes the name relative to the directory `base`. Both are made absolute
   * first (against `base` when the URL rules apply, else against the current
   * directory); the directories they share from the root on are removed and
   * one ".." is put in front for each remaining directory of the base: a
   * file in the base itself gives its bare name. False, with the name
   * unchanged, when the two lie on different drives, servers or hosts, for
   * a drive-relative name (D:x) and when ".." climbs above a root. An empty
   * name stays empty.
   * A result that would read as something else when made absolute again (in
   * the DOS style a URL, drive or network name) is written ".\x".
   */
  bool MakeRelativeTo(const wxString& base = wxString());

  /** The kind of a text by its beginning, in a path style. */
  static Kind KindOf(const wxString& text, wxPathFormat style = wxPATH_NATIVE);
  /** True for URLs, network names and drive paths (D:x included); ordinary
   *  text is absolute only in the Unix style, when it begins with "/". */
  static bool IsAbsolutePath(const wxString& text, wxPathFormat style = wxPATH_NATIVE);
  /** Removes trailing separators except those that make the text a root: a
   *  URL keeps its scheme, ":" and up to two separators; a network name keeps
   *  the separator after the server name; other text keeps at least one
   *  character. D:\ becomes D:, \\server\share\ becomes \\server\share,
   *  \\server\ and a single separator stay. */
  static wxString StripTrailingSeparators(const wxString& text, wxPathFormat style = wxPATH_NATIVE);
  /** Appends a separator unless the text is empty or ends in one: "/" to a
   *  URL, the style's separator to anything else. */
  static wxString EnsureTrailingSeparator(const wxString& text, wxPathFormat style = wxPATH_NATIVE);
  /** Replaces every "\" and "/" by `separator`. */
  static wxString ConvertSeparators(const wxString& text, wxChar separator);
  static bool ContainsBackslash(const wxString& text);
  /** "\" for the DOS style, "/" for the Unix style. */
  static wxChar GetSeparator(wxPathFormat style = wxPATH_NATIVE);

  /** Where the parts of a path text lie. */
  struct Layout {
    Kind kind = Ordinary;
    bool backslash = false;  ///< "\" separates as well as "/"
    size_t rootEnd = 0;      ///< end of the volume: D:, \\server, scheme: or scheme://host
    bool rooted = false;     ///< a separator follows the volume (ordinary text: begins with one)
    size_t body = 0;         ///< where the first segment begins
    bool IsSeparator(wxChar c) const { return c == wxT('/') || (backslash && c == wxT('\\')); }
  };

 private:
  void Adopt(wxString& normalised);
  void Relayout();

  wxString fullPath;
  bool dos = false;
  Layout layout;
  size_t pathEnd = 0;    // end of GetPath in fullPath
  size_t nameStart = 0;  // start of GetFullName in fullPath
};
