// The file list view over 1,000,000 entries (every entry a 60-character
// absolute name, a file status and an MD5 value, one in ten differing): from
// a filled entry list to the first painted rows, a header sort by name, size
// and status with the repaint, a hash type switch with the repaint, a sort
// with every row or 5,000 rows selected, a jump to the last row with its
// paint, and a search through every row as Find Next wrapping round does it.
// "view bytes/entry" is the growth of the resident memory from creating the
// view over the filled list.
//
// The cases of the view run twice: "Report" is the report list the window
// shows, "Native" the toolkit's native data view over the same entries (see
// NativeListView), so the two are measured side by side in one run.
//
// Needs a display: xvfb-run -a build/bench/vellumix-gui-bench
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/stc/stc.h>
#include <wx/utils.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

#include "../PeakMemory.h"
#include "NativeListView.h"
#include "filelist/ui/HashListCtrl.h"
#include "hash/HashMgr.h"
#include "hash/HashTypes.h"
#include "qol/qolCharCode.h"
#include "settings/MainConfig.h"
#include "textout/TextSerializer.h"
#include "textout/ui/TextFrame.h"

namespace {
constexpr size_t kCount = 1000000;

class BenchApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};

// Counts the texts the toolkit asks for, to know that a paint happened.
class CountingList : public HashListCtrl {
 public:
  using HashListCtrl::HashListCtrl;
  wxString OnGetItemText(long item, long column) const override {
    ++asked;
    return HashListCtrl::OnGetItemText(item, column);
  }
  mutable long asked = 0;
};

long long ResidentBytes() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.compare(0, 6, "VmRSS:") == 0) return std::atoll(line.c_str() + 6) * 1024;
  return 0;
}

EntryList& FilledList() {
  static EntryList* list = [] {
    auto* filled = new EntryList;
    const EntryOptions options;
    std::vector<std::unique_ptr<FileEntry>> added;
    added.reserve(kCount);
    for (size_t i = 0; i < kCount; ++i) {
      char name[96], value[33];
      std::snprintf(name, sizeof name, "/home/user/Pictures/%04u/album%03u/holiday/IMG_%07u_hd.JPG",
                    static_cast<unsigned>(i % 7 + 2018), static_cast<unsigned>(i / 500 % 1000),
                    static_cast<unsigned>((i * 7919) % 10000000));
      std::snprintf(value, sizeof value, "%016llx%016llx", static_cast<unsigned long long>(i * 2654435761u),
                    static_cast<unsigned long long>(i));
      auto entry = std::make_unique<FileEntry>(wxString::FromAscii(name), wxString());
      entry->SetFileStatus(1000 + (i * 31) % 100000, 1767225600 + static_cast<time_t>(i % 86400));
      entry->StoreNewHash(HashTypeMd5, value);
      if (i % 10 == 0) value[0] = value[0] == 'f' ? '0' : 'f';
      entry->StorePreHash(HashTypeMd5, value);
      added.push_back(std::move(entry));
    }
    filled->Lock().Adopt(std::move(added));
    return filled;
  }();
  return *list;
}

// Pumps events until `asked` says the view painted rows again.
template <typename Asked>
void PumpUntilPainted(wxWindow* view, Asked asked) {
  view->Refresh();
  while (asked() == 0) {
    wxTheApp->ProcessPendingEvents();
    wxYield();
  }
}

void WaitForPaint(CountingList* list) {
  list->asked = 0;
  PumpUntilPainted(list, [list] { return list->asked; });
}

