// Reading and writing the settings file: a file as the program writes it,
// and damaged files with one long list, whose cost must grow linearly.
#include <benchmark/benchmark.h>

#include <string>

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
}  // namespace
