#include <benchmark/benchmark.h>
#include <wx/init.h>

// The toolkit's base library is initialised for the benchmarks that read
// files through the core.
int main(int argc, char** argv) {
  wxInitializer initializer;
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
