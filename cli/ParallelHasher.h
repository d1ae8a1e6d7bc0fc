#pragma once

#include <cstddef>
#include <functional>
#include <vector>

class FileEntry;

/**
 * Computes one type for many entries on several threads, each with its own
 * engine, and hands every entry back in the order given, as soon as it and
 * all before it are done, so output keeps the order of its input while the
 * files are read side by side. Every entry is computed as the window's
 * worker computes it (EntryHasher); the entries must be distinct.
 */
class ParallelHasher {
 public:
  /** `jobs` threads (at least one); with one, everything runs on the
   *  calling thread. */
  ParallelHasher(int hashType, unsigned jobs);

  /** Computes every entry; calls `done(i)` on the calling thread for
   *  i = 0, 1, ... in order. */
  void Run(const std::vector<FileEntry*>& entries, const std::function<void(size_t)>& done);

  /** The number of threads that suits this machine for many small files. */
  static unsigned DefaultJobs();

 private:
  int hashType;
  unsigned jobs;
};
