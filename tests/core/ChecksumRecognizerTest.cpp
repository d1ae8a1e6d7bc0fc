// Recognition of checksum files by their names: the registered patterns,
// the history of opened checksum files and the confirmation question.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "checksum/ChecksumRecognizer.h"
#include "hash/HashMgr.h"
#include "settings/MainConfig.h"
#include "support/TestPaths.h"

using namespace ChecksumRecognizer;

namespace {
// kMd5, kSha1, kSha256 and kCksum are literal numbers; the expectations only hold if they agree
// with the numbering used by the hash types.
const int kCksum = 1;
const int kMd5 = 24;
const int kSha1 = 29;
const int kSha256 = 30;

class ChecksumRecognizerTest : public ::testing::Test {
 protected:
  // The hash types are built once for the suite, before any test asks the recognizer for a type.
  static void SetUpTestSuite() { HashMgr::Get().Build(); }
};

// The question, answering as told and remembering what it was shown.
class ScriptedConfirm : public ChecksumConfirm {
 public:
  explicit ScriptedConfirm(int answer) : answer(answer) {}
  int Confirm(const wxString& path, const ChecksumInfo& matched) override {
    ++asked;
    shownPath = path;
    shown = matched;
    return answer;
  }
  int answer;
  int asked = 0;
  wxString shownPath;
  ChecksumInfo shown;
};

// charCode, lfCode and writeUnixPath differ from what a fresh drop record gets in DropOpenData
// ("SJIS", 2, true). An equal result therefore proves that the stored history record was returned.
OpenData HistoryRecord(const wxString& name, int hashType) {
  OpenData data;
  data.fileName = name;
  data.hashType = hashType;
  data.charCode = "UTF-8";
  data.lfCode = 3;
  data.writeUnixPath = false;
  return data;
}

TEST_F(ChecksumRecognizerTest, DefaultPatterns) {
  const ChecksumInfoList defaults = MakeDefaultChecksumInfos();
  struct Case {
    const char* path;
    const char* pattern;  // null: no record
    int defaultType;
  };
  // Matching is on the file part alone and ignores case, so "md5sum" matches "MD5SUM". Patterns
  // cover the whole name, so "md5sum.txt" matches nothing. A name starting with a dot is never
  // recognized. Every default record has HashTypeConfirm as its type, and the expected type is its
  // default type.
  const Case cases[] = {
      {"/d/data.md5", "*.MD5", kMd5},
      {"/d/MD5SUM", "MD5SUM", kMd5},
      {"/d/md5sum", "MD5SUM", kMd5},
      {"/d/x.sha256sum", "*.SHA256SUM", kSha256},
      {"/d/sha1.sum", "SHA1.SUM", kSha1},
      {"cksum.sum", "CKSUM.SUM", kCksum},
      {"/d/.md5", nullptr, 0},  // a dot file is never one
      {"/d/.x.md5", nullptr, 0},
      {"/d/report.txt", nullptr, 0},
      {"/d/md5sum.txt", nullptr, 0},
      {"/d.md5/readme", nullptr, 0},  // only the name part counts
      {"/", nullptr, 0},
  };
  for (const Case& c : cases) {
    const ChecksumInfo* info = FindChecksumInfo(c.path, defaults);
    if (c.pattern == nullptr) {
      // The streamed message is evaluated only when the expectation fails, which means info is
      // non-null, so info->fileName is only read then.
      EXPECT_EQ(info, nullptr) << c.path << " matched " << info->fileName;
      continue;
    }
    ASSERT_NE(info, nullptr) << c.path;
    EXPECT_EQ(info->fileName, c.pattern) << c.path;
    EXPECT_EQ(info->hashType, HashTypeConfirm) << c.path;
    EXPECT_EQ(info->defaultHashType, c.defaultType) << c.path;
  }
}

TEST_F(ChecksumRecognizerTest, FirstMatchWinsAndEscapes) {
  ChecksumInfoList list = {
      {kSha1, "report.*", -1}, {kMd5, "*.sha", -1}, {kMd5, "\\*.x", -1}, {kSha256, "", -1}};
  // "/d/report.sha" fits both "report.*" and "*.sha"; the earlier record wins. The addresses are
  // compared to show that the result points into the list itself.
  EXPECT_EQ(FindChecksumInfo("/d/report.sha", list), &list[0]);
  EXPECT_EQ(FindChecksumInfo("/d/other.sha", list), &list[1]);
  // "\\*" matches a literal star only, so "*.x" is found but "a.x" is not.
  EXPECT_EQ(FindChecksumInfo("/d/*.x", list), &list[2]);
  EXPECT_EQ(FindChecksumInfo("/d/a.x", list), nullptr);
  EXPECT_EQ(FindChecksumInfo("", list), &list[3]);  // an empty name, an empty pattern
}

TEST_F(ChecksumRecognizerTest, Judge) {
  struct Case {
    const char* what;
    std::function<void(MainConfig&)> setUp;
    const char* path;
    int answer;  // of the question; -9: no question object
    int result;
    bool asked;
  };
  // A result of -1 means the file is treated as an ordinary file, and an answer of HashTypeGeneral
  // maps to -1. Without a question object the proposed default type is returned without asking.
  // The cases fix an order: recognition off stops everything, including published names; history
  // and a registered real type both decide before the question; a registered record beats a
  // published name; a published name needs no registered record.
  const Case cases[] = {
      {"asks with MD5 proposed; the answer stands", [](MainConfig&) {}, "/d/data.md5", kMd5, kMd5, true},
      {"another type chosen", [](MainConfig&) {}, "/d/data.md5", kSha1, kSha1, true},
      {"treated as usual", [](MainConfig&) {}, "/d/data.md5", HashTypeGeneral, -1, true},
      {"question cancelled", [](MainConfig&) {}, "/d/data.md5", -1, kJudgeCancelled, true},
      {"no question object: the proposed type", [](MainConfig&) {}, "/d/data.md5", -9, kMd5, false},
      {"question switched off", [](MainConfig& c) { c.showChecksumConfirmDialog = false; }, "/d/data.md5",
       kMd5, -1, false},
      {"recognition off", [](MainConfig& c) { c.enableDropChecksum = false; }, "/d/data.md5", kMd5, -1,
       false},
      {"a dot file", [](MainConfig&) {}, "/d/.md5", kMd5, -1, false},
      {"no pattern matches", [](MainConfig&) {}, "/d/data.txt", kMd5, -1, false},
      {"history wins over the question",
       [](MainConfig& c) { c.openDatas = {HistoryRecord("/d/data.md5", kSha1)}; }, "/d/data.md5", kMd5, kSha1,
       false},
      {"history not consulted",
       [](MainConfig& c) {
         // The history record is still present, but with this switch off the question is asked
         // anyway and the answer stands.
         c.openDatas = {HistoryRecord("/d/data.md5", kSha1)};
         c.judgeChecksumFromHistory = false;
       },
       "/d/data.md5", kMd5, kMd5, true},
#ifndef __WINDOWS__
      {"history of another file (case differs)",
       [](MainConfig& c) { c.openDatas = {HistoryRecord("/d/DATA.md5", kSha1)}; }, "/d/data.md5", kMd5, kMd5,
       true},
#endif
      {"registered with a real type",
       [](MainConfig& c) {
         // Assigning the list replaces the default records entirely. A record with a real type
         // returns that type without any question.
         c.checksumInfos = {{kSha256, "*.md5", kMd5}};
       },
       "/d/data.md5", kMd5, kSha256, false},
      {"registered as an ordinary file",
       [](MainConfig& c) {
         c.checksumInfos = {{HashTypeGeneral, "*.md5", kMd5}};
       },
       "/d/data.md5", kMd5, -1, false},
      // Names other tools publish are lists without a registered record.
      {"a published name", [](MainConfig&) {}, "/d/SHA256SUMS", kMd5, kSha256, false},
      {"a published name in lower case", [](MainConfig&) {}, "/d/sha1sums", kMd5, kSha1, false},
      {"an SFV list", [](MainConfig&) {}, "/d/disc1.sfv", kMd5, HashTypeCrc32, false},
      {"a published name with recognition off", [](MainConfig& c) { c.enableDropChecksum = false; },
       "/d/SHA256SUMS", kMd5, -1, false},
      {"a registered record wins over the published name",
       [](MainConfig& c) {
         c.checksumInfos = {{HashTypeGeneral, "SHA256SUMS", kMd5}};
       },
       "/d/SHA256SUMS", kMd5, -1, false},
      {"SUMS of no known type and no file", [](MainConfig&) {}, "/d/CHECKSUMS", kMd5, -1, false},
  };
  for (const Case& c : cases) {
    // Each case gets a new config, so one case's setUp never carries into the next. The rules are
    // read after setUp has changed the config.
    MainConfig config;
    c.setUp(config);
    ScriptedConfirm confirm(c.answer);
    const int result =
        JudgeChecksumFile(c.path, c.answer == -9 ? nullptr : &confirm, config.GetRecognitionRules());
    EXPECT_EQ(result, c.result) << c.what;
    EXPECT_EQ(confirm.asked, c.asked ? 1 : 0) << c.what;
    if (confirm.asked != 0) {
      EXPECT_EQ(confirm.shownPath, c.path) << c.what;
      // Every case that asks uses "/d/data.md5" with the default records, so the record shown is
      // always "*.MD5" with MD5 proposed.
      EXPECT_EQ(confirm.shown.fileName, "*.MD5") << c.what;
      EXPECT_EQ(confirm.shown.defaultHashType, kMd5) << c.what;
    }
  }
}

// The answer saved into the registered record (what the question's "Save
// this setting" does) decides the next judgement without a question.
TEST_F(ChecksumRecognizerTest, SavedAnswerDecidesNextTime) {
  MainConfig config;
  struct Saving : ChecksumConfirm {
    explicit Saving(MainConfig& config) : config(config) {}
    // The answer is written into the matched record, as the dialog's save option would do.
    int Confirm(const wxString& path, const ChecksumInfo&) override {
      ++asked;
      FindChecksumInfo(path, config.checksumInfos)->hashType = HashTypeGeneral;
      return HashTypeGeneral;
    }
    MainConfig& config;
    int asked = 0;
  } saving(config);
  // The second name differs in case but matches the same "*.MD5" record, now set to ordinary, so
  // it is judged -1 without asking. The rules are fetched again for each call.
  EXPECT_EQ(JudgeChecksumFile("/d/a.md5", &saving, config.GetRecognitionRules()), -1);
  EXPECT_EQ(JudgeChecksumFile("/d/b.MD5", &saving, config.GetRecognitionRules()), -1);
  EXPECT_EQ(saving.asked, 1);
}

TEST_F(ChecksumRecognizerTest, DropOpenData) {
  MainConfig config;
  config.dropCharCode = "SJIS";
  config.dropLfCode = 2;
  // With no history entry for the file, the record is built from the drop settings: the given
  // type, the drop character code and line ending, and no byte order mark.
  const OpenData fresh = MakeDropOpenData("/d/data.md5", kSha1, config.GetRecognitionRules());
  OpenData expected;
  expected.hashType = kSha1;
  expected.fileName = "/d/data.md5";
  expected.charCode = "SJIS";
  expected.writeBom = false;
  expected.lfCode = 2;
  EXPECT_TRUE(fresh == expected);
  // These fields are checked one by one in addition to the comparison with the expected record.
  EXPECT_FALSE(fresh.writeAbsolutePath);
  EXPECT_TRUE(fresh.writeUnixPath);
  EXPECT_FALSE(fresh.written);

  // A file read before keeps its own record, type included.
  const OpenData history = HistoryRecord("/d/data.md5", kSha256);
  // The matching history record is second in the list, so the lookup goes by name rather than by
  // position.
  config.openDatas = {HistoryRecord("/d/other.md5", kMd5), history};
  EXPECT_TRUE(MakeDropOpenData("/d/data.md5", kSha1, config.GetRecognitionRules()) == history);
}
}  // namespace

