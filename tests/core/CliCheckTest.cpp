// vellumix-cli check, and hash -r / -o writing the checksum files it reads.
#include <gtest/gtest.h>

#include <string>

#include "hash/HashMgr.h"
#include "qoaui/qoAuiConfig.h"
#include "settings/MainConfig.h"
#include "settings/SettingsSession.h"
#include "support/CliFixture.h"
#include "support/TestPaths.h"

namespace {
class CliCheckTest : public testsupport::CliFixture {
 protected:
  CliCheckTest() : CliFixture("check") {}
  void SetUp() override {
    CliFixture::SetUp();
    Write("a.txt", "hello\n");
    Write("crlf.txt", "x\r\ny");
    testsupport::RunCommand("mkdir -p '" + dir + "/sub'", nullptr);
    Write("sub/\xe6\x97\xa5\xe6\x9c\xac.txt", "japanese name");  // 日本.txt
  }
};

size_t Lines(const std::string& text) {
  return std::count(text.begin(), text.end(), '\n');
}
}  // namespace

// What hash -o writes, check reads back, in several codes and line feeds.
TEST_F(CliCheckTest, WrittenFilesVerify) {
  const char* forms[] = {"",
                         "--charcode UTF-16 --bom --lf crlf",
                         "--charcode UTF-8 --lf lf",
                         "--charcode Shift_JIS --lf cr",
                         "--charcode EUC-JP",
                         "--charcode JIS --absolute",
                         "--charcode UTF-32BE --bom"};
  for (const char* form : forms) {
    std::string out, err;
    ASSERT_EQ(Run(std::string("hash -r -t SHA1 -o sums.sha1 ") + form + " a.txt crlf.txt sub", &out, &err), 0)
        << form << err;
    EXPECT_EQ(out, "") << form;
    ASSERT_EQ(Run("check sums.sha1", &out, &err), 0) << form << "\n" << out << err;
    EXPECT_EQ(Lines(out), 4u) << out;
    EXPECT_NE(out.find("a.txt: OK\n"), std::string::npos) << form << "\n" << out;
    EXPECT_NE(out.find("\xe6\x97\xa5\xe6\x9c\xac.txt: OK\n"), std::string::npos) << form << "\n" << out;
    EXPECT_NE(out.find("3 (All OK)  Time:"), std::string::npos) << out;
  }
}

TEST_F(CliCheckTest, ProblemsAndTheirExitCodes) {
  Write("MD5SUM", Md5("hello\n") + " *a.txt\n" + Md5("other") + " *crlf.txt\n" + Md5("") + " *gone.bin\n" +
                      std::string(32, ' ') + " *a.txt\n");
  std::string out, err;
  EXPECT_EQ(Run("check MD5SUM", &out, &err), 1);
  EXPECT_NE(out.find("a.txt: OK\n"), std::string::npos) << out;
  EXPECT_NE(out.find("crlf.txt: NG: hash value is different\n"), std::string::npos) << out;
  EXPECT_NE(out.find("gone.bin: NG: can't get file status (No such file or directory)\n"), std::string::npos)
      << out;
  // The last line names a.txt again without a value: not covered by the first.
  EXPECT_NE(out.find("a.txt: no expected value\n"), std::string::npos) << out;
  EXPECT_NE(out.find("(3 errors)"), std::string::npos) << out;
  // The summary never reads as a verified line.
  const std::string last = out.substr(out.rfind('\n', out.size() - 2) + 1);
  EXPECT_EQ(last.find(": OK"), std::string::npos) << last;
  EXPECT_EQ(Lines(out), 5u) << out;

  Write("plain.txt", "no checksum lines here\n");
  EXPECT_EQ(Run("check -t MD5 plain.txt", &out, &err), 1);
  EXPECT_NE(err.find("plain.txt: no checksum line found"), std::string::npos) << err;
  EXPECT_EQ(Run("check -t MD5 missing.md5", &out, &err), 2);
  EXPECT_NE(err.find("missing.md5: File read error"), std::string::npos) << err;
  // A name that tells no type needs -t.
  EXPECT_EQ(Run("check plain.txt", &out, &err), 2);
  EXPECT_NE(err.find("-t"), std::string::npos) << err;
  EXPECT_EQ(Run("check --lf bogus MD5SUM", &out, &err), 2);
}

TEST_F(CliCheckTest, LineWithoutValue) {
  Write("blank.md5", std::string(32, ' ') + " *a.txt\n");
  std::string out;
  EXPECT_EQ(Run("check blank.md5", &out), 1);
  EXPECT_NE(out.find("a.txt: no expected value\n"), std::string::npos) << out;
}

