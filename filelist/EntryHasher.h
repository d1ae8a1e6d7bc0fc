#pragma once

#include <memory>

#include "filelist/FileHasher.h"
#include "hash/HashFormat.h"

class FileEntry;
class HashBase;
class wxFile;

/**
 * Computes the value of one type for file entries, one entry at a time: the
 * file status is read again, the file is hashed in binary mode when
 * "AlwaysComputeBinary" is on or the entry is in binary mode, and the value
 * (in the format it was given) or the error text goes into the entry. The
 * computation worker and the command line both use it, on private copies of
 * entries.
 */
class EntryHasher {
 public:
  enum class Result {
    /** The value is in newHash[type]. */
    Computed,
    /** The status could not be read: "NG: can't get file status". */
    StatusError,
    /** The file could not be opened or read: the error text says which. */
    FileError,
    /** The progress asked to stop; the entry's value is unchanged. */
    Stopped,
    /** With SetRegularFilesOnly: the name no longer leads to a regular
     *  file; nothing was read, the error is CantOpen. */
    NotRegular,
  };

  /** For a real type; `IsValid` is false otherwise. */
  explicit EntryHasher(int hashType);
  ~EntryHasher();

  bool IsValid() const { return engine != nullptr; }
  int GetHashType() const { return hashType; }
  unsigned GetBlockSize() const;

  Result Compute(FileEntry& entry, FileHashProgress* progress = nullptr);
  /** The same for what an open file gives until its end (standard input,
   *  say), whatever the entry's name: no status is read, the entry's size
   *  becomes the number of bytes read. */
  Result Compute(FileEntry& entry, wxFile& file, FileHashProgress* progress = nullptr);

  /** "AlwaysComputeBinary": every file is hashed in binary mode, whatever
   *  its entry's mode says (off: the entry's mode decides). */
  void SetAlwaysBinary(bool always) { alwaysBinary = always; }
  /** The letter case and cksum form of the values (the built-in defaults
   *  until it is set). */
  void SetFormat(const HashFormat& format);
  /** For names a walk found as regular files: a name that has become
   *  anything else meanwhile (a link to a device or a FIFO, which could be
   *  read forever or never give an end) is reported as NotRegular without
   *  being read, or opened where the status can tell it first. Off (the
   *  default), a name is read whatever it leads to, as a name the user
   *  gave may lead to a pipe on purpose. */
  void SetRegularFilesOnly(bool only) { regularOnly = only; }

 private:
  /** Opens the entry's file as SetRegularFilesOnly asks; Computed when it
   *  is open. */
  Result OpenRegularFile(FileEntry& entry, wxFile& file);
  /** Hashes the open file into the entry's value or error text. */
  Result Hash(FileEntry& entry, wxFile& file, uint64_t knownSize, FileHashProgress* progress);

  int hashType;
  std::unique_ptr<HashBase> engine;
  FileHasher hasher;
  bool alwaysBinary = false;
  bool regularOnly = false;
};
