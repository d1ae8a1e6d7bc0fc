#pragma once

#include <wx/string.h>

#include <cstddef>
#include <vector>

class EntryList;

/**
 * Rewrites the directory part of listed names after the files moved: every
 * entry whose full name begins with a "before" directory gets that
 * directory replaced by an "after" one. Only the list changes, never a file.
 * Directories match whole: /data matches /data/a.txt, not /database/a.txt;
 * names compare by the platform's file name identity (exact on Linux).
 */
class DirectoryConverter {
 public:
  /** What a conversion counted. */
  struct Counts {
    /** Rows looked at. */
    size_t checked = 0;
    /** Entries that got a new name. */
    size_t converted = 0;
    /** Converted entries whose new file could not be found (only counted
     *  with the existence check). */
    size_t errors = 0;
    /** The run was cancelled before the last row. */
    bool cancelled = false;
  };

  /** What a conversion shows while it runs. All calls come on the thread
   *  that converts, with the entry list's lock held. */
  class Progress {
   public:
    virtual ~Progress() = default;
    /** The run starts over `rows` rows. */
    virtual void Begin(size_t rows) { (void)rows; }
    /** The run has reached `row` (at most once per progress interval);
     *  false cancels it before the next row. */
    virtual bool Update(size_t row) {
      (void)row;
      return true;
    }
    /** The entry of `row` got its new name: redraw the row. */
    virtual void RowConverted(size_t row) { (void)row; }
    /** The run is over, cancelled or not. */
    virtual void End() {}
  };

  /** The form directories are compared in: trailing separators removed
   *  (a root keeps its own); on Windows every "/" becomes "\". On Linux
   *  "\" is a character of a name and stays. */
  static wxString NormalizeDirectory(const wxString& directory);
  /** Whether two normalised directories are one by file name identity. */
  static bool IsSameDirectory(const wxString& a, const wxString& b);

  /** The name `fullName` with the directory `before` replaced by `after`
   *  (both with a trailing separator); empty when it doesn't begin with
   *  `before`. */
  static wxString ReplacePrefix(const wxString& fullName, const wxString& before, const wxString& after);

  /**
   * Converts every entry of `entries` under `before` to `after`, in row
   * order, holding the list's lock for the whole run. A converted entry
   * keeps its values, mode and other columns; with `checkExist` its file
   * status is read again and a missing file counts as an error (the entry
   * shows "NG: can't get file status"). `progress` hears of the rows at most
   * once per `progressIntervalMs`; cancelling keeps the conversions made.
   */
  static Counts ConvertDirectories(EntryList& entries, const wxString& before, const wxString& after,
                                   bool checkExist, int progressIntervalMs, Progress& progress);
};

