#include "hash/ShaCpu.h"

#include <atomic>

namespace {
unsigned Detect() {
  unsigned features = 0;
#ifdef VELLUMIX_X86_SHA
  // The checks include the operating system's support for the vector state.
  __builtin_cpu_init();
  if (__builtin_cpu_supports("sha") && __builtin_cpu_supports("sse4.1") && __builtin_cpu_supports("ssse3")) {
    features |= ShaCpu::ShaNi;
  }
  if (__builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2")) {
    features |= ShaCpu::Avx2;
    if (__builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512vl")) {
      features |= ShaCpu::Avx512;
    }
  }
#endif
  return features;
}

std::atomic<unsigned>& InUseFlags() {
  static std::atomic<unsigned> flags(ShaCpu::Available());
  return flags;
}
}  // namespace

unsigned ShaCpu::Available() {
  static const unsigned available = Detect();
  return available;
}

unsigned ShaCpu::InUse() {
  return InUseFlags().load(std::memory_order_relaxed);
}

void ShaCpu::Allow(unsigned features) {
  InUseFlags().store(features & Available(), std::memory_order_relaxed);
}
