#include "filelist/EntryHasher.h"

#include <wx/file.h>
#include <wx/log.h>

#ifdef __UNIX__
#include <sys/stat.h>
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
  {
    wxLogNull quiet;
    opened = entry.HasFullName() && file.Open(entry.GetFullName(), wxFile::read);
  }
  OpenFileStatus status;
  const bool statFromFile = opened && StatOpenFile(file, &status);
  if (statFromFile) {
    entry.SetFileStatus(status.size, status.modified);
  } else {
    if (!entry.RefreshFileStatus()) return Result::StatusError;
    if (!opened) {
      entry.SetError(EntryError::CantOpen);
      return Result::FileError;
    }
  }
  return Hash(entry, file, status.sizeEndsData ? status.size : FileHasher::kUnknownSize, progress);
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
      entry.SetError(outcome == FileHasher::Outcome::ReadError ? EntryError::ReadError
                                                               : EntryError::CantOpen);
      return Result::FileError;
  }
}
