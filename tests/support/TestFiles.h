#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/TestPaths.h"

namespace testsupport {

/** Lowers the file size limit of the process while alive, so that writes
 *  beyond it fail as on a full disk. */
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &saved);
    handler = signal(SIGXFSZ, SIG_IGN);
    rlimit limit = saved;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, handler);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit saved{};
  void (*handler)(int) = nullptr;
};

/** The names in a directory, hidden ones included, sorted. */
inline std::vector<std::string> FilesIn(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

/** Everything a file is, for "left as it was": its identity, size, blocks
 *  and modification time, and for a regular file small enough its bytes;
 *  "missing" when there is none. */
inline std::string Fingerprint(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return "missing";
  std::string print = std::to_string(status.st_ino) + " " + std::to_string(status.st_size) + " " +
                      std::to_string(status.st_blocks) + " " + std::to_string(status.st_mtim.tv_sec) + "." +
                      std::to_string(status.st_mtim.tv_nsec);
  if (S_ISREG(status.st_mode) && status.st_size < (1 << 20)) print += " " + ReadFile(path);
  return print;
}

}  // namespace testsupport
