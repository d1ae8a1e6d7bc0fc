// The words of status field 1: each progress record and each finish as the
// window shows them, and the rounding of the time left.
#include <gtest/gtest.h>

#include <cstdint>

#include "filelist/ResultData.h"
#include "filelist/ThreadBase.h"
#include "filelist/WorkProgress.h"
#include "filelist/WorkTexts.h"
#include "hash/HashMgr.h"

namespace {
using Stage = WorkProgress::Stage;
constexpr int kMd5 = 24;

WorkProgress Progress(Stage stage) {
  return WorkProgress(stage);
}
WorkProgress Lines(uint64_t lines) {
  WorkProgress p(Stage::LinesRead);
  p.lines = lines;
  return p;
}
WorkProgress Found(uint64_t files) {
  WorkProgress p(Stage::FilesFound);
  p.files = files;
  return p;
}
WorkProgress Computing(uint64_t number, uint64_t count, uint64_t errors, int64_t remaining = -1) {
  WorkProgress p(Stage::Computing, 40);
  p.hashType = kMd5;
  p.fileNumber = number;
  p.fileCount = count;
  p.errors = errors;
  p.remainingSeconds = remaining;
  return p;
}

ResultData Result(uint32_t count, uint32_t errors, int64_t milliseconds, uint32_t unread = 0) {
  ResultData r;
  r.count = count;
  r.errors = errors;
  r.elapsedMilliseconds = milliseconds;
  r.unread = unread;
  return r;
}
}  // namespace

// Every stage in the words it had when the workers wrote them; a record
// without a stage (a percentage alone) has none. The numbers of the lines
// and of a computation are grouped, the files found are not.
TEST(WorkTextsTest, WordsEachProgressRecord) {
  HashMgr::Get().Build();
  WorkProgress started(Stage::ComputeStarted);
  started.hashType = kMd5;
  const struct {
    WorkProgress progress;
    const char* text;
  } cases[] = {
      {WorkProgress(Stage::None, 35), ""},
      {Progress(Stage::ReadingChecksumFile), "Reading checksum file"},
      {Lines(0), "Reading: 0 lines"},
      {Lines(1234567), "Reading: 1,234,567 lines"},
      {Found(0), "Found 0 files"},
      {Found(12345), "Found 12345 files"},
      {Progress(Stage::CheckingDuplication), "Check file duplication"},
      {Progress(Stage::GettingFileInformation), "Get file information"},
      {Progress(Stage::Adding), "Now adding. Please wait..."},
      {started, "MD5: Computing"},
      {Computing(1, 2, 0), "MD5: Computing  File: 1/2  Error: 0"},
      {Computing(1500, 20000, 1001), "MD5: Computing  File: 1,500/20,000  Error: 1,001"},
      {Computing(3, 9, 1, 0), "MD5: Computing  File: 3/9  Error: 1  Remainder: 0 sec"},
      {Computing(3, 9, 1, 7), "MD5: Computing  File: 3/9  Error: 1  Remainder: 10 sec"},
      {Computing(3, 9, 1, 3725), "MD5: Computing  File: 3/9  Error: 1  Remainder: 1 hr 2 min"},
  };
  for (const auto& c : cases) EXPECT_EQ(WorkTexts::Progress(c.progress), c.text) << c.text;
}

// A finish: computed or added (the add stopped alike), its time in whole
// seconds, and only for a read the lines it left unread, one or several.
TEST(WorkTextsTest, WordsEachFinish) {
  const struct {
    int id;
    ResultData result;
    const char* text;
  } cases[] = {
      {ThreadBase::kComputedId, Result(12, 3, 65000), "Computed: 12  Error: 3  Time:1 min 5 sec"},
      {ThreadBase::kComputedId, Result(1234567, 0, 999), "Computed: 1,234,567  Error: 0  Time:0 sec"},
      {ThreadBase::kFilesAddedId, Result(5, 0, 1000), "Added: 5  Error: 0  Time:1 sec"},
      {ThreadBase::kFilesCancelledId, Result(0, 0, 0), "Added: 0  Error: 0  Time:0 sec"},
      {ThreadBase::kChecksumReadId, Result(4, 2, 0), "Added: 4  Error: 2  Time:0 sec"},
      {ThreadBase::kChecksumReadId, Result(4, 0, 0, 1), "Added: 4  Error: 0  Time:0 sec  Not read: 1 line"},
      {ThreadBase::kChecksumReadId, Result(4, 0, 3600000, 1500),
       "Added: 4  Error: 0  Time:1 hr 0 sec  Not read: 1,500 lines"},
      // Unread lines belong to a read only.
      {ThreadBase::kComputedId, Result(1, 0, 0, 3), "Computed: 1  Error: 0  Time:0 sec"},
      {ThreadBase::kFilesAddedId, Result(1, 0, 0, 3), "Added: 1  Error: 0  Time:0 sec"},
      // A clock that went back shows no negative time.
      {ThreadBase::kComputedId, Result(1, 0, -5000), "Computed: 1  Error: 0  Time:0 sec"},
  };
  for (const auto& c : cases) EXPECT_EQ(WorkTexts::Finish(c.id, c.result), c.text) << c.text;
}

// The time left as shown: whole minutes (up from 15 seconds) once a minute
// is left, else seconds rounded up to the next step.
TEST(WorkTextsTest, RoundsTheTimeLeft) {
  const struct {
    int64_t seconds;
    const char* text;
  } cases[] = {
      {0, "0 sec"},   {1, "5 sec"},         {5, "5 sec"},         {6, "10 sec"},  {7, "10 sec"},
      {10, "10 sec"}, {11, "20 sec"},       {20, "20 sec"},       {21, "30 sec"}, {31, "40 sec"},
      {41, "50 sec"}, {50, "50 sec"},       {51, "1 min"},        {59, "1 min"},  {60, "1 min"},
      {74, "1 min"},  {75, "2 min"},        {95, "2 min"},        {3599, "1 hr"}, {3600, "1 hr"},
      {3614, "1 hr"}, {3615, "1 hr 1 min"}, {3725, "1 hr 2 min"}, {7199, "2 hr"}, {36000, "10 hr"},
      {-3, "0 sec"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(WorkTexts::FormatRemaining(c.seconds), c.text) << c.seconds;
  }
}
