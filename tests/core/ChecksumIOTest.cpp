#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "checksum/ChecksumIO.h"
#include "checksum/ChecksumIOView.h"
#include "checksum/ChecksumLineParser.h"
#include "checksum/ChecksumWriter.h"
#include "filelist/EntryHasher.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/FileNameOrder.h"
#include "filelist/OpenData.h"
#include "filelist/ResultData.h"
#include "hash/HashMgr.h"
#include "qol/qolCharCode.h"
#include "qol/qolLineFeed.h"
#include "settings/MainConfig.h"
#include "support/TestFiles.h"
#include "support/TestPaths.h"

using namespace std::string_literals;

namespace {
const int kCksum = 1;
const int kCrc32 = 4;
const int kMd5 = 24;
const std::string kMd5Value = "0123456789abcdef0123456789abcdef";
const std::string kBlank32(32, ' ');
const char kMissing[] = "NG: can't get file status";

class RecordingView : public ChecksumIOView {
 public:
  void ShowProgress(const WorkProgress& progress) override { stages.push_back(progress); }
  void BeginUpdate() override { ++begins; }
  void EntryAdded(FileEntry* entry) override {
    EXPECT_EQ(begins, ends + 1) << "a row outside the update";
    added.push_back(entry);
  }
  void EntryUpdated(FileEntry* entry) override {
    EXPECT_EQ(begins, ends + 1) << "a row outside the update";
    updated.push_back(entry);
  }
  void EndUpdate() override { ++ends; }

  std::vector<WorkProgress> stages;
  std::vector<FileEntry*> added;
  std::vector<FileEntry*> updated;
  int begins = 0;
  int ends = 0;
};

class ChecksumIOTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build();
    qolCharCode::Get().Init("English", "UTF-8");
    MainConfig::Get().SetDefaults();
    dir = testsupport::MakeTempDir("csio");
    list = dir + "/list.md5";
  }
  void TearDown() override { MainConfig::Get().SetDefaults(); }

  OpenData Record(int type = kMd5, const wxString& code = "UTF-8") {
    OpenData data;
    data.hashType = type;
    data.fileName = wxString::FromUTF8(list);
    data.charCode = code;
    data.lfCode = 0;
    return data;
  }

  // Writes `bytes` as the checksum file and reads it.
  bool ReadBytes(const std::string& bytes, OpenData& data) {
    EXPECT_TRUE(testsupport::WriteFile(list, bytes));
    return io.Read(view, entries, data, result);
  }

  void Touch(const std::string& name, const std::string& bytes = "x") {
    ASSERT_TRUE(testsupport::WriteFile(dir + "/" + name, bytes));
  }

  wxString Full(const std::string& name) const { return wxString::FromUTF8(dir + "/" + name); }

  std::vector<wxString> ListedNames() {
    std::vector<wxString> names;
    for (size_t i = 0; i < entries.Lock().GetCount(); ++i)
      names.push_back(entries.Lock().GetEntry(i)->GetFullName());
    return names;
  }

  FileEntry* Find(const wxString& fullName) {
    for (size_t i = 0; i < entries.Lock().GetCount(); ++i) {
      if (entries.Lock().GetEntry(i)->GetFullName() == fullName) return entries.Lock().GetEntry(i);
    }
    return nullptr;
  }

  std::string dir;
  std::string list;
  EntryOptions options;
  ChecksumIO io{options};
  RecordingView view;
  EntryList entries;
  ResultData result;
};

wxString Text(const std::string& utf8) {
  return wxString::FromUTF8(utf8);
}

// What a parser is to make of a line: whether it parses, and its parts as
// the line holds them.
struct Parsed {
  bool parses;
  std::string value;
  std::string name;
  bool binary;
  bool escaped;
};

void ExpectParsed(const ChecksumLineParser& parser, const std::string& text, const Parsed& want) {
  const wxString line = Text(text);
  ChecksumLineParser::Fields fields;
  const bool parsed = parser.Parse(line.wx_str(), line.wx_str() + line.length(), fields);
  ASSERT_EQ(parsed, want.parses) << text;
  if (!parsed) return;
  EXPECT_EQ(wxString(fields.value, fields.valueLength), Text(want.value)) << text;
  EXPECT_EQ(wxString(fields.name, fields.nameLength), Text(want.name)) << text;
  EXPECT_EQ(fields.binaryMode, want.binary) << text;
  EXPECT_EQ(fields.escaped, want.escaped) << text;
}
}  // namespace

