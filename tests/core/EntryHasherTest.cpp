#include <gtest/gtest.h>

#include <wx/file.h>

#include "filelist/EntryHasher.h"
#include "filelist/FileEntry.h"
#include "hash/HashMgr.h"
#include "settings/MainConfig.h"
#include "support/TestPaths.h"

class EntryHasherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build();
    MainConfig::Get().SetDefaults();
    dir = wxString::FromUTF8(testsupport::MakeTempDir("entryhasher"));
  }
  void TearDown() override { MainConfig::Get().SetDefaults(); }
  wxString dir;
};

TEST_F(EntryHasherTest, ValuesErrorsAndTheBinaryRule) {
  testsupport::WriteFile((dir + "/crlf.txt").utf8_string(), "a\r\nb");
  EntryHasher hasher(24);
  ASSERT_TRUE(hasher.IsValid());
  FileEntry entry("crlf.txt", dir);
  entry.binaryMode = false;
  entry.SetError(EntryError::CantOpen);  // a stale error goes
  ASSERT_EQ(hasher.Compute(entry), EntryHasher::Result::Computed);
  EXPECT_EQ(entry.GetErrorText(), "");
  EXPECT_EQ(entry.size, 4u);
  // The entry's text mode decides by default ...
  EXPECT_EQ(entry.GetNewHash(24), wxString(ComputeHash(24, "a\nb", 3)));
  // ... and "AlwaysComputeBinary" makes every byte count.
  hasher.SetAlwaysBinary(true);
  ASSERT_EQ(hasher.Compute(entry), EntryHasher::Result::Computed);
  EXPECT_EQ(entry.GetNewHash(24), wxString(ComputeHash(24, "a\r\nb", 4)));

  FileEntry missing("missing.bin", dir);
  EXPECT_EQ(hasher.Compute(missing), EntryHasher::Result::StatusError);
  EXPECT_EQ(missing.GetErrorText(), "NG: can't get file status");
  FileEntry directory(dir, "");
  EXPECT_EQ(hasher.Compute(directory), EntryHasher::Result::FileError);
  EXPECT_EQ(directory.GetErrorText(), "NG: file read error");
  EXPECT_FALSE(EntryHasher(-2).IsValid());
}

// An open file (standard input, say) is hashed from where it stands to its
// end; the entry's size is what was read, and no status is taken.
TEST_F(EntryHasherTest, AnOpenFileGivesItsRestAndTheBytesRead) {
  testsupport::WriteFile((dir + "/data.txt").utf8_string(), "xxa\r\nb");
  wxFile file(dir + "/data.txt");
  char skipped[2];
  ASSERT_EQ(file.Read(skipped, 2), 2);
  EntryHasher hasher(24);
  FileEntry entry;
  entry.binaryMode = false;
  ASSERT_EQ(hasher.Compute(entry, file), EntryHasher::Result::Computed);
  EXPECT_EQ(entry.GetNewHash(24), wxString(ComputeHash(24, "a\nb", 3)));
  EXPECT_EQ(entry.size, 4u);
  EXPECT_EQ(entry.GetFullName(), "");
  EXPECT_EQ(entry.GetModifiedTimeText(), "");

  wxFile directory(dir);
  ASSERT_TRUE(directory.IsOpened());
  EXPECT_EQ(hasher.Compute(entry, directory), EntryHasher::Result::FileError);
  EXPECT_EQ(entry.GetErrorText(), "NG: file read error");
}