// Lines naming one file are computed once but each judged by its own value:
// a wrong or missing value on a later line is not covered by the first.
TEST_F(CliCheckTest, EveryLineIsJudgedByItsOwnValue) {
  Write("MD5SUM", Md5("hello\n") + " *a.txt\n" + std::string(32, '0') + " *a.txt\n" + std::string(32, ' ') +
                      " *a.txt\n" + Md5("HELLO") + " *a.txt\n");
  std::string out;
  EXPECT_EQ(Run("check MD5SUM", &out), 1);
  EXPECT_EQ(out.substr(0, out.find("4 (")),
            "a.txt: OK\na.txt: NG: hash value is different\na.txt: no expected value\n"
            "a.txt: NG: hash value is different\n");
}

// Files are read side by side, yet every line comes out in the order of the
// checksum file, whatever the number of threads: OK and NG lines, a file
// named twice (computed once, both lines printed), a missing one.
TEST_F(CliCheckTest, LinesKeepTheirOrderWhateverTheThreads) {
  std::string sums, expected;
  for (int i = 0; i < 300; ++i) {
    const std::string name = "n" + std::to_string(i) + ".bin";
    const std::string bytes =
        std::string(static_cast<size_t>(i) * 37 % 5000, static_cast<char>('a' + i % 26));
    if (i % 50 != 7) Write(name, bytes);
    const bool wrong = i % 13 == 5;
    sums += Md5(wrong ? bytes + "!" : bytes) + " *" + name + "\n";
    expected += name + (i % 50 == 7 ? ": NG: can't get file status (No such file or directory)\n"
                        : wrong     ? ": NG: hash value is different\n"
                                    : ": OK\n");
    if (i % 97 == 0) {
      sums += Md5("") + " *n0.bin\n";  // n0.bin is empty
      expected += "n0.bin: OK\n";
    }
  }
  Write("MD5SUM", sums);
  for (const char* jobs : {"1", "2", "7"}) {
    std::string out, err;
    EXPECT_EQ(Run(std::string("check -j ") + jobs + " MD5SUM", &out, &err), 1) << err;
    ASSERT_GT(out.size(), expected.size());
    EXPECT_EQ(out.substr(0, expected.size()), expected) << "-j " << jobs;
  }
  std::string out, err;
  EXPECT_EQ(Run("check -j 0 MD5SUM", &out, &err), 2);
  EXPECT_NE(err.find("-j needs a number"), std::string::npos) << err;
}

// The type comes from the name through the registered patterns; a text
// mode mark still hashes the bytes as they are ("AlwaysComputeBinary").
TEST_F(CliCheckTest, TypeFromTheNameAndBinaryComputation) {
  const std::string crlf = "x\r\ny";
  struct Case {
    const char* name;
    int type;
  };
  const Case cases[] = {{"SHA256SUM", 30}, {"x.sha1", 29}, {"md5sum", 24}, {"list.RMD160", 26}};
  for (const Case& c : cases) {
    const std::string value = ComputeHash(c.type, crlf.data(), crlf.size());
    Write(c.name, value + "  crlf.txt\n");
    std::string out;
    EXPECT_EQ(Run(std::string("check ") + c.name, &out), 0) << c.name << "\n" << out;
  }
  std::string cksumLine;
  ASSERT_EQ(testsupport::RunCommand("cd '" + dir + "' && cksum a.txt crlf.txt > CKSUM.SUM", &cksumLine), 0);
  std::string out;
  EXPECT_EQ(Run("check CKSUM.SUM", &out), 0) << out;
}

// A cksum line names the size with the CRC: the right CRC with a size one
// off is not the file the line was written for. The form without a size
// (8 hex digits, the POSIX form switched off) is judged by the value alone.
TEST_F(CliCheckTest, CksumSizeIsPartOfTheValue) {
  std::string made;
  ASSERT_EQ(testsupport::RunCommand("cd '" + dir + "' && cksum a.txt crlf.txt", &made), 0);
  Write("CKSUM.SUM", made);
  std::string out, err;
  EXPECT_EQ(Run("check CKSUM.SUM", &out, &err), 0) << out << err;
  EXPECT_EQ(out.substr(0, out.find("2 (")), "a.txt: OK\ncrlf.txt: OK\n");

  // a.txt holds 6 bytes; its line says 7, then 5; crlf.txt's line is right.
  const size_t size = made.find(' ') + 1;
  ASSERT_EQ(made.substr(size, 2), "6 ");
  for (const char* other : {"7", "5"}) {
    Write("CKSUM.SUM", made.substr(0, size) + other + made.substr(size + 1));
    EXPECT_EQ(Run("check CKSUM.SUM", &out, &err), 1) << other;
    EXPECT_EQ(out.substr(0, out.find("2 (")), "a.txt: NG: hash value is different\ncrlf.txt: OK\n") << other;
    EXPECT_NE(out.find("(1 error)"), std::string::npos) << out;
  }
  // Two lines naming one file, one with the right size and one without.
  Write("CKSUM.SUM",
        made.substr(0, made.find('\n') + 1) + made.substr(0, size) + "60" + made.substr(size + 1));
  EXPECT_EQ(Run("check CKSUM.SUM", &out, &err), 1);
  EXPECT_EQ(out.substr(0, out.find("3 (")), "a.txt: OK\na.txt: NG: hash value is different\ncrlf.txt: OK\n");

  MainConfig config;
  config.cksumConformPosix = false;
  ASSERT_TRUE(SettingsSession(wxString::FromUTF8(dir + "/hex.ini"), false).Save(config, qoAuiConfig::Get()));
  ASSERT_EQ(Run("-i hex.ini hash -t cksum -o hex.sum a.txt crlf.txt", &out, &err), 0) << err;
  EXPECT_EQ(testsupport::ReadFile(dir + "/hex.sum").find(" 6 "), std::string::npos);
  EXPECT_EQ(Run("-i hex.ini check -t cksum hex.sum", &out, &err), 0) << out << err;
  EXPECT_EQ(out.substr(0, out.find("2 (")), "a.txt: OK\ncrlf.txt: OK\n");
}

