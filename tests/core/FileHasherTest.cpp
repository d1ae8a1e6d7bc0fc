#include <gtest/gtest.h>

#include "support/TestBytes.h"

#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <wx/file.h>

#include "filelist/FileHasher.h"
#include "hash/HashMgr.h"
#include "support/TestPaths.h"

namespace {
class FileHasherTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build();
    dir = testsupport::MakeTempDir("hasher");
  }

  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = dir + "/" + name;
    EXPECT_TRUE(testsupport::WriteFile(path, bytes));
    return path;
  }

  FileHasher::Outcome Hash(int type, const std::string& path, bool binary, std::string* value,
                           size_t chunk = 1 << 20) {
    auto engine = HashMgr::CreateHash(type);
    FileHasher hasher(chunk);
    return hasher.Compute(*engine, wxString::FromUTF8(path), binary, value);
  }

  std::string dir;
};

std::string Pattern(size_t length) { return testsupport::PatternBytes(length); }
}  // namespace

// A file gives the value of its bytes in memory, for sizes around the block
// sizes (a multiple of the block size ends with a read of 0 bytes) and for
// read chunks that split blocks.
TEST_F(FileHasherTest, BinaryModeEqualsTheMessageInMemory) {
  for (int type : {0, 1, 4, 11, 22, 24, 29, 30, 32, 33, 35}) {
    for (size_t length : {0, 1, 55, 56, 64, 127, 128, 512, 513, 4096, 70001}) {
      const std::string bytes = Pattern(length);
      const std::string path = Write("f.bin", bytes);
      for (size_t chunk : {size_t{1} << 20, size_t{100}, size_t{7}}) {
        std::string value;
        ASSERT_EQ(Hash(type, path, true, &value, chunk), FileHasher::Outcome::Done);
        EXPECT_EQ(value, ComputeHash(type, bytes.data(), bytes.size()))
            << "type " << type << " length " << length << " chunk " << chunk;
      }
    }
  }
}

// Text mode reads CR LF as LF, ends before the first 0x1A and keeps a lone
// CR; binary mode hashes every byte.
TEST_F(FileHasherTest, TextModeRules) {
  struct Case {
    std::string file;
    std::string asText;
  };
  const Case cases[] = {
      {"a\r\nb", "a\nb"},
      {"a\x1A" "b", "a"},
      {"a\rb", "a\rb"},
      {"a\r", "a\r"},
      {"\r\r\n\n", "\r\n\n"},
      {"line1\r\nline2\r\n\x1A\r\njunk", "line1\nline2\n"},
      {"", ""},
  };
  for (const Case& c : cases) {
    const std::string path = Write("t.txt", c.file);
    // Small chunks put a CR at the end of a read, before its LF.
    for (size_t chunk : {size_t{1}, size_t{2}, size_t{3}, size_t{1} << 20}) {
      std::string text, binary;
      ASSERT_EQ(Hash(24, path, false, &text, chunk), FileHasher::Outcome::Done);
      ASSERT_EQ(Hash(24, path, true, &binary, chunk), FileHasher::Outcome::Done);
      EXPECT_EQ(text, ComputeHash(24, c.asText.data(), c.asText.size())) << "chunk " << chunk;
      EXPECT_EQ(binary, ComputeHash(24, c.file.data(), c.file.size()));
    }
  }
}

TEST_F(FileHasherTest, ErrorsAreOutcomesWithTheirTexts) {
  std::string value = "unchanged";
  EXPECT_EQ(Hash(24, dir + "/missing.bin", true, &value), FileHasher::Outcome::CantOpen);
  EXPECT_EQ(value, "unchanged");
  // A directory opens on Linux but can't be read.
  EXPECT_EQ(Hash(24, dir, true, &value), FileHasher::Outcome::ReadError);
  EXPECT_EQ(FileHasher::ErrorText(FileHasher::Outcome::CantOpen), "NG: can't open");
  EXPECT_EQ(FileHasher::ErrorText(FileHasher::Outcome::ReadError), "NG: file read error");
  EXPECT_EQ(FileHasher::ErrorText(FileHasher::Outcome::Done), "");
}

TEST_F(FileHasherTest, ProgressSeesEveryByteAndCanStop) {
  class Counting : public FileHashProgress {
   public:
    bool Continue() override { return ++checks <= allowed; }
    void BytesRead(uint64_t n) override {
      bytes += n;
      ++reads;
    }
    int checks = 0;
    int allowed = 1000;
    uint64_t bytes = 0;
    int reads = 0;
  };
  const std::string path = Write("p.bin", Pattern(64 * 10 + 3));
  auto engine = HashMgr::CreateHash(24);
  FileHasher hasher(128);
  Counting progress;
  std::string value;
  ASSERT_EQ(hasher.Compute(*engine, wxString::FromUTF8(path), true, &value, &progress), FileHasher::Outcome::Done);
  EXPECT_EQ(progress.bytes, 643u);
  EXPECT_EQ(progress.reads, 6);  // five full chunks of 128 and the last 3 bytes
  EXPECT_EQ(hasher.GetBytesRead(), 643u);

  // Asked before every read: the third check stops after two reads.
  Counting stopping;
  stopping.allowed = 2;
  EXPECT_EQ(hasher.Compute(*engine, wxString::FromUTF8(path), true, &value, &stopping), FileHasher::Outcome::Stopped);
  EXPECT_EQ(stopping.bytes, 256u);
}

// A known size ends the file at the short read that reaches it; a short
// read before that size (a pipe here, some network file systems on disk)
// goes on reading, and a file longer than the size said is read whole.
TEST_F(FileHasherTest, AKnownSizeEndsOnlyAShortReadThatReachesIt) {
  const std::string bytes = Pattern(3000);
  const std::string path = Write("known.bin", bytes);
  const std::string expected = ComputeHash(0, bytes.data(), bytes.size());
  for (uint64_t known : {uint64_t{3000}, uint64_t{10}, uint64_t{5000}}) {
    for (size_t chunk : {size_t{1} << 20, size_t{1000}, size_t{7}}) {
      wxFile file(wxString::FromUTF8(path));
      auto engine = HashMgr::CreateHash(0);
      FileHasher hasher(chunk);
      std::string value;
      ASSERT_EQ(hasher.Compute(*engine, file, true, &value, nullptr, known), FileHasher::Outcome::Done);
      EXPECT_EQ(value, expected) << "known " << known << " chunk " << chunk;
    }
  }

  // The writer hands the bytes over in three pieces, so reads come short.
  int fds[2];
  ASSERT_EQ(pipe(fds), 0);
  std::thread writer([&] {
    for (size_t at = 0; at < bytes.size(); at += 1000) {
      EXPECT_EQ(write(fds[1], bytes.data() + at, 1000), 1000);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    close(fds[1]);
  });
  wxFile pipeEnd(fds[0]);
  auto engine = HashMgr::CreateHash(0);
  FileHasher hasher;
  std::string value;
  EXPECT_EQ(hasher.Compute(*engine, pipeEnd, true, &value, nullptr, bytes.size()), FileHasher::Outcome::Done);
  writer.join();
  EXPECT_EQ(value, expected);
  EXPECT_EQ(hasher.GetBytesRead(), bytes.size());
}