// The two line forms, field by field: what parses, what the value, mode and
// name are, and every way a line fails.
TEST(ChecksumLineParserTest, LineForms) {
  HashMgr::Get().Build();
  struct Case {
    int type;
    bool posix;
    std::string line;
    bool parses;
    std::string value;
    bool binary;
    std::string name;
  };
  const std::string v31 = kMd5Value.substr(1), v33 = kMd5Value + "0";
  const Case cases[] = {
      {kMd5, true, kMd5Value + " *sub/a.txt", true, kMd5Value, true, "sub/a.txt"},
      {kMd5, true, kMd5Value + "  a b.txt ", true, kMd5Value, false, "a b.txt "},
      {kMd5, true, "0123456789ABCDEF0123456789ABCDEF *a", true, "0123456789ABCDEF0123456789ABCDEF", true,
       "a"},
      {kMd5, true, kBlank32 + " *a.txt", true, "", true, "a.txt"},
      {kMd5, true, kMd5Value + " * leading and inner  blanks ", true, kMd5Value, true,
       " leading and inner  blanks "},
      {kMd5, true, v31 + " *a.txt", false, "", true, ""},
      {kMd5, true, v33 + " *a.txt", false, "", true, ""},
      {kMd5, true, kMd5Value + "\t*a.txt", false, "", true, ""},
      {kMd5, true, kMd5Value + " *", false, "", true, ""},
      {kMd5, true, kMd5Value + " ?a.txt", false, "", true, ""},
      {kMd5, true, "0123456789abcdeg0123456789abcdef *a.txt", false, "", true, ""},
      {kMd5, true, std::string(31, ' ') + "0 *a.txt", false, "", true, ""},
      {kMd5, true, kMd5Value + " *a\0b"s, false, "", true, ""},
      {kCrc32, true, "0123ABCD  x y.txt ", true, "0123ABCD", false, "x y.txt "},
      {kCrc32, true, kMd5Value + " *a.txt", false, "", true, ""},
      // cksum: the POSIX form while the setting is on, else 8 hex digits.
      {kCksum, true, "12345 100 f.bin", true, "12345", true, "f.bin"},
      {kCksum, true, " 100 f.bin", true, "", true, "f.bin"},
      {kCksum, true, "12345 100  two blanks", true, "12345", true, " two blanks"},
      {kCksum, true, "12345 f.bin", false, "", true, ""},
      {kCksum, true, "12345 100 ", false, "", true, ""},
      {kCksum, true, "12345 100", false, "", true, ""},
      {kCksum, true, "12a45 100 f.bin", false, "", true, ""},
      {kCksum, true, "0123ABCD *f.bin", false, "", true, ""},
      {kCksum, false, "0123ABCD *f.bin", true, "0123ABCD", true, "f.bin"},
      {kCksum, false, "12345 100 f.bin", false, "", true, ""},
      // A type without a hex length parses nothing.
      {-1, true, kMd5Value + " *a.txt", false, "", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    ExpectParsed(ChecksumLineParser(c.type, c.posix), c.line, {c.parses, c.value, c.name, c.binary, false});
  }
}

// The lines other tools write: the escaped form of coreutils, BSD and
// OpenSSL tags, SFV; what each gives, and the lines that are no line of
// the type being read.
TEST(ChecksumLineParserTest, OtherToolsForms) {
  HashMgr::Get().Build();
  const int kSha1 = 29, kSha256 = 30, kRmd160 = 26;
  const std::string sha1 = "11f6ad8ec52a2984abaafd7c3b516503785c2072";
  const std::string sha256 = "2d711642b726b04401627ca9fbac32f5c8530fb1903cc4db02258717921a4881";
  struct Case {
    int type;
    bool sfvFile;
    std::string line;
    bool parses;
    std::string value;  // and the name as the line holds it (still escaped)
    std::string name;
    bool escaped;
    bool binary;
  };
  const Case cases[] = {
      // The escaped form: "\\", "\n" and "\r" in the name; nothing else.
      {kMd5, false, "\\" + kMd5Value + "  back\\\\slash\\nline\\r.txt", true, kMd5Value,
       "back\\\\slash\\nline\\r.txt", true, false},
      {kMd5, false, "\\" + kMd5Value + " *a\\tb", false, "", "", false, true},
      {kMd5, false, "\\" + kMd5Value + " *a\\", false, "", "", false, true},
      {kMd5, false, "\\\\" + kMd5Value + " *a", false, "", "", false, true},
      {kCksum, false, "\\12345 100 new\\nline", true, "12345", "new\\nline", true, true},
      // Tags, BSD and OpenSSL, with names that hold blanks and parentheses.
      {kMd5, false, "MD5 (a b.txt) = " + kMd5Value, true, kMd5Value, "a b.txt", false, true},
      {kMd5, false, "MD5 ( (x) = y) = " + kMd5Value, true, kMd5Value, " (x) = y", false, true},
      {kMd5, false, "MD5(a b.txt )= " + kMd5Value, true, kMd5Value, "a b.txt ", false, true},
      {kMd5, false, "md5 (a) = " + kMd5Value, true, kMd5Value, "a", false, true},
      // Tags padded to align with longer ones.
      {kMd5, false, "MD5   (a b.txt) = " + kMd5Value, true, kMd5Value, "a b.txt", false, true},
      {kMd5, false, "MD5  ( a) = " + kMd5Value, true, kMd5Value, " a", false, true},
      {kSha1, false, "SHA1    (a) = " + sha1, true, sha1, "a", false, true},
      {kMd5, false, "\\MD5   (back\\\\slash) = " + kMd5Value, true, kMd5Value, "back\\\\slash", true, true},
      {kMd5, false, "MD5   (a)= " + kMd5Value, false, "", "", false, true},
      {kMd5, false, "\\MD5 (back\\\\slash) = " + kMd5Value, true, kMd5Value, "back\\\\slash", true, true},
      {kSha256, false, "SHA2-256(a)= " + sha256, true, sha256, "a", false, true},
      {kSha256, false, "SHA256 (a) = " + sha256, true, sha256, "a", false, true},
      {kSha1, false, "SHA1(a)= " + sha1, true, sha1, "a", false, true},
      {kRmd160, false, "RIPEMD-160(a)= " + sha1, true, sha1, "a", false, true},
      {kRmd160, false, "RMD160 (a) = " + sha1, true, sha1, "a", false, true},
      // A tag of another type, a value of the wrong length, a broken tag.
      {kMd5, false, "SHA1 (a) = " + sha1, false, "", "", false, true},
      {kSha1, false, "MD5 (a) = " + kMd5Value, false, "", "", false, true},
      {kMd5, false, "MD5 (a) = " + kMd5Value + "0", false, "", "", false, true},
      {kMd5, false, "MD5 (a)= " + kMd5Value, false, "", "", false, true},
      {kMd5, false, "MD5 () = " + kMd5Value, false, "", "", false, true},
      {kMd5, false, "BLAKE2b (a) = " + kMd5Value, false, "", "", false, true},
      // SFV: the name (blanks and a leading "\" included), a blank, 8 digits.
      {kCrc32, false, "x y.txt 0123ABCD", true, "0123ABCD", "x y.txt", false, true},
      {kCrc32, false, "\\dir\\f.txt 0123abcd", true, "0123abcd", "\\dir\\f.txt", false, true},
      {kCrc32, false, "0123ABCD  x.txt", true, "0123ABCD", "x.txt", false, false},
      {kCrc32, true, "0123ABCD  deadbeef", true, "deadbeef", "0123ABCD ", false, true},
      {kCrc32, false, "0123ABCD  deadbeef", true, "0123ABCD", "deadbeef", false, false},
      {kCrc32, false, "; x.txt 0123ABCD", false, "", "", false, true},
      {kCrc32, false, "x.txt 0123ABC", false, "", "", false, true},
      {kMd5, true, "x.txt 0123ABCD", false, "", "", false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.type));
    ExpectParsed(ChecksumLineParser(c.type, true, c.sfvFile), c.line,
                 {c.parses, c.value, c.name, c.binary, c.escaped});
  }

  // Blank lines and SFV comments are no lines not read.
  struct Ignored {
    int type;
    bool sfvFile;
    std::string line;
    bool ignored;
  };
  const Ignored ignored[] = {{kMd5, false, " \t ", true},     {kCrc32, false, "; comment", true},
                             {kMd5, true, "; comment", true}, {kMd5, false, "; comment", false},
                             {kMd5, false, "garbage", false}, {kCrc32, true, "x", false},
                             {kMd5, false, "\x1A", true}};
  for (const Ignored& c : ignored) {
    const wxString line = Text(c.line);
    EXPECT_EQ(
        ChecksumLineParser(c.type, true, c.sfvFile).IsIgnored(line.wx_str(), line.wx_str() + line.length()),
        c.ignored)
        << c.line;
  }

  // The type a tag line names, for a reader that knows none yet.
  const std::pair<std::string, int> tags[] = {
      {"MD5 (a) = " + kMd5Value, kMd5},     {"\\SHA1 (a\\nb) = " + sha1, kSha1},
      {"SHA2-256(a)= " + sha256, kSha256},  {"\\SHA1 (a\\tb) = " + sha1, -1},
      {"SHA1 (a) = " + kMd5Value, -1},      {kMd5Value + "  a", -1},
      {"WHIRLPOOL (a) = " + kMd5Value, -1}, {"SHA256   (a) = " + sha256, kSha256},
  };
  for (const auto& [line, type] : tags) {
    const wxString text = Text(line);
    EXPECT_EQ(ChecksumLineParser::FindTagType(text.wx_str(), text.wx_str() + text.length()), type) << line;
  }
}

// Every CR and every LF ends a line, empty lines are skipped, and the line
// numbers count a CR LF pair once.
TEST(ChecksumLineParserTest, LineSplitting) {
  struct Case {
    std::string text;
    std::vector<std::pair<std::string, size_t>> lines;
  };
  const Case cases[] = {
      {"", {}},
      {"a", {{"a", 1}}},
      {"a\r\nb\r\n", {{"a", 1}, {"b", 2}}},
      {"a\rb\nc", {{"a", 1}, {"b", 2}, {"c", 3}}},
      {"\n\r\n\ra\n\n", {{"a", 4}}},
      {"a\n\rb", {{"a", 1}, {"b", 3}}},
      {"\r\n\r\nx", {{"x", 3}}},
  };
  for (const Case& c : cases) {
    const wxString text = Text(c.text);
    std::vector<std::pair<std::string, size_t>> got;
    ChecksumLineParser::ForEachLine(text.wx_str(), text.wx_str() + text.length(),
                                    [&](const wxChar* b, const wxChar* e, size_t number) {
                                      got.emplace_back(wxString(b, e).ToStdString(), number);
                                    });
    EXPECT_EQ(got, c.lines) << "text of " << c.text.size() << " characters";
  }
}

// A line without a value gives an entry without an expected value; the
// names resolve against the checksum file's directory, "\" included; the
// file status comes from the disk, and missing files are counted.
TEST_F(ChecksumIOTest, ReadsEntriesRelativeToTheChecksumFile) {
  ASSERT_EQ(mkdir((dir + "/sub").c_str(), 0755), 0);
  Touch("sub/a.txt", std::string(1025, 'x'));
  Touch("b.txt");
  OpenData data = Record();
  const std::string text = kBlank32 + " *sub/a.txt\r\n" + kMd5Value + "  sub\\..\\b.txt\r\n" + kMd5Value +
                           " *gone.txt\r\n" + kMd5Value + " *" + dir + "/sub/../b2.txt\r\n";
  ASSERT_TRUE(ReadBytes(text, data));

  EXPECT_EQ(ListedNames(),
            (std::vector<wxString>{Full("b.txt"), Full("b2.txt"), Full("gone.txt"), Full("sub/a.txt")}));
  const FileEntry* a = Find(Full("sub/a.txt"));
  ASSERT_NE(a, nullptr);
  EXPECT_TRUE(a->binaryMode);
  EXPECT_TRUE(a->GetPreHash(kMd5).empty());
  EXPECT_EQ(a->size, 1025u);
  EXPECT_EQ(a->GetSizeKbText(), "2 KB");
  EXPECT_TRUE(a->GetErrorText().empty());
  const FileEntry* b = Find(Full("b.txt"));
  ASSERT_NE(b, nullptr);
  EXPECT_FALSE(b->binaryMode);
  EXPECT_EQ(b->GetPreHash(kMd5), Text(kMd5Value));
  EXPECT_EQ(Find(Full("gone.txt"))->GetErrorText(), kMissing);

  EXPECT_EQ(io.GetMissingCount(), 2);
  EXPECT_EQ(io.GetParsedCount(), 4u);
  EXPECT_EQ(result.count, 4u);
  EXPECT_EQ(result.result, 0);
  EXPECT_EQ(result.errors, 2u);
  EXPECT_GE(result.elapsedMilliseconds, 0);
  ASSERT_EQ(view.stages.size(), 3u);
  EXPECT_EQ(view.stages[0].stage, WorkProgress::Stage::ReadingChecksumFile);
  EXPECT_EQ(view.stages[1].stage, WorkProgress::Stage::FilesFound);
  EXPECT_EQ(view.stages[1].files, 4u);
  EXPECT_EQ(view.stages[2].stage, WorkProgress::Stage::Adding);
  EXPECT_EQ(view.added.size(), 4u);
  EXPECT_EQ(view.begins, 1);
  EXPECT_EQ(view.ends, 1);
  // A mixed file: relative names with a "\" are neither absolute nor Unix.
  EXPECT_FALSE(data.writeAbsolutePath);
  EXPECT_FALSE(data.writeUnixPath);
  EXPECT_EQ(data.lfCode, 1);
}

