#pragma once

/**
 * The processor instructions the engines may use beyond the portable code.
 * Detected once per process; ForcePortable() turns every optional path off,
 * so that tests can compare the portable code with the fast one.
 */
class HashCpu {
 public:
  /** Carry-less multiplication (pclmulqdq) with SSE4.1. */
  static bool HasClmul();
  /** AVX2. */
  static bool HasAvx2();
  /** While on, HasClmul() and HasAvx2() answer false. */
  static void ForcePortable(bool on);
};
