#include "checksum/ChecksumFileBytes.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace {
// Bytes asked of one read(2) of a regular file: small enough that a stop
// is seen within a moment, large enough to cost nothing.
const size_t kFileChunk = size_t{16} << 20;
// Bytes asked of one read(2) of a stream at most.
const size_t kStreamChunk = size_t{1} << 30;
// The first room of a stream of unknown length.
const size_t kFirstRoom = size_t{64} << 10;
// How long one wait for a stream lasts before the stop test is asked again.
const int kWaitSliceMilliseconds = 100;

// Closes the descriptor at the end of the scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd(fd) {}
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd; }

 private:
  int fd;
};
}  // namespace

ChecksumFileBytes::~ChecksumFileBytes() {
  Clear();
}

void ChecksumFileBytes::Clear() {
  std::free(data);
  data = nullptr;
  size = 0;
  capacity = 0;
}

bool ChecksumFileBytes::Reserve(size_t bytes) {
  if (bytes <= capacity) return true;
  char* grown = static_cast<char*>(std::realloc(data, bytes));
  if (grown == nullptr) return false;
  data = grown;
  capacity = bytes;
  return true;
}

bool ChecksumFileBytes::Cancelled() {
  if (!cancelTest || !cancelTest()) return false;
  error = ECANCELED;
  return true;
}

bool ChecksumFileBytes::ReadFile(const wxString& path, size_t cap) {
  Clear();
  error = 0;
  if (Cancelled()) return false;
  // Without O_NONBLOCK the open of a FIFO waits for a writer, out of reach
  // of any stop.
  const wxCharBuffer name = path.fn_str();
  if (name.data() == nullptr) {
    error = ENOENT;
    return false;
  }
  const Descriptor file(open(name.data(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.Get() < 0) {
    error = errno;
    return false;
  }
  struct stat status;
  if (fstat(file.Get(), &status) != 0) {
    error = errno;
    return false;
  }
  const bool stream = S_ISFIFO(status.st_mode) || S_ISSOCK(status.st_mode) || S_ISCHR(status.st_mode);
  if (!S_ISREG(status.st_mode)) return ReadStream(file.Get(), cap, stream);
  // A regular file is read as ever, with waiting reads.
  const int flags = fcntl(file.Get(), F_GETFL);
  if (flags >= 0) fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK);
  const auto length = static_cast<unsigned long long>(status.st_size);
  if (status.st_size < 0 || length > cap) {
    error = EFBIG;
    return false;
  }
  if (!Reserve(static_cast<size_t>(length))) {
    error = ENOMEM;
    return false;
  }
  while (size < static_cast<size_t>(length)) {
    if (Cancelled()) {
      Clear();
      return false;
    }
    const ssize_t n = read(file.Get(), data + size, std::min(static_cast<size_t>(length) - size, kFileChunk));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A file that ends before its length is no read error of the system.
      error = n < 0 ? errno : EIO;
      Clear();
      return false;
    }
    size += static_cast<size_t>(n);
  }
  return true;
}

bool ChecksumFileBytes::ReadStandardInput(size_t cap) {
  Clear();
  error = 0;
  // Standard input stays open, and as it is, for whoever reads it next: it
  // is waited on, never made non-blocking.
  struct stat status;
  const bool regular = fstat(0, &status) == 0 && S_ISREG(status.st_mode);
  return ReadStream(0, cap, !regular);
}

bool ChecksumFileBytes::WaitReadable(int fd) {
  for (;;) {
    if (Cancelled()) return false;
    pollfd wanted{fd, POLLIN, 0};
    const int ready = poll(&wanted, 1, kWaitSliceMilliseconds);
    if (ready > 0) return true;
    if (ready < 0 && errno != EINTR) {
      error = errno;
      return false;
    }
  }
}

bool ChecksumFileBytes::ReadStream(int fd, size_t cap, bool wait) {
  // A directory opens as well, but reading it fails.
  for (;;) {
    if (size == capacity) {
      // One byte past the cap tells a stream that is too long.
      const size_t room = std::min(std::max(capacity * 2, kFirstRoom), cap + 1);
      if (room <= capacity) {
        error = EFBIG;
        break;
      }
      if (!Reserve(room)) {
        error = ENOMEM;
        break;
      }
    }
    if (wait ? !WaitReadable(fd) : Cancelled()) break;
    const ssize_t n = read(fd, data + size, std::min(capacity - size, kStreamChunk));
    if (n == 0) return true;
    if (n < 0) {
      // Nothing yet after all (another reader was first): wait again.
      if (errno == EINTR || errno == EAGAIN) continue;
      error = errno;
      break;
    }
    size += static_cast<size_t>(n);
    if (size > cap) {
      error = EFBIG;
      break;
    }
  }
  Clear();
  return false;
}
