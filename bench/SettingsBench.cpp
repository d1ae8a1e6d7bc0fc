// Reading and writing the settings file: a file as the program writes it,
// and damaged files with one long list, whose cost must grow linearly.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

#include "bench/PeakMemory.h"
#include "hash/HashMgr.h"
#include "qol/qolConfig.h"
#include "qol/qolFileConfig.h"
#include "settings/MainConfig.h"

namespace {
std::string SavedDefaults() {
  HashMgr::Get().Build();
  auto store = qolFileConfig::FromBytes("", 0);
  MainConfig().Save(*store);
  return store->GetText();
}

void BM_SettingsLoad(benchmark::State& state) {
  const std::string text = SavedDefaults();
  for (auto _ : state) {
    auto store = qolFileConfig::FromBytes(text.data(), text.size());
    MainConfig config;
    config.Load(*store);
    benchmark::DoNotOptimize(config.hashType);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_SettingsLoad);

void BM_SettingsSave(benchmark::State& state) {
  HashMgr::Get().Build();
  const MainConfig config;
  for (auto _ : state) {
    auto store = qolFileConfig::FromBytes("", 0);
    config.Save(*store);
    benchmark::DoNotOptimize(store->GetText());
  }
}
BENCHMARK(BM_SettingsSave);

// A registered-name list of N groups, as a damaged or hand-made file may hold.
void BM_SettingsLoadLongList(benchmark::State& state) {
  HashMgr::Get().Build();
  std::string text;
  for (int64_t i = 1; i <= state.range(0); ++i) {
    text += "[" + MakeArrayKey("ChecksumInfos", static_cast<size_t>(i)).utf8_string() +
            "]\nHashType=MD5\nFileName=*.x" + std::to_string(i) + "\n";
  }
  for (auto _ : state) {
    auto store = qolFileConfig::FromBytes(text.data(), text.size());
    MainConfig config;
    config.Load(*store);
    benchmark::DoNotOptimize(config.checksumInfos.size());
  }
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SettingsLoadLongList)->RangeMultiplier(4)->Range(256, 16384)->Complexity();

// One group of N keys (a search history that grew without bound in a file
// edited by hand): the file is read and the settings loaded from it. The keys
// "001", ..., "999", "1000", ... do not come in the order of their names.
// Also reported: the file's size, and the peak memory of the read per byte of
// the file (Linux only; the high-water mark of the process is reset first).
void BM_SettingsLoadManyKeys(benchmark::State& state) {
  HashMgr::Get().Build();
  const auto n = static_cast<size_t>(state.range(0));
  std::string text = "[FindStrings]\n";
  for (size_t i = 1; i <= n; ++i) {
    text += wxString::Format("%03zu=search text %zu\n", i, i).utf8_string();
  }
  size_t stored = 0;
  size_t kept = 0;
  for (auto _ : state) {
    benchmemory::TrimHeap();
    const long long base = benchmemory::StatusBytes("VmRSS");
    const bool measured = base > 0 && benchmemory::ResetPeak();
    {
      auto store = qolFileConfig::FromBytes(text.data(), text.size());
      MainConfig config;
      config.Load(*store);
      kept = config.findStrings.size();
      store->SetPath("/FindStrings");
      stored = store->GetNumberOfEntries();
    }
    if (measured) {
      state.counters["peak_B/file_B"] =
          static_cast<double>(benchmemory::StatusBytes("VmHWM") - base) / static_cast<double>(text.size());
    }
  }
  if (stored != n || kept != std::min<size_t>(n, MainConfig().findsMax)) state.SkipWithError("keys lost");
  state.counters["file_MB"] = static_cast<double>(text.size()) / 1e6;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
  state.SetComplexityN(state.range(0));
}
BENCHMARK(BM_SettingsLoadManyKeys)
    ->Arg(100000)
    ->Arg(400000)
    ->Arg(2000000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);
}  // namespace
