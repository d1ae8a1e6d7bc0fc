#pragma once

#include <cstdint>

#include <wx/string.h>

/**
 * The result of one worker run, carried to the window as the text of the
 * finish event: result, count, errors and time joined by "#", and for a
 * checksum file read that left lines unread, their number after them.
 */
class ResultData {
 public:
  ResultData() = default;
  ResultData(int32_t result, uint32_t count, uint32_t errors, const wxString& time)
      : result(result), count(count), errors(errors), time(time) {}

  /** "result#count#errors#time", the numbers in decimal, followed by
   *  "#unread" when that is not 0. */
  wxString ToText() const;
  /** Reads the "#"-separated pieces in field order; a missing or
   *  unreadable piece leaves the default. */
  static ResultData FromText(const wxString& text);

  /** A row for the window to scroll to, or -1. */
  int32_t result = -1;
  /** Files processed successfully. */
  uint32_t count = 0;
  /** Files with a problem. */
  uint32_t errors = 0;
  /** The elapsed time as text. */
  wxString time;
  /** Lines of a checksum file that were not read (neither checksum lines
   *  nor blank lines nor comments). */
  uint32_t unread = 0;
};
