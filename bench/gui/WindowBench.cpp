// The main window while its workers run: adding a tree of 100,000 files,
// then Compute All (MD5) over them; reading a checksum file of 1,000,000
// lines; stopping a computation blocked on a FIFO nobody writes to, and
// closing the window with it. Each reports the time the window takes to
// answer an event posted from another thread every 5 ms (the longest wait
// is the counter "longest wait ms"; the goal is under 100 ms). `find` over
// the same tree is the peer of the add. The tree has files of 1 to 8 KiB.
//
//   xvfb-run -a bench/vellumix-gui-bench --benchmark_filter=Window
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/modalhook.h>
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
#include "checksum/ChecksumInfo.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/ui/HashListCtrl.h"
#include "hash/HashMgr.h"
#include "hash/HashTypes.h"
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

// Answers every modal dialog at once (the message that reports files with
// a problem ends a run over files that don't exist).
class AnswerDialogs : public wxModalDialogHook {
 public:
  AnswerDialogs() { Register(); }
  ~AnswerDialogs() override { Unregister(); }

 protected:
  int Enter(wxDialog*) override { return wxID_OK; }
  void Exit(wxDialog*) override {}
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

// Sets up the settings of a run: lists named *.md5 are read as MD5 without
// a question.
void UseMd5Lists() {
  static AnswerDialogs answer;
  HashMgr::Get().Build();
  MainConfig& config = MainConfig::Get();
  config.SetDefaults();
  config.showChecksumConfirmDialog = false;
  config.checksumInfos.insert(config.checksumInfos.begin(), ChecksumInfo(HashTypeMd5, "*.md5", HashTypeMd5));
  qoAuiConfig::Get().Init(true);
}

MainFrame* ShowWindow(const std::shared_ptr<EntryList>& entries) {
  auto* frame = new MainFrame(wxDefaultPosition, entries);
  frame->Show();
  PumpUntil([&] { return frame->IsShownOnScreen(); });
  return frame;
}

// A checksum file of 1,000,000 lines of 60-character names (the files need
// not exist: reading the list is what is measured), read into an empty
// list (again:0) and then once more over the list it made (again:1), where
// every line updates a listed file.
void BM_WindowReadList(benchmark::State& state) {
  UseMd5Lists();
  const bool again = state.range(0) == 1;
  const std::string list = (fs::temp_directory_path() / "vellumix-bench-1m.md5").string();
  {
    std::ofstream out(list, std::ios::binary);
    const std::string value(32, 'a');
    for (int i = 0; i < 1000000; ++i) {
      std::string name = "folder/" + std::to_string(i);
      name.resize(60, 'n');
      out << value << " *" << name << "\n";
    }
  }
  wxArrayString names;
  names.Add(wxString::FromUTF8(list));
  for (auto _ : state) {
    const auto shared = std::make_shared<EntryList>();
    MainFrame* frame = ShowWindow(shared);
    // The window's own row count: the list's lock is the window's to wait
    // for, not the benchmark's.
    const auto readDone = [&] { return !frame->IsBusy() && frame->GetListView()->GetItemCount() == 1000000; };
    if (again) {
      MainFrame::PostNames(frame, names);
      PumpUntil(readDone);
    }
    double seconds = 0, wait = 0;
    {
      Prober prober(frame);
      const Clock::time_point start = Clock::now();
      MainFrame::PostNames(frame, names);
      PumpUntil([&] { return frame->IsBusy(); });
      PumpUntil(readDone);
      seconds = std::chrono::duration<double>(Clock::now() - start).count();
      wait = prober.LongestMs();
    }
    state.SetIterationTime(seconds);
    state.counters["read s"] = seconds;
    state.counters["longest wait ms"] = wait;
    frame->Destroy();
    PumpUntil([] { return !wxTheApp->HasPendingEvents(); });
  }
  fs::remove(list);
}
BENCHMARK(BM_WindowReadList)
    ->Name("Window/ReadList/1M")
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"again"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A list naming a FIFO nobody writes to: Compute All blocks in its open.
// Then Stop (range 0) or closing the window (range 1). A writer opens the
// FIFO after 10 s at the latest, so a window that waits for its worker
// ends the run too; its longest wait then shows it.
void BM_WindowBlockedWorker(benchmark::State& state) {
  UseMd5Lists();
  const bool close = state.range(0) == 1;
  const std::string dir = (fs::temp_directory_path() / "vellumix-bench-fifo").string();
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string fifo = dir + "/blocked.bin";
  mkfifo(fifo.c_str(), 0600);
  for (auto _ : state) {
    const auto list = std::make_shared<EntryList>();
    EntryList& entries = *list;
    MainFrame* frame = ShowWindow(list);
    {
      FileEntry entry(wxString::FromUTF8(fifo), wxString());
      entries.Lock().Add(entry);
    }
    frame->GetListView()->UpdateRowCount();
    wxCommandEvent all(wxEVT_MENU, 1014);
    frame->GetEventHandler()->ProcessEvent(all);
    // The worker is in its open.
    wxMilliSleep(300);
    std::atomic<bool> done{false};
    std::thread unblock([&] {
      for (int i = 0; i < 1000 && !done; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      const int fd = open(fifo.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd >= 0) ::close(fd);
    });
    double seconds = 0, wait = 0;
    {
      Prober prober(frame);
      const Clock::time_point start = Clock::now();
      if (close) {
        frame->Close(true);
        PumpUntil([&] { return !wxTheApp->HasPendingEvents(); });
      } else {
        wxCommandEvent stop(wxEVT_MENU, 1015);
        frame->GetEventHandler()->ProcessEvent(stop);
        PumpUntil([&] { return !frame->IsBusy(); });
      }
      seconds = std::chrono::duration<double>(Clock::now() - start).count();
      wait = prober.LongestMs();
    }
    done = true;
    unblock.join();
    state.SetIterationTime(seconds);
    state.counters["idle after s"] = seconds;
    state.counters["longest wait ms"] = wait;
    if (!close) frame->Destroy();
    PumpUntil([] { return !wxTheApp->HasPendingEvents(); });
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_WindowBlockedWorker)
    ->Name("Window/BlockedWorker")
    ->Arg(0)
    ->Arg(1)
    ->ArgNames({"close"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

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
