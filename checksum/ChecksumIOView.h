#pragma once

#include <wx/string.h>

class FileEntry;

/**
 * What a checksum file read shows while it works: progress texts and the
 * rows of the entries it adds or updates. The main window implements it
 * with its status bar and file list view; every operation does nothing by
 * default, so the command line passes this base class as it is.
 *
 * All calls come on the thread that called ChecksumIO::Read. BeginUpdate and
 * EndUpdate bracket the merge and are called without the entry list's lock;
 * EntryAdded and EntryUpdated are called between them with the lock held,
 * so they must not take it again nor keep the pointer beyond the rules of
 * the entry list.
 */
class ChecksumIOView {
 public:
  virtual ~ChecksumIOView() = default;

  /** A progress text of the read ("Reading checksum file", "Found %d
   *  files", "Now adding. Please wait..."), for the status bar. */
  virtual void ShowStatus(const wxString& text) { (void)text; }
  /** Entries are about to be merged into the list: freeze the view. */
  virtual void BeginUpdate() {}
  /** A new entry was appended to the list: show it as a new row. */
  virtual void EntryAdded(FileEntry* entry) { (void)entry; }
  /** An entry already in the list took new values: redraw its row. */
  virtual void EntryUpdated(FileEntry* entry) { (void)entry; }
  /** The merge is over: refresh the item count and thaw the view. */
  virtual void EndUpdate() {}
};