// Lines that coreutils verifies read the same; a Shift_JIS file made on a
// Japanese system reads in any locale.
TEST_F(CliCheckTest, CoreutilsFilesAndJapaneseCodes) {
  std::string made, ours, theirs;
  ASSERT_EQ(testsupport::RunCommand("cd '" + dir + "' && md5sum a.txt crlf.txt > list.md5", &made), 0);
  ASSERT_EQ(Run("check list.md5", &ours), 0);
  ASSERT_EQ(testsupport::RunCommand("cd '" + dir + "' && md5sum -c list.md5", &theirs), 0);
  EXPECT_EQ(ours.substr(0, theirs.size()), theirs);

  const std::string name = "sub/\x93\xfa\x96\x7b.txt";  // 日本.txt in Shift_JIS
  Write("sjis.md5", Md5("japanese name") + " *" + name + "\r\n");
  ASSERT_EQ(testsupport::RunCommand("cd '" + dir + "' && LC_ALL=C '" + VELLUMIX_CLI_PATH + "' check sjis.md5",
                                    &ours),
            0)
      << ours;
  EXPECT_EQ(ours.substr(0, ours.find('\n')), "sub/\xe6\x97\xa5\xe6\x9c\xac.txt: OK");
}

// A list of one line in EUC-JP reads as EUC-JP in any locale, though
// Shift_JIS reads its bytes too (as half-width katakana and punctuation).
TEST_F(CliCheckTest, OneLineEucJpListsVerify) {
  struct Case {
    const char* utf8;
    const char* eucJp;
  };
  const Case cases[] = {
      {"\xe3\x83\x86\xe3\x82\xb9\xe3\x83\x88.txt", "\xa5\xc6\xa5\xb9\xa5\xc8.txt"},  // テスト.txt
      {"\xe3\x83\x87\xe3\x83\xbc\xe3\x82\xbf.csv", "\xa5\xc7\xa1\xbc\xa5\xbf.csv"},  // データ.csv
      {"\xe3\x81\xaf\xe3\x81\x98\xe3\x82\x81\xe3\x81\xab.txt",
       "\xa4\xcf\xa4\xb8\xa4\xe1\xa4\xcb.txt"},  // はじめに.txt
  };
  for (const Case& c : cases) {
    Write(c.utf8, c.utf8);
    for (const char* locale : {"C", "C.UTF-8"}) {
      Write("euc.md5", Md5(c.utf8) + " *" + c.eucJp + "\n");
      std::string out, err;
      EXPECT_EQ(testsupport::RunCommand(
                    "cd '" + dir + "' && LC_ALL=" + locale + " '" + VELLUMIX_CLI_PATH + "' check euc.md5",
                    &out, &err),
                0)
          << locale << "\n"
          << out << err;
      EXPECT_EQ(out.substr(0, out.find('\n')), std::string(c.utf8) + ": OK") << locale;
    }
  }
}

// What hash --text writes, check verifies under the same settings: the
// mark says text mode, and a file with CR LF is read as check reads it.
TEST_F(CliCheckTest, OwnTextModeListVerifies) {
  MainConfig config;
  config.alwaysComputeBinary = false;
  ASSERT_TRUE(SettingsSession(wxString::FromUTF8(dir + "/text.ini"), false).Save(config, qoAuiConfig::Get()));
  for (const char* settings : {"", "-i text.ini "}) {
    std::string out, err;
    ASSERT_EQ(Run(std::string(settings) + "hash --text -o text.md5 crlf.txt a.txt", &out, &err), 0) << err;
    EXPECT_NE(testsupport::ReadFile(dir + "/text.md5").find("  crlf.txt"), std::string::npos);
    EXPECT_EQ(Run(std::string(settings) + "check text.md5", &out, &err), 0) << settings << "\n" << out << err;
    EXPECT_NE(out.find("crlf.txt: OK\n"), std::string::npos) << settings << "\n" << out;
  }
}