// A new list is written with the platform's line break (LF); a list read
// with CR LF keeps CR LF when its record is used to save it again.
TEST_F(ChecksumIOTest, NewListsTakeLfAndAReadListKeepsItsLineBreak) {
  EXPECT_EQ(OpenData().lfCode, LfCode::Lf);
  Touch("a.txt");
  OpenData in = Record();
  ASSERT_TRUE(ReadBytes(kMd5Value + " *a.txt\r\n", in));
  EXPECT_EQ(in.lfCode, LfCode::CrLf);
  ASSERT_TRUE(io.Write(entries, in));
  EXPECT_EQ(testsupport::ReadFile(list), kMd5Value + " *a.txt\r\n");

  OpenData fresh;
  fresh.hashType = kMd5;
  fresh.fileName = wxString::FromUTF8(dir + "/new.md5");
  fresh.charCode = "UTF-8";
  ASSERT_TRUE(io.Write(entries, fresh));
  EXPECT_EQ(testsupport::ReadFile(dir + "/new.md5"), kMd5Value + " *a.txt\n");
}

// A value is stored in the letter case the options choose for the type;
// new entries wait to be computed when the options say so.
TEST_F(ChecksumIOTest, ValuesTakeTheLetterCaseOfTheOptions) {
  for (bool capital : {true, false}) {
    options.capitalLetterHash[kCrc32] = capital;
    options.autoStartCompute = !capital;
    ChecksumIO io(options);
    EntryList fresh;
    OpenData data = Record(kCrc32);
    ASSERT_TRUE(testsupport::WriteFile(list, "0123abCD  x y.txt \n"));
    ASSERT_TRUE(io.Read(view, fresh, data, result));
    ASSERT_EQ(fresh.Lock().GetCount(), 1u);
    EXPECT_EQ(fresh.Lock().GetEntry(0)->GetPreHash(kCrc32), capital ? "0123ABCD" : "0123abcd");
    EXPECT_EQ(fresh.Lock().GetEntry(0)->GetBaseFileName(), "x y.txt ");
    EXPECT_FALSE(fresh.Lock().GetEntry(0)->binaryMode);
    EXPECT_EQ(fresh.Lock().GetEntry(0)->pending, !capital);
  }
}

// File identity is exact here: a.txt and A.TXT are two files; a file named
// twice gives one entry, which both lines share.
TEST_F(ChecksumIOTest, OneEntryPerFileWithExactNames) {
  io.SetKeepLines(true);
  OpenData data = Record();
  const std::string other = "fedcba9876543210fedcba9876543210";
  ASSERT_TRUE(
      ReadBytes(kMd5Value + " *a.txt\n" + kMd5Value + " *A.TXT\nnot a line\n" + other + " *a.txt\n", data));
  EXPECT_EQ(ListedNames(), (std::vector<wxString>{Full("A.TXT"), Full("a.txt")}));
  EXPECT_EQ(io.GetParsedCount(), 3u);
  EXPECT_EQ(result.count, 2u);

  const auto& lines = io.GetLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].rawName, "a.txt");
  EXPECT_EQ(lines[1].rawName, "A.TXT");
  EXPECT_EQ(io.GetUnreadCount(), 1u);
  EXPECT_EQ(io.GetUnreadLineNumbers(), std::vector<size_t>{3});
  EXPECT_EQ(lines[2].number, 4u);
  EXPECT_EQ(lines[2].value, Text(other));
  EXPECT_EQ(lines[0].entry, Find(Full("a.txt")));
  EXPECT_EQ(lines[2].entry, lines[0].entry);
  EXPECT_EQ(lines[1].entry, Find(Full("A.TXT")));
  // Exactly one of the two values survives.
  const wxString kept = lines[0].entry->GetPreHash(kMd5);
  EXPECT_TRUE(kept == Text(kMd5Value) || kept == Text(other)) << kept;
}

// A listed file is updated, not added again: the status and the expected
// value of the type change, the computed values, the mode and the expected
// values of other types stay; a line without a value keeps the old one.
TEST_F(ChecksumIOTest, ListedFilesAreUpdated) {
  Touch("a.txt", "12345");
  FileEntry listed(Full("a.txt"), wxString());
  listed.binaryMode = false;
  listed.SetNewHash(kMd5, Text(kMd5Value), options);
  listed.SetPreHash(kMd5, "ffffffffffffffffffffffffffffffff", options);
  listed.SetPreHash(30, "aa", options);
  listed.SetError(EntryError::ReadError);
  FileEntry* a = entries.Lock().Add(listed);
  FileEntry kept(Full("k.txt"), wxString());
  kept.SetPreHash(kMd5, "11111111111111111111111111111111", options);
  FileEntry* k = entries.Lock().Add(kept);

  OpenData data = Record();
  result.result = 77;
  ASSERT_TRUE(ReadBytes(
      "fedcba9876543210FEDCBA9876543210 *a.txt\n" + kBlank32 + " *k.txt\n" + kMd5Value + " *new.txt\n",
      data));
  EXPECT_EQ(ListedNames(), (std::vector<wxString>{Full("a.txt"), Full("k.txt"), Full("new.txt")}));
  EXPECT_EQ(a->GetPreHash(kMd5), "fedcba9876543210fedcba9876543210");
  EXPECT_EQ(a->GetNewHash(kMd5), Text(kMd5Value));
  EXPECT_EQ(a->GetPreHash(30), "aa");
  EXPECT_FALSE(a->binaryMode);
  EXPECT_TRUE(a->GetErrorText().empty());
  EXPECT_EQ(a->size, 5u);
  EXPECT_EQ(k->GetPreHash(kMd5), "11111111111111111111111111111111");
  EXPECT_EQ(k->GetErrorText(), kMissing);
  EXPECT_EQ(view.updated, (std::vector<FileEntry*>{a, k}));
  EXPECT_EQ(view.added.size(), 1u);
  EXPECT_EQ(result.count, 1u);
  EXPECT_EQ(result.result, 2);

  // Nothing new: the count is 0 and the first index is not set.
  result = ResultData();
  ASSERT_TRUE(ReadBytes(kMd5Value + " *a.txt\n", data));
  EXPECT_EQ(result.count, 0u);
  EXPECT_EQ(result.result, -1);
  EXPECT_EQ(entries.Lock().GetCount(), 3u);
}

// The merge join against a model: random lists of names (with case
// variants and repeats) on both sides give exactly one entry per name, old
// entries first in their order, the new ones appended in name order.
TEST_F(ChecksumIOTest, MergeMatchesAModel) {
  const char* const pool[] = {"a",   "A", "b", "B10", "b2", "c",  "a.txt", "A.txt",
                              "x/y", "x", "X", "é",   "É",  "z1", "z01"};
  std::mt19937 random(7);
  for (bool vague : {false, true}) {
    options.sortVague = vague;
    ChecksumIO reader(options);
    for (int round = 0; round < 40; ++round) {
      EntryList merged;
      std::vector<wxString> model;
      for (int i = random() % 6; i > 0; --i) {
        const wxString name = Full(pool[random() % std::size(pool)]);
        merged.Lock().Add(FileEntry(name, wxString()));
        model.push_back(name);
      }
      std::string text;
      std::vector<wxString> fresh;
      for (int i = random() % 10; i > 0; --i) {
        const char* name = pool[random() % std::size(pool)];
        text += kMd5Value + " *" + name + "\n";
        if (std::find(model.begin(), model.end(), Full(name)) == model.end() &&
            std::find(fresh.begin(), fresh.end(), Full(name)) == fresh.end()) {
          fresh.push_back(Full(name));
        }
      }
      std::sort(fresh.begin(), fresh.end(), [vague](const wxString& x, const wxString& y) {
        return FileNameOrder::Compare(x, y, vague) < 0;
      });
      model.insert(model.end(), fresh.begin(), fresh.end());

      OpenData data = Record();
      ASSERT_TRUE(testsupport::WriteFile(list, text));
      ASSERT_TRUE(reader.Read(view, merged, data, result));
      std::vector<wxString> got;
      for (size_t i = 0; i < merged.Lock().GetCount(); ++i)
        got.push_back(merged.Lock().GetEntry(i)->GetFullName());
      ASSERT_EQ(got, model) << text;
      for (const wxString& name : fresh) {
        const auto it = std::find(got.begin(), got.end(), name);
        EXPECT_EQ(merged.Lock().GetEntry(it - got.begin())->GetPreHash(kMd5), Text(kMd5Value));
      }
    }
  }
}

