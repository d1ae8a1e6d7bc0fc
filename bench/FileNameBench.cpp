// Path name work per line of a checksum file: the reader resolves each name
// against the checksum file's directory and splits it into its parts, the
// writer makes each name relative to that directory. The toolkit's own file
// name class doing the same is the peer.
#include <benchmark/benchmark.h>
#include <wx/filename.h>

#include <vector>

#include "qol/qolFileName.h"

namespace {

// The checksum file's directory: every relative name is resolved against it, and every absolute
// name is made relative to it.
const wxString BaseDir = "/home/user/data/sums";

// Builds 1000 names. Every tenth one (i % 10 == 0, 100 in all) climbs out of BaseDir, so i=20
// gives "../other/dir6/file00020.bin". The rest descend below it, so i=21 gives
// "photos/2024/album21/IMG_00021.JPG".
std::vector<wxString> RelativeNames() {
  std::vector<wxString> names;
  for (int i = 0; i < 1000; ++i) {
    if (i % 10 == 0) {
      names.push_back(wxString::Format("../other/dir%d/file%05d.bin", i % 7, i));
    } else {
      names.push_back(wxString::Format("photos/2024/album%02d/IMG_%05d.JPG", i % 50, i));
    }
  }
  return names;
}

// Built with the toolkit's class rather than qolFileName, so both relative-name benchmarks start
// from the same inputs. Folding the dots turns "../other/..." into "/home/user/data/other/...".
std::vector<wxString> AbsoluteNames() {
  std::vector<wxString> names;
  for (const wxString& name : RelativeNames()) {
    wxFileName fn(name);
    fn.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE, BaseDir);
    names.push_back(fn.GetFullPath());
  }
  return names;
}

void BM_ResolveAndSplit(benchmark::State& state) {
  const std::vector<wxString> names = RelativeNames();
  // Summing the lengths of every part, then passing the total to DoNotOptimize, keeps the compiler
  // from dropping the per-name work as unused.
  size_t total = 0;
  for (auto _ : state) {
    for (const wxString& text : names) {
      // The name is constructed inside the timed loop, so parsing the text is measured along with
      // resolving and splitting it.
      qolFileName name(text);
      name.MakeAbsolute(BaseDir);
      total += name.GetFullPath().length() + name.GetPath().length() + name.GetFullName().length() +
               name.GetName().length() + name.GetExt().length();
    }
  }
  benchmark::DoNotOptimize(total);
  // Counting names rather than iterations makes the reported rate per name: 1000 for each pass.
  state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_ResolveAndSplit);

void BM_ResolveAndSplitToolkit(benchmark::State& state) {
  const std::vector<wxString> names = RelativeNames();
  size_t total = 0;
  for (auto _ : state) {
    for (const wxString& text : names) {
      wxFileName name(text);
      // The toolkit's way of resolving a name against BaseDir, timed as the peer of MakeAbsolute
      // above.
      name.Normalize(wxPATH_NORM_DOTS | wxPATH_NORM_ABSOLUTE, BaseDir);
      total += name.GetFullPath().length() + name.GetPath().length() + name.GetFullName().length() +
               name.GetName().length() + name.GetExt().length();
    }
  }
  benchmark::DoNotOptimize(total);
  state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_ResolveAndSplitToolkit);

void BM_MakeRelative(benchmark::State& state) {
  const std::vector<wxString> names = AbsoluteNames();
  size_t total = 0;
  for (auto _ : state) {
    for (const wxString& text : names) {
      qolFileName name(text);
      name.MakeRelativeTo(BaseDir);
      // Only the full path is read back, because the relative text is the one result this
      // operation is measured for.
      total += name.GetFullPath().length();
    }
  }
  benchmark::DoNotOptimize(total);
  state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_MakeRelative);

void BM_MakeRelativeToolkit(benchmark::State& state) {
  const std::vector<wxString> names = AbsoluteNames();
  size_t total = 0;
  for (auto _ : state) {
    for (const wxString& text : names) {
      wxFileName name(text);
      name.MakeRelativeTo(BaseDir);
      total += name.GetFullPath().length();
    }
  }
  benchmark::DoNotOptimize(total);
  state.SetItemsProcessed(state.iterations() * names.size());
}
BENCHMARK(BM_MakeRelativeToolkit);

}  // namespace
