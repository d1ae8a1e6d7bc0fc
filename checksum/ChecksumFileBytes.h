#pragma once

#include <wx/string.h>

#include <cstddef>
#include <functional>

/**
 * The bytes of a checksum file, read whole, within a cap: a device or a
 * pipe that never ends (a zero device, a FIFO that keeps writing) fails
 * once it has given more than the cap, instead of taking all memory. A
 * buffer that grows moves by realloc, which hands large blocks to the
 * system's remapping, so growing never holds two copies.
 *
 * A read can be stopped (SetCancelTest): the test is asked between the
 * chunks of a file and, while a FIFO, a pipe or a device has nothing to
 * give, every few tenths of a second. Such a stream never blocks the read:
 * a FIFO is opened without waiting for a writer and then waited on with
 * poll(2) in slices, so a FIFO nobody writes to waits for a writer only
 * until the read is stopped.
 */
class ChecksumFileBytes {
 public:
  /** Returns true when the read is to stop; called on the reading thread. */
  using CancelTest = std::function<bool()>;

  ChecksumFileBytes() = default;
  ~ChecksumFileBytes();
  ChecksumFileBytes(const ChecksumFileBytes&) = delete;
  ChecksumFileBytes& operator=(const ChecksumFileBytes&) = delete;

  /** The test that stops a read (none by default: a read runs to its end). */
  void SetCancelTest(CancelTest test) { cancelTest = std::move(test); }

  /** Reads the file `path`: a regular file must give as many bytes as its
   *  length, anything else is read to its end. False when it can't be
   *  opened or read completely, holds more than `cap` bytes, memory runs
   *  out, or the read was stopped; the bytes are empty then. */
  bool ReadFile(const wxString& path, size_t cap);
  /** Reads standard input to its end in the same way. */
  bool ReadStandardInput(size_t cap);

  /** Why the last read failed, as a system error number (errno; EFBIG for
   *  more than the cap, ENOMEM when memory ran out, ECANCELED when it was
   *  stopped); 0 after a success. */
  int GetError() const { return error; }

  const char* Data() const { return data; }
  size_t Size() const { return size; }
  /** Frees the bytes. */
  void Clear();

 private:
  /** Reads the descriptor to its end; `wait` polls before every read (a
   *  stream that may have nothing to give yet). */
  bool ReadStream(int fd, size_t cap, bool wait);
  /** Waits until `fd` has bytes or its end to give; false (with `error`)
   *  when the read was stopped or the wait failed. */
  bool WaitReadable(int fd);
  bool Cancelled();
  bool Reserve(size_t bytes);

  char* data = nullptr;
  size_t size = 0;
  size_t capacity = 0;
  int error = 0;
  CancelTest cancelTest;
};