// New entries follow "SortVague" unless the reader is told to take the
// plain order.
TEST_F(ChecksumIOTest, PlainOrderOverridesTheSetting) {
  options.sortVague = true;
  struct Case {
    bool plain;
    std::vector<std::string> order;
  };
  const Case cases[] = {{false, {"b2", "b10"}}, {true, {"b10", "b2"}}};
  for (const Case& c : cases) {
    EntryList read;
    ChecksumIO reader(options);
    reader.SetPlainOrder(c.plain);
    OpenData data = Record();
    ASSERT_TRUE(testsupport::WriteFile(list, kMd5Value + " *b10\n" + kMd5Value + " *b2\n"));
    ASSERT_TRUE(reader.Read(view, read, data, result));
    ASSERT_EQ(read.Lock().GetCount(), 2u);
    for (size_t i = 0; i < 2; ++i)
      EXPECT_EQ(read.Lock().GetEntry(i)->GetFullName(), Full(c.order[i])) << c.plain;
  }
}

// cksum files in the POSIX form give binary entries with the CRC in
// decimal; with the setting off they are hash-list files of 8 digits.
TEST_F(ChecksumIOTest, PosixCksumLines) {
  OpenData data = Record(kCksum);
  ASSERT_TRUE(ReadBytes("12345 100 f.bin\n 100 g.bin\n12345 h.bin\n0123ABCD  t.txt\n", data));
  EXPECT_EQ(ListedNames(), (std::vector<wxString>{Full("f.bin"), Full("g.bin")}));
  EXPECT_EQ(Find(Full("f.bin"))->GetPreHash(kCksum), "12345");
  EXPECT_EQ(Find(Full("f.bin"))->GetPreSize(kCksum), UINT64_C(100));
  EXPECT_TRUE(Find(Full("f.bin"))->binaryMode);
  EXPECT_TRUE(Find(Full("g.bin"))->GetPreHash(kCksum).empty());

  options.cksumConformPosix = false;
  ChecksumIO io(options);
  EntryList other;
  data = Record(kCksum);
  ASSERT_TRUE(io.Read(view, other, data, result));
  ASSERT_EQ(other.Lock().GetCount(), 1u);
  EXPECT_EQ(other.Lock().GetEntry(0)->GetFullName(), Full("t.txt"));
  EXPECT_EQ(other.Lock().GetEntry(0)->GetPreHash(kCksum), "0123ABCD");
  EXPECT_FALSE(other.Lock().GetEntry(0)->binaryMode);
  EXPECT_FALSE(other.Lock().GetEntry(0)->GetPreSize(kCksum));

  // A listed file takes the value of a new list with its size.
  data = Record(kCksum);
  ASSERT_TRUE(ReadBytes("777 3 f.bin\n", data));
  EXPECT_EQ(Find(Full("f.bin"))->GetPreHash(kCksum), "777");
  EXPECT_EQ(Find(Full("f.bin"))->GetPreSize(kCksum), UINT64_C(3));
}

// The size of a POSIX cksum line is read as a 64-bit number; one too large
// for that names no file and makes no line. Other forms give no size.
TEST(ChecksumLineParserTest, SizeOfPosixCksumLines) {
  HashMgr::Get().Build();
  struct Case {
    int type;
    bool posix;
    const char* line;
    bool parses;
    std::optional<uint64_t> size;
  };
  const Case cases[] = {
      {kCksum, true, "12345 100 f.bin", true, 100},
      {kCksum, true, "12345 0 f.bin", true, 0},
      {kCksum, true, "12345 007 f.bin", true, 7},
      {kCksum, true, " 100 f.bin", true, 100},
      {kCksum, true, "\\12345 5368709120 a\\nb", true, UINT64_C(5368709120)},
      {kCksum, true, "1 18446744073709551615 f", true, UINT64_C(18446744073709551615)},
      {kCksum, true, "1 18446744073709551616 f", false, std::nullopt},
      {kCksum, true, "1 99999999999999999999 f", false, std::nullopt},
      {kCksum, false, "0123ABCD *f.bin", true, std::nullopt},
      {kMd5, true, "0123456789abcdef0123456789abcdef *f.bin", true, std::nullopt},
  };
  for (const Case& c : cases) {
    const wxString line = Text(c.line);
    ChecksumLineParser::Fields fields;
    EXPECT_EQ(ChecksumLineParser(c.type, c.posix).Parse(line.wx_str(), line.wx_str() + line.length(), fields),
              c.parses)
        << c.line;
    if (!c.parses) continue;
    EXPECT_EQ(fields.hasSize, c.size.has_value()) << c.line;
    if (c.size) {
      EXPECT_EQ(fields.size, *c.size) << c.line;
    }
  }
}

// A list coreutils' cksum made verifies; the same list with a size changed
// by one does not, though every CRC is right.
TEST_F(ChecksumIOTest, PosixCksumSizeIsVerified) {
  Touch("a.txt", "hello\n");
  Touch("empty.bin", "");
  std::string made;
  ASSERT_EQ(testsupport::RunCommand("cd '" + dir + "' && cksum a.txt empty.bin", &made), 0);
  const std::string wrong = made.substr(0, made.find(' ') + 1) + "7" + made.substr(made.find(' ') + 2);
  ASSERT_NE(made, wrong);
  struct Case {
    std::string list;
    const char* statusA;
  };
  const Case cases[] = {{made, "OK"}, {wrong, "NG: hash value is different"}};
  for (const Case& c : cases) {
    EntryList read;
    OpenData data = Record(kCksum);
    ASSERT_TRUE(testsupport::WriteFile(list, c.list));
    ChecksumIO reader(options);
    reader.SetKeepLines(true);
    ASSERT_TRUE(reader.Read(view, read, data, result));
    ASSERT_EQ(read.Lock().GetCount(), 2u) << c.list;
    EntryHasher hasher(kCksum);
    for (size_t i = 0; i < 2; ++i)
      ASSERT_EQ(hasher.Compute(*read.Lock().GetEntry(i)), EntryHasher::Result::Computed);
    FileEntry* a = read.Lock().GetEntry(0)->GetFullName() == Full("a.txt") ? read.Lock().GetEntry(0)
                                                                           : read.Lock().GetEntry(1);
    FileEntry* empty = a == read.Lock().GetEntry(0) ? read.Lock().GetEntry(1) : read.Lock().GetEntry(0);
    EXPECT_EQ(a->GetStatusText(kCksum), c.statusA) << c.list;
    EXPECT_EQ(a->GetState(kCksum),
              std::string(c.statusA) == "OK" ? EntryState::Normal : EntryState::HashError);
    EXPECT_EQ(empty->GetStatusText(kCksum), "OK") << c.list;
    // Each line as the command line judges it: by its own value and size.
    for (const ChecksumIO::Line& line : reader.GetLines()) {
      ASSERT_TRUE(line.size) << c.list;
      EXPECT_EQ(line.entry->GetStatusText(kCksum, line.value, line.size), line.entry->GetStatusText(kCksum));
    }
  }
}

// The character code: a byte order mark wins over the record and is
// remembered; without one the record's code is used, and "Auto Detect"
// detects one, taking the default code for plain 7-bit text.
TEST_F(ChecksumIOTest, CharacterCodeOfTheFile) {
  const std::string line = kMd5Value + " *caf\xC3\xA9.txt\r\n";
  struct Case {
    std::string bytes;
    wxString recordCode;
    wxString code;
    bool bom;
    wxString name;
  };
  const Case cases[] = {
      {"\xEF\xBB\xBF" + line, "SHIFT_JIS", "Unicode (UTF-8)", true, Text("café.txt")},
      {"\xEF\xBB\xBF" + line, "AUTO", "Unicode (UTF-8)", true, Text("café.txt")},
      {line, "AUTO", "Unicode (UTF-8)", false, Text("café.txt")},
      {line, "UTF-8", "UTF-8", false, Text("café.txt")},
      // Shift_JIS bytes of a Japanese name are detected in any locale.
      {kMd5Value + " *\x93\xFA\x96\x7B.txt\r\n", "AUTO", "Japanese (SHIFT_JIS)", false, Text("日本.txt")},
      {kMd5Value + " *\x93\xFA\x96\x7B.txt\r\n", "SHIFT_JIS", "SHIFT_JIS", false, Text("日本.txt")},
      {std::string("\xFF\xFE", 2), "AUTO", "Unicode (UTF-16LE)", true, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.recordCode + " -> " + c.code);
    EntryList fresh;
    OpenData data = Record(kMd5, c.recordCode);
    data.writeBom = !c.bom;
    ASSERT_TRUE(testsupport::WriteFile(list, c.bytes));
    ASSERT_TRUE(io.Read(view, fresh, data, result));
    EXPECT_EQ(data.charCode, c.code);
    EXPECT_EQ(data.writeBom, c.bom);
    EXPECT_FALSE(io.HadConversionError());
    if (c.name.empty()) {
      EXPECT_EQ(fresh.Lock().GetCount(), 0u);
    } else {
      ASSERT_EQ(fresh.Lock().GetCount(), 1u);
      EXPECT_EQ(fresh.Lock().GetEntry(0)->GetBaseFileName(), c.name);
    }
  }

  // Plain ASCII under "Auto Detect" takes the default code of the locale.
  qolCharCode::Get().Init("English", "ANSI_X3.4-1968");
  OpenData data = Record(kMd5, "AUTO");
  ASSERT_TRUE(ReadBytes(kMd5Value + " *a.txt\n", data));
  EXPECT_EQ(data.charCode, "English (ASCII)");
  qolCharCode::Get().Init("Japanese", "EUC-JP");
  data = Record(kMd5, "AUTO");
  ASSERT_TRUE(ReadBytes(kMd5Value + " *a.txt\n", data));
  EXPECT_EQ(data.charCode, "Japanese (SHIFT_JIS)");
}

