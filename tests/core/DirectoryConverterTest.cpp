// The directory conversion of listed names, with Linux names: whole
// directories match, exactly as the file system names them, and only the
// list changes.
#include <gtest/gtest.h>

#include <vector>

#include "filelist/DirectoryConverter.h"
#include "filelist/RowFind.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "hash/HashTypes.h"
#include "support/TestPaths.h"

namespace {
// Records what a run reports; cancels at a given row.
class RecordingProgress : public DirectoryConverter::Progress {
 public:
  // Begin receives the total row count before any row is looked at; the cancel test expects 4 here
  // even though only 2 rows are checked.
  void Begin(size_t count) override { rows = count; }
  // Returning false stops the run at that row; the default cancelAt is the largest size_t, which
  // no row index reaches, so runs go to the end unless a test lowers it.
  bool Update(size_t row) override {
    updates.push_back(row);
    return row != cancelAt;
  }
  void RowConverted(size_t row) override { converted.push_back(row); }
  void End() override { ended = true; }

  size_t rows = 0;
  size_t cancelAt = static_cast<size_t>(-1);
  std::vector<size_t> updates;
  std::vector<size_t> converted;
  bool ended = false;
};

class DirectoryConverterTest : public ::testing::Test {
 protected:
  // Every entry gets the same MD5 expected value so that a test can check it survives the
  // renaming; the lock is held for the whole batch.
  void List(const std::vector<wxString>& names) {
    EntryList::Locked locked = entries.Lock();
    for (const wxString& name : names) {
      FileEntry entry(name, wxString());
      entry.StorePreHash(HashTypeMd5, "0123456789abcdef0123456789abcdef");
      locked.Add(entry);
    }
  }
  std::vector<wxString> Names() {
    std::vector<wxString> names;
    EntryList::Locked locked = entries.Lock();
    for (size_t i = 0; i < locked.GetCount(); ++i) names.push_back(locked.GetEntry(i)->GetFullName());
    return names;
  }
  // Both directories go through NormalizeDirectory first, so trailing separators are gone before
  // matching; checkExist defaults to false, which leaves the disk unread.
  DirectoryConverter::Counts Convert(const wxString& before, const wxString& after, bool checkExist = false) {
    return DirectoryConverter::ConvertDirectories(entries, DirectoryConverter::NormalizeDirectory(before),
                                                  DirectoryConverter::NormalizeDirectory(after), checkExist,
                                                  0, progress);
  }

  EntryList entries;
  RecordingProgress progress;
};
}  // namespace

