// One large file hashed by the window's computation worker, side by side
// with the same file hashed by EntryHasher on the calling thread and by
// `vellumix-cli hash`: the worker's reports must not slow the reading down.
// The file is 1 GiB (VELLUMIX_BENCH_FILE_MB to change it), hashed with MD5
// and with SHA-256 (the argument is the type); the page cache
// holds it after the first run.
//
//   vellumix-bench --benchmark_filter=LargeFile
#include <benchmark/benchmark.h>

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "TimingWindow.h"
#include "filelist/ComputeThread.h"
#include "filelist/EntryHasher.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/WorkerRegistry.h"
#include "filelist/WorkerWindow.h"
#include "hash/HashMgr.h"

namespace fs = std::filesystem;

namespace {

// A single file of VELLUMIX_BENCH_FILE_MB MiB (1024 by default) in its own temporary folder,
// written from a repeating 1 MiB pattern; the destructor removes the folder.
struct LargeFile {
  std::string dir;
  std::string path;
  uint64_t size;
  LargeFile() {
    // The hash registry is built here because every benchmark below calls File() before it asks
    // the registry for a hasher or a type name.
    HashMgr::Get().Build();
    dir = (fs::temp_directory_path() / "vellumix-bench-compute").string();
    fs::remove_all(dir);
    fs::create_directories(dir);
    path = dir + "/big.bin";
    const char* mb = std::getenv("VELLUMIX_BENCH_FILE_MB");
    size = (mb != nullptr ? std::strtoull(mb, nullptr, 10) : 1024) << 20;
    std::ofstream out(path, std::ios::binary);
    std::vector<char> chunk(1 << 20);
    for (size_t k = 0; k < chunk.size(); ++k) chunk[k] = static_cast<char>(k * 31 + (k >> 11));
    for (uint64_t done = 0; done < size; done += chunk.size()) out.write(chunk.data(), chunk.size());
  }
  ~LargeFile() { fs::remove_all(dir); }
};

const LargeFile& File() {
  // Made on the first call, by whichever of the three benchmarks runs first, and kept until exit;
  // the writing falls outside every timed span.
  static LargeFile file;
  return file;
}

void BM_LargeFileComputeThread(benchmark::State& state) {
  const LargeFile& file = File();
  for (auto _ : state) {
    // The list, window, registry and settings are rebuilt each iteration before the clock starts.
    auto sharedList = std::make_shared<EntryList>();
    EntryList& list = *sharedList;
    list.Lock().Add(FileEntry(wxString::FromUTF8(file.path), wxString()));
    bench::TimingWindow window;
    WorkerRegistry registry;
    ComputeThread::Settings settings;
    settings.hashType = static_cast<int>(state.range(0));
    const auto start = std::chrono::steady_clock::now();
    // A false result from RunToEnd ends the benchmark without recording a time for this iteration.
    if (!bench::RunToEnd(new ComputeThread(std::make_shared<WorkerPort>(window), registry, sharedList,
                                           ComputeThread::AllRows, {}, settings),
                         registry, window)) {
      state.SkipWithError("no thread");
      break;
    }
    // The span runs from just before the worker is made to the end of RunToEnd, so the worker's
    // start and its reports to the window fall inside it.
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  // All three benchmarks report bytes per second from the file's size, so their rates compare
  // directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size));
}

void BM_LargeFileEntryHasher(benchmark::State& state) {
  const LargeFile& file = File();
  for (auto _ : state) {
    // The clock starts before the entry and the hasher are made; the hashing runs on the calling
    // thread with no window or worker.
    const auto start = std::chrono::steady_clock::now();
    FileEntry entry(wxString::FromUTF8(file.path), wxString());
    EntryHasher hasher(static_cast<int>(state.range(0)));
    if (hasher.Compute(entry) != EntryHasher::Result::Computed) {
      state.SkipWithError("not computed");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size));
}

void BM_LargeFileCliHash(benchmark::State& state) {
  const LargeFile& file = File();
  // The command is built once; the type's name comes from the registry built in File(), and output
  // goes to /dev/null so printing is not measured.
  const std::string line = std::string(VELLUMIX_CLI_PATH) + " hash -t '" +
                           HashMgr::Get().GetName(static_cast<int>(state.range(0))) + "' '" + file.path +
                           "' > /dev/null";
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // The timed span includes starting the shell and the program, unlike the two in-process
    // benchmarks.
    if (std::system(line.c_str()) != 0) {
      state.SkipWithError("hash failed");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * file.size));
}

// The three benchmarks share arguments 24 and 30, the two hash types the header names, with manual
// time and three iterations each.
BENCHMARK(BM_LargeFileEntryHasher)
    ->Name("LargeFile/EntryHasher")
    ->ArgName("type")
    ->Arg(24)
    ->Arg(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_LargeFileComputeThread)
    ->Name("LargeFile/ComputeThread")
    ->ArgName("type")
    ->Arg(24)
    ->Arg(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_LargeFileCliHash)
    ->Name("LargeFile/vellumix-cli hash")
    ->ArgName("type")
    ->Arg(24)
    ->Arg(30)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
}  // namespace
