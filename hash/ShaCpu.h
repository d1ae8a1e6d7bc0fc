#pragma once

// The processor-specific units exist only for x86 processors.
#if defined(__x86_64__) || defined(__i386__)
#define VELLUMIX_X86_SHA 1
#endif

/**
 * Which processor-specific code the SHA engines use: the SHA instructions
 * for SHA-1 and SHA-256, and a vector message schedule for SHA-384 and
 * SHA-512 (with AVX2, or with the AVX-512 rotates). The processor is asked
 * once; everything it has is used unless a test allows less, so that every
 * path runs against the same vectors. The portable code is always there.
 */
class ShaCpu {
 public:
  enum Feature : unsigned {
    ShaNi = 1,   // SHA extensions with SSE4.1 and SSSE3
    Avx2 = 2,    // AVX2 with BMI2
    Avx512 = 4,  // AVX-512F and AVX-512VL with AVX2 and BMI2
    All = 7
  };

  /** The features the processor has, as Feature flags. */
  static unsigned Available();
  /** The features the engines use: available and allowed. */
  static unsigned InUse();
  /** Allows only the given features (All by default). */
  static void Allow(unsigned features);
};
