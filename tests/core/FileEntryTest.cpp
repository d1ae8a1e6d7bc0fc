#include <gtest/gtest.h>
#include <unistd.h>
#include <wx/datetime.h>
#include <wx/log.h>

#include <algorithm>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "filelist/EntryHasher.h"
#include "filelist/FileEntry.h"
#include "filelist/FileNameOrder.h"
#include "hash/HashMgr.h"
#include "settings/MainConfig.h"
#include "support/TestPaths.h"

namespace {
class FileEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build();
    MainConfig::Get().SetDefaults();
    dir = testsupport::MakeTempDir("entry");
  }
  void TearDown() override { MainConfig::Get().SetDefaults(); }

  FileEntry MakeFile(const std::string& name, size_t size) {
    testsupport::WriteFile(dir + "/" + name, std::string(size, 'x'));
    FileEntry entry(wxString::FromUTF8(name), wxString::FromUTF8(dir));
    EXPECT_TRUE(entry.RefreshFileStatus());
    return entry;
  }

  std::string dir;
  EntryOptions options;
};
}  // namespace

TEST_F(FileEntryTest, NamePartsAndSizeTexts) {
  struct Case {
    size_t size;
    const char* text;
    const char* kb;
  };
  const Case cases[] = {{0, "0", "0 KB"},
                        {1, "1", "1 KB"},
                        {1024, "1,024", "1 KB"},
                        {1025, "1,025", "2 KB"},
                        {1234567, "1,234,567", "1,206 KB"}};
  for (const Case& c : cases) {
    const FileEntry e = MakeFile("report.txt", c.size);
    EXPECT_EQ(e.GetSizeText(), c.text);
    EXPECT_EQ(e.GetSizeKbText(), c.kb);
    EXPECT_EQ(e.GetColumnText(ColumnSize, 24, true, false, options), wxString::Format("%zu", c.size));
    EXPECT_FALSE(e.GetModifiedTimeText().empty());
  }
  const FileEntry e = MakeFile("report.txt", 3);
  EXPECT_EQ(e.GetFullName(), wxString::FromUTF8(dir + "/report.txt"));
  EXPECT_EQ(e.GetPath(), wxString::FromUTF8(dir));
  EXPECT_EQ(e.GetBaseFileName(), "report.txt");
  EXPECT_EQ(e.GetFileName(), "report");
  EXPECT_EQ(e.GetExt(), "txt");
  EXPECT_EQ(e.GetColumnText(ColumnSizeKb, 24, true, false, options), "1");

  // A "\" of a Linux name is a character: the Unix-path form of the name
  // columns keeps it.
  const FileEntry slash("/d\\e/back\\slash.txt", "");
  for (bool unixPath : {false, true}) {
    EXPECT_EQ(slash.GetColumnText(ColumnFullFileName, 24, false, unixPath, options), "/d\\e/back\\slash.txt");
    EXPECT_EQ(slash.GetColumnText(ColumnPath, 24, false, unixPath, options), "/d\\e");
  }
}

TEST_F(FileEntryTest, SetFileNameTellsWhetherTheNameResolved) {
  struct Case {
    const char* name;
    const char* base;
    bool resolved;
    const char* fullName;
  };
  const Case cases[] = {
      {"a/./b/../c.txt", "/d", true, "/d/a/c.txt"},
      {"/x//y", "/d", true, "/x/y"},
      {"D:x", "/d", true, "/d/D:x"},  // no drives here: an ordinary relative name
      {"~/a", "/d", true, "/d/~/a"},  // nor a home directory
      {"http://host/a/../b", "/d", true, "http://host/b"},
      {"../a", "/", true, "/a"},  // "/.." is "/", as the system takes it
      {"../../../a", "/d", true, "/a"},
      {"//srv/share/../../a", "/d", false, "//srv/share/../../a"},  // above a server: kept as given
  };
  wxLogNull quiet;
  for (const Case& c : cases) {
    FileEntry e;
    EXPECT_EQ(e.SetFileName(c.name, c.base), c.resolved) << c.name;
    EXPECT_EQ(e.GetFullName(), c.fullName) << c.name;
  }
}

