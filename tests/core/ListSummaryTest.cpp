// The status bar's summary of the list: rows never computed, errors and
// lines of checksum files not read are told apart; "All OK" only when
// every row was computed and none failed.
#include <gtest/gtest.h>

#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/ListSummary.h"
#include "filelist/ProblemReport.h"
#include "hash/HashMgr.h"
#include "hash/HashTypes.h"

namespace {
const int kMd5 = HashTypeMd5;

TEST(ListSummaryTest, Format) {
  struct Case {
    size_t rows, errors, notComputed, unread;
    const char* text;
  };
  const Case cases[] = {
      {0, 0, 0, 0, "0"},
      {17, 0, 0, 0, "17 (All OK)"},
      {17, 0, 17, 0, "17 (17 not computed)"},
      {17, 1, 3, 0, "17 (1 error, 3 not computed)"},
      {17, 2, 0, 0, "17 (2 errors)"},
      {1, 0, 0, 2, "1 (2 lines not read)"},
      {1, 0, 0, 1, "1 (1 line not read)"},
      {0, 0, 0, 4, "0 (4 lines not read)"},
      {1234, 1000, 200, 3, "1,234 (1,000 errors, 200 not computed, 3 lines not read)"},
  };
  for (const Case& c : cases) {
    ListSummary::Counts counts;
    counts.rows = c.rows;
    counts.errors = c.errors;
    counts.notComputed = c.notComputed;
    counts.unreadLines = c.unread;
    EXPECT_EQ(ListSummary::Format(counts), c.text);
  }
}

TEST(ListSummaryTest, CountsRowsByWhatIsKnownOfThem) {
  HashMgr::Get().Build();
  EntryList list;
  FileEntry computed("/d/ok.txt", "/d"), differs("/d/bad.txt", "/d"), missing("/d/gone.txt", "/d"),
      fresh("/d/new.txt", "/d"), other("/d/other.txt", "/d");
  computed.StoreNewHash(kMd5, "aa");
  computed.StorePreHash(kMd5, "AA");  // letter case aside: the same
  differs.StoreNewHash(kMd5, "aa");
  differs.StorePreHash(kMd5, "bb");
  missing.SetError(EntryError::CantGetStatus);
  fresh.StorePreHash(kMd5, "cc");  // read from a list, not computed yet
  other.StoreNewHash(29, "dd");    // computed for another type only
  {
    EntryList::Locked locked = list.Lock();
    for (const FileEntry* e : {&computed, &differs, &missing, &fresh, &other}) locked.Add(*e);
  }
  ListSummary summary;
  summary.SetUnreadLines("/d/a.md5", 2);
  summary.SetUnreadLines("/d/b.md5", 1);
  ListSummary::Counts counts = summary.Count(list, kMd5);
  EXPECT_EQ(counts.rows, 5u);
  EXPECT_EQ(counts.errors, 2u);
  EXPECT_EQ(counts.notComputed, 2u);
  EXPECT_EQ(counts.unreadLines, 3u);
  EXPECT_TRUE(counts.HasProblem());

  // Reading a list again replaces its count; clearing forgets all.
  summary.SetUnreadLines("/d/a.md5", 0);
  EXPECT_EQ(summary.GetUnreadLines(), 1u);
  summary.Clear();
  EXPECT_EQ(summary.GetUnreadLines(), 0u);
}

TEST(ListSummaryTest, ProblemReportListsNamesWithReasons) {
  ProblemReport report;
  EXPECT_TRUE(report.IsEmpty());
  report.Add("/d/gone", "No such file or directory");
  report.Add({{"/d/fifo", "not a regular file or directory"}, {"/d/big.md5", "larger than 1 bytes"}});
  EXPECT_EQ(report.Format(10),
            "/d/gone: No such file or directory\n/d/fifo: not a regular file or directory\n"
            "/d/big.md5: larger than 1 bytes");
  EXPECT_EQ(report.Format(1), "/d/gone: No such file or directory\n... and 2 more");
}
}  // namespace
