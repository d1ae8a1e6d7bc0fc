#pragma once

#include <wx/string.h>

#include <cstdint>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "filelist/EntryName.h"
#include "filelist/EntryOptions.h"
#include "filelist/FileColumn.h"
#include "filelist/HashTexts.h"
#include "hash/HashBase.h"

class qolPathResolver;

/**
 * One file of the list: its name and the parts derived from it, size and
 * time, a computed and an expected value per hash type, an error, the
 * binary/text mode and the pending mark. Entries are copied whole between
 * the list and the workers.
 *
 * A list may hold a million entries, so an entry keeps values, not texts:
 * the name once (EntryName), the size and time as numbers, the error as a
 * code and the value texts compactly (HashTexts). The texts shown are made
 * when asked for. The entry reads no settings: the ones its texts follow
 * come in as EntryOptions.
 */
class FileEntry {
 public:
  /** An entry with the defaults (see Reset). */
  FileEntry();
  /** Reset, then SetFileName. */
  FileEntry(const wxString& name, const wxString& baseDir);

  /** Binary mode, not pending, everything else empty. The creator of an
   *  entry for the list sets `pending` from "AutoStartCompute". */
  void Reset();
  /** Makes the name absolute against `baseDir` (empty: the current
   *  directory) and fills the name parts; letter case unchanged. False when
   *  the name can't be resolved (".." above the root): it is kept as given,
   *  as qolFileName::MakeAbsolute keeps it. */
  bool SetFileName(const wxString& name, const wxString& baseDir);
  /** The same, the name made absolute as the system opens it (see
   *  qolPathResolver; `resolver` may serve a batch of names). A name whose
   *  path the system can't walk (a ".." after a name that is no directory)
   *  keeps its steps, so that it opens nothing, and the result is false with
   *  the system's reason (an errno value) in `systemError`; otherwise
   *  `systemError` is 0. */
  bool SetFileNameAsOpened(const wxString& name, const wxString& baseDir, qolPathResolver& resolver,
                           int* systemError = nullptr);
  /** Empties the name and its parts. */
  void ClearFileName() { name.Clear(); }

  /** The name parts: the absolute name, its directory, the name with its
   *  extension, without it, and the extension (without the dot). */
  wxString GetFullName() const;
  wxString GetPath() const;
  wxString GetBaseFileName() const;
  wxString GetFileName() const;
  wxString GetExt() const;
  bool HasFullName() const { return !name.IsEmpty(); }
  /** The full name in the stored form of StoredText, for comparing names
   *  without making strings (FileNameOrder::ComparePlainStored); two
   *  entries name the same file when these are equal. */
  std::string_view GetStoredFullName() const { return name.Full(); }

  /** Empties the size, time and error and sets the size to 0. */
  void ClearFileStatus();
  /** Reads size and time from the file system; on failure the error is
   *  CantGetStatus and the result false. */
  bool RefreshFileStatus();
  /** Takes size and time read by the caller (from an open file, say) as
   *  RefreshFileStatus would; the error is cleared. */
  void SetFileStatus(uint64_t fileSize, time_t modified);
  /** Takes the file status (size, time, error, an ambiguous name) of
   *  another entry of the same file. */
  void CopyFileStatus(const FileEntry& other);
  /** Whether size and time were read (the texts are empty otherwise). */
  bool HasFileStatus() const { return hasStatus; }
  /** The time as "%c" in local time; empty without a status. */
  wxString GetModifiedTimeText() const;
  /** 1,234,567 ("0" for 0); empty without a status. */
  wxString GetSizeText() const;
  /** The size in KB rounded up, "1,206 KB" ("0 KB" for 0); empty without a
   *  status. */
  wxString GetSizeKbText() const;

  /** The error: AmbiguousName while the name is ambiguous, else the error
   *  of the file's status or computation. */
  EntryError GetError() const { return ambiguousName ? EntryError::AmbiguousName : error; }
  bool HasError() const { return GetError() != EntryError::None; }
  void SetError(EntryError e, int reason = 0) {
    error = e;
    systemError = reason;
  }
  /** The system's error number behind the error (errno), for a message
   *  that gives the system's reason; 0 when there is none to give. */
  int GetSystemError() const { return systemError; }
  /** The translated text of the error; empty without one. */
  wxString GetErrorText() const;
  static wxString GetErrorText(EntryError e);

  /** Marks the name as ambiguous: `lineName`, as a checksum line writes
   *  it, names both the file of exactly that name (the entry's) and the
   *  file its "\" separate into. Until the name is set again the entry is
   *  an error, "NG: ambiguous name (%s or %s)" with both readings, whatever
   *  its status; it is never computed. */
  void SetAmbiguousName(const wxString& lineName);
  bool IsAmbiguous() const { return ambiguousName != nullptr; }

