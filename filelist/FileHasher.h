#pragma once

#include <wx/string.h>

#include <cstdint>
#include <string>
#include <vector>

class HashBase;
class wxFile;

/** What the computation of one file reports to the run it belongs to. */
class FileHashProgress {
 public:
  virtual ~FileHashProgress() = default;
  /** Called before every read; false stops the computation. */
  virtual bool Continue() = 0;
  /** Called after every read that gave bytes, with their number (the
   *  file's own bytes, before text mode drops any). */
  virtual void BytesRead(uint64_t bytes) = 0;
};

/**
 * The computation of one file: reads it in large chunks, feeds the engine
 * block by block by the block-feeding protocol and gives its value. The same
 * code serves the computation worker and the command line.
 *
 * Text mode feeds the file's bytes with every CR LF pair read as one LF and
 * ends the data before the first byte 0x1A; a lone CR stays.
 */
class FileHasher {
 public:
  enum class Outcome { Done, CantOpen, ReadError, Stopped };

  explicit FileHasher(size_t chunkSize = 1 << 20);

  /** Hashes the file at `path`. On Done, `value` holds GetValue(). The engine
   *  is initialised here. */
  Outcome Compute(HashBase& engine, const wxString& path, bool binaryMode, std::string* value,
                  FileHashProgress* progress = nullptr);
  /** Hashes what an open file gives until its end (standard input, say).
   *  `knownSize` is the file's size when the caller has just read it: a
   *  short read that reaches it ends the file without one more read. */
  Outcome Compute(HashBase& engine, wxFile& file, bool binaryMode, std::string* value,
                  FileHashProgress* progress = nullptr, uint64_t knownSize = kUnknownSize);

  static constexpr uint64_t kUnknownSize = UINT64_MAX;

  /** The per-file error text of an outcome ("NG: can't open", "NG: file read
   *  error"); empty for Done and Stopped. Translated. */
  static wxString ErrorText(Outcome outcome);

  /** The bytes read from the file by the last computation. */
  uint64_t GetBytesRead() const { return bytesRead; }
  /** The system's error number of the last computation's failed open or
   *  read; 0 after any other outcome. */
  int GetSystemError() const { return systemError; }

 private:
  class Feeder;

  std::vector<uint8_t> chunk;
  std::vector<uint8_t> textChunk;
  uint64_t bytesRead = 0;
  int systemError = 0;
};
