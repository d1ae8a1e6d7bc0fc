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
 * Damaged files read as far as they can: bytes that are not valid in the
 * file's encoding are taken one line at a time as Latin-1 (or replaced, in
 * UTF-16 and UTF-32), and zero characters are dropped.
 */
class qolFileConfig : public qolIniConfig {
 public:
  /** Reads the file at `path`; a missing file gives an empty store. A
   *  read-only store never writes (Flush fails when there are changes). */
  static std::unique_ptr<qolFileConfig> Open(const wxString& path, bool readOnly);
  /** A store parsed from file bytes and bound to no file; Flush writes
   *  nothing and fails when the store was changed. */
  static std::unique_ptr<qolFileConfig> FromBytes(const void* data, size_t size);

  ~qolFileConfig() override;

  /** The file the store reads and writes; empty when bound to none. */
  const wxString& GetFilePath() const { return filePath; }
  /** Writes the file when an entry changed since it was read or written. */
  bool Flush(bool currentOnly = false) override;
  /** File bytes as UTF-8 text, by the rules in the class comment. */
  static std::string DecodeText(const void* data, size_t size);

 private:
  qolFileConfig(std::string utf8Text, const wxString& path, bool readOnly);
  static bool ReplaceFile(const wxString& path, const std::string& bytes);

  wxString filePath;
  bool readOnly;
  /** The file existed when the store was opened. */
  bool fileExisted = false;
  /** The file existed but could not be read: it is never overwritten. */
  bool readFailed = false;
};