// Bytes the code can't decode are reported, and the lines are read all
// the same.
TEST_F(ChecksumIOTest, UndecodableBytesAreReported) {
  // A Shift_JIS lead byte without its trail byte (UTF-8 keeps any byte).
  OpenData data = Record(kMd5, "SHIFT_JIS");
  ASSERT_TRUE(ReadBytes(kMd5Value + " *bad\x82.txt\n" + kMd5Value + " *good.txt\n", data));
  EXPECT_TRUE(io.HadConversionError());
  EXPECT_EQ(entries.Lock().GetCount(), 2u);
  EXPECT_NE(Find(Full("good.txt")), nullptr);
  EXPECT_EQ(ChecksumIO::GetConversionErrorMessage(),
            "There was a character which was not able to do the code conversion");

  ASSERT_TRUE(ReadBytes(kMd5Value + " *good.txt\n", data));
  EXPECT_FALSE(io.HadConversionError());

  // UTF-8 keeps bytes that are no UTF-8, and calls that no error; a list
  // in Shift_JIS read as UTF-8 because the user chose UTF-8 is one all the
  // same (its names name no file), while the same bytes detected as UTF-8
  // are a list that names files by bytes.
  const std::string shiftJis = kMd5Value + " *\x93\xFA\x96\x7B.txt\r\n";
  data = Record(kMd5, "UTF-8");
  ASSERT_TRUE(ReadBytes(shiftJis, data));
  EXPECT_TRUE(io.HadConversionError());
  data = Record(kMd5, "AUTO");
  ASSERT_TRUE(ReadBytes(shiftJis, data));
  EXPECT_FALSE(io.HadConversionError());
  EXPECT_EQ(data.charCode, "Japanese (SHIFT_JIS)");
  data = Record(kMd5, "AUTO");
  ASSERT_TRUE(ReadBytes(kMd5Value + " *caf\xE9 latin-1 name.txt\n", data));
  EXPECT_FALSE(io.HadConversionError());
  data = Record(kMd5, "UTF-8");
  ASSERT_TRUE(ReadBytes(kMd5Value + " *caf\xC3\xA9.txt\n", data));
  EXPECT_FALSE(io.HadConversionError());
}

// An empty file reads successfully, adds nothing and leaves the record as
// it was; a file that can't be read fails and changes nothing either.
TEST_F(ChecksumIOTest, EmptyAndUnreadableFiles) {
  entries.Lock().Add(FileEntry(Full("a.txt"), wxString()));
  OpenData data = Record(kMd5, "AUTO");
  data.writeBom = true;
  data.writeAbsolutePath = true;
  data.writeUnixPath = false;
  const OpenData before = data;
  ASSERT_TRUE(ReadBytes("", data));
  EXPECT_EQ(data, before);
  EXPECT_EQ(data.lfCode, 0);
  EXPECT_EQ(result.count, 0u);
  EXPECT_EQ(view.begins, 0);

  for (const std::string& name : {dir + "/none.md5", dir}) {
    data.fileName = wxString::FromUTF8(name);
    const OpenData unread = data;
    result = ResultData();
    result.errors = 9;
    result.elapsedMilliseconds = -1;
    EXPECT_FALSE(io.Read(view, entries, data, result)) << name;
    EXPECT_EQ(data, unread);
    EXPECT_EQ(result.errors, 0u);
    // The time is filled in, as for a read that succeeds.
    EXPECT_GE(result.elapsedMilliseconds, 0);
    EXPECT_EQ(entries.Lock().GetCount(), 1u);
  }
}

// A file with no line that parses reads successfully and adds nothing; the
// path style is left alone then.
TEST_F(ChecksumIOTest, NoLineParses) {
  OpenData data = Record();
  data.writeAbsolutePath = true;
  ASSERT_TRUE(ReadBytes("hello\nworld\n", data));
  EXPECT_EQ(io.GetParsedCount(), 0u);
  EXPECT_EQ(entries.Lock().GetCount(), 0u);
  EXPECT_TRUE(data.writeAbsolutePath);
  EXPECT_EQ(view.stages.at(1).stage, WorkProgress::Stage::FilesFound);
  EXPECT_EQ(view.stages.at(1).files, 0u);
}

// The path style of the names: absolute when every name is (drive, network,
// URL or rooted names), Unix when no name holds a "\". A record written by
// this program keeps its style.
TEST_F(ChecksumIOTest, PathStyleDetection) {
  struct Case {
    std::vector<std::string> names;
    bool absolute;
    bool unix;
  };
  const Case cases[] = {
      // A Windows drive is no root here: D:\data\a.txt is relative.
      {{"D:\\data\\a.txt", "\\\\server\\share\\b.txt"}, false, false},
      {{"/srv/a.txt", "\\\\server\\share\\b.txt"}, true, false},
      {{"a.txt", "D:\\data\\b.txt"}, false, false},
      {{"sub/a.txt"}, false, true},
      {{"sub/a.txt", "D:\\data\\b.txt"}, false, false},
      {{"/srv/a.txt", "//server/share/b.txt", "http://host/c.txt"}, true, true},
      {{"/srv/a.txt", "b.txt"}, false, true},
  };
  for (bool written : {false, true}) {
    for (const Case& c : cases) {
      std::string text;
      for (const std::string& name : c.names) text += kMd5Value + " *" + name + "\n";
      EntryList fresh;
      OpenData data = Record();
      data.written = written;
      data.writeAbsolutePath = !c.absolute;
      data.writeUnixPath = !c.unix;
      ASSERT_TRUE(testsupport::WriteFile(list, text));
      ASSERT_TRUE(io.Read(view, fresh, data, result));
      EXPECT_EQ(fresh.Lock().GetCount(), c.names.size()) << text;
      EXPECT_EQ(data.writeAbsolutePath, written ? !c.absolute : c.absolute) << text;
      EXPECT_EQ(data.writeUnixPath, written ? !c.unix : c.unix) << text;
    }
  }
}

