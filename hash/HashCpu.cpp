/*
 * Detects the processor features once, on first use, and reports them unless the relaxed atomic
 * switch forces the portable code.
 */
#include "hash/HashCpu.h"

#include <atomic>

namespace {
std::atomic<bool> g_forcePortable{false};

struct Detected {
  bool clmul = false;
  bool avx2 = false;
  Detected() {
#if defined(__x86_64__) || defined(__i386__)
    __builtin_cpu_init();
    clmul = __builtin_cpu_supports("pclmul") && __builtin_cpu_supports("sse4.1");
    avx2 = __builtin_cpu_supports("avx2");
#endif
  }
};

const Detected& Features() {
  // A function-local static, so detection runs only once, even when the first calls come at the
  // same time.
  static const Detected features;
  return features;
}
}  // namespace

bool HashCpu::HasClmul() {
  return Features().clmul && !g_forcePortable.load(std::memory_order_relaxed);
}

bool HashCpu::HasAvx2() {
  return Features().avx2 && !g_forcePortable.load(std::memory_order_relaxed);
}

void HashCpu::ForcePortable(bool on) {
  g_forcePortable.store(on, std::memory_order_relaxed);
}
