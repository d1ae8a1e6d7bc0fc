#include "qol/qolReplaceFile.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <random>
#include <string>

#ifdef __UNIX__
#include <errno.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// One write(2) moves at most about 2 GB; larger pieces go in parts.
const size_t kWriteChunk = size_t{1} << 30;

// A short random text for the name of a temporary file.
wxString RandomTag() {
  std::random_device seed;
  std::mt19937 random(seed());
  return wxString::Format("%08x", static_cast<unsigned>(random()));
}

#ifdef __UNIX__
// Symbolic links followed before giving up, as the system does (ELOOP).
const int kMaxLinks = 40;

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t n = ::write(fd, bytes.data(), std::min(bytes.size(), kWriteChunk));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

bool WritePieces(int fd, std::initializer_list<std::string_view> pieces) {
  return std::all_of(pieces.begin(), pieces.end(),
                     [fd](std::string_view piece) { return WriteAll(fd, piece); });
}

std::string DirectoryOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

// Follows symbolic links from `path` to the name of the file they end at;
// `status` is that file's and `exists` whether there is one (a link may
// point to a file yet to be made). False on a loop or an unreadable link.
bool FollowLinks(std::string& path, struct stat& status, bool& exists) {
  for (int hop = 0; hop <= kMaxLinks; ++hop) {
    if (::lstat(path.c_str(), &status) != 0) {
      exists = false;
      return errno == ENOENT;
    }
    if (!S_ISLNK(status.st_mode)) {
      exists = true;
      return true;
    }
    std::string target(static_cast<size_t>(std::max<off_t>(status.st_size, 255)) + 1, '\0');
    const ssize_t n = ::readlink(path.c_str(), &target[0], target.size());
    // A link that grew since lstat is read again on the next round.
    if (n < 0) return false;
    if (static_cast<size_t>(n) == target.size()) continue;
    target.resize(static_cast<size_t>(n));
    if (target.empty()) return false;
    if (target[0] != '/') {
      const std::string dir = DirectoryOf(path);
      target = (dir == "/" ? dir : dir + "/") + target;
    }
    path = std::move(target);
  }
  return false;
}

// A device or a FIFO, written where it is. Opened without waiting: a FIFO
// that nobody reads would otherwise block the save for good, and fails at
// once instead. Then writes wait again, so that a slow reader gets every
// byte.
bool WriteInPlace(const std::string& target, std::initializer_list<std::string_view> pieces) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  const int flags = ::fcntl(fd, F_GETFL);
  bool ok = flags != -1 && ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == 0;
  ok = ok && WritePieces(fd, pieces);
  return ::close(fd) == 0 && ok;
}

// A regular file with more than one hard link: renaming a new file over
// this name would part it from its other names, which would keep the old
// content. So it is overwritten in place. This one case gives up
// atomicity: a failure halfway leaves a damaged file. The room the longer
// content needs is claimed first, so that a full disk fails before a byte
// is changed.
bool OverwriteLinked(const std::string& target, const struct stat& old,
                     std::initializer_list<std::string_view> pieces) {
  const int fd = ::open(target.c_str(), O_WRONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  off_t size = 0;
  for (std::string_view piece : pieces) size += static_cast<off_t>(piece.size());
#ifdef __linux__
  if (size > old.st_size) {
    const int error = ::posix_fallocate(fd, old.st_size, size - old.st_size);
    // File systems without preallocation just go on.
    if (error != 0 && error != EOPNOTSUPP && error != EINVAL && error != ENOSYS) {
      (void)::ftruncate(fd, old.st_size);
      ::close(fd);
      return false;
    }
  }
#else
  (void)old;
#endif
  bool ok = WritePieces(fd, pieces);
  ok = ok && ::ftruncate(fd, size) == 0;
  ok = ok && ::fsync(fd) == 0;
  return ::close(fd) == 0 && ok;
}

// A new file beside `target`, created exclusively so that no other file is
// ever overwritten. The name is short and hidden.
int CreateTemp(const std::string& dir, int permissions, std::string& name) {
  for (int attempt = 0; attempt < 32; ++attempt) {
    name = dir + "/.vx" + std::string(RandomTag().mb_str()) + ".tmp";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, permissions);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Makes the rename that just happened in `dir` last through a crash.
void SyncDirectory(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

// A regular file, or a new one (`old` null), replaced in one step.
bool ReplaceRegular(const std::string& target, const struct stat* old, int newFilePermissions,
                    std::initializer_list<std::string_view> pieces) {
  const std::string dir = DirectoryOf(target);
  std::string tempName;
  // A replacement is private until it has the old file's owner and mode.
  const int fd = CreateTemp(dir, old != nullptr ? 0600 : newFilePermissions & 07777, tempName);
  if (fd < 0) return false;
  bool ok = WritePieces(fd, pieces);
  if (ok && old != nullptr) {
    // Owner and group where the process may set them (root may, the owner
    // may give a group of its own); failing that the file is the saver's.
    // Before the mode, since a change of owner clears the set-id bits.
    if ((old->st_uid != ::geteuid() || old->st_gid != ::getegid()) &&
        ::fchown(fd, old->st_uid, old->st_gid) != 0) {
      (void)::fchown(fd, static_cast<uid_t>(-1), old->st_gid);
    }
    ok = ::fchmod(fd, old->st_mode & 07777) == 0;
  }
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  // rename(2) replaces the old file in one step.
  ok = ok && ::rename(tempName.c_str(), target.c_str()) == 0;
  if (ok) {
    SyncDirectory(dir);
  } else {
    ::unlink(tempName.c_str());
  }
  return ok;
}
#else
bool WriteAll(wxFile& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const size_t n = std::min(bytes.size(), kWriteChunk);
    if (file.Write(bytes.data(), n) != n) return false;
    bytes.remove_prefix(n);
  }
  return true;
}
#endif
}  // namespace

#ifdef __UNIX__
bool qolReplaceFile(const wxString& path, std::initializer_list<std::string_view> pieces,
                    int newFilePermissions) {
  const wxCharBuffer bytes = path.fn_str();
  if (bytes.data() == nullptr || bytes.length() == 0) return false;
  std::string target(bytes.data(), bytes.length());
  struct stat status {};
  bool exists = false;
  if (!FollowLinks(target, status, exists)) return false;
  if (!exists) return ReplaceRegular(target, nullptr, newFilePermissions, pieces);
  if (!S_ISREG(status.st_mode)) return WriteInPlace(target, pieces);
  if (status.st_nlink > 1) return OverwriteLinked(target, status, pieces);
  return ReplaceRegular(target, &status, newFilePermissions, pieces);
}
#else
bool qolReplaceFile(const wxString& path, std::initializer_list<std::string_view> pieces,
                    int newFilePermissions) {
  wxLogNull quiet;
  wxFile temp;
  wxString tempName;
  bool created = false;
  for (int attempt = 0; attempt < 32 && !created; ++attempt) {
    tempName = wxFileName(path).GetPathWithSep() + ".vx" + RandomTag() + ".tmp";
    created = temp.Create(tempName, false, newFilePermissions);
    if (!created && !wxFileExists(tempName)) return false;
  }
  if (!created) return false;
  bool ok = true;
  for (std::string_view piece : pieces) ok = ok && WriteAll(temp, piece);
  ok = ok && temp.Flush();
  ok = temp.Close() && ok;
  ok = ok && wxRenameFile(tempName, path, true);
  if (!ok) wxRemoveFile(tempName);
  return ok;
}
#endif
