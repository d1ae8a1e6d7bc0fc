#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <string>
#include <thread>
#include <vector>

#include "filelist/EntryComputation.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "hash/HashMgr.h"
#include "settings/MainConfig.h"
#include "support/TestBytes.h"
#include "support/TestPaths.h"

namespace {
constexpr int kMd5 = 24;

class EntryComputationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build();
    MainConfig::Get().SetDefaults();
    dir = testsupport::MakeTempDir("computation");
  }
  void TearDown() override { MainConfig::Get().SetDefaults(); }

  /** Lists a file of `bytes` (none: the file isn't written), with an
   *  earlier run's value and error that a computation replaces. */
  FileEntry* List(const std::string& name, const std::string* bytes, const char* expected = nullptr) {
    if (bytes != nullptr) {
      EXPECT_TRUE(testsupport::WriteFile(dir + "/" + name, *bytes));
    }
    FileEntry entry(wxString::FromUTF8(name), wxString::FromUTF8(dir));
    entry.StoreNewHash(kMd5, "old");
    entry.SetError(EntryError::CantOpen);
    if (expected != nullptr) entry.StorePreHash(kMd5, expected);
    FileEntry* listed = list.Lock().Add(entry);
    set.push_back(listed);
    return listed;
  }

  static std::string Md5(const std::string& bytes) { return ComputeHash(kMd5, bytes.data(), bytes.size()); }

  /** An entry untouched by a run: the earlier value and error. */
  static bool Untouched(const FileEntry& entry) {
    return entry.GetNewHash(kMd5) == "old" && entry.GetError() == EntryError::CantOpen;
  }

  std::string dir;
  EntryList list;
  std::vector<FileEntry*> set;
};
}  // namespace

// Every entry gets its value or its error, whatever the number of files at
// a time; the hand-back comes on the calling thread, in order, each entry
// already written back; the counters reach their totals. An entry removed
// while the run goes on is skipped.
TEST_F(EntryComputationTest, ComputesEveryEntryAndCountsIt) {
  for (unsigned jobs : {1u, 2u, 3u, 8u}) {
    set.clear();
    list.Lock().Clear();
    std::vector<std::string> contents;
    uint64_t bytes = 0;
    for (size_t size : {0, 1, 64, 1000, 70001, 3 << 20, 5, 4096}) {
      contents.push_back(testsupport::PatternBytes(size, static_cast<uint32_t>(contents.size())));
      bytes += size;
      List("f" + std::to_string(contents.size()) + ".bin", &contents.back());
    }
    const std::string good = "good";
    FileEntry* matching = List("good.txt", &good, Md5(good).c_str());
    FileEntry* differing = List("bad.txt", &good, "0123456789abcdef0123456789abcdef");
    FileEntry* missing = List("missing.bin", nullptr);
    FileEntry* unreadable = List(".", nullptr);  // the directory itself
    List("removed.bin", &good);
    const size_t removed = set.size() - 1;
    const std::string last = "last";
    List("last.txt", &last);
    bytes += 2 * good.size() + last.size();  // with one job the removed file is never read

    EntryComputation run(list, kMd5, jobs);
    std::vector<size_t> handed;
    const std::thread::id caller = std::this_thread::get_id();
    run.Run(set, [&](size_t i) {
      EXPECT_EQ(std::this_thread::get_id(), caller);
      EntryList::Locked locked = list.Lock();
      // Removed before it could begin: with one job the next file begins
      // only after this hand-back; with more, it may be done already.
      if (i == 0) locked.Remove({set[removed]});
      if (i != removed) {
        EXPECT_FALSE(Untouched(*set[i])) << "entry " << i << ", " << jobs << " jobs";
      }
      handed.push_back(i);
    });

    std::vector<size_t> inOrder(set.size());
    for (size_t i = 0; i < inOrder.size(); ++i) inOrder[i] = i;
    EXPECT_EQ(handed, inOrder) << jobs << " jobs";
    for (size_t i = 0; i < contents.size(); ++i) {
      EXPECT_EQ(set[i]->GetNewHash(kMd5), wxString(Md5(contents[i]))) << "file " << i << ", " << jobs << " jobs";
      EXPECT_EQ(set[i]->GetErrorText(), "");
      EXPECT_EQ(set[i]->size, contents[i].size());
    }
    EXPECT_EQ(matching->GetStatusText(kMd5), "OK");
    EXPECT_EQ(differing->GetStatusText(kMd5), "NG: hash value is different");
    EXPECT_EQ(missing->GetErrorText(), "NG: can't get file status");
    EXPECT_EQ(unreadable->GetErrorText(), "NG: file read error");

    const EntryComputation::Progress& progress = run.GetProgress();
    const bool removedInTime = jobs == 1;
    EXPECT_EQ(progress.filesDone, set.size());
    EXPECT_EQ(progress.doneUpTo, set.size());
    EXPECT_EQ(progress.errors, 3u);
    if (removedInTime) {
      EXPECT_EQ(progress.computed, set.size() - 3);  // neither missing nor unreadable nor removed
      EXPECT_EQ(progress.bytesDone, bytes);
    }
    EXPECT_EQ(progress.current, set.size() - 1);
    EXPECT_EQ(run.GetCurrentName(), wxString::FromUTF8(dir + "/last.txt"));
  }
}

