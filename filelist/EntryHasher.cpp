#include "filelist/EntryHasher.h"

#include <wx/file.h>
#include <wx/log.h>

#include <cerrno>

#ifdef __UNIX__
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "filelist/FileEntry.h"
#include "hash/HashMgr.h"

namespace {
// What the system tells of an open file.
struct OpenFileStatus {
  uint64_t size = 0;
  time_t modified = 0;
  /** A regular file whose size says where its data ends (not a pseudo-file
   *  that says 0 whatever it holds, a pipe or a device). */
  bool sizeEndsData = false;
};

// False where the system can't tell the status from the file itself; then
// the name is asked.
bool StatOpenFile(const wxFile& file, OpenFileStatus* status) {
#ifdef __UNIX__
  struct stat st;
  if (fstat(file.fd(), &st) != 0) return false;
  status->size = static_cast<uint64_t>(st.st_size);
  status->modified = st.st_mtime;
  status->sizeEndsData = S_ISREG(st.st_mode) && st.st_size > 0;
  return true;
#else
  (void)file;
  (void)status;
  return false;
#endif
}
}  // namespace

EntryHasher::EntryHasher(int hashType) : hashType(hashType), engine(HashMgr::CreateHash(hashType)) {}

EntryHasher::~EntryHasher() = default;

void EntryHasher::SetFormat(const HashFormat& format) {
  if (engine) engine->SetFormat(format);
}

unsigned EntryHasher::GetBlockSize() const {
  return engine ? engine->GetBlockSize() : 1;
}

EntryHasher::Result EntryHasher::Compute(FileEntry& entry, FileHashProgress* progress) {
  // A name that names two files verifies neither.
  if (entry.IsAmbiguous()) return Result::FileError;
  // The status is read from the opened file: one path lookup per file.
  // When the file can't be opened, the status by name tells which of the
  // two errors it is. A stale error of an earlier run goes either way.
  wxFile file;
  bool opened;
  int openError = 0;
  if (regularOnly) {
    const Result result = OpenRegularFile(entry, file);
    if (result != Result::Computed) return result;
    opened = true;
  } else {
    wxLogNull quiet;
    opened = entry.HasFullName() && file.Open(entry.GetFullName(), wxFile::read);
    if (!opened) openError = errno;
  }
  OpenFileStatus status;
  const bool statFromFile = opened && StatOpenFile(file, &status);
  if (statFromFile) {
    entry.SetFileStatus(status.size, status.modified);
  } else {
    if (!entry.RefreshFileStatus()) return Result::StatusError;
    if (!opened) {
      entry.SetError(EntryError::CantOpen, openError);
      return Result::FileError;
    }
  }
  return Hash(entry, file, status.sizeEndsData ? status.size : FileHasher::kUnknownSize, progress);
}

EntryHasher::Result EntryHasher::OpenRegularFile(FileEntry& entry, wxFile& file) {
#ifdef __UNIX__
  const wxCharBuffer name = entry.HasFullName() ? entry.GetFullName().fn_str() : wxCharBuffer();
  struct stat st;
  if (name.data() == nullptr || stat(name.data(), &st) != 0) {
    const int reason = name.data() != nullptr ? errno : 0;
    entry.ClearFileStatus();
    entry.SetError(EntryError::CantGetStatus, reason);
    return Result::StatusError;
  }
  // A device is not even opened: opening one may do something by itself.
  if (!S_ISREG(st.st_mode)) {
    entry.SetError(EntryError::CantOpen);
    return Result::NotRegular;
  }
  // The name may change between the look and the open: what is opened is
  // looked at again. Without waiting, so that a FIFO put there meanwhile
  // can't hold the open until someone writes to it.
  const int fd = open(name.data(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    entry.SetError(EntryError::CantOpen, errno);
    return Result::FileError;
  }
  if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    close(fd);
    entry.SetError(EntryError::CantOpen);
    return Result::NotRegular;
  }
  const int flags = fcntl(fd, F_GETFL);
  if (flags != -1) fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  file.Attach(fd);
  return Result::Computed;
#else
  wxLogNull quiet;
  if (entry.HasFullName() && file.Open(entry.GetFullName(), wxFile::read)) return Result::Computed;
  const int reason = errno;
  if (!entry.RefreshFileStatus()) return Result::StatusError;
  entry.SetError(EntryError::CantOpen, reason);
  return Result::FileError;
#endif
}

EntryHasher::Result EntryHasher::Compute(FileEntry& entry, wxFile& file, FileHashProgress* progress) {
  const Result result = Hash(entry, file, FileHasher::kUnknownSize, progress);
  entry.size = hasher.GetBytesRead();
  return result;
}

EntryHasher::Result EntryHasher::Hash(FileEntry& entry, wxFile& file, uint64_t knownSize,
                                      FileHashProgress* progress) {
  if (!engine) return Result::Stopped;
  const bool binary = entry.binaryMode || alwaysBinary;
  std::string value;
  const FileHasher::Outcome outcome = hasher.Compute(*engine, file, binary, &value, progress, knownSize);
  switch (outcome) {
    case FileHasher::Outcome::Done:
      // As the engine gave it: it has written it in the format already.
      entry.StoreNewHash(hashType, wxString::FromUTF8(value));
      return Result::Computed;
    case FileHasher::Outcome::Stopped:
      return Result::Stopped;
    default:
      entry.SetError(outcome == FileHasher::Outcome::ReadError ? EntryError::ReadError : EntryError::CantOpen,
                     hasher.GetSystemError());
      return Result::FileError;
  }
}
