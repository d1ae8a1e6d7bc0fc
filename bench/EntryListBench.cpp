// The entry list at 1,000,000 entries as a checksum file read or a large
// add leaves it: every entry a 60-character absolute name, a file status
// and one MD5 value. "bytes/entry" is the growth of the resident memory of
// the process per entry, the list's own cost (its pointer and membership
// index) included. The sort is the one the window runs when a column
// header is clicked: every row by full name, from a shuffled order.
//
//   vellumix-bench --benchmark_filter=EntryList
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "hash/HashMgr.h"
#include "qol/qolCharCode.h"
#include "settings/MainConfig.h"
#include "textout/TextSerializer.h"

namespace {
const size_t kNameLength = 60;

// A name of a photo library of exactly 60 characters.
wxString NameOf(size_t i) {
  char name[96];
  std::snprintf(name, sizeof name, "/home/user/Pictures/%04u/album%03u/holiday/IMG_%07u_hd.JPG",
                static_cast<unsigned>(i % 7 + 2018), static_cast<unsigned>(i / 500 % 1000),
                static_cast<unsigned>(i % 10000000));
  if (std::char_traits<char>::length(name) != kNameLength) std::abort();
  return wxString::FromAscii(name);
}

wxString Md5Of(size_t i) {
  char value[33];
  std::snprintf(value, sizeof value, "%016llx%016llx", static_cast<unsigned long long>(i * 2654435761u),
                static_cast<unsigned long long>(i));
  return wxString::FromAscii(value);
}

// The resident memory now, in bytes.
long long ResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, 6, "VmRSS:") == 0) return std::atoll(line.c_str() + 6) * 1024;
  }
  return 0;
}

void Fill(EntryList& list, size_t n) {
  const EntryOptions options;
  const time_t modified = 1767225600;
  for (size_t i = 0; i < n; ++i) {
    FileEntry entry(NameOf(i), wxString());
    entry.SetFileStatus(1000 + i % 100000, modified + static_cast<time_t>(i % 86400));
    entry.SetPreHash(HashTypeMd5, Md5Of(i), options);
    list.Lock().Add(entry);
  }
}

void BM_EntryListMemory(benchmark::State& state) {
  HashMgr::Get().Build();
  MainConfig::Get().SetDefaults();
  const size_t n = static_cast<size_t>(state.range(0));
  double perEntry = 0;
  for (auto _ : state) {
    malloc_trim(0);
    const long long before = ResidentBytes();
    auto list = std::make_unique<EntryList>();
    Fill(*list, n);
    perEntry = static_cast<double>(ResidentBytes() - before) / static_cast<double>(n);
    state.PauseTiming();
    list.reset();
    malloc_trim(0);
    state.ResumeTiming();
  }
  state.counters["bytes/entry"] = perEntry;
}
BENCHMARK(BM_EntryListMemory)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_EntryListSortByName(benchmark::State& state) {
  HashMgr::Get().Build();
  // The default code of a UTF-8 locale, as on a usual desktop.
  qolCharCode::Get().Init("English", "UTF-8");
  MainConfig::Get().SetDefaults();
  const size_t n = static_cast<size_t>(state.range(0));
  EntryList list;
  Fill(list, n);
  std::vector<FileEntry*> rows(n);
  {
    EntryList::Locked locked = list.Lock();
    for (size_t i = 0; i < n; ++i) rows[i] = locked.GetEntry(i);
  }
  for (auto _ : state) {
    state.PauseTiming();
    std::shuffle(rows.begin(), rows.end(), std::mt19937(7));
    state.ResumeTiming();
    std::sort(rows.begin(), rows.end(), [](const FileEntry* a, const FileEntry* b) {
      return a->Compare(*b, ColumnFullFileName, HashTypeMd5, false) < 0;
    });
    benchmark::DoNotOptimize(rows.data());
  }
  malloc_trim(0);
}
BENCHMARK(BM_EntryListSortByName)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(2);
}  // namespace

// The whole list as text (Show Text) over a million entries: the checksum
// format (0), fixed-width columns of the default format (1), delimited
// columns (2); with the memory the text takes per entry.
void BM_BuildText(benchmark::State& state) {
  HashMgr::Get().Build();
  MainConfig::Get().SetDefaults();
  static EntryList* list = [] {
    auto* filled = new EntryList;
    Fill(*filled, 1000000);
    return filled;
  }();
  TextSerializer::Settings settings = MainConfig::Get().GetTextSettings();
  settings.useChecksumFormat = state.range(0) == 0;
  settings.format.fixedWidth = state.range(0) == 1;
  if (state.range(0) == 2) settings.options.itemDelimiter = settings.format.itemDelimiter;
  double perEntry = 0;
  for (auto _ : state) {
    malloc_trim(0);
    const long long before = ResidentBytes();
    const wxString text = TextSerializer::BuildText(*list, HashTypeMd5, settings, LfCode::CrLf);
    perEntry = static_cast<double>(ResidentBytes() - before) / 1000000;
    benchmark::DoNotOptimize(text.length());
  }
  state.counters["text bytes/entry"] = perEntry;
}
BENCHMARK(BM_BuildText)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Iterations(1);
