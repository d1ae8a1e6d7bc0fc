#pragma once

#include <wx/string.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "filelist/EntryOptions.h"
#include "qol/qolCodeBase.h"

class ChecksumByteLines;
class ChecksumFileBytes;
class ChecksumIOView;
class ChecksumMerge;
class EntryList;
class FileEntry;
class OpenData;
struct ResultData;

/**
 * Reads a checksum file into the entry list and writes the list as one.
 *
 * A read takes the whole file (within a cap: a device or a pipe that never
 * ends fails), finds its character code (a byte order mark, the code the
 * record names, or detection) and decodes and parses it in runs of lines,
 * side by side for a large file, never as one decoded text. It reads the
 * lines the common tools write (ChecksumLineParser: the hash-list form, the
 * POSIX cksum form, tag lines, SFV, and the escaped form of any of them),
 * resolves the names against the checksum file's directory as the system
 * opens them, and merges the entries into the list: a file already listed is
 * updated, not added again. Every line that is neither a checksum line nor
 * blank nor a comment is counted with its number. The record learns the
 * code, the byte order mark, the line feed and, unless the file was written
 * by this program, the path style of the names.
 *
 * A name holding "\" in a line that is not in the escaped form is taken as
 * it stands when a file of exactly that name exists, and otherwise as a
 * name whose "\" separate (a list made on Windows); only the latter makes
 * the record write "\" separators. When files of both readings exist, the
 * entry is an error naming both (FileEntry::SetAmbiguousName): no rule may
 * pick one, or a file planted beside the other would pass for it.
 *
 * A write encodes the lines one by one under the list's lock
 * (ChecksumWriter) and replaces the file in one step, so a failed write
 * never damages the file that was there.
 *
 * One object serves one Read or Write; afterwards it tells what happened.
 * Nothing here shows a message: the caller words the failures (see
 * GetConversionErrorMessage). The settings the entries follow (the letter
 * case of values, the cksum form, whether new entries are pending) come
 * from the caller.
 */
class ChecksumIO {
 public:
  /** The most bytes a read takes: more fails it. */
  static constexpr size_t kMaxFileBytes = size_t{1} << 30;
  /** How many numbers of lines not read are kept (all are counted). */
  static constexpr size_t kUnreadNumbersKept = 1000;

  /** One checksum line of the last read, in the order of the file, kept
   *  when asked for with SetKeepLines. */
  struct Line {
    /** The line's number in the file, from 1 (CR LF is one line break). */
    size_t number = 0;
    /** The name as the line writes it (unescaped when escaped). */
    wxString rawName;
    /** The expected value as the line writes it; empty when none. */
    wxString value;
    /** The file size the line gives with the value (the POSIX cksum
     *  form); none when it gives none. */
    std::optional<uint64_t> size;
    bool binaryMode = true;
    /** The line is in the escaped form (its name's "\" are characters). */
    bool escaped = false;
    /** The list entry that holds the line's file after the read. Lines
     *  naming the same file share it. Valid while that entry is listed. */
    FileEntry* entry = nullptr;
  };

  explicit ChecksumIO(const EntryOptions& options);

  /** Whether Read keeps a Line record of every checksum line (off by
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
  /** Whether Read takes the hash type from the first tag line of the file
   *  (`MD5 (name) = ...`) when the record names no real type (off by
   *  default). Without such a line the record's type stays as it was and
   *  nothing parses. */
  void SetTypeFromTag(bool fromTag) { typeFromTag = fromTag; }
  /** Whether Read reads standard input instead of the file the record
   *  names (off by default); names are then relative to the directory of
   *  the record's file name, the current one for a bare name such as "-". */
  void SetReadStandardInput(bool standardInput) { readStandardInput = standardInput; }
  /** The most bytes a read takes (kMaxFileBytes by default). */
  void SetMaxFileBytes(size_t bytes) { maxFileBytes = bytes; }

  /**
   * Reads the file `data.fileName` for `data.hashType` into `entries`,
   * showing progress in `view`. False only when the file could not be
   * opened or read completely, holds more than the most bytes a read takes,
   * memory ran out, or the view stopped the read (IsCancelled); then `data`
   * is unchanged and so is the list, unless memory ran out while it was
   * merged into. The merge into the list is the read's last step and is
   * never stopped: a stopped read merges nothing.
   * Otherwise `data` may take the detected character code, byte order mark
   * flag, line feed and path style. `result` gets the number of entries
   * added, the index of the first added one (only when there is one), the
   * number of named files whose status could not be read, the elapsed
   * time and the number of lines not read (GetUnreadCount). Undecodable bytes don't fail the read: see
   * HadConversionError.
   */
  bool Read(ChecksumIOView& view, EntryList& entries, OpenData& data, ResultData& result);

  /** Whether Write refuses a text with characters the code can't hold
   *  (off by default: the window writes such a list and warns). When on,
   *  such a Write writes nothing, returns false and tells HadConversionError
   *  and GetUnencodableName. */
  void SetRefuseUnencodable(bool refuse) { refuseUnencodable = refuse; }