// Every name names the file the system opens: ".." after a symbolic link
// to a directory leads to the parent of the link's target, and after a name
// the system can't walk as a directory (none, a loop of links, a file) the
// name names no file and keeps its steps; "\" in a line not escaped is a
// character when a file of exactly that name exists and a separator
// otherwise, and when files of both readings exist the line is an error
// naming both; in an escaped line it is always a character.
TEST_F(ChecksumIOTest, NamesAsTheSystemOpensThem) {
  for (const char* d : {"/elsewhere", "/elsewhere/inner", "/win", "/back", "/d"})
    ASSERT_EQ(mkdir((dir + d).c_str(), 0755), 0);
  ASSERT_EQ(symlink("elsewhere/inner", (dir + "/link").c_str()), 0);
  ASSERT_EQ(symlink("loop", (dir + "/loop").c_str()), 0);
  for (const char* f :
       {"elsewhere/f.txt", "f.txt", "afile", "back\\slash.txt", "win/sub.txt", "d\\x.txt", "d/x.txt"})
    Touch(f);
  const std::string ambiguous = "NG: ambiguous name (d\\x.txt or d/x.txt)";
  io.SetKeepLines(true);
  struct Case {
    std::string line;
    std::string file;    // the entry's name below the directory, "" for a line not read
    bool separated;      // the name's "\" separate
    std::string status;  // the entry's error, "" for none
  };
  const std::string v = kMd5Value;
  const Case cases[] = {
      {v + " *link/../f.txt", "elsewhere/f.txt", false, ""},
      {v + " *link/../../f.txt", "f.txt", false, ""},
      {v + " *nodir/../f.txt", "nodir/../f.txt", false, kMissing},
      {v + " *loop/../f.txt", "loop/../f.txt", false, kMissing},
      {v + " *afile/../f.txt", "afile/../f.txt", false, kMissing},
      {v + " *link/../nodir/../f.txt", "link/../nodir/../f.txt", false, kMissing},
      {v + " *" + dir + "/link/../f.txt", "elsewhere/f.txt", false, ""},
      {v + " *back\\slash.txt", "back\\slash.txt", false, ""},
      {v + " *win\\sub.txt", "win/sub.txt", true, ""},
      {v + " *link\\..\\f.txt", "elsewhere/f.txt", true, ""},
      {"\\" + v + " *a\\\\b.txt", "a\\b.txt", false, kMissing},
      {"\\" + v + " *new\\nline.txt", "new\nline.txt", false, kMissing},
      {"\\" + v + " *bad\\escape.txt", "", false, ""},
      {v + " *~/x.txt", "~/x.txt", false, kMissing},
      {v + " *D:\\x.txt", "D:/x.txt", true, kMissing},
      {v + " *d\\x.txt", "d\\x.txt", false, ambiguous},
      {"\\" + v + " *d\\\\x.txt", "d\\x.txt", false, ""},
      {v + " *" + dir + "/d\\x.txt", "d\\x.txt", false,
       "NG: ambiguous name (" + dir + "/d\\x.txt or " + dir + "/d/x.txt)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EntryList fresh;
    OpenData data = Record();
    ASSERT_TRUE(testsupport::WriteFile(list, c.line + "\n"));
    ASSERT_TRUE(io.Read(view, fresh, data, result));
    if (c.file.empty()) {
      EXPECT_EQ(fresh.Lock().GetCount(), 0u);
      EXPECT_EQ(io.GetUnreadLineNumbers(), std::vector<size_t>{1});
      continue;
    }
    ASSERT_EQ(fresh.Lock().GetCount(), 1u);
    EXPECT_EQ(fresh.Lock().GetEntry(0)->GetFullName(), Full(c.file));
    EXPECT_EQ(data.writeUnixPath, !c.separated);
    EXPECT_EQ(io.GetUnreadCount(), 0u);
    EXPECT_EQ(fresh.Lock().GetEntry(0)->GetStatusText(kMd5), c.status);
    EXPECT_EQ(io.GetMissingCount(), c.status.empty() ? 0 : 1);
  }
}

// Without a type, the first tag line names it; a file without one parses
// nothing, every line counted as not read.
TEST_F(ChecksumIOTest, TypeFromTheFirstTagLine) {
  const std::string sha1 = "11f6ad8ec52a2984abaafd7c3b516503785c2072";
  io.SetTypeFromTag(true);
  OpenData data = Record(-1);
  ASSERT_TRUE(ReadBytes("garbage\n\nSHA1 (a.txt) = " + sha1 + "\nMD5 (b.txt) = " + kMd5Value + "\n", data));
  EXPECT_EQ(data.hashType, 29);
  EXPECT_EQ(ListedNames(), std::vector<wxString>{Full("a.txt")});
  EXPECT_EQ(io.GetUnreadLineNumbers(), (std::vector<size_t>{1, 4}));

  EntryList other;
  data = Record(-1);
  ASSERT_TRUE(testsupport::WriteFile(list, kMd5Value + " *a.txt\nx\n"));
  ASSERT_TRUE(io.Read(view, other, data, result));
  EXPECT_EQ(data.hashType, -1);
  EXPECT_EQ(other.Lock().GetCount(), 0u);
  EXPECT_EQ(io.GetUnreadCount(), 2u);
  // The result the window gets carries the count.
  EXPECT_EQ(result.unread, 2u);

  // A type the record names is kept.
  data = Record(kMd5);
  ASSERT_TRUE(ReadBytes("SHA1 (a.txt) = " + sha1 + "\n", data));
  EXPECT_EQ(data.hashType, kMd5);
  EXPECT_EQ(io.GetUnreadCount(), 1u);
}

// A read takes at most its cap: a larger file, a device that never ends and
// a pipe that keeps writing fail as a file that can't be read, and change
// nothing.
TEST_F(ChecksumIOTest, ReadsStopAtTheCap) {
  io.SetMaxFileBytes(1 << 20);
  OpenData data = Record();
  EXPECT_TRUE(ReadBytes(std::string(1 << 20, '\n'), data));
  const OpenData before = data;
  EXPECT_FALSE(ReadBytes(std::string((1 << 20) + 1, '\n'), data));
  EXPECT_EQ(data, before);

  const std::string zero = dir + "/zero";
  if (mknod(zero.c_str(), S_IFCHR | 0644, makedev(1, 5)) == 0) {
    data.fileName = wxString::FromUTF8(zero);
    EXPECT_FALSE(io.Read(view, entries, data, result));
  } else {
    ADD_FAILURE() << "can't make a zero device here";
  }

  const std::string fifo = dir + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0644), 0);
  // The writer ends when the reader closes the pipe.
  ASSERT_EQ(std::system(("yes 0123456789 > '" + fifo + "' 2>/dev/null &").c_str()), 0);
  data.fileName = wxString::FromUTF8(fifo);
  EXPECT_FALSE(io.Read(view, entries, data, result));
  EXPECT_EQ(entries.Lock().GetCount(), 0u);
  EXPECT_EQ(ChecksumIO::kMaxFileBytes, size_t{1} << 30);
}