// Each case relists the same five names so that only the boundary and letter case decide a match:
// "/older" shares the prefix "/old" without being under it, "/Old" differs by case, and
// "/elsewhere/old" holds "old" away from the start.
TEST_F(DirectoryConverterTest, WholeDirectoriesAreReplacedExactly) {
  struct Case {
    const char* before;
    const char* after;
    std::vector<wxString> expected;
    size_t converted;
  };
  const std::vector<wxString> listed{"/old/x/a.txt", "/older/b.txt", "/Old/c.txt", "/old/D.TXT",
                                     "/elsewhere/old/e.txt"};
  // Converted counts come from the names under the directory: "/old" takes "/old/x/a.txt" and
  // "/old/D.TXT", so 2, and "/Old" takes only "/Old/c.txt", so 1.
  const Case cases[] = {
      // Only names under the directory itself; the rest keeps its case.
      {"/old",
       "/new",
       {"/new/x/a.txt", "/older/b.txt", "/Old/c.txt", "/new/D.TXT", "/elsewhere/old/e.txt"},
       2},
      // A trailing separator on either side changes nothing.
      {"/old/",
       "/new//",
       {"/new/x/a.txt", "/older/b.txt", "/Old/c.txt", "/new/D.TXT", "/elsewhere/old/e.txt"},
       2},
      // Letter case is part of a Linux name.
      {"/OLD", "/new", listed, 0},
      {"/Old",
       "/new",
       {"/old/x/a.txt", "/older/b.txt", "/new/c.txt", "/old/D.TXT", "/elsewhere/old/e.txt"},
       1},
      // Deeper and to the root.
      {"/old/x", "/", {"/a.txt", "/older/b.txt", "/Old/c.txt", "/old/D.TXT", "/elsewhere/old/e.txt"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.before);
    // The list and the recorder are reset per case because a conversion renames entries in place
    // and the recorder's vectors would otherwise carry over the previous case's rows.
    entries.Lock().Clear();
    List(listed);
    progress = RecordingProgress();
    const DirectoryConverter::Counts counts = Convert(c.before, c.after);
    EXPECT_EQ(Names(), c.expected);
    // Every listed row is checked, whether it converts or not, so checked stays 5 while converted
    // varies.
    EXPECT_EQ(counts.checked, listed.size());
    EXPECT_EQ(counts.converted, c.converted);
    EXPECT_EQ(counts.errors, 0u);
    EXPECT_EQ(progress.converted.size(), c.converted);
    EXPECT_TRUE(progress.ended);
  }
}

// The moved entry's path, base name and extension follow the new full name, not just the full name
// itself.
TEST_F(DirectoryConverterTest, ConvertedEntriesKeepTheirValuesAndNameParts) {
  List({"/old/x/a.txt"});
  Convert("/old", "/new/deeper");
  EntryList::Locked locked = entries.Lock();
  const FileEntry& entry = *locked.GetEntry(0);
  EXPECT_EQ(entry.GetFullName(), "/new/deeper/x/a.txt");
  EXPECT_EQ(entry.GetPath(), "/new/deeper/x");
  EXPECT_EQ(entry.GetBaseFileName(), "a.txt");
  EXPECT_EQ(entry.GetExt(), "txt");
  EXPECT_EQ(entry.GetPreHash(HashTypeMd5), "0123456789abcdef0123456789abcdef");
  // Without the check nothing is read from the disk.
  EXPECT_FALSE(entry.HasError());
}

// Converting "/a" to "/c" and back is a round trip; "/b/three.txt" lies outside both and is left
// alone each time.
TEST_F(DirectoryConverterTest, ConvertingBackRestoresTheNames) {
  const std::vector<wxString> listed{"/a/one.txt", "/a/sub/two.txt", "/b/three.txt"};
  List(listed);
  EXPECT_EQ(Convert("/a", "/c").converted, 2u);
  EXPECT_EQ(Names(), (std::vector<wxString>{"/c/one.txt", "/c/sub/two.txt", "/b/three.txt"}));
  EXPECT_EQ(Convert("/c", "/a").converted, 2u);
  EXPECT_EQ(Names(), listed);
}

// Both names under "/gone-before" count as converted, but only here.txt exists in the temp
// directory, so missing.txt adds the one error; the "/unrelated" entry is neither converted nor
// checked on disk.
TEST_F(DirectoryConverterTest, ExistenceCheckCountsMissingFiles) {
  const std::string dir = testsupport::MakeTempDir("convert");
  const wxString moved = wxString::FromUTF8(dir);
  ASSERT_TRUE(testsupport::WriteFile(dir + "/here.txt", "x"));
  List({"/gone-before/here.txt", "/gone-before/missing.txt", "/unrelated/missing.txt"});
  const DirectoryConverter::Counts counts = Convert("/gone-before", moved, true);
  EXPECT_EQ(counts.checked, 3u);
  EXPECT_EQ(counts.converted, 2u);
  EXPECT_EQ(counts.errors, 1u);
  EntryList::Locked locked = entries.Lock();
  EXPECT_EQ(locked.GetEntry(0)->GetStatusText(HashTypeMd5), wxString());
  EXPECT_FALSE(locked.GetEntry(0)->HasError());
  // The check reads the file's status, so the size shows the one byte written.
  EXPECT_EQ(locked.GetEntry(0)->GetSizeText(), "1");
  EXPECT_EQ(locked.GetEntry(1)->GetStatusText(HashTypeMd5), "NG: can't get file status");
  // An entry outside the directory is not looked at.
  EXPECT_FALSE(locked.GetEntry(2)->HasError());
}

TEST_F(DirectoryConverterTest, CancellingKeepsWhatWasConverted) {
  List({"/old/1", "/old/2", "/old/3", "/old/4"});
  // With cancelAt 2, rows 0 and 1 are converted, and the update for row 2 returns false before
  // that row is checked, giving checked 2 while Begin still saw 4.
  progress.cancelAt = 2;
  const DirectoryConverter::Counts counts = Convert("/old", "/new");
  EXPECT_TRUE(counts.cancelled);
  EXPECT_EQ(counts.checked, 2u);
  EXPECT_EQ(progress.rows, 4u);
  EXPECT_EQ(Names(), (std::vector<wxString>{"/new/1", "/new/2", "/old/3", "/old/4"}));
  EXPECT_TRUE(progress.ended);
}

TEST(DirectoryConverterNames, NormalizeAndSameDirectory) {
  EXPECT_EQ(DirectoryConverter::NormalizeDirectory("/data/"), "/data");
  EXPECT_EQ(DirectoryConverter::NormalizeDirectory("/data///"), "/data");
  EXPECT_EQ(DirectoryConverter::NormalizeDirectory("/"), "/");
  // A "\" is a character of a Linux name, not a separator.
  EXPECT_EQ(DirectoryConverter::NormalizeDirectory("/data\\x"), "/data\\x");
  EXPECT_TRUE(DirectoryConverter::IsSameDirectory("/data", "/data"));
  EXPECT_FALSE(DirectoryConverter::IsSameDirectory("/data", "/DATA"));
}

// AddToHistory moves an existing name to the front, drops the oldest beyond the limit, and
// compares with case: "/A" and "/a" are both kept, and a limit of 5 still fits all four.
TEST(DirectoryConverterNames, HistoryPutsTheNewestFirstWithoutRepeats) {
  std::vector<wxString> history{"/a", "/b", "/c"};
  RowFind::AddToHistory(history, "/c", 3);
  EXPECT_EQ(history, (std::vector<wxString>{"/c", "/a", "/b"}));
  RowFind::AddToHistory(history, "/d", 3);
  EXPECT_EQ(history, (std::vector<wxString>{"/d", "/c", "/a"}));
  RowFind::AddToHistory(history, "/A", 5);
  EXPECT_EQ(history, (std::vector<wxString>{"/A", "/d", "/c", "/a"}));
}
