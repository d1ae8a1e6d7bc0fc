#pragma once

#include <cstdint>
#include <ctime>

#include <wx/string.h>

#include "filelist/FileColumn.h"
#include "filelist/HashTexts.h"
#include "hash/HashBase.h"

/**
 * One file of the list: its name and the parts derived from it, size and
 * time, a computed and an expected value per hash type, an error text, the
 * binary/text mode and the pending mark. Entries are copied whole between
 * the list and the workers.
 */
class FileEntry {
 public:
  /** An entry with the defaults (see Reset). */
  FileEntry();
  /** Reset, then SetFileName. */
  FileEntry(const wxString& name, const wxString& baseDir);

  /** Binary mode, `pending` from "AutoStartCompute", everything else empty. */
  void Reset();
  /** Makes the name absolute against `baseDir` (empty: the current
   *  directory) and fills the name parts; letter case unchanged. False when
   *  the name can't be resolved (".." above the root): it is kept as given,
   *  as qolFileName::MakeAbsolute keeps it. */
  bool SetFileName(const wxString& name, const wxString& baseDir);
  /** Empties the time, size and error texts and sets the size to 0. */
  void ClearFileStatus();
  /** Reads size and time from the file system; on failure the error text is
   *  "NG: can't get file status" and the result false. */
  bool RefreshFileStatus();
  /** Takes size and time read by the caller (from an open file, say) as
   *  RefreshFileStatus would; the error text is emptied. */
  void SetFileStatus(uint64_t fileSize, time_t modified);

  /** The text of the entry in a column for hash type `t`; `forText` gives
   *  the form of the text output, `unixPath` "/" separators in columns 0
   *  and 1. */
  wxString GetColumnText(int column, int t, bool forText, bool unixPath) const;
  /** The width of the column text in fixed-width text output. */
  int GetColumnWidth(int column, int t, bool forText) const;
  /** The error text, else "OK" or "NG: hash value is different" when both
   *  values exist, else empty. */
  wxString GetStatusText(int t) const;
  /** The same against another expected value than the entry's own (a
   *  second checksum line naming the file). */
  wxString GetStatusText(int t, const wxString& expected) const;
  /** Both values exist and differ, ignoring letter case. */
  bool IsHashDifferent(int t) const;
  /** No error text and no difference. */
  bool IsOk(int t) const;
  EntryState GetState(int t) const;
  /** Store a value in the letter case of the settings; ignored unless `t`
   *  is a real type. */
  void SetNewHash(int t, const wxString& value);
  void SetPreHash(int t, const wxString& value);
  /** The sort order of the list for a column; negative, 0 or positive. */
  int Compare(const FileEntry& other, int column, int t) const;
  /** One line of a checksum file for type `t`, without a line feed. The
   *  name is the full name (`absolute`) or the name relative to `baseDir`,
   *  separated with "/" (`unixPath`) or "\". A name holding a line feed, a
   *  carriage return or, where "/" is the only separator, a "\" is written
   *  in the escaped form (see qolNameEscape), separated with "/". */
  wxString GetChecksumLine(int t, bool unixPath, bool absolute, const wxString& baseDir) const;
  /** The same line naming the file `name` as it stands (the name a user
   *  gave), escaped by the same rule. */
  wxString GetChecksumLineFor(int t, const wxString& name) const;
  /** The translated header text of a column; empty for unknown ids. */
  static wxString GetColumnName(int column);

  /** The name relative to `baseDir` when it can be made so, else unchanged. */
  static wxString MakeRelativeName(const wxString& fullName, const wxString& baseDir);

  bool binaryMode;
  bool pending;
  wxString fullName;
  wxString path;
  wxString baseFileName;
  wxString fileName;
  wxString ext;
  /** Modification time in seconds since the epoch; 0 without a status. The
   *  list sorts by this value and shows `modifiedTimeText`. */
  int64_t modifiedTime;
  wxString modifiedTimeText;
  uint64_t size;
  wxString sizeText;
  wxString sizeKbText;
  /** Computed value texts by hash type id 0..35. */
  HashTexts newHash;
  /** Expected value texts by hash type id 0..35. */
  HashTexts preHash;
  wxString errorText;

 private:
  wxString FormatChecksumLine(int t, const wxString& name, bool escaped) const;
};