  /**
   * Writes every entry of `entries` that has a value of `data.hashType` as
   * a line to the file `data.fileName`, in the record's character code
   * (with its byte order mark when asked for and the code has one), line
   * feed and path style. Entries without a value are left out and counted
   * (GetLeftOutCount); when every entry lacks one, nothing is written and
   * the result is false: such a list would only destroy the file that is
   * there. False also when the file could not be written completely; the file
   * that was there stays as it was, except a file with several hard links,
   * which is written in place: its old content then stays in the copy
   * GetKeptCopy names. Characters the code can't hold don't fail the write
   * unless refused: see HadConversionError.
   */
  bool Write(EntryList& entries, const OpenData& data);
  /** Entries the last Write left out for want of a value. */
  size_t GetLeftOutCount() const { return leftOutCount; }
  /** Whether the last Write wrote nothing because no entry had a value. */
  bool HadNothingToWrite() const { return nothingToWrite; }
  /** After a failed Write: the hidden copy of the old content left beside a
   *  file written in place; empty otherwise. */
  const wxString& GetKeptCopy() const { return keptCopy; }

  /** Why the last Read could not read the file, as a system error number
   *  (see ChecksumFileBytes::GetError); 0 when it could, or when what
   *  failed was no matter of the system. */
  int GetReadError() const { return readError; }
  /** The same in words: the system's ("No such file or directory"), or
   *  "larger than 1,073,741,824 bytes" for a file over the most a read
   *  takes; empty when the read did not fail. */
  wxString GetReadErrorText() const;
  /** Whether the last Read was stopped by its view (GetReadError() is
   *  ECANCELED then). */
  bool IsCancelled() const { return readError == ECANCELED; }
  /** Named files of the last read whose status could not be read, or
   *  whose name is ambiguous (FileEntry::SetAmbiguousName). */
  int GetMissingCount() const { return missingCount; }
  /** Lines of the last read that parsed ("Found %d files"). */
  size_t GetParsedCount() const { return parsedCount; }
  /** Lines of the last read that were not read: neither checksum lines of
   *  the type (a tag of another type included, and a line too long to be
   *  one) nor blank lines nor comments. */
  size_t GetUnreadCount() const { return unreadCount; }
  /** The numbers of the first of them, at most kUnreadNumbersKept, in
   *  ascending order. */
  const std::vector<size_t>& GetUnreadLineNumbers() const { return unreadNumbers; }
  /** Whether the last Read met bytes it could not decode, or the last
   *  Write characters it could not encode. */
  bool HadConversionError() const { return conversionError; }
  /** The full name of the first entry whose line the last Write could not
   *  encode; empty when every line could be. */
  const wxString& GetUnencodableName() const { return unencodableName; }
  /** The lines of the last read, when kept. */
  const std::vector<Line>& GetLines() const { return lines; }

  /** The message for HadConversionError, shown with the file name:
   *  "There was a character which was not able to do the code conversion". */
  static wxString GetConversionErrorMessage();

  /** The directory that relative names in the checksum file `fileName` are
   *  relative to: its directory made absolute against the current one. */
  static wxString GetBaseDirectory(const wxString& fileName);

 private:
  /** What Parse hands every line. */
  struct Parsing;
  /** What a piece of the file gives. */
  struct Piece;

  /** The read once the bytes are in; false when memory ran out. */
  bool ReadBytes(ChecksumFileBytes& file, ChecksumIOView& view, EntryList& entries, OpenData& data,
                 ResultData& result);
  /** The code of the bytes: their byte order mark (its length goes to
   *  `markLength`), the code `data` names, or detection; updates the code
   *  and byte order mark flag of `data`. */
  static CharCodeId ChooseCode(const char* bytes, size_t length, OpenData& data, size_t& markLength);
  /** The type the first tag line of the text names, or -1. */
  static int FindFirstTagType(const ChecksumByteLines& text);
  /** Parses the text into `merge`'s new entries; updates the path style of
   *  `data` unless it was written by this program. False when memory ran
   *  out on a helper thread, or when the view stopped the read (then
   *  `cancelled` is set). */
  bool Parse(const ChecksumByteLines& text, const wxString& baseDir, ChecksumIOView& view, OpenData& data,
             ChecksumMerge& merge);
  /** Turns one non-empty line into a new entry of `piece` when it parses,
   *  or counts it as not read; runs on several threads at once, one piece
   *  each. */
  static void TakeLine(const Parsing& parsing, Piece& piece, const wxChar* begin, const wxChar* end,
                       size_t number);

  EntryOptions options;
  int missingCount = 0;
  size_t parsedCount = 0;
  size_t unreadCount = 0;
  std::vector<size_t> unreadNumbers;
  bool conversionError = false;
  bool cancelled = false;
  bool keepLines = false;
  bool readFileStatus = true;
  bool plainOrder = false;
  bool refuseUnencodable = false;
  wxString unencodableName;
  int readError = 0;
  wxString keptCopy;
  size_t leftOutCount = 0;
  bool nothingToWrite = false;
  bool typeFromTag = false;
  bool readStandardInput = false;
  size_t maxFileBytes = kMaxFileBytes;
  std::vector<Line> lines;
  /** Per kept line: the index of its new entry in the merge. */
  std::vector<size_t> lineEntries;
};
