#pragma once

#include <memory>
#include <string>

#include "qol/qolIniConfig.h"

/**
 * The settings file: an INI-form store held in memory. The file is read
 * once when the store is opened, with its byte-order mark detected (UTF-8,
 * UTF-16 or UTF-32; without a mark UTF-8), and written back whole by
 * Flush() as UTF-8 without a mark, through a temporary file in the same
 * directory that then replaces it, and only when an entry has changed (the
 * order in which groups are written is not a change).
 * A failed write leaves the previous file as it was.
 *
 * Damaged text reads as far as it can: bytes that are not valid in the
 * file's encoding are taken one line at a time as Latin-1 (or replaced, in
 * UTF-16 and UTF-32), so that a line edited in another code costs no more
 * than itself.
 *
 * A file is not read at all, and never replaced, when it can't be read as
 * a regular file, when it is larger than kMaxFileBytes, or when its text
 * holds a zero character: no text does (the store never writes one), and
 * every binary format is full of them. Such a store starts empty, so the
 * settings keep their defaults; GetFileState tells why. (Bytes handed to
 * FromBytes are parsed whatever they hold; zero characters are dropped.)
 */
class qolFileConfig : public qolIniConfig {
 public:
  /** The largest settings file read, and written. A settings file is a few
   *  KiB; this leaves room for long histories and texts while a file that
   *  is no settings file (a disk image, a sparse file of terabytes) is
   *  refused before it is read. */
  static constexpr size_t kMaxFileBytes = size_t{16} << 20;

  /** What Open found at its path. */
  enum class FileState {
    /** No file: the store starts empty and Flush makes one. */
    Missing,
    /** The file was read. */
    Read,
    /** The name is no regular file, or it could not be opened or read. */
    Unreadable,
    /** The file is larger than kMaxFileBytes. */
    TooLarge,
    /** The file holds a zero character: it is no text. */
    NotText,
  };

  /** Reads the file at `path`; a missing file gives an empty store. A
   *  read-only store never writes (Flush fails when there are changes). */
  static std::unique_ptr<qolFileConfig> Open(const wxString& path, bool readOnly);
  /** A store parsed from file bytes and bound to no file; Flush writes
   *  nothing and fails when the store was changed. */
  static std::unique_ptr<qolFileConfig> FromBytes(const void* data, size_t size);

  ~qolFileConfig() override;

  /** The file the store reads and writes; empty when bound to none. */
  const wxString& GetFilePath() const { return filePath; }
  /** What was found at the path when the store was opened. */
  FileState GetFileState() const { return fileState; }
  /** Whether a file is there that was not read (Unreadable, TooLarge or
   *  NotText): nothing was taken from it and Flush never replaces it. */
  bool IsFileRefused() const;
  /** Writes the file when an entry changed since it was read or written.
   *  Fails for a refused file and for a text over kMaxFileBytes, which
   *  could not be read back. */
  bool Flush(bool currentOnly = false) override;
  /** After a failed Flush of a file with several hard links, which is
   *  written in place: the copy of its old content left beside it (see
   *  qolReplaceFile); empty otherwise. */
  const wxString& GetKeptCopy() const { return keptCopy; }
  /** File bytes as UTF-8 text, by the rules in the class comment. */
  static std::string DecodeText(const void* data, size_t size);

 private:
  qolFileConfig(std::string utf8Text, const wxString& path, bool readOnly);
  /** File bytes as UTF-8 text, zero characters kept. */
  static std::string Decode(const void* data, size_t size);

  wxString filePath;
  bool readOnly;
  FileState fileState = FileState::Missing;
  wxString keptCopy;
};
