// The window's workers over many files, side by side with the system's own
// tools on the same tree:
//   - the file adding worker over 100,000 files in 100 folders, with `find`
//     reading the same names, sizes and times; the counters give how often
//     the worker woke the window and the longest time between two wakes;
//   - Compute All (MD5) over 20,000 small files, with md5sum and
//     `vellumix-cli check` over the same files.
//
//   vellumix-bench --benchmark_filter=Workers
#include <benchmark/benchmark.h>

#include <algorithm>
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
#include "filelist/EntryList.h"
#include "filelist/FileThread.h"
#include "filelist/WorkerRegistry.h"
#include "filelist/WorkerWindow.h"
#include "hash/HashMgr.h"

namespace fs = std::filesystem;

namespace {
using bench::RunToEnd;
using bench::TimingWindow;
constexpr int kMd5 = 24;
// 100 folders of 1000 files give the 100,000 files the add benchmarks read.
constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 1000;
// The first 20 folders of the same tree, so Compute All needs no second tree.
constexpr int kComputedFolders = 20;  // 20,000 files for Compute All

// Builds the whole tree in its constructor and deletes it in its destructor.
struct Tree {
  std::string dir;
  Tree() {
    HashMgr::Get().Build();
    dir = (fs::temp_directory_path() / "vellumix-bench-workers").string();
    // Clearing first means files left by an earlier run that never reached the destructor are not
    // counted.
    fs::remove_all(dir);
    for (int d = 0; d < kFolders; ++d) {
      const std::string folder = dir + "/tree/d" + std::to_string(d);
      fs::create_directories(folder);
      for (int f = 0; f < kFilesPerFolder; ++f) {
        std::ofstream out(folder + "/file" + std::to_string(f) + ".dat", std::ios::binary);
        // Because f stays below 1000, f % 4096 is just f, so sizes grow from a few bytes to about
        // a kilobyte. For example, file999 carries 999 'x' after its label.
        out << "content of " << d << '/' << f << std::string(static_cast<size_t>(f % 4096), 'x');
      }
    }
  }
  ~Tree() { fs::remove_all(dir); }
  std::string Folder(int d) const { return dir + "/tree/d" + std::to_string(d); }
};

// A function-local static, so the tree is written once on first use and removed by its destructor
// at exit.
const Tree& Files() {
  static Tree tree;
  return tree;
}

// Overwritten each iteration, so the reported counters describe the last run.
void Count(benchmark::State& state, EntryList& list, const TimingWindow& window) {
  state.counters["files"] = static_cast<double>(list.Lock().GetCount());
  state.counters["wakes"] = static_cast<double>(window.wakes);
  state.counters["longest gap ms"] = window.longestGapMs;
}

double Seconds(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Wall time of the whole shell line. It returns false after skipping, so the caller can leave its
// loop.
bool RunCommand(benchmark::State& state, const std::string& line) {
  const auto start = std::chrono::steady_clock::now();
  if (std::system(line.c_str()) != 0) {
    state.SkipWithError(("failed: " + line).c_str());
    return false;
  }
  state.SetIterationTime(Seconds(start));
  return true;
}

void BM_AddTree(benchmark::State& state) {
  const Tree& tree = Files();
  for (auto _ : state) {
    // A fresh list, window and registry each iteration, so every run adds all 100,000 files to an
    // empty list. The list is shared because the worker takes a shared pointer to it.
    auto sharedList = std::make_shared<EntryList>();
    EntryList& list = *sharedList;
    TimingWindow window;
    WorkerRegistry registry;
    FileCollector::Settings settings;
    // The clock starts before the thread is created, so creation, the run and RunToEnd's wait and
    // stop are all timed.
    const auto start = std::chrono::steady_clock::now();
    if (!RunToEnd(new FileThread(std::make_shared<WorkerPort>(window), registry, sharedList,
                                 {wxString::FromUTF8(tree.dir + "/tree")}, settings),
                  registry, window)) {
      state.SkipWithError("no thread");
      break;
    }
    state.SetIterationTime(Seconds(start));
    // Counting after the time is taken keeps the list lock out of the measurement.
    Count(state, list, window);
  }
}

void BM_AddTreeFind(benchmark::State& state) {
  // -printf prints each file's size, modification time and path, the same facts the worker reads.
  // The output is discarded.
  const std::string line = "find '" + Files().dir + "/tree' -type f -printf '%s %T@ %p\\n' > /dev/null";
  for (auto _ : state)
    if (!RunCommand(state, line)) break;
}

void BM_ComputeAll(benchmark::State& state) {
  const Tree& tree = Files();
  std::vector<wxString> folders;
  for (int d = 0; d < kComputedFolders; ++d) folders.push_back(wxString::FromUTF8(tree.Folder(d)));
  // The list is filled once, untimed, before the loop. Every iteration then computes over the same
  // 20,000 entries.
  auto sharedList = std::make_shared<EntryList>();
  EntryList& list = *sharedList;
  {
    TimingWindow window;
    WorkerRegistry registry;
    RunToEnd(new FileThread(std::make_shared<WorkerPort>(window), registry, sharedList, folders,
                            FileCollector::Settings()),
             registry, window);
  }
  for (auto _ : state) {
    TimingWindow window;
    WorkerRegistry registry;
    ComputeThread::Settings settings;
    settings.hashType = kMd5;
    // Registered with the arguments 1 and 0, giving two separate runs of the same work.
    settings.jobs = static_cast<int>(state.range(0));
    const auto start = std::chrono::steady_clock::now();
    if (!RunToEnd(new ComputeThread(std::make_shared<WorkerPort>(window), registry, sharedList,
                                    ComputeThread::AllRows, {}, settings),
                  registry, window)) {
      state.SkipWithError("no thread");
      break;
    }
    state.SetIterationTime(Seconds(start));
    Count(state, list, window);
  }
}

// A space before each quoted folder, so the result appends directly to "find".
std::string ComputedFolders() {
  std::string folders;
  for (int d = 0; d < kComputedFolders; ++d) folders += " '" + Files().Folder(d) + "'";
  return folders;
}

void BM_ComputeAllMd5sum(benchmark::State& state) {
  // -print0 with xargs -0 passes the names separated by null bytes. xargs may split them over
  // several md5sum calls, and those calls are timed too.
  const std::string line = "find" + ComputedFolders() + " -type f -print0 | xargs -0 md5sum > /dev/null";
  for (auto _ : state)
    if (!RunCommand(state, line)) break;
}

void BM_ComputeAllCliCheck(benchmark::State& state) {
  const std::string sums = Files().dir + "/sums.md5";
  // The checksum file is made once, untimed, by md5sum over the same files. Only the check that
  // reads it is timed.
  const std::string make = "find" + ComputedFolders() + " -type f -print0 | xargs -0 md5sum > '" + sums + "'";
  if (std::system(make.c_str()) != 0) {
    state.SkipWithError("no checksum file");
    return;
  }
  const std::string line = std::string(VELLUMIX_CLI_PATH) + " check --quiet '" + sums + "' > /dev/null";
  for (auto _ : state)
    if (!RunCommand(state, line)) break;
}
}  // namespace

// Every name starts with "Workers/", so the filter shown above selects all five benchmarks.
BENCHMARK(BM_AddTree)
    ->Name("Workers/AddTree/100k/FileThread")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_AddTreeFind)
    ->Name("Workers/AddTree/100k/find")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_ComputeAll)
    ->Name("Workers/ComputeAll/20k/ComputeThread")
    ->ArgName("jobs")
    ->Arg(1)
    ->Arg(0)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_ComputeAllMd5sum)
    ->Name("Workers/ComputeAll/20k/md5sum")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_ComputeAllCliCheck)
    ->Name("Workers/ComputeAll/20k/vellumix-cli check")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