// A cancel between files: the file done stays done, the files after it
// are not begun and keep what they had. With several jobs the files other
// threads had finished are written back too: each file is either computed
// or untouched, and the counters say how many.
TEST_F(EntryComputationTest, ACancelBetweenFilesLeavesTheRestAlone) {
  for (unsigned jobs : {1u, 3u}) {
    set.clear();
    list.Lock().Clear();
    std::vector<std::string> contents;
    for (size_t i = 0; i < 40; ++i) {
      contents.push_back(testsupport::PatternBytes(100 + i, static_cast<uint32_t>(i)));
      List("f" + std::to_string(i), &contents.back());
    }
    EntryComputation run(list, kMd5, jobs);
    std::vector<size_t> handed;
    run.Run(set, [&](size_t i) {
      handed.push_back(i);
      run.Cancel();
    });
    size_t computed = 0;
    for (size_t i = 0; i < set.size(); ++i) {
      if (Untouched(*set[i])) continue;
      EXPECT_EQ(set[i]->GetNewHash(kMd5), wxString(Md5(contents[i]))) << "file " << i;
      ++computed;
    }
    const EntryComputation::Progress& progress = run.GetProgress();
    EXPECT_EQ(progress.filesDone, computed);
    EXPECT_EQ(progress.computed, computed);
    ASSERT_FALSE(handed.empty());
    EXPECT_EQ(handed.front(), 0u);
    EXPECT_EQ(progress.doneUpTo, handed.size());
    if (jobs == 1) {
      EXPECT_EQ(computed, 1u);
      EXPECT_EQ(handed, std::vector<size_t>{0});
    }
  }
}

// A cancel inside a file. A FIFO stands for a large file here: the test
// feeds it, so the reader is certainly inside the file, between two reads,
// when the bytes-done counter moves and the cancel is given; a regular file
// could be read to its end before the cancel arrives. The file keeps its
// previous value and error text, and the one after it isn't begun.
TEST_F(EntryComputationTest, ACancelInsideAFileKeepsItsPreviousValueAndError) {
  const std::string fifo = dir + "/endless";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  FileEntry* inside = List("endless", nullptr);
  const std::string next = "next";
  FileEntry* after = List("next.txt", &next);

  EntryComputation run(list, kMd5, 1);
  std::thread runner([&] { run.Run(set); });
  // The reader closes the FIFO when it stops, perhaps before the last write.
  const auto previousHandler = std::signal(SIGPIPE, SIG_IGN);
  const int writer = open(fifo.c_str(), O_WRONLY);  // waits for the reader to open it
  ASSERT_GE(writer, 0);
  const std::string block = testsupport::PatternBytes(4096);  // written at once into the pipe
  ASSERT_EQ(write(writer, block.data(), block.size()), static_cast<ssize_t>(block.size()));
  while (run.GetProgress().bytesDone == 0) std::this_thread::yield();
  run.Cancel();
  // Wakes a reader waiting for more; it reads, then sees the cancel.
  (void)!write(writer, block.data(), block.size());
  runner.join();
  close(writer);
  std::signal(SIGPIPE, previousHandler);

  EXPECT_TRUE(Untouched(*inside)) << inside->GetNewHash(kMd5) << " " << inside->GetErrorText();
  EXPECT_TRUE(Untouched(*after));
  const EntryComputation::Progress& progress = run.GetProgress();
  EXPECT_GE(progress.bytesDone, block.size());
  EXPECT_EQ(progress.filesDone, 0u);
  EXPECT_EQ(progress.computed, 0u);
  EXPECT_EQ(progress.errors, 0u);
  EXPECT_EQ(progress.doneUpTo, 0u);
  EXPECT_EQ(progress.current, 0u);
  EXPECT_EQ(run.GetCurrentName(), wxString::FromUTF8(fifo));
}

// A run writes its values in the format it was handed, on every thread,
// whatever the application settings say: the letter case of MD5 and the
// hex form of cksum, neither of which the settings hold.
TEST_F(EntryComputationTest, ARunWritesTheFormatItWasGiven) {
  HashFormat format;
  format.capitalLetterHash[kMd5] = true;
  format.cksumConformPosix = false;
  ASSERT_NE(MainConfig::Get().GetHashFormat(), format);
  for (int type : {kMd5, HashTypeCksum}) {
    for (unsigned jobs : {1u, 3u}) {
      set.clear();
      list.Lock().Clear();
      std::vector<std::string> contents;
      for (size_t size : {3, 100, 5000, 70001}) {
        contents.push_back(testsupport::PatternBytes(size, static_cast<uint32_t>(size)));
        List("f" + std::to_string(size), &contents.back());
      }
      EntryComputation run(list, type, jobs);
      run.SetFormat(format);
      run.Run(set);
      for (size_t i = 0; i < set.size(); ++i) {
        const std::string& bytes = contents[i];
        const std::string expected = ComputeHash(type, bytes.data(), bytes.size(), format);
        ASSERT_NE(expected, ComputeHash(type, bytes.data(), bytes.size())) << "the case shows no difference";
        EXPECT_EQ(set[i]->GetNewHash(type), wxString(expected)) << "type " << type << " jobs " << jobs;
      }
    }
  }
}
