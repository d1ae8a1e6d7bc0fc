#pragma once

#include <cstdint>

/**
 * Where a worker's run stands, for status field 1 and the progress gauge:
 * the stage and the numbers its text shows. The worker fills it on its own
 * thread; the window words it (WorkTexts) on the GUI thread, so the text is
 * translated there. Only the fields of the stage count; the rest keep their
 * defaults.
 */
struct WorkProgress {
  enum class Stage {
    /** No text: the record carries only the gauge percent. */
    None,
    /** A checksum file is being read in ("Reading checksum file"). */
    ReadingChecksumFile,
    /** Lines of a checksum file read so far: `lines`. */
    LinesRead,
    /** Files found by a walk, or checksum lines parsed: `files`. */
    FilesFound,
    /** The new names are matched against the list's. */
    CheckingDuplication,
    /** The new files' status is read. */
    GettingFileInformation,
    /** The new entries go into the list. */
    Adding,
    /** A computation of `hashType` has begun. */
    ComputeStarted,
    /** A computation of `hashType` is at file `fileNumber` of `fileCount`
     *  with `errors` so far, and `remainingSeconds` left once estimated. */
    Computing,
  };

  WorkProgress() = default;
  explicit WorkProgress(Stage stage, int percent = -1) : stage(stage), percent(percent) {}

  Stage stage = Stage::None;
  uint64_t lines = 0;
  uint64_t files = 0;
  uint64_t fileNumber = 0;
  uint64_t fileCount = 0;
  uint64_t errors = 0;
  /** The estimate of the time left, or -1 while there is none yet. */
  int64_t remainingSeconds = -1;
  /** The hash type id of a computation, or -1. */
  int hashType = -1;
  /** The gauge's percentage, 0 to 100, or -1 to leave the gauge as it is. */
  int percent = -1;
};
