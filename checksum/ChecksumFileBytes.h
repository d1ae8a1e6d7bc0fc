#pragma once

#include <wx/string.h>

#include <cstddef>

class wxFile;

/**
 * The bytes of a checksum file, read whole, within a cap: a device or a
 * pipe that never ends (a zero device, a FIFO that keeps writing) fails
 * once it has given more than the cap, instead of taking all memory. A
 * buffer that grows moves by realloc, which hands large blocks to the
 * system's remapping, so growing never holds two copies.
 */
class ChecksumFileBytes {
 public:
  ChecksumFileBytes() = default;
  ~ChecksumFileBytes();
  ChecksumFileBytes(const ChecksumFileBytes&) = delete;
  ChecksumFileBytes& operator=(const ChecksumFileBytes&) = delete;

  /** Reads the file `path`: a regular file must give as many bytes as its
   *  length, anything else is read to its end. False when it can't be
   *  opened or read completely, holds more than `cap` bytes, or memory runs
   *  out; the bytes are empty then. */
  bool ReadFile(const wxString& path, size_t cap);
  /** Reads standard input to its end in the same way. */
  bool ReadStandardInput(size_t cap);

  /** Why the last read failed, as a system error number (errno; EFBIG for
   *  more than the cap, ENOMEM when memory ran out); 0 after a success. */
  int GetError() const { return error; }

  const char* Data() const { return data; }
  size_t Size() const { return size; }
  /** Frees the bytes. */
  void Clear();

 private:
  bool ReadStream(wxFile& file, size_t cap);
  bool Reserve(size_t bytes);

  char* data = nullptr;
  size_t size = 0;
  size_t capacity = 0;
  int error = 0;
};