// Damaged files read what parses: zero bytes, a lone CR, a line of a
// megabyte, a UTF-16 file cut in the middle of a character, names that
// climb above the root.
TEST_F(ChecksumIOTest, DamagedFiles) {
  const std::string good = kMd5Value + " *good.txt";
  std::string utf16("\xFF\xFE", 2);
  // Cut in the middle of the next line's value.
  for (char c : good + "\n" + kMd5Value.substr(0, 9)) utf16 += std::string{c, '\0'};
  utf16.pop_back();
  std::string above;
  for (int i = 0; i < 40; ++i) above += "../";
  struct Case {
    const char* what;
    const char* code;
    std::string bytes;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"zero bytes",
       "UTF-8",
       "\0\0\n"s + good + "\n" + kMd5Value + " *a\0b\n\0"s + kMd5Value + " *z.txt",
       {"good.txt"}},
      {"a lone CR", "AUTO", good + "\r" + kMd5Value + " *c.txt", {"c.txt", "good.txt"}},
      // No name is that long: lines of more than 64 KiB are not read.
      {"a long line",
       "AUTO",
       std::string(1 << 20, 'f') + "\n" + good + "\n" + kMd5Value + " *" + std::string(1 << 20, 'n'),
       {"good.txt"}},
      {"long lines of UTF-16",
       "AUTO",
       [&] {
         std::string bytes("\xFF\xFE", 2);
         for (char c : kMd5Value + " *" + std::string(40000, 'n') + "\n" + good)
           bytes += std::string{c, '\0'};
         return bytes;
       }(),
       {"good.txt"}},
      {"cut UTF-16", "AUTO", utf16, {"good.txt"}},
      // As the system takes it, "/.." is "/".
      {"above the root", "AUTO", good + "\n" + kMd5Value + " *" + above + "x", {"good.txt", "x"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EntryList fresh;
    OpenData data = Record(kMd5, c.code);
    ASSERT_TRUE(testsupport::WriteFile(list, c.bytes));
    ASSERT_TRUE(io.Read(view, fresh, data, result));
    std::vector<wxString> got, want;
    for (size_t i = 0; i < fresh.Lock().GetCount(); ++i)
      got.push_back(fresh.Lock().GetEntry(i)->GetBaseFileName());
    for (const std::string& name : c.names) want.push_back(Text(name));
    EXPECT_EQ(got, want);
  }
}

namespace {
std::string Join(const std::vector<std::string>& lines, const std::string& lineFeed) {
  std::string text;
  for (const std::string& line : lines) text += line + lineFeed;
  return text;
}

std::string Backslashed(std::string text) {
  std::replace(text.begin(), text.end(), '/', '\\');
  return text;
}
}  // namespace

// The lines written for every path style: the computed value before the
// expected one, the mode mark, names relative with ".."
// steps or absolute, with "/" or "\"; a name on another server is written
// whole even when relative names are asked for.
TEST_F(ChecksumIOTest, WritesTheLinesOfTheList) {
  const std::string computed = "fedcba9876543210fedcba9876543210";
  FileEntry a(Full("a.txt"), wxString());
  a.SetPreHash(kMd5, Text(kMd5Value), options);
  FileEntry b(Full("sub/b c.txt"), wxString());
  b.binaryMode = false;
  b.SetPreHash(kMd5, Text(kMd5Value), options);
  b.SetNewHash(kMd5, Text(computed), options);
  FileEntry up(Full("../up.txt"), wxString());
  up.SetPreHash(kMd5, Text(kMd5Value), options);
  FileEntry server("//srv/share/x.txt", Full(""));
  server.SetPreHash(kMd5, Text(kMd5Value), options);
  FileEntry none(Full("e.txt"), wxString());
  none.SetError(EntryError::CantGetStatus);
  for (const FileEntry* e : {&a, &b, &up, &server, &none}) entries.Lock().Add(*e);
  const std::string parent = dir.substr(0, dir.rfind('/'));

  struct Case {
    bool unix;
    bool absolute;
    std::vector<std::string> lines;
  };
  const Case cases[] = {
      {true,
       false,
       {kMd5Value + " *a.txt", computed + "  sub/b c.txt", kMd5Value + " *../up.txt",
        kMd5Value + " *//srv/share/x.txt"}},
      {false,
       false,
       {kMd5Value + " *a.txt", computed + "  sub\\b c.txt", kMd5Value + " *..\\up.txt",
        kMd5Value + " *\\\\srv\\share\\x.txt"}},
      {true,
       true,
       {kMd5Value + " *" + dir + "/a.txt", computed + "  " + dir + "/sub/b c.txt",
        kMd5Value + " *" + parent + "/up.txt", kMd5Value + " *//srv/share/x.txt"}},
      {false,
       true,
       {kMd5Value + " *" + Backslashed(dir + "/a.txt"), computed + "  " + Backslashed(dir + "/sub/b c.txt"),
        kMd5Value + " *" + Backslashed(parent + "/up.txt"), kMd5Value + " *\\\\srv\\share\\x.txt"}},
  };
  for (const Case& c : cases) {
    OpenData data = Record();
    data.writeUnixPath = c.unix;
    data.writeAbsolutePath = c.absolute;
    data.lfCode = 3;
    ASSERT_TRUE(io.Write(entries, data));
    EXPECT_EQ(testsupport::ReadFile(list), Join(c.lines, "\n")) << c.unix << c.absolute;
    EXPECT_FALSE(io.HadConversionError());
    EXPECT_EQ(io.GetLeftOutCount(), 1u);
    EXPECT_FALSE(io.HadNothingToWrite());
  }

  // The POSIX cksum form carries the size.
  options.capitalLetterHash[kCksum] = false;
  EntryList sums;
  FileEntry f(Full("f.bin"), wxString());
  f.SetPreHash(kCksum, "12345", options);
  f.size = 5368709120u;
  sums.Lock().Add(f);
  OpenData data = Record(kCksum);
  ASSERT_TRUE(io.Write(sums, data));
  EXPECT_EQ(testsupport::ReadFile(list), "12345 5368709120 f.bin\n");
}

// Entries without a value are left out of a written list and counted: a
// line with a blank value is skipped by checking tools without a word, so
// its file would never be checked again. A list of such entries alone is
// not written, and the file that was there stays.
TEST_F(ChecksumIOTest, EntriesWithoutAValueAreLeftOut) {
  const std::string previous = kMd5Value + " *old.txt\r\n";
  ASSERT_TRUE(testsupport::WriteFile(list, previous));
  entries.Lock().Add(FileEntry(Full("pending.txt"), wxString()));
  const int kSha1 = 29;
  FileEntry other(Full("sha1 only.txt"), wxString());
  other.SetPreHash(kSha1, Text(std::string(40, 'a')), options);
  entries.Lock().Add(other);
  OpenData data = Record();
  data.lfCode = 3;
  EXPECT_FALSE(io.Write(entries, data));
  EXPECT_TRUE(io.HadNothingToWrite());
  EXPECT_EQ(io.GetLeftOutCount(), 2u);
  EXPECT_EQ(testsupport::ReadFile(list), previous);

  FileEntry computed(Full("done.txt"), wxString());
  computed.SetNewHash(kMd5, Text(kMd5Value), options);
  entries.Lock().Add(computed);
  for (bool sfv : {false, true}) {
    ChecksumWriter writer(data, options);
    writer.SetSfv(sfv);
    EntryList::Locked locked = entries.Lock();
    for (size_t i = 0; i < locked.GetCount(); ++i) EXPECT_TRUE(writer.Add(*locked.GetEntry(i)));
    EXPECT_EQ(writer.GetLineCount(), 1u);
    EXPECT_EQ(writer.GetLeftOutCount(), 2u);
  }
  ASSERT_TRUE(io.Write(entries, data));
  EXPECT_FALSE(io.HadNothingToWrite());
  EXPECT_EQ(io.GetLeftOutCount(), 2u);
  EXPECT_EQ(testsupport::ReadFile(list), kMd5Value + " *done.txt\n");
}

// The byte order mark is written when asked for and the code has one; an
// empty list gives a file of the mark alone, or an empty file. A record that
// still asks to detect the line feed writes the platform's line break (LF);
// one that asks to detect the code writes the default code.
TEST_F(ChecksumIOTest, MarksCodesAndLineFeedsOfAWrite) {
  struct Case {
    wxString code;
    bool bom;
    std::string mark;
  };
  const Case cases[] = {
      {"UTF-8", true, "\xEF\xBB\xBF"}, {"Unicode (UTF-8)", false, ""},          {"SHIFT_JIS", true, ""},
      {"UTF-16", true, "\xFF\xFE"},    {"UTF-32BE", true, "\x00\x00\xFE\xFF"s}, {"EUC-JP", true, ""},
  };
  for (const Case& c : cases) {
    OpenData data = Record(kMd5, c.code);
    data.writeBom = c.bom;
    ASSERT_TRUE(io.Write(entries, data)) << c.code;
    EXPECT_EQ(testsupport::ReadFile(list), c.mark) << c.code;
  }

  FileEntry a(Full("a.txt"), wxString());
  a.SetPreHash(kMd5, Text(kMd5Value), options);
  entries.Lock().Add(a);
  OpenData data = Record(kMd5, "AUTO");
  data.lfCode = 0;
  ASSERT_TRUE(io.Write(entries, data));
  EXPECT_EQ(testsupport::ReadFile(list), kMd5Value + " *a.txt\n");
}

// A character the code can't hold is reported; the file is written all the
// same.
TEST_F(ChecksumIOTest, UnencodableCharactersAreReported) {
  FileEntry japanese(Full("日本.txt"), wxString());
  japanese.SetPreHash(kMd5, Text(kMd5Value), options);
  entries.Lock().Add(japanese);
  OpenData data = Record(kMd5, "ASCII");
  data.lfCode = 3;
  EXPECT_TRUE(io.Write(entries, data));
  EXPECT_TRUE(io.HadConversionError());
  const std::string bytes = testsupport::ReadFile(list);
  EXPECT_EQ(bytes.substr(0, 34), kMd5Value + " *");
  EXPECT_EQ(bytes.substr(bytes.size() - 5), ".txt\n");
}

// What is written reads back the same, in every enabled code and line
// feed, with and without the byte order mark, with names beyond ASCII.
TEST_F(ChecksumIOTest, RoundTripInEveryCodeAndLineFeed) {
  const std::vector<std::string> ascii = {"plain name.txt", "sub/x.bin", "a"};
  // 表 ends in the byte 0x5C in Shift_JIS, which must not split the name.
  const std::vector<std::string> japanese = {"日本語/ファイル.txt", "表.txt", "ascii.txt"};
  const std::vector<std::string> unicode = {"café/日本語 😀.txt", "Ω.txt", "表.txt"};
  for (CharCodeId id = 0; id < CharCode::Auto; ++id) {
    if (!qolCharCode::Get().IsEnabled(id)) continue;
    const auto& names = qolCharCode::IsUnicode(id) ? unicode : id == CharCode::Ascii ? ascii : japanese;
    for (int lf : {1, 2, 3}) {
      for (bool bom : {false, true}) {
        const wxString code = qolCharCode::Get().GetKeyName(id);
        SCOPED_TRACE(code + wxString::Format(" lf %d bom %d", lf, bom));
        EntryList written;
        for (size_t i = 0; i < names.size(); ++i) {
          FileEntry e(Full(names[i]), wxString());
          e.binaryMode = i % 2 == 0;
          e.SetPreHash(kMd5, Text(kMd5Value.substr(i) + kMd5Value.substr(0, i)), options);
          written.Lock().Add(e);
        }
        OpenData out = Record(kMd5, code);
        out.lfCode = lf;
        out.writeBom = bom;
        out.written = true;
        ASSERT_TRUE(io.Write(written, out));
        EXPECT_FALSE(io.HadConversionError());
        const std::string bytes = testsupport::ReadFile(list);
        const std::string mark = bom ? qolCharCode::GetBom(id) : std::string();
        EXPECT_EQ(bytes.compare(0, mark.size(), mark), 0);

        EntryList read;
        OpenData in = Record(kMd5, code);
        ASSERT_TRUE(io.Read(view, read, in, result));
        EXPECT_FALSE(io.HadConversionError());
        EXPECT_EQ(in.lfCode, lf);
        EXPECT_EQ(in.writeBom, !mark.empty());
        EXPECT_FALSE(in.writeAbsolutePath);
        EXPECT_TRUE(in.writeUnixPath);
        ASSERT_EQ(read.Lock().GetCount(), names.size());
        for (size_t i = 0; i < names.size(); ++i) {
          const FileEntry* original = written.Lock().GetEntry(i);
          const FileEntry* back = nullptr;
          for (size_t j = 0; j < read.Lock().GetCount(); ++j) {
            if (read.Lock().GetEntry(j)->GetFullName() == original->GetFullName())
              back = read.Lock().GetEntry(j);
          }
          ASSERT_NE(back, nullptr) << original->GetFullName();
          EXPECT_EQ(back->GetPreHash(kMd5), original->GetPreHash(kMd5));
          EXPECT_EQ(back->binaryMode, original->binaryMode);
        }
      }
    }
  }
}

// Lines are encoded one at a time as they are written, yet the file holds
// the bytes of the whole text encoded at once, in every code: a line that
// ends in a two-byte set of JIS, a character the code can't hold, a name of
// the escaped form. The first entry whose line the code can't hold is named.
TEST_F(ChecksumIOTest, LineByLineWriteIsTheWholeTextEncoded) {
  const std::vector<std::string> names = {"日本語", "plain.txt", "表\\x/ファイル.txt", "new\nline 日",
                                          "Ω😀.txt", "ｶﾀｶﾅ",      "sub/é.txt"};
  for (CharCodeId id = 0; id < CharCode::Auto; ++id) {
    if (!qolCharCode::Get().IsEnabled(id)) continue;
    for (int lf : {1, 2, 3}) {
      const wxString code = qolCharCode::Get().GetKeyName(id);
      SCOPED_TRACE(code + wxString::Format(" lf %d", lf));
      EntryList written;
      wxString text;
      wxString firstUnencodable;
      std::string ignored;
      OpenData out = Record(kMd5, code);
      out.lfCode = lf;
      out.writeBom = true;
      for (size_t i = 0; i < names.size(); ++i) {
        FileEntry e(Full(names[i]), wxString());
        e.SetPreHash(kMd5, Text(i % 3 != 1 ? kMd5Value : kMd5Value.substr(1) + "0"), options);
        written.Lock().Add(e);
        const wxString line = e.GetChecksumLine(kMd5, true, false, Full(""), options) + GetLineFeedText(lf);
        if (firstUnencodable.empty() && !qolCharCode::Encode(line, id, ignored))
          firstUnencodable = e.GetFullName();
        text += line;
      }
      std::string whole;
      const bool encodable = qolCharCode::Encode(text, id, whole);
      EXPECT_EQ(io.Write(written, out), true);
      EXPECT_EQ(io.HadConversionError(), !encodable);
      EXPECT_EQ(io.GetUnencodableName(), firstUnencodable);
      EXPECT_EQ(testsupport::ReadFile(list), qolCharCode::GetBom(id) + whole);
    }
  }
}

// A write that fails, when the file can't be created or when the disk
// fills up halfway, leaves the previous checksum file byte for byte and no
// temporary file behind.
TEST_F(ChecksumIOTest, FailedWriteKeepsThePreviousFile) {
  const std::string previous = kMd5Value + " *old.txt\r\n";
  ASSERT_TRUE(testsupport::WriteFile(list, previous));
  for (int i = 0; i < 2000; ++i) {
    FileEntry e(Full("f" + std::to_string(i)), wxString());
    e.SetPreHash(kMd5, Text(kMd5Value), options);
    entries.Lock().Add(e);
  }
  Touch("plain");

  OpenData data = Record();
  data.fileName = Full("plain/list.md5");
  EXPECT_FALSE(io.Write(entries, data));

  data = Record();
  {
    testsupport::FileSizeLimit limit(4096);
    EXPECT_FALSE(io.Write(entries, data));
  }
  EXPECT_EQ(testsupport::ReadFile(list), previous);
  EXPECT_EQ(testsupport::FilesIn(dir), (std::vector<std::string>{"list.md5", "plain"}));

  // With room to write, the file is replaced.
  ASSERT_TRUE(io.Write(entries, data));
  EXPECT_EQ(testsupport::ReadFile(list).size(), 2000u * 36 + 10 * 1 + 90 * 2 + 900 * 3 + 1000 * 4);
}

// The replaced file keeps its permissions, and a symbolic link to it stays
// a link to the new content; a new file gets the usual permissions.
TEST_F(ChecksumIOTest, ReplacementKeepsPermissionsAndLinks) {
  FileEntry a(Full("a.txt"), wxString());
  a.SetPreHash(kMd5, Text(kMd5Value), options);
  entries.Lock().Add(a);
  ASSERT_TRUE(testsupport::WriteFile(list, "old"));
  ASSERT_EQ(chmod(list.c_str(), 0640), 0);
  OpenData data = Record();
  ASSERT_TRUE(io.Write(entries, data));
  struct stat status {};
  ASSERT_EQ(stat(list.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);

  const std::string link = dir + "/link.md5";
  ASSERT_EQ(symlink(list.c_str(), link.c_str()), 0);
  data.fileName = wxString::FromUTF8(link);
  data.lfCode = 3;
  ASSERT_TRUE(io.Write(entries, data));
  ASSERT_EQ(lstat(link.c_str(), &status), 0);
  EXPECT_TRUE(S_ISLNK(status.st_mode));
  EXPECT_EQ(testsupport::ReadFile(list), kMd5Value + " *a.txt\n");

  const mode_t mask = umask(022);
  data.fileName = Full("new.md5");
  ASSERT_TRUE(io.Write(entries, data));
  umask(mask);
  ASSERT_EQ(stat((dir + "/new.md5").c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0644u);
}

// A large file is parsed in pieces side by side; the kept lines, their
// numbers and their entries are those of one pass, wherever the pieces are
// cut: the shifts move the cut through every position of a line, the CR LF
// pair included.
TEST_F(ChecksumIOTest, LargeFilesReadAsInOnePass) {
  const char* feeds[] = {"\r\n", "\n", "\r\n", "\r", "\r\n"};
  for (size_t shift = 1; shift <= 48; ++shift) {
    SCOPED_TRACE("shift " + std::to_string(shift));
    std::string text = std::string(shift, 'x') + "\r\n";
    struct Expected {
      size_t number;
      bool parsed;
      std::string name;
    };
    std::vector<Expected> expected{{1, false, ""}};
    size_t number = 2;
    for (size_t i = 0; text.size() < 400000; ++i) {
      const std::string feed = feeds[i % 5];
      if (i % 7 == 3) {
        text += "not a checksum line" + feed;
        expected.push_back({number, false, ""});
      } else {
        const std::string name = "f" + std::to_string(i % 5000) + ".txt";
        text += kMd5Value + " *" + name + feed;
        expected.push_back({number, true, name});
      }
      if (i % 11 == 0) {
        text += feed;  // an empty line: no record, one more line number
        ++number;
      }
      ++number;
    }
    ChecksumIO pieces(options);
    pieces.SetKeepLines(true);
    pieces.SetReadFileStatus(false);
    EntryList fresh;
    OpenData data = Record();
    ASSERT_TRUE(testsupport::WriteFile(list, text));
    ASSERT_TRUE(pieces.Read(view, fresh, data, result));
    const std::vector<ChecksumIO::Line>& lines = pieces.GetLines();
    std::vector<Expected> parsed;
    std::vector<size_t> unread;
    for (const Expected& e : expected) {
      if (e.parsed) parsed.push_back(e);
      if (!e.parsed && unread.size() < ChecksumIO::kUnreadNumbersKept) unread.push_back(e.number);
    }
    ASSERT_EQ(lines.size(), parsed.size());
    for (size_t k = 0; k < lines.size(); ++k) {
      ASSERT_EQ(lines[k].number, parsed[k].number) << "line " << k;
      ASSERT_EQ(lines[k].rawName, Text(parsed[k].name)) << "line " << k;
      ASSERT_NE(lines[k].entry, nullptr);
      ASSERT_EQ(lines[k].entry->GetBaseFileName(), Text(parsed[k].name)) << "line " << k;
    }
    EXPECT_EQ(pieces.GetParsedCount(), parsed.size());
    EXPECT_EQ(pieces.GetUnreadCount(), expected.size() - parsed.size());
    EXPECT_EQ(pieces.GetUnreadLineNumbers(), unread);
    // Names repeat every 5000 lines: one entry per file.
    std::set<std::string> files;
    for (const Expected& e : expected) {
      if (e.parsed) files.insert(e.name);
    }
    EXPECT_EQ(fresh.Lock().GetCount(), files.size());
    EXPECT_EQ(pieces.GetMissingCount(), 0);
  }
}
