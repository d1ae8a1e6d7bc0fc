#pragma once

#include <wx/string.h>

#include <cstddef>
#include <map>

class EntryList;

/**
 * The summary of the list in the status bar: how many rows it has and what
 * is still wrong with them. A list is "All OK" only when every row has been
 * computed and none failed and every line of its checksum files was read;
 * otherwise the summary names the errors, the rows not yet computed and the
 * lines not read ("17 (1 error, 3 not computed)", "1 (2 lines not read)").
 *
 * Lines not read belong to the checksum file that held them: reading that
 * file again replaces its count, and they stay part of the summary until
 * the list is cleared.
 */
class ListSummary {
 public:
  /** What the summary counts. */
  struct Counts {
    size_t rows = 0;
    /** Rows with an error or a value that differs. */
    size_t errors = 0;
    /** Rows without an error and without a computed value. */
    size_t notComputed = 0;
    /** Lines of the list's checksum files that were not read. */
    size_t unreadLines = 0;

    /** Nothing to report: every row computed, none failed, no line lost. */
    bool AllOk() const { return errors == 0 && notComputed == 0 && unreadLines == 0; }
    /** Something the end of a run reports as a problem. */
    bool HasProblem() const { return errors > 0 || unreadLines > 0; }
  };

  /** Records the lines of `checksumFile` that its latest read could not
   *  take (0 forgets them). */
  void SetUnreadLines(const wxString& checksumFile, size_t count);
  /** Forgets every count: the list was cleared. */
  void Clear() { unread.clear(); }
  size_t GetUnreadLines() const;

  /** The counts of `entries` for hash type `t`, with the lines not read. */
  Counts Count(EntryList& entries, int t) const;

  /** "17 (All OK)", "17 (1 error, 3 not computed)", "0" for no rows and no
   *  lines lost. */
  static wxString Format(const Counts& counts);

 private:
  std::map<wxString, size_t> unread;
};
