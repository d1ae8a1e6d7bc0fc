#pragma once

#include <cstdint>

/**
 * The result of one worker run, carried to the window by its finish event
 * as it is (WorkTexts words it there).
 */
struct ResultData {
  /** A row for the window to scroll to, or -1. */
  int32_t result = -1;
  /** Files processed successfully. */
  uint32_t count = 0;
  /** Files with a problem. */
  uint32_t errors = 0;
  /** How long the run took. */
  int64_t elapsedMilliseconds = 0;
  /** Lines of a checksum file that were not read (neither checksum lines
   *  nor blank lines nor comments). */
  uint32_t unread = 0;
};