// The command line's verifier and the window recognise the same names.
TEST_F(ChecksumRecognizerTest, TypeFromName) {
  const ChecksumInfoList defaults = MakeDefaultChecksumInfos();
  // For a "(Confirm)" pattern, TypeFromName gives the proposed default type without asking. For
  // published names it gives their type, and for unknown names -1.
  EXPECT_EQ(TypeFromName("/d/data.md5", defaults), kMd5);  // the proposed type of "(Confirm)"
  EXPECT_EQ(TypeFromName("/d/SHA256SUMS", defaults), kSha256);
  EXPECT_EQ(TypeFromName("/d/a.sfv", defaults), HashTypeCrc32);
  EXPECT_EQ(TypeFromName("/d/notes.txt", defaults), -1);
  // "CHECKSUMS" and an ".SFV" name in any case count as published, while a bare "SUMS" and the dot
  // file ".sfv" do not.
  EXPECT_TRUE(IsPublishedName("/d/CHECKSUMS"));
  EXPECT_TRUE(IsPublishedName("/d/x.SFV"));
  EXPECT_FALSE(IsPublishedName("/d/SUMS"));
  EXPECT_FALSE(IsPublishedName("/d/.sfv"));
}

// A "*SUMS" list of a type no name tells is read by its first tag line; a
// FIFO of that name is never opened (it would block the window).
TEST_F(ChecksumRecognizerTest, PublishedNameOfUnknownTypeTakesTheTagLine) {
  const std::string dir = testsupport::MakeTempDir("recognizer");
  const wxString sums = wxString::FromUTF8(dir + "/CHECKSUMS");
  ASSERT_TRUE(testsupport::WriteFile(
      dir + "/CHECKSUMS", "# made by a script\nSHA1 (a.txt) = 0123456789012345678901234567890123456789\n"));
  MainConfig config;
  // The comment line is skipped and the first tag line gives the type. JudgeChecksumFile, with no
  // question object, returns that same type.
  EXPECT_EQ(FindFirstTagType(sums), kSha1);
  EXPECT_EQ(JudgeChecksumFile(sums, nullptr, config.GetRecognitionRules()), kSha1);

  ASSERT_TRUE(testsupport::WriteFile(dir + "/OTHERSUMS", "no tag here\n"));
  // A file without any tag line leaves a "*SUMS" name of unknown type as an ordinary file.
  EXPECT_EQ(JudgeChecksumFile(wxString::FromUTF8(dir + "/OTHERSUMS"), nullptr, config.GetRecognitionRules()),
            -1);

  ASSERT_EQ(mkfifo((dir + "/FIFOSUMS").c_str(), 0600), 0);
  // A FIFO yields -1 instead of being opened; if it were read, the test would block here.
  EXPECT_EQ(FindFirstTagType(wxString::FromUTF8(dir + "/FIFOSUMS")), -1);
}

