#include "checksum/ChecksumFileBytes.h"

#include <wx/file.h>
#include <wx/log.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>

namespace {
// Bytes asked of one read(2); it moves at most about 2 GB at a time.
const size_t kReadChunk = size_t{1} << 30;
// The first room of a stream of unknown length.
const size_t kFirstRoom = size_t{64} << 10;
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

bool ChecksumFileBytes::ReadFile(const wxString& path, size_t cap) {
  Clear();
  error = 0;
  wxLogNull quiet;
  wxFile file;
  if (!file.Open(path, wxFile::read)) {
    error = errno;
    return false;
  }
  if (file.GetKind() != wxFILE_KIND_DISK) return ReadStream(file, cap);
  const wxFileOffset length = file.Length();
  if (length < 0 || static_cast<unsigned long long>(length) > cap) {
    error = length < 0 ? errno : EFBIG;
    return false;
  }
  if (!Reserve(static_cast<size_t>(length))) {
    error = ENOMEM;
    return false;
  }
  while (size < static_cast<size_t>(length)) {
    const ssize_t n = file.Read(data + size, std::min(static_cast<size_t>(length) - size, kReadChunk));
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
  wxLogNull quiet;
  wxFile input(0);
  const bool ok = ReadStream(input, cap);
  // Standard input stays open for whoever reads it next.
  input.Detach();
  return ok;
}

bool ChecksumFileBytes::ReadStream(wxFile& file, size_t cap) {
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
    const ssize_t n = file.Read(data + size, std::min(capacity - size, kReadChunk));
    if (n == 0) return true;
    if (n < 0) {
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
