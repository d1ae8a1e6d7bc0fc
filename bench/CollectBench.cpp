// The check of found names against the names already listed, which the
// file adding runs before it adds anything: a sort of both lists and one
// merge, so its cost must grow as n log n. Half of the found names are
// listed. Also reported: the peak memory of the check per name of the two
// lists (Linux only; the high-water mark of the process is reset first).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "bench/PeakMemory.h"
#include "filelist/FileCollector.h"

namespace {

// Names of a photo library, in a random order (a walk gives some order, a
// drop of several folders another).
std::vector<wxString> Names(size_t first, size_t count, unsigned seed) {
  std::vector<wxString> names;
  names.reserve(count);
  for (size_t i = first; i < first + count; ++i) {
    names.push_back(wxString::Format("/home/user/photos/%04u/album%03u/IMG_%07u.JPG",
                                     static_cast<unsigned>(i % 7 + 2018),
                                     static_cast<unsigned>(i / 500 % 1000), static_cast<unsigned>(i)));
  }
  std::shuffle(names.begin(), names.end(), std::mt19937(seed));
  return names;
}


void BM_DuplicateCheck(benchmark::State& state) {
  const size_t n = static_cast<size_t>(state.range(0));
  const std::vector<wxString> found = Names(n / 2, n, 1);
  const std::vector<wxString> listed = Names(0, n, 2);
  size_t kept = 0;

#if defined(__linux__)
  {
    // One untimed run from a trimmed heap: what the two lists take, and what
    // the check takes beyond them at its peak.
    benchmemory::TrimHeap();
    const long long base = benchmemory::StatusBytes("VmRSS");
    FileCollector collector{FileCollector::Settings()};
    collector.SetFound(found);
    std::vector<wxString> snapshot = listed;
    const long long inputs = benchmemory::StatusBytes("VmRSS");
    if (base > 0 && benchmemory::ResetPeak()) {
      collector.RemoveListed(std::move(snapshot));
      const long long peak = benchmemory::StatusBytes("VmHWM");
      state.counters["lists_B/name"] = static_cast<double>(inputs - base) / (2.0 * n);
      state.counters["peak_B/name"] = static_cast<double>(peak - base) / (2.0 * n);
    }
  }
#endif

  for (auto _ : state) {
    state.PauseTiming();
    {
      FileCollector collector{FileCollector::Settings()};
      collector.SetFound(found);
      std::vector<wxString> snapshot = listed;
      state.ResumeTiming();
      collector.RemoveListed(std::move(snapshot));
      kept = collector.GetNewNames().size();
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  if (kept != n - n / 2) state.SkipWithError("wrong number of new names");
  state.SetComplexityN(static_cast<int64_t>(n));
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * n));
}
BENCHMARK(BM_DuplicateCheck)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNLogN);

}  // namespace
