// The settings file: encodings on reading, damaged files, files that are
// no settings, and the write through a temporary file only when something
// changed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "qol/qolConfig.h"
#include "qol/qolFileConfig.h"
#include "support/TestFiles.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {
std::string Utf16(const std::u16string& text, bool bigEndian) {
  std::string out;
  for (char16_t c : text) {
    const char hi = static_cast<char>(c >> 8), lo = static_cast<char>(c & 0xFF);
    out += bigEndian ? hi : lo;
    out += bigEndian ? lo : hi;
  }
  return out;
}

std::string Utf32(const std::u32string& text, bool bigEndian) {
  std::string out;
  for (char32_t c : text) {
    for (int i = 0; i < 4; ++i) {
      const int shift = bigEndian ? 24 - 8 * i : 8 * i;
      out += static_cast<char>((c >> shift) & 0xFF);
    }
  }
  return out;
}

wxString ReadValue(qolFileConfig& store, const char* key) {
  wxString value = "<unread>";
  ReadString(store, key, value);
  return value;
}

const wxString kCafe = wxString::FromUTF8("caf\xC3\xA9");

TEST(qolFileConfigRead, DetectsTheByteOrderMark) {
  const std::string utf8 = "A=caf\xC3\xA9\nB=2\n";
  struct Case {
    const char* name;
    std::string bytes;
  };
  const Case cases[] = {
      {"UTF-8 without mark", utf8},
      {"UTF-8", "\xEF\xBB\xBF" + utf8},
      {"UTF-16LE", std::string("\xFF\xFE") + Utf16(u"A=caf\u00e9\nB=2\n", false)},
      {"UTF-16BE", std::string("\xFE\xFF") + Utf16(u"A=caf\u00e9\nB=2\n", true)},
      {"UTF-32LE", std::string("\xFF\xFE\0\0", 4) + Utf32(U"A=caf\u00e9\nB=2\n", false)},
      {"UTF-32BE", std::string("\0\0\xFE\xFF", 4) + Utf32(U"A=caf\u00e9\nB=2\n", true)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto store = qolFileConfig::FromBytes(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(ReadValue(*store, "A"), kCafe);
    EXPECT_EQ(ReadValue(*store, "B"), "2");
  }
}

TEST(qolFileConfigRead, DamagedBytesCostNoMoreThanTheirLine) {
  struct Case {
    const char* name;
    std::string bytes;
    const char* key;
    wxString expected;
  };
  const Case cases[] = {
      {"invalid UTF-8 read as Latin-1", "A=caf\xE9\nB=caf\xC3\xA9\n", "A", kCafe},
      {"the next line stays UTF-8", "A=caf\xE9\nB=caf\xC3\xA9\n", "B", kCafe},
      {"zero bytes dropped", std::string("A=1\n\0B=2\0\nC=3\n", 15), "C", "3"},
      {"odd UTF-16 tail", std::string("\xFF\xFE") + Utf16(u"A=1\nC=3\n", false) + "x", "C", "3"},
      {"lone surrogate", std::string("\xFF\xFE") + Utf16(u"A=\xD800\nC=3\n", false), "C", "3"},
      {"garbage line", "\x80\x81[\xFF\nC=3\n", "C", "3"},
      {"truncated", "C=3\n[Grou", "C", "3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto store = qolFileConfig::FromBytes(c.bytes.data(), c.bytes.size());
    EXPECT_EQ(ReadValue(*store, c.key), c.expected);
  }
}

TEST(qolFileConfigRead, ManyMultiByteLinesAllReadBack) {
  std::string bytes;
  for (int i = 0; i < 500; ++i) bytes += "K" + std::to_string(i) + "=\xC3\xA9\xE6\x97\xA5\n";
  auto store = qolFileConfig::FromBytes(bytes.data(), bytes.size());
  const wxString expected = wxString::FromUTF8("\xC3\xA9\xE6\x97\xA5");
  for (int i = 0; i < 500; ++i) {
    ASSERT_EQ(ReadValue(*store, ("K" + std::to_string(i)).c_str()), expected) << i;
  }
}

class qolFileConfigWrite : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testsupport::MakeTempDir("fileconfig");
    path = dir + "/settings.ini";
  }
  // Sets the file's modification time far into the past, so a rewrite shows.
  void AgeFile() {
    struct utimbuf times {
      1000000000, 1000000000
    };
    ASSERT_EQ(utime(path.c_str(), &times), 0);
  }
  time_t ModifiedTime() {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mtime;
  }
  size_t FileCount() {
    return static_cast<size_t>(std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
  }

  std::string dir;
  std::string path;
};

TEST_F(qolFileConfigWrite, WritesUtf8WithoutAMarkAndOnlyWhenAnEntryChanged) {
  ASSERT_TRUE(testsupport::WriteFile(path, std::string("\xFF\xFE") + Utf16(u"A=caf\u00e9\n", false)));
  AgeFile();
  {
    auto store = qolFileConfig::Open(path, false);
    ASSERT_TRUE(WriteString(*store, "A", kCafe));  // the same value again
    ASSERT_TRUE(store->Flush());
  }
  EXPECT_EQ(ModifiedTime(), 1000000000) << "an unchanged store rewrote the file";

  // Comments and the order of lines are no content of their own.
  ASSERT_TRUE(
      testsupport::WriteFile(path, std::string("\xFF\xFE") + Utf16(u"; note\n[G]\nx=1\n[H]\ny=2\n", false)));
  AgeFile();
  {
    auto store = qolFileConfig::Open(path, false);
    ASSERT_TRUE(store->DeleteGroup("G"));
    ASSERT_TRUE(WriteLong(*store, "G/x", 1));
    ASSERT_TRUE(store->Flush());
  }
  EXPECT_EQ(ModifiedTime(), 1000000000) << "moving a group rewrote the file";

  ASSERT_TRUE(testsupport::WriteFile(path, std::string("\xFF\xFE") + Utf16(u"A=caf\u00e9\n", false)));
  auto store = qolFileConfig::Open(path, false);
  ASSERT_TRUE(WriteString(*store, "B", "new"));
  ASSERT_TRUE(store->Flush());
  EXPECT_EQ(testsupport::ReadFile(path), "A=caf\xC3\xA9\nB=new\n");
  EXPECT_EQ(FileCount(), 1u) << "a temporary file was left behind";
}

TEST_F(qolFileConfigWrite, TheReplacementKeepsThePermissions) {
  ASSERT_TRUE(testsupport::WriteFile(path, "A=1\n"));
  ASSERT_EQ(chmod(path.c_str(), 0640), 0);
  auto store = qolFileConfig::Open(path, false);
  ASSERT_TRUE(WriteLong(*store, "A", 2));
  ASSERT_TRUE(store->Flush());
  struct stat status {};
  ASSERT_EQ(stat(path.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
}

TEST_F(qolFileConfigWrite, AFailedWriteLeavesThePreviousFileIntact) {
  // The longest name a directory allows, which leaves no room for a
  // temporary name made from it.
  path = dir + "/" + std::string(251, 'n') + ".ini";
  ASSERT_TRUE(testsupport::WriteFile(path, "A=old\n"));
  auto store = qolFileConfig::Open(path, false);
  ASSERT_TRUE(WriteString(*store, "A", "new"));
  {
    // A full disk (permissions can't stop a test running as root).
    testsupport::FileSizeLimit limit(2);
    EXPECT_FALSE(store->Flush());
  }
  EXPECT_EQ(testsupport::ReadFile(path), "A=old\n");
  EXPECT_EQ(FileCount(), 1u);
  // With room, the same name is saved.
  ASSERT_TRUE(store->Flush());
  EXPECT_EQ(testsupport::ReadFile(path), "A=new\n");
  EXPECT_EQ(FileCount(), 1u);
}

TEST_F(qolFileConfigWrite, ReadOnlyAndUnreadableStoresNeverWrite) {
  {
    auto store = qolFileConfig::Open(path, true);  // missing file
    EXPECT_TRUE(store->Flush());
    ASSERT_TRUE(WriteString(*store, "A", "x"));
    EXPECT_FALSE(store->Flush());
  }
  EXPECT_FALSE(fs::exists(path));

  ASSERT_TRUE(testsupport::WriteFile(path, "A=old\n"));
  {
    auto store = qolFileConfig::Open(path, true);
    ASSERT_TRUE(WriteString(*store, "A", "new"));
    EXPECT_FALSE(store->Flush());
  }
  EXPECT_EQ(testsupport::ReadFile(path), "A=old\n");

  // A path that exists but can't be read as a file is not replaced.
  const std::string folder = dir + "/folder.ini";
  fs::create_directory(folder);
  auto store = qolFileConfig::Open(folder, false);
  ASSERT_TRUE(WriteString(*store, "A", "x"));
  EXPECT_FALSE(store->Flush());
  EXPECT_TRUE(fs::is_directory(folder));
}
}  // namespace

namespace {
// A file of `size` bytes that takes no room: a hole from start to end.
bool MakeSparseFile(const std::string& path, off_t size) {
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (fd < 0) return false;
  const bool made = ftruncate(fd, size) == 0;
  return close(fd) == 0 && made;
}

}  // namespace

// A file that is no settings file is not read at all (the settings keep
// their defaults) and never replaced, whatever the store is asked to write:
// one too large to be settings (a sparse file of terabytes is refused
// before a byte is read), binary data (any zero character, in any of the
// encodings read), a name that is no file.
TEST_F(qolFileConfigWrite, FilesThatAreNoSettingsAreRefusedAndKept) {
  using State = qolFileConfig::FileState;
  struct Case {
    const char* name;
    std::string bytes;
    off_t sparseSize;
    State state;
  };
  const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01", 20);
  const Case cases[] = {
      {"15 TiB sparse", "", off_t{15} << 40, State::TooLarge},
      {"one byte over the limit", "", static_cast<off_t>(qolFileConfig::kMaxFileBytes) + 1, State::TooLarge},
      {"binary data", png + "\nA=1\n", 0, State::NotText},
      {"settings with one zero byte", std::string("A=1\nB=\0\n", 8), 0, State::NotText},
      {"UTF-16 with a zero character", std::string("\xFF\xFE") + Utf16(std::u16string(u"A=1\n\0", 5), false),
       0, State::NotText},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.sparseSize != 0) {
      ASSERT_TRUE(MakeSparseFile(path, c.sparseSize)) << std::strerror(errno);
    } else {
      ASSERT_TRUE(testsupport::WriteFile(path, c.bytes));
    }
    const std::string before = testsupport::Fingerprint(path);
    auto store = qolFileConfig::Open(path, false);
    EXPECT_EQ(store->GetFileState(), c.state);
    EXPECT_TRUE(store->IsFileRefused());
    EXPECT_EQ(ReadValue(*store, "A"), "<unread>");
    ASSERT_TRUE(WriteString(*store, "A", "new"));
    EXPECT_FALSE(store->Flush());
    EXPECT_EQ(testsupport::Fingerprint(path), before);
    EXPECT_EQ(FileCount(), 1u);
  }

  const std::string folder = dir + "/folder.ini";
  fs::create_directory(folder);
  EXPECT_EQ(qolFileConfig::Open(folder, false)->GetFileState(), State::Unreadable);
  EXPECT_EQ(qolFileConfig::Open(dir + "/none.ini", false)->GetFileState(), State::Missing);
}

// The rules never refuse what the store writes: a value holding a zero
// character or other control characters reads back (without the zero), a
// text larger than the limit is not written, and a file with lines in
// another code than UTF-8 is still read.
TEST_F(qolFileConfigWrite, WhatTheStoreWritesIsNeverRefused) {
  {
    auto store = qolFileConfig::Open(path, false);
    ASSERT_TRUE(WriteString(*store, "Text", wxString("a\0b\x01\x1b\x7f", 6)));
    ASSERT_TRUE(store->Flush());
  }
  auto store = qolFileConfig::Open(path, false);
  EXPECT_EQ(store->GetFileState(), qolFileConfig::FileState::Read);
  EXPECT_EQ(ReadValue(*store, "Text"), wxString("ab\x01\x1b\x7f"));

  const std::string before = testsupport::ReadFile(path);
  // Three bytes a character: a text just over the limit.
  ASSERT_TRUE(WriteString(*store, "Text", wxString(qolFileConfig::kMaxFileBytes / 3 + 1, wxUniChar(0x65E5))));
  EXPECT_FALSE(store->Flush());
  EXPECT_EQ(testsupport::ReadFile(path), before);

  ASSERT_TRUE(testsupport::WriteFile(path, "A=caf\xE9\n"));
  auto latin1 = qolFileConfig::Open(path, false);
  EXPECT_EQ(latin1->GetFileState(), qolFileConfig::FileState::Read);
  EXPECT_EQ(ReadValue(*latin1, "A"), kCafe);
}