TEST_F(FileEntryTest, MissingFileKeepsAnErrorUntilTheNextRefresh) {
  FileEntry e(wxString::FromUTF8(dir + "/missing.bin"), "");
  e.SetNewHash(24, "00", options);
  EXPECT_FALSE(e.RefreshFileStatus());
  EXPECT_EQ(e.GetErrorText(), "NG: can't get file status");
  EXPECT_EQ(e.GetStatusText(24), "NG: can't get file status");
  EXPECT_EQ(e.GetState(24), EntryState::Error);
  EXPECT_FALSE(e.IsOk(24));
  EXPECT_EQ(e.size, 0u);
  EXPECT_TRUE(e.GetSizeText().empty());
  testsupport::WriteFile(dir + "/missing.bin", "now");
  EXPECT_TRUE(e.RefreshFileStatus());
  EXPECT_FALSE(e.HasError());
}

// An ambiguous name stays an error through a refresh of the status, a
// copy of it and a computation, which never opens the file; a new name
// ends it.
TEST_F(FileEntryTest, AmbiguousNameStaysAnErrorUntilRenamed) {
  FileEntry e = MakeFile("d\\x.txt", 3);
  e.SetPreHash(24, ComputeHash(24, "xxx", 3), options);
  e.SetAmbiguousName("d\\x.txt");
  const wxString text = "NG: ambiguous name (d\\x.txt or d/x.txt)";
  EXPECT_TRUE(e.RefreshFileStatus());
  EXPECT_EQ(e.GetStatusText(24), text);
  EXPECT_EQ(e.GetError(), EntryError::AmbiguousName);
  EXPECT_EQ(e.GetState(24), EntryState::Error);
  EntryHasher hasher(24);
  EXPECT_EQ(hasher.Compute(e), EntryHasher::Result::FileError);
  EXPECT_FALSE(e.HasNewHash(24));
  FileEntry copy;
  copy.CopyFileStatus(e);
  EXPECT_EQ(copy.GetErrorText(), text);
  e.SetFileName(wxString::FromUTF8(dir + "/d\\x.txt"), "");
  EXPECT_FALSE(e.HasError());
  EXPECT_EQ(hasher.Compute(e), EntryHasher::Result::Computed);
  EXPECT_EQ(e.GetStatusText(24), "OK");
}

