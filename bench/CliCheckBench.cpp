// vellumix-cli check side by side with md5sum -c and sha256sum -c on the
// same files in the same run: 20,000 small files (1 to 8 KiB) and one
// 1 GiB file (VELLUMIX_BENCH_FILE_MB to change its size).
//
//   vellumix-bench --benchmark_filter=Check
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {
// A temporary tree of test files, made in the constructor and removed by the destructor; a
// leftover tree of the same name is removed first.
struct CheckTree {
  std::string dir;
  CheckTree(const std::string& name, size_t files, size_t bigSize) {
    dir = (fs::temp_directory_path() / name).string();
    fs::remove_all(dir);
    fs::create_directories(dir + "/d");
    // A fixed-seed linear congruential sequence, wrapping modulo 2^32, so every run gets the same
    // sizes and bytes.
    uint32_t x = 7;
    std::vector<char> data(8192);
    for (size_t i = 0; i < files; ++i) {
      x = x * 1103515245 + 12345;
      // (x >> 8) % 7169 lies in 0 to 7168, so sizes run from 1024 to 8192 bytes and always fit the
      // buffer; the first file, with x = 3429651764, gets 1024 + 5385 = 6409 bytes.
      const size_t size = 1024 + (x >> 8) % (7 * 1024 + 1);
      for (size_t k = 0; k < size; ++k) data[k] = static_cast<char>((x >> (k % 24)) + k);
      std::ofstream(dir + "/d/f" + std::to_string(i) + ".bin", std::ios::binary).write(data.data(), size);
    }
    if (bigSize > 0) {
      std::ofstream out(dir + "/d/big.bin", std::ios::binary);
      std::vector<char> chunk(1 << 20);
      for (size_t k = 0; k < chunk.size(); ++k) chunk[k] = static_cast<char>(k * 31 + (k >> 11));
      // Whole 1 MiB chunks are written until bigSize is reached; bigSize is a multiple of 1 MiB
      // here, so the file is exactly that long.
      for (size_t done = 0; done < bigSize; done += chunk.size()) out.write(chunk.data(), chunk.size());
    }
    // The lists both tools read, made by coreutils; then the page cache holds the files.
    Shell("cd '" + dir + "' && md5sum d/* > MD5SUM && sha256sum d/* > SHA256SUM");
  }
  ~CheckTree() { fs::remove_all(dir); }
  static void Shell(const std::string& command) {
    if (std::system(command.c_str()) != 0) std::fprintf(stderr, "failed: %s\n", command.c_str());
  }
};

const CheckTree& SmallFiles() {
  static CheckTree tree("vellumix-bench-check-small", 20000, 0);
  return tree;
}

const CheckTree& BigFile() {
  // VELLUMIX_BENCH_FILE_MB in MiB, 1024 when unset, shifted into bytes; the tree is made on the
  // first call and kept until exit.
  static CheckTree tree("vellumix-bench-check-big", 0, [] {
    const char* mb = std::getenv("VELLUMIX_BENCH_FILE_MB");
    return (mb != nullptr ? std::strtoull(mb, nullptr, 10) : 1024) << 20;
  }());
  return tree;
}

void BM_Check(benchmark::State& state, const CheckTree& (*tree)(), std::string command) {
  // The tree is made here, before the loop; under manual time only SetIterationTime counts, so
  // writing and listing the files is never timed.
  const std::string line = "cd '" + tree().dir + "' && " + command + " > /dev/null";
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    // A nonzero status, as when a tool reports a mismatch, skips the benchmark.
    if (std::system(line.c_str()) != 0) {
      state.SkipWithError("check failed");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
}

const int registered = [] {
  const std::string cli = VELLUMIX_CLI_PATH;
  struct Tool { const char* name; std::string command; };
  const Tool tools[] = {
      {"vellumix-cli check MD5SUM", cli + " check MD5SUM"},
      {"md5sum -c", "md5sum -c MD5SUM"},
      {"vellumix-cli check SHA256SUM", cli + " check SHA256SUM"},
      {"sha256sum -c", "sha256sum -c SHA256SUM"},
  };
  for (const Tool& tool : tools) {
    benchmark::RegisterBenchmark((std::string("Check/20000 small files/") + tool.name).c_str(), BM_Check, SmallFiles,
                                 tool.command)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);
    benchmark::RegisterBenchmark((std::string("Check/1 GiB file/") + tool.name).c_str(), BM_Check, BigFile, tool.command)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
  }
  return 0;
}();
}  // namespace