// hash and check take a name as the system opens it: after a symbolic link
// to a directory ".." leads to the parent of its target, and a name whose
// path the system can't walk (no such directory, a loop of links, a file
// taken for a directory) is an error, not the file the text folds to.
TEST_F(CliCheckTest, NamesWithParentStepsAsTheSystemOpensThem) {
  testsupport::RunCommand("cd '" + dir + "' && mkdir -p far/in && ln -s far/in link && ln -s loop loop",
                          nullptr);
  Write("f.txt", "here");
  Write("far/f.txt", "far");
  struct Case {
    const char* name;
    const char* opened;  // the file the system opens, "" for none
  };
  const Case cases[] = {
      {"link/../f.txt", "far/f.txt"}, {"nosuch/../f.txt", ""}, {"loop/../f.txt", ""}, {"a.txt/../f.txt", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string out, err;
    const bool opens = *c.opened != '\0';
    EXPECT_EQ(Run(std::string("hash ") + c.name, &out, &err), opens ? 0 : 1) << err;
    if (opens) {
      EXPECT_EQ(out, Md5(testsupport::ReadFile(dir + "/" + c.opened)) + " *" + c.name + "\n");
    } else {
      EXPECT_EQ(out, "");
      EXPECT_EQ(err.find(std::string("vellumix-cli: ") + c.name), 0u) << err;
    }
    // A list naming it with the value of the file the text folds to.
    Write("sums.md5", Md5("here") + " *" + c.name + "\n");
    EXPECT_EQ(Run("check sums.md5", &out, &err), 1) << out;
    // The system's reason follows the status: no such directory, a loop of
    // links, not a directory.
    EXPECT_EQ(
        out.substr(0, out.find(opens ? '\n' : '(')),
        std::string(c.name) + (opens ? ": NG: hash value is different" : ": NG: can't get file status "));
    // The same through -r, which reports what it can't walk.
    EXPECT_EQ(Run(std::string("hash -r ") + c.name, &out, &err), opens ? 0 : 1) << err;
    EXPECT_EQ(out.empty(), !opens) << out;
  }
}

// A name holding "\\" (not escaped) is the file of exactly that name, or,
// as in a list made on Windows, the file its "\\" separate into; where both
// exist the line is an error naming both, never the one a rule picks, so a
// file planted beside a changed one can't make it pass.
TEST_F(CliCheckTest, AmbiguousBackslashNames) {
  testsupport::RunCommand("mkdir -p '" + dir + "/d'", nullptr);
  struct Case {
    bool literal;    // a file named d\x.txt exists
    bool separated;  // d/x.txt exists
    const char* result;
  };
  const Case cases[] = {
      {true, true, "NG: ambiguous name (d\\x.txt or d/x.txt)"},
      {true, false, "OK"},
      {false, true, "OK"},
  };
  for (const Case& c : cases) {
    testsupport::RunCommand("cd '" + dir + "' && rm -f 'd\\x.txt' d/x.txt", nullptr);
    if (c.literal) Write("d\\x.txt", "listed");
    if (c.separated) Write("d/x.txt", "listed");
    // Tag lines padded as tools that list several types write them read too.
    for (const std::string& line : {Md5("listed") + " *d\\x.txt", "MD5   (d\\x.txt) = " + Md5("listed")}) {
      Write("sums.md5", line + "\n");
      std::string out, err;
      EXPECT_EQ(Run("check sums.md5", &out, &err), c.result == std::string("OK") ? 0 : 1)
          << line << out << err;
      EXPECT_EQ(out.substr(0, out.find('\n')), std::string("d\\x.txt: ") + c.result) << line;
    }
  }
}

TEST_F(CliCheckTest, HashWalksWithTheSettingsRules) {
  Write(".hidden", "h");
  Write("sub/.secret", "s");
  std::string out;
  ASSERT_EQ(Run("hash -r .", &out), 0);
  EXPECT_EQ(out.find("hidden"), std::string::npos) << out;
  EXPECT_EQ(out.find("secret"), std::string::npos) << out;
  EXPECT_NE(out.find(" *a.txt\n"), std::string::npos) << out;
  EXPECT_NE(out.find(" *sub/\xe6\x97\xa5\xe6\x9c\xac.txt\n"), std::string::npos) << out;
  std::string err;
  EXPECT_EQ(Run("hash -o x.md5 --lf nonsense a.txt", &out, &err), 2);
  EXPECT_EQ(Run("hash --bom a.txt", &out, &err), 2);
}
