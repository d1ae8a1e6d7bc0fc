#include "qol/qolReplaceFile.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <random>
#include <string>

#include "qol/qolFileNameConv.h"

#ifdef __UNIX__
#include <errno.h>
#include <fcntl.h>
#include <sys/resource.h>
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
    if (target.empty()) {
      errno = ENOENT;
      return false;
    }
    if (target[0] != '/') {
      const std::string dir = DirectoryOf(path);
      target = (dir == "/" ? dir : dir + "/") + target;
    }
    path = std::move(target);
  }
  errno = ELOOP;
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

// Makes a name just made or changed in `dir` last through a crash.
void SyncDirectory(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  (void)::fsync(fd);
  ::close(fd);
}

// Keeps errno across the cleanup of a failure, so that the caller learns
// what failed rather than what the cleanup did.
class ErrnoKeeper {
 public:
  ErrnoKeeper() : saved(errno) {}
  ~ErrnoKeeper() { errno = saved; }

 private:
  int saved;
};

// The name part of a path.
std::string BaseNameOf(const std::string& path) {
  const size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Whether a file of `size` bytes would pass the process's file size limit
// (ulimit -f), where a write fails half-way as on a full disk.
bool ExceedsSizeLimit(off_t size) {
  struct rlimit limit {};
  return ::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
         static_cast<rlim_t>(size) > limit.rlim_cur;
}

// Claims the room that content of `size` bytes needs beyond the `oldSize`
// bytes the file has, without moving its end: a full disk then fails
// before a byte changes, and a write stopped half-way leaves no run of
// zero bytes behind the old content. File systems without preallocation
// just go on.
bool ClaimRoom(int fd, off_t oldSize, off_t size) {
  if (size <= oldSize) return true;
#ifdef __linux__
  if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, oldSize, size - oldSize) == 0) return true;
  return errno == EOPNOTSUPP || errno == ENOSYS || errno == EINVAL;
#else
  (void)fd;
  return true;
#endif
}

// Creates the hidden copy beside `target`: "." + its name + a random tag +
// ".old", so that a user who finds it after a crash sees whose it is; a
// name too long for that gets a short one. Exclusive, so that no other
// file is overwritten.
int CreateCopy(const std::string& target, std::string& name) {
  const std::string dir = DirectoryOf(target);
  for (int attempt = 0; attempt < 32; ++attempt) {
    const std::string tag(RandomTag().mb_str());
    name = dir + "/." + BaseNameOf(target) + "." + tag + ".old";
    int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0 && errno == ENAMETOOLONG) {
      name = dir + "/.vx" + tag + ".old";
      fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    }
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Copies the whole content of the open file `fd` into a new hidden file
// beside `target`, with the old file's owner and permissions where the
// process may set them, and syncs it and its name to disk. False, with no
// copy left, when any of that fails.
bool WriteCopy(int fd, const std::string& target, const struct stat& old, std::string& copyName) {
  const int copy = CreateCopy(target, copyName);
  if (copy < 0) return false;
  std::string buffer(size_t{1} << 20, '\0');
  bool ok = true;
  for (off_t offset = 0;;) {
    const ssize_t n = ::pread(fd, &buffer[0], buffer.size(), offset);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = n == 0;
      break;
    }
    if (!WriteAll(copy, std::string_view(buffer.data(), static_cast<size_t>(n)))) {
      ok = false;
      break;
    }
    offset += n;
  }
  if (ok) {
    if (old.st_uid != ::geteuid() || old.st_gid != ::getegid()) (void)::fchown(copy, old.st_uid, old.st_gid);
    (void)::fchmod(copy, old.st_mode & 0777);
  }
  ok = ok && ::fsync(copy) == 0;
  ok = ::close(copy) == 0 && ok;
  if (!ok) {
    ErrnoKeeper keep;
    ::unlink(copyName.c_str());
    return false;
  }
  SyncDirectory(DirectoryOf(target));
  return true;
}

// A regular file with more than one hard link: renaming a new file over
// this name would part it from its other names, which would keep the old
// content. So it is overwritten in place, which gives up atomicity; what
// makes up for it is a complete copy of the old content, written and
// synced beside the file before a byte of it changes and removed once the
// new content is on disk. A write that fails or is killed half-way leaves
// the copy (named in `keptCopy` on a failure). The new content is written
// over the old and the file cut to its length only after that, so the
// file never holds a run of zero bytes that neither content had.
bool OverwriteLinked(const std::string& target, std::initializer_list<std::string_view> pieces,
                     std::string& keptCopy) {
  off_t size = 0;
  for (std::string_view piece : pieces) size += static_cast<off_t>(piece.size());
  if (ExceedsSizeLimit(size)) {
    errno = EFBIG;
    return false;
  }
  const int fd = ::open(target.c_str(), O_RDWR | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat old {};
  std::string copyName;
  if (::fstat(fd, &old) != 0 || !ClaimRoom(fd, old.st_size, size) || !WriteCopy(fd, target, old, copyName)) {
    ErrnoKeeper keep;
    ::close(fd);
    return false;
  }
  bool ok = WritePieces(fd, pieces);
  ok = ok && ::ftruncate(fd, size) == 0;
  ok = ok && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    keptCopy = copyName;
    return false;
  }
  ::unlink(copyName.c_str());
  return true;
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
                    int newFilePermissions, wxString* keptCopy) {
  if (keptCopy != nullptr) keptCopy->clear();
  const wxCharBuffer bytes = path.fn_str();
  if (bytes.data() == nullptr || bytes.length() == 0) {
    errno = ENOENT;
    return false;
  }
  std::string target(bytes.data(), bytes.length());
  struct stat status {};
  bool exists = false;
  if (!FollowLinks(target, status, exists)) return false;
  if (!exists) return ReplaceRegular(target, nullptr, newFilePermissions, pieces);
  if (!S_ISREG(status.st_mode)) return WriteInPlace(target, pieces);
  if (status.st_nlink > 1) {
    std::string copy;
    const bool ok = OverwriteLinked(target, pieces, copy);
    if (!copy.empty() && keptCopy != nullptr) {
      ErrnoKeeper keep;
      *keptCopy = qolFileNameConv::FromBytes(copy.c_str());
    }
    return ok;
  }
  return ReplaceRegular(target, &status, newFilePermissions, pieces);
}
#else
bool qolReplaceFile(const wxString& path, std::initializer_list<std::string_view> pieces,
                    int newFilePermissions, wxString* keptCopy) {
  if (keptCopy != nullptr) keptCopy->clear();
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
