#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <wx/file.h>

#include <algorithm>

#include "filelist/EntryHasher.h"
#include "filelist/FileCollector.h"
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

namespace {
// Lets one read through and stops before the next: a file that gives more
// than one read's worth, or never an end, comes back Stopped.
class OneRead : public FileHashProgress {
 public:
  bool Continue() override { return reads++ == 0; }
  void BytesRead(uint64_t) override {}
  int reads = 0;
};
}  // namespace

// A name a walk found as a regular file and that is then swapped for a link
// to a FIFO, a device or a folder is reported without being read when the
// caller asks for regular files only; a regular file is still hashed.
TEST_F(EntryHasherTest, WalkedNameSwappedForSomethingElseIsNotRead) {
  const wxString walked = dir + "/walked";
  ASSERT_EQ(mkdir(walked.utf8_str(), 0755), 0);
  for (const char* name : {"/a.bin", "/b.bin", "/c.bin", "/d.bin"})
    ASSERT_TRUE(testsupport::WriteFile((walked + name).utf8_string(), "abc"));
  FileCollector collector{FileCollector::Settings()};
  ASSERT_TRUE(collector.Collect({walked}));
  std::vector<wxString> found = collector.GetFound();
  std::sort(found.begin(), found.end());
  ASSERT_EQ(found.size(), 4u);

  // The FIFO holds bytes and has a writer, so that a read of it neither
  // waits to open nor reaches an end: only the stop after one read ends it.
  const std::string fifo = (dir + "/fifo").utf8_string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const int writer = open(fifo.c_str(), O_RDWR | O_NONBLOCK);
  ASSERT_GE(writer, 0);
  ASSERT_EQ(write(writer, "abc", 3), 3);
  const auto swap = [](const wxString& name, const std::string& target) {
    return unlink(name.utf8_str()) == 0 && symlink(target.c_str(), name.utf8_str()) == 0;
  };
  ASSERT_TRUE(swap(found[0], fifo));
  ASSERT_TRUE(swap(found[1], dir.utf8_string()));
  // A device like the null device: read without the check, it gives an
  // empty file's value.
  const std::string device = (dir + "/nulldev").utf8_string();
  const bool haveDevice = mknod(device.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0;
  if (haveDevice) {
    ASSERT_TRUE(swap(found[2], device));
  }

  EntryHasher hasher(24);
  hasher.SetRegularFilesOnly(true);
  for (size_t k = 0; k < found.size(); ++k) {
    FileEntry entry(found[k], "");
    OneRead progress;
    const EntryHasher::Result result = hasher.Compute(entry, &progress);
    if (k == 3 || (k == 2 && !haveDevice)) {
      EXPECT_EQ(result, EntryHasher::Result::Computed) << found[k];
      EXPECT_EQ(entry.GetNewHash(24), wxString(ComputeHash(24, "abc", 3))) << found[k];
    } else {
      EXPECT_EQ(result, EntryHasher::Result::NotRegular) << found[k];
      EXPECT_EQ(entry.GetErrorText(), "NG: can't open") << found[k];
      EXPECT_FALSE(entry.HasNewHash(24)) << found[k];
    }
  }
  close(writer);
  if (!haveDevice) GTEST_SKIP() << "no device can be made here: the FIFO and the folder were checked";
}
