#pragma once

#include <wx/string.h>

#include <cstddef>

#include "filelist/WorkProgress.h"

class FileEntry;

/**
 * What a checksum file read shows while it works: its stages and the
 * rows of the entries it adds or updates. The reading worker (ReadThread)
 * implements it with requests to its window; every operation does nothing
 * by default, so the command line passes this base class as it is.
 *
 * A view can stop the read (TestCancel): it is asked between runs of lines,
 * and every few tenths of a second while the bytes come in or helper
 * threads parse; a stopped read merges nothing. ShowLineCount comes at the
 * same times, so as often as a view may want to show it or more: the view
 * decides how often it shows it.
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

  /** The stage of the read (reading the file, the checksum lines found,
   *  adding them), for the status bar. */
  virtual void ShowProgress(const WorkProgress& progress) { (void)progress; }
  /** The lines read so far (checksum lines and others alike). */
  virtual void ShowLineCount(size_t lines) { (void)lines; }
  /** True when the read is to stop; once the merge has begun it is no
   *  longer asked. */
  virtual bool TestCancel() { return false; }
  /** Entries are about to be merged into the list: freeze the view. */
  virtual void BeginUpdate() {}
  /** A new entry was appended to the list: show it as a new row. */
  virtual void EntryAdded(FileEntry* entry) { (void)entry; }
  /** An entry already in the list took new values: redraw its row. */
  virtual void EntryUpdated(FileEntry* entry) { (void)entry; }
  /** The merge is over: refresh the item count and thaw the view. */
  virtual void EndUpdate() {}
};
