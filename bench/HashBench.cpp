// Throughput of every engine, in memory and through the one-file
// computation on a large file in the page cache, side by side with the
// peers on this machine (libcrypto, zlib, the coreutils commands).
//
//   vellumix-bench --benchmark_filter=Memory     every type in memory
//   vellumix-bench --benchmark_filter=File       the 1 GiB file (VELLUMIX_BENCH_FILE_MB to change)
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <wx/string.h>

#include "filelist/FileHasher.h"
#include "hash/HashMgr.h"

#ifdef VELLUMIX_HAVE_OPENSSL
#include <openssl/evp.h>
#include <openssl/provider.h>
#endif
#ifdef VELLUMIX_HAVE_ZLIB
#include <zlib.h>
#endif

namespace {
// 8 << 20 = 8,388,608 bytes. This is the buffer every in-memory benchmark hashes, and the chunk
// the large file is written from.
constexpr size_t kMemorySize = 8 << 20;

const std::vector<uint8_t>& MemoryData() {
  // A function-local static, so the bytes are generated once per process and shared by every
  // benchmark.
  static const std::vector<uint8_t> data = [] {
    std::vector<uint8_t> d(kMemorySize);
    uint32_t x = 12345;
    for (auto& b : d) {
      // A linear congruential step with a fixed seed gives the same bytes on every run. Each byte
      // comes from bits 16 to 23, because the low bits of such a generator repeat with short
      // periods.
      x = x * 1103515245 + 12345;
      b = static_cast<uint8_t>(x >> 16);
    }
    return d;
  }();
  return data;
}

// Held at namespace scope because the atexit handler takes no arguments and must find the path
// here.
std::string g_bigFile;

void RemoveBigFile() { std::remove(g_bigFile.c_str()); }

// The large file, written once per run and read once into the page cache.
const std::string& BigFile() {
  static const std::string path = [] {
    const char* mb = std::getenv("VELLUMIX_BENCH_FILE_MB");
    // The size is given in MiB and shifted into bytes, with 1024 (1 GiB) as the default. A value
    // that is not a number makes strtoull return 0, which gives an empty file.
    const size_t size = (mb != nullptr ? std::strtoull(mb, nullptr, 10) : 1024) << 20;
    const char* tmp = std::getenv("TMPDIR");
    std::string p = std::string(tmp != nullptr ? tmp : "/tmp") + "/vellumix-bench.bin";
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    const auto& chunk = MemoryData();
    // Writes the 8 MiB chunk repeatedly. The min shortens the last write, so a 20 MiB file is two
    // full chunks and a 4 MiB tail.
    for (size_t done = 0; done < size; done += chunk.size()) {
      out.write(reinterpret_cast<const char*>(chunk.data()), static_cast<std::streamsize>(std::min(chunk.size(), size - done)));
    }
    out.close();
    // Reading the whole file once pulls it into the page cache before the first timed pass. A
    // failure is only reported, not fatal.
    std::string warm = "cat '" + p + "' > /dev/null";
    if (std::system(warm.c_str()) != 0) std::perror("warm-up");
    g_bigFile = p;
    // Registered once because this lambda runs once, so the file is removed at normal process
    // exit.
    std::atexit(RemoveBigFile);
    return p;
  }();
  return path;
}

// Opening at the end (ate) makes tellg return the file's length.
uint64_t FileSize(const std::string& path) {
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  return static_cast<uint64_t>(in.tellg());
}

void BM_Memory(benchmark::State& state, int id) {
  const auto& data = MemoryData();
  for (auto _ : state) {
    std::string v = ComputeHash(id, data.data(), data.size());
    benchmark::DoNotOptimize(v);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}

void BM_File(benchmark::State& state, int id) {
  const std::string& path = BigFile();
  // The engine and hasher are made once outside the loop, so only Compute is timed.
  auto engine = HashMgr::CreateHash(id);
  FileHasher hasher;
  for (auto _ : state) {
    std::string value;
    hasher.Compute(*engine, wxString::FromUTF8(path), true, &value);
    benchmark::DoNotOptimize(value);
  }
  // Bytes are iterations times the file size, so the rate reads as file throughput comparable to
  // the peer commands.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * FileSize(path)));
}

// A peer command over the same file, timed from the outside.
void BM_FileCommand(benchmark::State& state, const char* command) {
  const std::string& path = BigFile();
  // Quoting keeps a TMPDIR with spaces intact. Output goes to /dev/null so printing the result is
  // not timed.
  const std::string line = std::string(command) + " '" + path + "' > /dev/null";
  for (auto _ : state) {
    // Wall time around the whole system call, shell start-up included. It is reported through
    // SetIterationTime, which counts only because the registration below asks for UseManualTime.
    const auto start = std::chrono::steady_clock::now();
    if (std::system(line.c_str()) != 0) {
      // Breaking after SkipWithError ends the run at the first failing command instead of retrying
      // it.
      state.SkipWithError("command failed");
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * FileSize(path)));
}

#ifdef VELLUMIX_HAVE_OPENSSL
void BM_LibcryptoMemory(benchmark::State& state, const char* name) {
  // Runs once per process. Loading any provider explicitly stops the default one from loading on
  // its own, so both are loaded here: legacy for older digests, default for the rest.
  static bool loaded = [] {
    OSSL_PROVIDER_load(nullptr, "legacy");
    OSSL_PROVIDER_load(nullptr, "default");
    return true;
  }();
  (void)loaded;
  EVP_MD* md = EVP_MD_fetch(nullptr, name, nullptr);
  // A digest this libcrypto cannot fetch is reported as skipped rather than failing the whole run.
  if (md == nullptr) {
    state.SkipWithError("not in this libcrypto");
    for (auto _ : state) {
    }
    return;
  }
  const auto& data = MemoryData();
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  for (auto _ : state) {
    EVP_Digest(data.data(), data.size(), out, &length, md, nullptr);
    benchmark::DoNotOptimize(out);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
  // The fetched digest is released only after the loop, so one fetch serves every iteration.
  EVP_MD_free(md);
}
#endif

#ifdef VELLUMIX_HAVE_ZLIB
void BM_ZlibCrc32(benchmark::State& state) {
  const auto& data = MemoryData();
  // 0 is zlib's starting value for a fresh crc32, as 1 is for adler32 below.
  for (auto _ : state) benchmark::DoNotOptimize(crc32(0, data.data(), static_cast<uInt>(data.size())));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}
void BM_ZlibAdler32(benchmark::State& state) {
  const auto& data = MemoryData();
  for (auto _ : state) benchmark::DoNotOptimize(adler32(1, data.data(), static_cast<uInt>(data.size())));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * data.size()));
}
BENCHMARK(BM_ZlibCrc32)->Name("Memory/peer/zlib crc32");
BENCHMARK(BM_ZlibAdler32)->Name("Memory/peer/zlib adler32");
#endif

// Running at static initialisation registers every benchmark before main runs them. HashMgr is
// built first because the benchmark names come from it.
const int registered = [] {
  HashMgr::Get().Build();
  for (int id = 0; id < HashTypeCount; ++id) {
    benchmark::RegisterBenchmark(("Memory/" + HashMgr::Get().GetName(id)).c_str(), BM_Memory, id);
  }
#ifdef VELLUMIX_HAVE_OPENSSL
  for (const char* name : {"MD4", "MD5", "SHA1", "SHA256", "SHA384", "SHA512", "RIPEMD160", "WHIRLPOOL"}) {
    benchmark::RegisterBenchmark((std::string("Memory/peer/libcrypto ") + name).c_str(), BM_LibcryptoMemory, name);
  }
#endif
  // The file benchmarks: the types that have a peer command, and the peers.
  for (int id : {0, 1, 4, 24, 29, 30, 32}) {
    // Wall time, as the peer commands are timed.
    benchmark::RegisterBenchmark(("File/" + HashMgr::Get().GetName(id)).c_str(), BM_File, id)
        ->UseRealTime()->Unit(benchmark::kMillisecond)->Iterations(2);
  }
  // Each command is timed with manual time to match BM_FileCommand's SetIterationTime, with two
  // iterations as for the engines above.
  for (const char* command : {"md5sum", "sha1sum", "sha256sum", "sha512sum", "cksum", "openssl dgst -md5",
                              "openssl dgst -sha1", "openssl dgst -sha256", "openssl dgst -sha512"}) {
    benchmark::RegisterBenchmark((std::string("File/peer/") + command).c_str(), BM_FileCommand, command)
        ->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(2);
  }
  return 0;
}();
}  // namespace