// The report list the window shows.
struct ReportView {
  ReportView() {
    frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1000, 700));
    list = new CountingList(frame, FilledList(), HashTypeMd5);
    frame->Show();
  }
  ~ReportView() { delete frame; }
  void WaitForPaint() { ::WaitForPaint(list); }
  void SortByColumn(int position) { list->SortByColumn(position); }
  void SelectAll() { list->SelectAll(); }
  void SelectRow(long row) { list->SetItemState(row, wxLIST_STATE_SELECTED, wxLIST_STATE_SELECTED); }
  long GetSelectedCount() const { return list->GetSelectedItemCount(); }
  void SetHashType(int t) { list->SetHashType(t); }
  void ShowRow(long row) { list->EnsureVisible(row); }
  wxFrame* frame;
  CountingList* list;
};

// The toolkit's native data view over the same entries.
struct NativeView {
  NativeView() {
    frame = new wxFrame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(1000, 700));
    list = new NativeListView(frame, FilledList(), HashTypeMd5, MainConfig::Get().items);
    frame->Show();
  }
  ~NativeView() { delete frame; }
  void WaitForPaint() {
    list->GetModel().ResetAsked();
    PumpUntilPainted(list, [this] { return list->GetModel().GetAsked(); });
  }
  void SortByColumn(int position) { list->SortByColumn(position); }
  void SelectAll() { list->SelectAll(); }
  void SelectRow(long row) { list->SelectRow(row); }
  long GetSelectedCount() const { return list->GetSelectedItemsCount(); }
  void SetHashType(int t) { list->SetHashType(t); }
  void ShowRow(long row) { list->ShowRow(row); }
  wxFrame* frame;
  NativeListView* list;
};

template <typename View>
void BM_ListFirstPaint(benchmark::State& state) {
  FilledList();
  double perEntry = 0;
  for (auto _ : state) {
    malloc_trim(0);
    const long long before = ResidentBytes();
    View view;
    view.WaitForPaint();
    perEntry = static_cast<double>(ResidentBytes() - before) / kCount;
  }
  state.counters["view bytes/entry"] = perEntry;
  // The whole process at its peak: the million entries, their view and
  // the toolkit.
  state.counters["peak resident MiB"] = static_cast<double>(benchmemory::StatusBytes("VmHWM")) / (1 << 20);
}
BENCHMARK_TEMPLATE(BM_ListFirstPaint, ReportView)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_TEMPLATE(BM_ListFirstPaint, NativeView)->Unit(benchmark::kMillisecond)->Iterations(3);

// Sorts by the header position: 0 name, 1 size, 2 status.
template <typename View>
void BM_ListSort(benchmark::State& state) {
  View view;
  view.WaitForPaint();
  for (auto _ : state) {
    view.SortByColumn(static_cast<int>(state.range(0)));
    view.WaitForPaint();
  }
}
BENCHMARK_TEMPLATE(BM_ListSort, ReportView)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_TEMPLATE(BM_ListSort, NativeView)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// Sorts with every row (1) or every 200th row (2: 5,000 rows) selected;
// the selected entries stay selected. "select s" is the selection itself,
// "kept" the selected rows after the sort.
template <typename View>
void BM_ListSortSelected(benchmark::State& state) {
  View view;
  view.WaitForPaint();
  const auto start = std::chrono::steady_clock::now();
  if (state.range(0) == 1)
    view.SelectAll();
  else
    for (long row = 0; row < static_cast<long>(kCount); row += 200) view.SelectRow(row);
  state.counters["select s"] =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (auto _ : state) {
    view.SortByColumn(1);
    view.WaitForPaint();
  }
  state.counters["kept"] = static_cast<double>(view.GetSelectedCount());
}
BENCHMARK_TEMPLATE(BM_ListSortSelected, ReportView)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_TEMPLATE(BM_ListSortSelected, NativeView)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

// A jump from the first row to the last and back, each with its paint.
template <typename View>
void BM_ListScrollToEnd(benchmark::State& state) {
  View view;
  view.WaitForPaint();
  for (auto _ : state) {
    view.ShowRow(static_cast<long>(kCount) - 1);
    view.WaitForPaint();
    view.ShowRow(0);
    view.WaitForPaint();
  }
}
BENCHMARK_TEMPLATE(BM_ListScrollToEnd, ReportView)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_TEMPLATE(BM_ListScrollToEnd, NativeView)->Unit(benchmark::kMillisecond)->Iterations(3);