  /** The values of type `t` as kept; empty for none or other than a real
   *  type. */
  wxString GetNewHash(int t) const { return hashes.Get(HashTexts::Computed, t); }
  wxString GetPreHash(int t) const { return hashes.Get(HashTexts::Expected, t); }
  bool HasNewHash(int t) const { return hashes.Has(HashTexts::Computed, t); }
  bool HasPreHash(int t) const { return hashes.Has(HashTexts::Expected, t); }
  /** The file size the expected value of `t` was given with (a POSIX
   *  cksum line gives one); none without one. */
  std::optional<uint64_t> GetPreSize(int t) const { return hashes.GetExpectedSize(t); }
  /** Store a value in the letter case of `options`; ignored unless `t` is
   *  a real type. An empty value removes it. An expected value comes with
   *  the size of the file it was written for, or none. */
  void SetNewHash(int t, const wxString& value, const EntryOptions& options);
  void SetPreHash(int t, const wxString& value, const EntryOptions& options,
                  std::optional<uint64_t> preSize = std::nullopt);
  /** Store a value as given: an engine's text, which has its letter case
   *  already, or another entry's value. */
  void StoreNewHash(int t, const wxString& value) { hashes.Set(HashTexts::Computed, t, value); }
  void StorePreHash(int t, const wxString& value, std::optional<uint64_t> preSize = std::nullopt) {
    hashes.Set(HashTexts::Expected, t, value, preSize);
  }
  /** Removes every value. */
  void ClearHashes() { hashes.Clear(); }

  /** The text of the entry in a column for hash type `t`; `forText` gives
   *  the form of the text output (quoted as `options` say), `unixPath` "/"
   *  separators in columns 0 and 1; `options` give the letter case of
   *  columns 9 and 10. */
  wxString GetColumnText(int column, int t, bool forText, bool unixPath, const EntryOptions& options) const;
  /** The width of the column text in fixed-width text output. */
  int GetColumnWidth(int column, int t, bool forText, const EntryOptions& options) const;
  /** The error text, else "OK" or "NG: hash value is different" when both
   *  values exist, else empty. */
  wxString GetStatusText(int t) const;
  /** The same against another expected value (and the size it came with)
   *  than the entry's own (a second checksum line naming the file). */
  wxString GetStatusText(int t, const wxString& expected,
                         std::optional<uint64_t> expectedSize = std::nullopt) const;
  /** Both values exist and differ, ignoring letter case; or the expected
   *  value came with a size and the file's size read with the computed
   *  value is another. */
  bool IsHashDifferent(int t) const;
  /** No error and no difference. */
  bool IsOk(int t) const;
  EntryState GetState(int t) const;
  /** The sort order of the list for a column; negative, 0 or positive.
   *  Names compare in the natural order when `natural` ("SortVague"). */
  int Compare(const FileEntry& other, int column, int t, bool natural) const;
  /** One line of a checksum file for type `t`, without a line feed; the
   *  cksum form as `options` say, with the size that goes with the value
   *  written (the expected size for an expected value that has one). The name is the full name (`absolute`)
   *  or the name relative to `baseDir`, separated with "/" (`unixPath`) or
   *  "\". A name holding a line feed, a carriage return or, where "/" is
   *  the only separator, a "\" is written in the escaped form (see
   *  qolNameEscape), separated with "/". */
  wxString GetChecksumLine(int t, bool unixPath, bool absolute, const wxString& baseDir,
                           const EntryOptions& options) const;
  /** The name GetChecksumLine writes, before any escaping; `escaped` (when
   *  given) tells whether the line takes the escaped form. */
  wxString GetWrittenName(bool unixPath, bool absolute, const wxString& baseDir,
                          bool* escaped = nullptr) const;
  /** The same line naming the file `name` as it stands (the name a user
   *  gave), escaped by the same rule. */
  wxString GetChecksumLineFor(int t, const wxString& name, const EntryOptions& options) const;
  /** The translated header text of a column; empty for unknown ids. */
  static wxString GetColumnName(int column);

  /** The name relative to `baseDir` when it can be made so, else unchanged. */
  static wxString MakeRelativeName(const wxString& fullName, const wxString& baseDir);

  /** Modification time in seconds since the epoch; 0 without a status. The
   *  list sorts by this value and shows GetModifiedTimeText. */
  int64_t modifiedTime;
  /** The file size in bytes; 0 without a status. */
  uint64_t size;
  bool binaryMode;
  bool pending;

 private:
  /** The value the hash value column and a checksum line show: the
   *  computed one, else the expected one. */
  HashTexts::Kind ShownKind(int t) const;
  /** A size was expected, and the size read differs from it. */
  bool IsSizeDifferent(std::optional<uint64_t> expectedSize) const;
  wxString FormatChecksumLine(int t, const wxString& name, bool escaped, const EntryOptions& options) const;

  EntryName name;
  HashTexts hashes;
  bool hasStatus;
  EntryError error;
  /** The ambiguous name as its line writes it, in the stored form of
   *  StoredText; none for a name that is not. Shared between copies: it
   *  never changes. */
  std::shared_ptr<const std::string> ambiguousName;
  int systemError;
};
