// The main window while its workers run: adding a tree of 100,000 files,
// then Compute All (MD5) over them, with the time the window takes to
// answer an event posted from another thread every 5 ms (the longest wait
// is the counter "longest wait ms"). `find` over the same tree is the peer
// of the add. The tree has files of 1 to 8 KiB.
//
//   xvfb-run -a bench/vellumix-gui-bench --benchmark_filter=Window
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/utils.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "app/MainFrame.h"
#include "filelist/EntryList.h"
#include "hash/HashMgr.h"
#include "qoaui/qoAuiConfig.h"
#include "settings/MainConfig.h"

namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;
constexpr int kFolders = 100;
constexpr int kFilesPerFolder = 1000;

struct Tree {
  std::string dir;
  Tree() {
    dir = (fs::temp_directory_path() / "vellumix-bench-window").string();
    fs::remove_all(dir);
    std::string bytes(8192, 'x');
    for (int d = 0; d < kFolders; ++d) {
      const std::string folder = dir + "/d" + std::to_string(d);
      fs::create_directories(folder);
      for (int f = 0; f < kFilesPerFolder; ++f) {
        std::ofstream out(folder + "/file" + std::to_string(f) + ".dat", std::ios::binary);
        out.write(bytes.data(), 1024 + (f * 7919) % 7169);
      }
    }
  }
  ~Tree() { fs::remove_all(dir); }
};

const Tree& Files() {
  static Tree tree;
  return tree;
}

// Posts an event to the window every 5 ms from its own thread, as a worker
// would, and keeps the longest time until the window handled one.
class Prober {
 public:
  explicit Prober(wxEvtHandler* window) : window(window), thread([this] { Run(); }) {}
  ~Prober() {
    stop = true;
    thread.join();
  }
  double LongestMs() const { return longestUs.load() / 1000.0; }

 private:
  void Run() {
    while (!stop) {
      if (!waiting.exchange(true)) {
        const Clock::time_point posted = Clock::now();
        window->CallAfter([this, posted] {
          const long long us =
              std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - posted).count();
          if (us > longestUs.load()) longestUs = us;
          waiting = false;
        });
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  wxEvtHandler* window;
  std::atomic<bool> stop{false};
  std::atomic<bool> waiting{false};
  std::atomic<long long> longestUs{0};
  std::thread thread;
};

// Pumps the window's events until `done` holds.
template <typename Done>
void PumpUntil(Done done) {
  while (!done()) {
    wxTheApp->ProcessPendingEvents();
    wxYield();
    wxMilliSleep(1);
  }
}

void BM_WindowAddAndCompute(benchmark::State& state) {
  const Tree& tree = Files();
  HashMgr::Get().Build();
  MainConfig::Get().SetDefaults();
  qoAuiConfig::Get().Init(true);
  for (auto _ : state) {
    std::shared_ptr<EntryList> entryList = std::make_shared<EntryList>();
    EntryList& entries = *entryList;
    auto* frame = new MainFrame(wxDefaultPosition, entryList);
    frame->Show();
    PumpUntil([&] { return frame->IsShownOnScreen(); });
    double addSeconds = 0, computeSeconds = 0, addWait = 0, computeWait = 0;
    {
      Prober prober(frame);
      const Clock::time_point start = Clock::now();
      wxArrayString names;
      names.Add(wxString::FromUTF8(tree.dir));
      MainFrame::PostNames(frame, names);
      PumpUntil([&] { return frame->IsBusy(); });
      PumpUntil([&] { return !frame->IsBusy(); });
      addSeconds = std::chrono::duration<double>(Clock::now() - start).count();
      addWait = prober.LongestMs();
    }
    {
      Prober prober(frame);
      const Clock::time_point start = Clock::now();
      wxCommandEvent all(wxEVT_MENU, 1014);
      frame->GetEventHandler()->ProcessEvent(all);
      PumpUntil([&] { return !frame->IsBusy(); });
      computeSeconds = std::chrono::duration<double>(Clock::now() - start).count();
      computeWait = prober.LongestMs();
    }
    state.SetIterationTime(addSeconds + computeSeconds);
    state.counters["files"] = static_cast<double>(entries.Lock().GetCount());
    state.counters["add s"] = addSeconds;
    state.counters["add longest wait ms"] = addWait;
    state.counters["compute s"] = computeSeconds;
    state.counters["compute longest wait ms"] = computeWait;
    frame->Destroy();
    PumpUntil([] { return !wxTheApp->HasPendingEvents(); });
  }
}
BENCHMARK(BM_WindowAddAndCompute)
    ->Name("Window/AddAndComputeAll/100k")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// Runs a shell line over the tree as a peer of the window.
void RunPeer(benchmark::State& state, const std::string& line) {
  for (auto _ : state) {
    const Clock::time_point start = Clock::now();
    if (std::system(line.c_str()) != 0) state.SkipWithError(line.c_str());
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
  }
}

void BM_WindowTreeFind(benchmark::State& state) {
  RunPeer(state, "find '" + Files().dir + "' -type f -printf '%s %T@\\n' > /dev/null");
}
BENCHMARK(BM_WindowTreeFind)
    ->Name("Window/AddAndComputeAll/100k/find")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

void BM_WindowTreeMd5sum(benchmark::State& state) {
  RunPeer(state, "find '" + Files().dir + "' -type f -print0 | xargs -0 md5sum > /dev/null");
}
BENCHMARK(BM_WindowTreeMd5sum)
    ->Name("Window/AddAndComputeAll/100k/md5sum")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
}  // namespace