template <typename View>
void BM_ListHashTypeSwitch(benchmark::State& state) {
  View view;
  int t = HashTypeMd5;
  for (auto _ : state) {
    t = t == HashTypeMd5 ? HashTypeCrc32 : HashTypeMd5;
    view.SetHashType(t);
    view.WaitForPaint();
  }
}
BENCHMARK_TEMPLATE(BM_ListHashTypeSwitch, ReportView)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK_TEMPLATE(BM_ListHashTypeSwitch, NativeView)->Unit(benchmark::kMillisecond)->Iterations(4);

// A search text no row holds: every row is tried once, as a wrapping Find
// Next that finds nothing.
void BM_ListFindWrap(benchmark::State& state) {
  ReportView view;
  for (auto _ : state) {
    long found = -1;
    for (long row = 0; row < static_cast<long>(kCount) && found < 0; ++row)
      if (view.list->RowMatches(row, "no-such-text", true)) found = row;
    benchmark::DoNotOptimize(found);
  }
}
BENCHMARK(BM_ListFindWrap)->Unit(benchmark::kMillisecond)->Iterations(1);

// Show Text over the million entries: the text built in the checksum
// format, then shown in the text window until it has painted; the longest
// the window could not answer is the whole of each step.
void BM_ShowText(benchmark::State& state) {
  ReportView view;
  view.WaitForPaint();
  const TextSerializer::Settings settings = MainConfig::Get().GetTextSettings();
  double buildSeconds = 0, showSeconds = 0, endSeconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const wxString text = TextSerializer::BuildText(FilledList(), HashTypeMd5, settings, LfCode::CrLf);
    const auto built = std::chrono::steady_clock::now();
    TextFrame* frame = TextFrame::Open(view.frame, text);
    frame->Show();
    frame->Update();
    wxTheApp->ProcessPendingEvents();
    wxYield();
    const auto shown = std::chrono::steady_clock::now();
    // A jump to the last line, drawn: what a user does first with a long text.
    frame->GetTextCtrl()->DocumentEnd();
    frame->Update();
    wxTheApp->ProcessPendingEvents();
    wxYield();
    const auto atEnd = std::chrono::steady_clock::now();
    buildSeconds = std::chrono::duration<double>(built - start).count();
    showSeconds = std::chrono::duration<double>(shown - built).count();
    endSeconds = std::chrono::duration<double>(atEnd - shown).count();
    frame->GetTextCtrl()->DiscardEdits();
    frame->Destroy();
    wxTheApp->ProcessPendingEvents();
  }
  state.counters["build s"] = buildSeconds;
  state.counters["show s"] = showSeconds;
  state.counters["to end s"] = endSeconds;
  // The list, the text built from it and the window's copy, at their peak.
  state.counters["peak resident bytes/entry"] =
      static_cast<double>(benchmemory::StatusBytes("VmHWM")) / static_cast<double>(kCount);
}
BENCHMARK(BM_ShowText)->Unit(benchmark::kMillisecond)->Iterations(1);
}  // namespace

int main(int argc, char** argv) {
  wxApp::SetInstance(new BenchApp);
  int wxArgc = 1;
  char* wxArgv[] = {argv[0], nullptr};
  if (!wxEntryStart(wxArgc, wxArgv)) {
    std::fprintf(stderr, "the view benchmarks need a display (run them under xvfb-run)\n");
    return 1;
  }
  wxTheApp->CallOnInit();
  HashMgr::Get().Build();
  qolCharCode::Get().Init("English", "UTF-8");
  MainConfig::Get().SetDefaults();
  MainConfig::Get().items = {ColumnBaseFileName, ColumnSize, ColumnStatus, ColumnHashValue, ColumnPath};
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return 0;
}
