#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string>
#include <vector>

#include "filelist/EntryOptions.h"

class ChecksumIOView;
class ChecksumMerge;
class EntryList;
class FileEntry;
class OpenData;
class ResultData;

/**
 * Reads a checksum file into the entry list and writes the list as one.
 *
 * A read takes the whole file, finds its character code (a byte order mark,
 * the code the record names, or detection), decodes it once, parses every
 * line in the hash-list form or, for cksum while "CksumConformPosix" is on,
 * the POSIX cksum form, resolves the names against the checksum file's
 * directory, and merges the entries into the list: a file already listed is
 * updated, not added again. The record learns the code, the byte order mark,
 * the line feed and, unless the file was written by this program, the path
 * style of the names.
 *
 * A write builds the whole text under the list's lock, encodes it and
 * replaces the file in one step, so a failed write never damages the file
 * that was there.
 *
 * One object serves one Read or Write; afterwards it tells what happened.
 * Nothing here shows a message: the caller words the failures (see
 * GetConversionErrorMessage). The settings the entries follow (the letter
 * case of values, the cksum form, whether new entries are pending) come
 * from the caller.
 */
class ChecksumIO {
 public:
  /** One non-empty line of the last read, in the order of the file, kept
   *  when asked for with SetKeepLines. */
  struct Line {
    /** The line's number in the file, from 1 (CR LF is one line break). */
    size_t number = 0;
    /** Whether the line is a checksum line; the rest is empty when not. */
    bool parsed = false;
    /** The name as the line writes it. */
    wxString rawName;
    /** The expected value as the line writes it; empty when none. */
    wxString value;
    bool binaryMode = true;
    /** The list entry that holds the line's file after the read. Lines
     *  naming the same file share it. Valid while that entry is listed. */
    FileEntry* entry = nullptr;
  };

  explicit ChecksumIO(const EntryOptions& options);

  /** Whether Read keeps a Line record of every non-empty line (off by
   *  default; the command line's verifier wants them). */
  void SetKeepLines(bool keep) { keepLines = keep; }
  /** Whether Read reads the status (size, time) of every named file (on by
   *  default). Off for a caller that reads every status itself right after
   *  the read, as a computation of every file does; the entries read then
   *  carry no status, and the missing count stays 0. */
  void SetReadFileStatus(bool read) { readFileStatus = read; }
  /** Whether Read appends new entries in the plain name order whatever
   *  "SortVague" says (off by default: the setting chooses the order). On
   *  for a list that shows nowhere, as the command line's verifier reads
   *  into: the plain order is the cheaper one. */
  void SetPlainOrder(bool plain) { plainOrder = plain; }

  /**
   * Reads the file `data.fileName` for `data.hashType` into `entries`,
   * showing progress in `view`. False only when the file could not be
   * opened or read completely; then the list and `data` are unchanged.
   * Otherwise `data` may take the detected character code, byte order mark
   * flag, line feed and path style. `result` gets the number of entries
   * added, the index of the first added one (only when there is one), the
   * number of named files whose status could not be read and the elapsed
   * time. Undecodable bytes don't fail the read: see HadConversionError.
   */
  bool Read(ChecksumIOView& view, EntryList& entries, OpenData& data, ResultData& result);

  /**
   * Writes every entry of `entries` as a line for `data.hashType` to the
   * file `data.fileName`, in the record's character code (with its byte
   * order mark when asked for and the code has one), line feed and path
   * style. False when the file could not be written completely; the file
   * that was there stays as it was. Characters the code can't hold don't
   * fail the write: see HadConversionError.
   */
  bool Write(EntryList& entries, const OpenData& data);

  /** Named files of the last read whose status could not be read. */
  int GetMissingCount() const { return missingCount; }
  /** Lines of the last read that parsed ("Found %d files"). */
  size_t GetParsedCount() const { return parsedCount; }
  /** Whether the last Read met bytes it could not decode, or the last
   *  Write characters it could not encode. */
  bool HadConversionError() const { return conversionError; }
  /** The lines of the last read, when kept. */
  const std::vector<Line>& GetLines() const { return lines; }

  /** The message for HadConversionError, shown with the file name:
   *  "There was a character which was not able to do the code conversion". */
  static wxString GetConversionErrorMessage();

  /** The directory that relative names in the checksum file `fileName` are
   *  relative to: its directory made absolute against the current one. */
  static wxString GetBaseDirectory(const wxString& fileName);

 private:
  /** Decodes the bytes in the code `data` names or the bytes show; updates
   *  the code and byte order mark flag of `data`. */
  wxString Decode(const std::string& bytes, OpenData& data);
  /** Parses the text into `merge`'s new entries; updates the path style of
   *  `data` unless it was written by this program. */
  void Parse(const wxString& text, const wxString& baseDir, OpenData& data, ChecksumMerge& merge);
  /** What Parse hands every line. */
  struct Parsing;
  /** What a piece of the text gives. */
  struct Piece;
  /** Turns one non-empty line into a new entry of `piece` when it parses;
   *  runs on several threads at once, one piece each. */
  static void TakeLine(const Parsing& parsing, Piece& piece, const wxChar* begin, const wxChar* end,
                       size_t number);

  EntryOptions options;
  int missingCount = 0;
  size_t parsedCount = 0;
  bool conversionError = false;
  bool keepLines = false;
  bool readFileStatus = true;
  bool plainOrder = false;
  std::vector<Line> lines;
  /** Per kept line: the index of its new entry in the merge, or npos. */
  std::vector<size_t> lineEntries;
};
