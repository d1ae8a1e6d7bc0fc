#include "hash/ShaCpu.h"

#include <atomic>

#ifdef VELLUMIX_X86_SHA
#include <cpuid.h>
#endif

namespace {
unsigned Detect() {
  unsigned features = 0;
#ifdef VELLUMIX_X86_SHA
  // The checks include the operating system's support for the vector state.
  __builtin_cpu_init();
  // Not every compiler knows "sha" as a feature name: leaf 7, EBX bit 29.
  unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
  const bool sha = __get_cpuid_count(7, 0, &eax, &ebx, &ecx, &edx) && (ebx & (1u << 29)) != 0;
  if (sha && __builtin_cpu_supports("sse4.1") && __builtin_cpu_supports("ssse3")) {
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
