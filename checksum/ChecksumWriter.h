#pragma once

#include <wx/string.h>

#include <cstddef>
#include <memory>
#include <string>

#include "filelist/EntryOptions.h"
#include "qol/qolCodeBase.h"

class FileEntry;
class OpenData;

/**
 * Writes a checksum file one line at a time: each entry's line is encoded
 * as it is added, so only the encoded bytes are kept, never the entries or
 * the whole text. Commit replaces the file in one step, so a failed write
 * never damages the file that was there.
 *
 * The lines are those of FileEntry::GetChecksumLine for the record's hash
 * type and path style, with names relative to the checksum file's
 * directory unless the record writes absolute ones; they are encoded in the
 * record's code (the default code when it names none or asks for
 * detection), each followed by the record's line feed (the default one when
 * it names none), the byte order mark first when the record asks for it.
 * Every line ends in a line feed, which returns every code to its initial
 * state, so the bytes are those of the whole text encoded at once.
 */
class ChecksumWriter {
 public:
  ChecksumWriter(const OpenData& data, const EntryOptions& options);
  ~ChecksumWriter();

  /** Writes SFV lines ("name VALUE", which SFV readers split at the last
   *  blank) instead of the hash-list form: what a file named *.sfv must
   *  hold to be read back, by this system and by SFV tools. Set before the
   *  first Add. */
  void SetSfv(bool sfvLines) { sfv = sfvLines; }
  /** Whether an SFV line can carry `name` (as written): not when it holds
   *  a line break, begins with ";" (a comment) or begins or ends with a
   *  blank or a tab (which readers trim). */
  static bool IsSfvName(const wxString& name);

  /** Adds the line of `entry`. A line the code can't hold is added with
   *  the replacements of the code (see HadConversionError). An entry with
   *  no value of the type (neither computed nor expected) is left out and
   *  counted (GetLeftOutCount): a line with a blank value is one checking
   *  tools skip without a word, so its file would never be checked again.
   *  False, and nothing added, for an SFV line that can't carry the
   *  entry's name (see IsSfvName). */
  bool Add(const FileEntry& entry);
  /** Replaces the file with the lines added; false when it could not be
   *  written completely (see GetKeptCopy). */
  bool Commit();
  /** After a failed Commit of a file with several hard links, which is
   *  written in place: the hidden copy of its old content left beside it;
   *  empty otherwise. */
  const wxString& GetKeptCopy() const { return keptCopy; }

  /** The number of lines added. */
  size_t GetLineCount() const { return lineCount; }
  /** The number of entries left out for want of a value. */
  size_t GetLeftOutCount() const { return leftOutCount; }
  /** Whether a line could not be encoded. */
  bool HadConversionError() const { return conversionError; }
  /** The full name of the first entry whose line could not be encoded;
   *  empty when every line could be. */
  const wxString& GetUnencodableName() const { return unencodableName; }

 private:
  wxString fileName;
  int hashType;
  bool unixPath;
  bool absolute;
  wxString baseDir;
  wxString lineFeed;
  EntryOptions options;
  std::unique_ptr<qolCodeBase> codec;
  std::string mark;
  std::string bytes;
  /** The text and bytes of the line at hand, kept for their capacity. */
  wxString line;
  std::string lineBytes;
  bool sfv = false;
  size_t lineCount = 0;
  size_t leftOutCount = 0;
  bool conversionError = false;
  wxString unencodableName;
  wxString keptCopy;
};
