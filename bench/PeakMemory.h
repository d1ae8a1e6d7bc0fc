#pragma once

// The process's memory as Linux reports it, for benchmarks that state what an
// operation takes at its peak. Elsewhere the figures are unknown (-1/false).
#include <fstream>
#include <string>

#if defined(__linux__)
#include <malloc.h>
#endif

namespace benchmemory {

/** A "Vm..." figure of /proc/self/status in bytes; -1 when unknown. */
inline long long StatusBytes(const std::string& key) {
#if defined(__linux__)
  std::ifstream status("/proc/self/status");
  std::string word;
  while (status >> word) {
    if (word == key + ":") {
      long long kb = -1;
      status >> kb;
      return kb * 1024;
    }
  }
#else
  (void)key;
#endif
  return -1;
}

/** Resets the process's resident high-water mark to its present size. */
inline bool ResetPeak() {
#if defined(__linux__)
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5";
  return static_cast<bool>(clear.flush());
#else
  return false;
#endif
}

/** Returns freed heap memory to the system, so that resident figures start
 *  from what is really in use. */
inline void TrimHeap() {
#if defined(__linux__)
  malloc_trim(0);
#endif
}

}  // namespace benchmemory