TEST_F(FileEntryTest, StatusRules) {
  FileEntry e;
  EXPECT_EQ(e.GetStatusText(24), "");
  e.SetNewHash(24, "900150983cd24fb0d6963f7d28e17f72", options);
  EXPECT_EQ(e.GetStatusText(24), "");  // nothing expected: no status, still OK
  EXPECT_TRUE(e.IsOk(24));
  e.StorePreHash(24, "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(e.GetStatusText(24), "OK");
  EXPECT_EQ(e.GetState(24), EntryState::Normal);
  e.StorePreHash(24, "900150983cd24fb0d6963f7d28e17f7");  // one digit short
  EXPECT_EQ(e.GetStatusText(24), "NG: hash value is different");
  EXPECT_EQ(e.GetState(24), EntryState::HashError);
  e.StorePreHash(24, "900150983CD24FB0D6963F7D28E17F7A");  // one digit other
  EXPECT_EQ(e.GetStatusText(24), "NG: hash value is different");
  EXPECT_FALSE(e.IsOk(24));
  e.SetError(EntryError::CantOpen);
  EXPECT_EQ(e.GetColumnText(ColumnStatus, 24, false, false, options), "NG: can't open");
  EXPECT_EQ(e.GetState(24), EntryState::Error);
  // Values for a pseudo type are never stored.
  e.SetNewHash(-2, "x", options);
  e.SetPreHash(36, "x", options);
  EXPECT_EQ(e.GetStatusText(-2), "NG: can't open");
}

// The size a cksum line gives is part of its expected value: the right CRC
// with another size is a different value. An entry with no size read, or an
// expected value that came without a size, is judged by the value alone.
TEST_F(FileEntryTest, ExpectedSizeIsPartOfTheValue) {
  struct Case {
    const char* expected;
    std::optional<uint64_t> expectedSize;
    bool read;  // the file's size was read with the computed value
    const char* status;
  };
  const Case cases[] = {
      {"1219131554", 5, true, "OK"},
      {"1219131554", 6, true, "NG: hash value is different"},
      {"1219131554", 4, true, "NG: hash value is different"},
      {"1219131554", 0, true, "NG: hash value is different"},
      {"1219131554", std::nullopt, true, "OK"},
      {"1219131555", 5, true, "NG: hash value is different"},
      {"1219131554", 6, false, "OK"},
  };
  for (const Case& c : cases) {
    FileEntry e = c.read ? MakeFile("five.bin", 5) : FileEntry();
    e.StoreNewHash(1, "1219131554");
    e.SetPreHash(1, c.expected, options, c.expectedSize);
    const std::string at = std::string(c.expected) + " " +
                           (c.expectedSize ? std::to_string(*c.expectedSize) : std::string("-")) +
                           (c.read ? "" : " unread");
    const bool ok = std::string(c.status) == "OK";
    EXPECT_EQ(e.GetStatusText(1), c.status) << at;
    EXPECT_EQ(e.IsHashDifferent(1), !ok) << at;
    EXPECT_EQ(e.IsOk(1), ok) << at;
    EXPECT_EQ(e.GetState(1), ok ? EntryState::Normal : EntryState::HashError) << at;
    // Judged against a line of its own: the same rule.
    EXPECT_EQ(FileEntry().GetStatusText(1, c.expected, c.expectedSize), "") << at;
    EXPECT_EQ(e.GetStatusText(1, c.expected, c.expectedSize), c.status) << at;
  }
  // Another type's value is not touched by the cksum size.
  FileEntry e = MakeFile("five.bin", 5);
  e.StoreNewHash(24, "ab");
  e.StorePreHash(24, "AB");
  e.StoreNewHash(1, "1");
  e.StorePreHash(1, "1", 6);
  EXPECT_EQ(e.GetStatusText(24), "OK");
  EXPECT_EQ(e.GetStatusText(1), "NG: hash value is different");
  // A new expected value without a size drops the old size.
  e.StorePreHash(1, "1");
  EXPECT_FALSE(e.GetPreSize(1));
  EXPECT_EQ(e.GetStatusText(1), "OK");
}

TEST_F(FileEntryTest, LetterCaseFollowsTheOptions) {
  FileEntry e;
  e.SetNewHash(4, "abcdef01", options);  // CRC32 defaults to capitals
  e.SetNewHash(24, "ABCDEF", options);
  EXPECT_EQ(e.GetNewHash(4), "ABCDEF01");
  EXPECT_EQ(e.GetNewHash(24), "abcdef");
  // A value kept from before the letter case changed is shown, copied and
  // written in the new case alike, until it is computed again.
  options.capitalLetterHash[24] = true;
  EXPECT_EQ(e.GetColumnText(ColumnNewHashValue, 24, false, false, options), "ABCDEF");
  EXPECT_EQ(e.GetColumnText(ColumnHashValue, 24, false, false, options), "ABCDEF");
  const wxString mode = e.binaryMode ? " *" : "  ";
  EXPECT_EQ(e.GetChecksumLineFor(24, "f.bin", options), "ABCDEF" + wxString(' ', 26) + mode + "f.bin");
  e.StorePreHash(4, "abcdef01");
  options.capitalLetterHash[4] = false;
  EXPECT_EQ(e.GetColumnText(ColumnPreHashValue, 4, false, false, options), "abcdef01");
  EXPECT_EQ(e.GetColumnText(ColumnHashValue, 4, false, false, options), "abcdef01");
  EXPECT_EQ(e.GetChecksumLineFor(4, "f.bin", options), "abcdef01" + mode + "f.bin");
}

// The options of an entry that nobody configured are those of the default
// settings.
TEST_F(FileEntryTest, DefaultOptionsAreThoseOfTheDefaultSettings) {
  const EntryOptions defaults;
  const EntryOptions read = MainConfig::Get().GetEntryOptions();
  EXPECT_EQ(defaults.capitalLetterHash, read.capitalLetterHash);
  EXPECT_EQ(defaults.cksumConformPosix, read.cksumConformPosix);
  EXPECT_EQ(defaults.autoStartCompute, read.autoStartCompute);
  EXPECT_EQ(defaults.textDelimiter, read.textDelimiter);
  EXPECT_EQ(defaults.itemDelimiter, read.itemDelimiter);
}

TEST_F(FileEntryTest, ChecksumLines) {
  FileEntry e(wxString::FromUTF8(dir + "/sub/f.bin"), "");
  e.size = 5368709120ull;  // 5 GiB
  e.StorePreHash(1, "12345");
  EXPECT_EQ(e.GetChecksumLine(1, true, false, wxString::FromUTF8(dir), options),
            "12345 5368709120 sub/f.bin");
  // An expected value is written with the size it came with; a computed one
  // with the size the file has.
  e.StorePreHash(1, "12345", 77);
  EXPECT_EQ(e.GetChecksumLine(1, true, false, wxString::FromUTF8(dir), options), "12345 77 sub/f.bin");
  e.StoreNewHash(1, "678");
  EXPECT_EQ(e.GetChecksumLine(1, true, false, wxString::FromUTF8(dir), options), "678 5368709120 sub/f.bin");
  e.StoreNewHash(1, "");
  options.cksumConformPosix = false;
  EXPECT_EQ(e.GetChecksumLine(1, true, false, wxString::FromUTF8(dir), options), "12345    *sub/f.bin");
  e.StoreNewHash(24, "900150983cd24fb0d6963f7d28e17f72");
  e.binaryMode = false;
  EXPECT_EQ(e.GetChecksumLine(24, true, true, "", options),
            "900150983cd24fb0d6963f7d28e17f72  " + e.GetFullName());
  // Another tree: the name stays absolute... relative with ".." steps here.
  EXPECT_EQ(e.GetChecksumLine(24, true, false, wxString::FromUTF8(dir + "/other"), options),
            "900150983cd24fb0d6963f7d28e17f72  ../sub/f.bin");
}

// A name that holds a "\" (a character here, where only "/" separates), a
// line feed or a carriage return is written in the escaped form: a leading
// "\", and in the name "\\", "\n" and "\r". Its separators stay "/" even
// when "\" is asked for, since every "\" of such a line is a character.
// Other names are written as before, "/" turned into "\" on request.
TEST_F(FileEntryTest, ChecksumLinesOfAwkwardNames) {
  const std::string v = "900150983cd24fb0d6963f7d28e17f72";
  struct Case {
    std::string name;
    bool unixPath;
    std::string line;
  };
  const Case cases[] = {
      {"sub/back\\slash.txt", true, "\\" + v + " *sub/back\\\\slash.txt"},
      {"sub/back\\slash.txt", false, "\\" + v + " *sub/back\\\\slash.txt"},
      {"sub/new\nline.txt", false, "\\" + v + " *sub/new\\nline.txt"},
      {"cr\rname.txt", true, "\\" + v + " *cr\\rname.txt"},
      {"x\n" + v + " *victim", true, "\\" + v + " *x\\n" + v + " *victim"},
      {"sub/ lead and trail ", false, v + " *sub\\ lead and trail "},
      {"sub/*-~:日本.txt", true, v + " *sub/*-~:日本.txt"},
  };
  for (const Case& c : cases) {
    FileEntry e(wxString::FromUTF8(dir + "/" + c.name), "");
    e.StoreNewHash(24, v);
    EXPECT_EQ(e.GetChecksumLine(24, c.unixPath, false, wxString::FromUTF8(dir), options).utf8_string(),
              c.line)
        << c.name << c.unixPath;
  }

  // The POSIX cksum form escapes by the same rule; a name as given, too.
  FileEntry e(wxString::FromUTF8(dir + "/a\\b"), "");
  e.size = 3;
  e.StorePreHash(1, "12345");
  EXPECT_EQ(e.GetChecksumLine(1, true, false, wxString::FromUTF8(dir), options), "\\12345 3 a\\\\b");
  EXPECT_EQ(e.GetChecksumLineFor(1, "../x\ny", options), "\\12345 3 ../x\\ny");
  EXPECT_EQ(e.GetChecksumLineFor(1, "-", options), "12345 3 -");
}

TEST_F(FileEntryTest, TextOutputQuoting) {
  FileEntry e(wxString::FromUTF8(dir + "/a\"b,c.txt"), "");
  MainConfig& config = MainConfig::Get();
  config.textUseChecksumFormat = false;
  config.textFormat.fixedWidth = false;
  config.textFormat.textDelimiter = '"';
  options = config.GetEntryOptions();
  EXPECT_EQ(e.GetColumnText(ColumnBaseFileName, 24, true, false, options), "\"a\"\"b,c.txt\"");
  EXPECT_EQ(e.GetColumnText(ColumnExt, 24, true, false, options), "\"txt\"");
  EXPECT_EQ(e.GetColumnText(ColumnPreHashValue, 24, true, false, options), "");  // empty stays empty
  config.textFormat.textDelimiter = 0;
  config.textFormat.itemDelimiter = ',';
  options = config.GetEntryOptions();
  EXPECT_EQ(e.GetColumnText(ColumnBaseFileName, 24, true, false, options), "a\"b\\,c.txt");
  config.textFormat.fixedWidth = true;
  options = config.GetEntryOptions();
  EXPECT_EQ(e.GetColumnText(ColumnBaseFileName, 24, true, false, options), "a\"b,c.txt");
  EXPECT_EQ(e.GetColumnWidth(ColumnNewHashValue, 24, true, options), 32);
  EXPECT_EQ(e.GetColumnWidth(ColumnBaseFileName, 24, true, options), 9);
}

TEST_F(FileEntryTest, SortOrders) {
  bool natural = false;
  auto sorted = [&natural](std::vector<FileEntry> entries, int column) {
    std::stable_sort(entries.begin(), entries.end(),
                     [column, natural](const FileEntry& a, const FileEntry& b) {
                       return a.Compare(b, column, 24, natural) < 0;
                     });
    std::vector<wxString> names;
    for (const auto& e : entries) names.push_back(e.GetBaseFileName());
    return names;
  };
  std::vector<FileEntry> entries;
  for (const char* name : {"file10", "file2", "File1", "a.txt", "A.TXT"})
    entries.emplace_back(wxString("/d/") + name, "");
  natural = true;
  EXPECT_EQ(sorted(entries, ColumnFullFileName),
            (std::vector<wxString>{"A.TXT", "a.txt", "File1", "file2", "file10"}));
  natural = false;
  EXPECT_EQ(sorted(entries, ColumnFullFileName),
            (std::vector<wxString>{"A.TXT", "a.txt", "File1", "file10", "file2"}));
  // a.txt and A.TXT are two files: equal only to themselves.
  EXPECT_NE(FileNameOrder::ComparePlain("a.txt", "A.TXT"), 0);
  EXPECT_EQ(FileNameOrder::ComparePlain("a.txt", "a.txt"), 0);
  EXPECT_LT(FileNameOrder::ComparePlain("abc", "abcd"), 0);

  entries[1].binaryMode = false;
  entries[3].binaryMode = false;
  const auto byMode = sorted(entries, ColumnMode);
  EXPECT_EQ(byMode.back(), "file2");
  EXPECT_EQ(byMode[3], "a.txt");
  EXPECT_EQ(entries[0].Compare(entries[1], ColumnSpace, 24, false), 0);

  // The hash value column sorts by the value it shows (computed, else
  // expected) without letter case; equal values by full name.
  entries[0].StorePreHash(24, "BB");
  entries[1].StoreNewHash(24, "aa");
  entries[1].StorePreHash(24, "ff");
  entries[2].StoreNewHash(24, "Ab");
  entries[4].StorePreHash(24, "aa");
  EXPECT_EQ(sorted(entries, ColumnHashValue),
            (std::vector<wxString>{"a.txt", "A.TXT", "file2", "File1", "file10"}));
}

// Times sort by their value, across a year boundary and a weekday whose
// name sorts first; equal times by full name. The shown text stays "%c".
TEST_F(FileEntryTest, ModifiedTimeSortsByValue) {
  struct Case {
    const char* name;
    time_t time;
  };
  const Case cases[] = {
      {"/d/new-year.txt", 1767225600},  // Thu 2026-01-01 00:00 UTC
      {"/d/old-year.txt", 1767139200},  // Wed 2025-12-31 00:00 UTC
      {"/d/friday.txt", 1767312000},    // Fri 2026-01-02 00:00 UTC
      {"/d/also-old.txt", 1767139200},
  };
  std::vector<FileEntry> entries;
  for (const Case& c : cases) {
    entries.emplace_back(c.name, "");
    entries.back().SetFileStatus(1, c.time);
  }
  EXPECT_EQ(entries[2].GetColumnText(ColumnModifiedTime, 24, false, false, options),
            wxDateTime(time_t{1767312000}).Format("%c"));
  std::stable_sort(entries.begin(), entries.end(), [](const FileEntry& a, const FileEntry& b) {
    return a.Compare(b, ColumnModifiedTime, 24, false) < 0;
  });
  std::vector<wxString> names;
  for (const auto& e : entries) names.push_back(e.GetBaseFileName());
  EXPECT_EQ(names, (std::vector<wxString>{"also-old.txt", "old-year.txt", "new-year.txt", "friday.txt"}));
}