// A list chosen to be read tells its type by its tag lines, else by its
// name unless its own lines contradict the name: 64 hex digits are no MD5
// value, so a *.md5 of SHA-256 lines tells no type, and the open dialog
// offers no registration of it as MD5.
TEST_F(ChecksumRecognizerTest, TypeOfListAndLinesThatContradictIt) {
  const std::string dir = testsupport::MakeTempDir("recognizer-lines");
  const std::string md5 = "d41d8cd98f00b204e9800998ecf8427e";
  const std::string sha256 = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
  const ChecksumInfoList defaults = MakeDefaultChecksumInfos();
  struct Case {
    const char* name;
    std::string bytes;
    int type;        // TypeOfList
    LinesFit asMd5;  // CheckLinesFit for MD5
  };
  // A tag line decides even against the name, so a SHA256 tag in "sums.md5" gives SHA-256. Bare
  // lines of 64 digits contradict MD5, so "sums.md5" with them tells no type. A name with no type
  // plus bare MD5 lines fits, yet still tells no type. Empty or blank files are Unknown and leave
  // the name's type standing.
  const Case cases[] = {
      {"SHA256SUMS", sha256 + "  a.txt\n" + sha256 + " *b.txt\n", kSha256, LinesFit::Contradict},
      {"sums.md5", md5 + " *a.txt\r\n", kMd5, LinesFit::Fit},
      {"sums.md5", "# comment\n\n" + sha256 + "  a.txt\n", -1, LinesFit::Contradict},
      {"sums.md5", "SHA256 (a.txt) = " + sha256 + "\n", kSha256, LinesFit::Contradict},
      {"notes.txt", "MD5 (a.txt) = " + md5 + "\n", kMd5, LinesFit::Fit},
      {"notes.txt", md5 + "  a.txt\n", -1, LinesFit::Fit},
      {"empty.md5", "", kMd5, LinesFit::Unknown},
      {"blank.md5", "\n  \n", kMd5, LinesFit::Unknown},
      // A byte order mark: the lines are read in their code.
      {"utf16.md5",
       std::string("\xFF\xFE", 2) +
           [&] {
             std::string wide;
             // A zero byte after each character, behind the FF FE mark, gives 16-bit little-endian
             // text. The lines are decoded before they are judged, so they still contradict MD5.
             for (char c : sha256 + "  a.txt\n") wide += std::string(1, c) + '\0';
             return wide;
           }(),
       -1, LinesFit::Contradict},
  };
  for (const Case& c : cases) {
    // Only the first 20 bytes go into the trace, which keeps the 64-digit lines short in failure
    // messages.
    SCOPED_TRACE(std::string(c.name) + ": " + c.bytes.substr(0, 20));
    const std::string path = dir + "/" + c.name;
    ASSERT_TRUE(testsupport::WriteFile(path, c.bytes));
    EXPECT_EQ(TypeOfList(wxString::FromUTF8(path), defaults, true), c.type);
    EXPECT_EQ(CheckLinesFit(wxString::FromUTF8(path), kMd5, true), c.asMd5);
  }
  // A missing file and a FIFO both give Unknown, and the FIFO is not opened, so the check does not
  // block.
  EXPECT_EQ(CheckLinesFit(wxString::FromUTF8(dir + "/missing.md5"), kMd5, true), LinesFit::Unknown);
  ASSERT_EQ(mkfifo((dir + "/fifo.md5").c_str(), 0600), 0);
  EXPECT_EQ(CheckLinesFit(wxString::FromUTF8(dir + "/fifo.md5"), kMd5, true), LinesFit::Unknown);
}
