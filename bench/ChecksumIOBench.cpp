// Reading a checksum file into the entry list, at 10,000 to 1,000,000
// lines: into an empty list, and into a list that already holds half of the
// files (every second line updates an entry, the others are added). The
// listed files don't exist, so every entry gets "NG: can't get file status"
// after one failed status query. The cost is to grow as n log n (the sort of
// both sides); "bytes/entry" is the growth of the peak resident memory
// during the read, per line.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "checksum/ChecksumIO.h"
#include "checksum/ChecksumIOView.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/OpenData.h"
#include "filelist/ResultData.h"
#include "hash/HashMgr.h"

namespace {
std::string TempDir() {
  static const std::string dir = [] {
    std::string pattern = "/tmp/vellumix-bench-XXXXXX";
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    return pattern;
  }();
  return dir;
}

std::string NameOf(int64_t i) {
  char name[64];
  std::snprintf(name, sizeof name, "album%03d/IMG_%07lld.JPG", static_cast<int>(i % 500),
                static_cast<long long>(i));
  return name;
}

// A checksum file of n MD5 lines, written once per size; removed at exit.
std::string ChecksumFile(int64_t n) {
  const std::string path = TempDir() + "/list" + std::to_string(n) + ".md5";
  if (access(path.c_str(), R_OK) == 0) return path;
  std::ofstream out(path, std::ios::binary);
  for (int64_t i = 0; i < n; ++i) {
    char value[33];
    std::snprintf(value, sizeof value, "%016llx%016llx", static_cast<unsigned long long>(i * 2654435761u),
                  static_cast<unsigned long long>(i));
    out << value << " *" << NameOf(i) << "\r\n";
  }
  static const bool cleanup = [] {
    std::atexit([] { std::system(("rm -rf '" + TempDir() + "'").c_str()); });
    return true;
  }();
  (void)cleanup;
  return path;
}

// Resident memory in bytes: "VmHWM" (the peak) or "VmRSS" (now).
long long StatusBytes(const char* key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, std::char_traits<char>::length(key), key) == 0) {
      return std::atoll(line.c_str() + std::char_traits<char>::length(key) + 1) * 1024;
    }
  }
  return 0;
}

// Sets the peak back to the present, so that VmHWM shows this read's peak.
void ResetPeak() {
  std::ofstream("/proc/self/clear_refs") << "5";
}

void ReadInto(benchmark::State& state, bool halfListed) {
  HashMgr::Get().Build();
  const int64_t n = state.range(0);
  OpenData data;
  data.hashType = 24;
  data.fileName = ChecksumFile(n);
  long long peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto entries = std::make_unique<EntryList>();
    if (halfListed) {
      EntryList::Locked locked = entries->Lock();
      for (int64_t i = 0; i < n; i += 2) locked.Add(FileEntry(NameOf(i), TempDir()));
    }
    ResetPeak();
    const long long before = StatusBytes("VmRSS:");
    state.ResumeTiming();

    ChecksumIOView view;
    ChecksumIO io{EntryOptions()};
    ResultData result;
    OpenData record = data;
    if (!io.Read(view, *entries, record, result)) state.SkipWithError("the read failed");
    benchmark::DoNotOptimize(result.count);

    state.PauseTiming();
    peak = std::max(peak, StatusBytes("VmHWM:") - before);
    entries.reset();
    // Hands the freed memory back, so that the next read's growth shows.
    malloc_trim(0);
    state.ResumeTiming();
  }
  state.counters["bytes/entry"] = static_cast<double>(peak) / static_cast<double>(n);
  state.counters["lines/s"] =
      benchmark::Counter(static_cast<double>(n), benchmark::Counter::kIsIterationInvariantRate);
  state.SetComplexityN(n);
}

void BM_ChecksumReadIntoEmptyList(benchmark::State& state) {
  ReadInto(state, false);
}
BENCHMARK(BM_ChecksumReadIntoEmptyList)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

void BM_ChecksumReadIntoHalfListed(benchmark::State& state) {
  ReadInto(state, true);
}
BENCHMARK(BM_ChecksumReadIntoHalfListed)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);
}  // namespace
