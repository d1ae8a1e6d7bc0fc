// vellumix-cli: what it says and writes can be taken at its word. Problems
// name the program and the system's reason; the summary never says
// "All OK" over a list it didn't read; a name prints as the bytes that open
// its file; an SFV list is made of lines SFV readers split as written.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <map>
#include <string>
#include <vector>

#include "hash/HashMgr.h"
#include "support/CliFixture.h"
#include "support/TestPaths.h"

namespace {
class CliMessagesTest : public testsupport::CliFixture {
 protected:
  CliMessagesTest() : CliFixture("messages") {}
  void SetUp() override {
    CliFixture::SetUp();
    Write("a.txt", "abc");
  }
  // The summary line of check, without its time.
  static std::string Summary(const std::string& out) {
    const size_t time = out.rfind("  Time:");
    const size_t start = out.rfind('\n', time) == std::string::npos ? 0 : out.rfind('\n', time) + 1;
    return time == std::string::npos ? std::string() : out.substr(start, time - start);
  }
};

std::vector<std::string> SplitLines(const std::string& text, const std::string& lineFeed) {
  std::vector<std::string> lines;
  for (size_t start = 0, end; (end = text.find(lineFeed, start)) != std::string::npos;
       start = end + lineFeed.size()) {
    lines.push_back(text.substr(start, end - start));
  }
  return lines;
}
}  // namespace

// Every problem is one line on standard error that begins with the
// program's name, and a file that can't be opened or read says why in the
// system's words. The status of a listed file that can't be read says why
// as well.
TEST_F(CliMessagesTest, ProblemsNameTheProgramAndTheReason) {
  ASSERT_EQ(mkdir((dir + "/folder").c_str(), 0755), 0);
  Write("gone.md5", Md5("") + " *gone.bin\n" + Md5("abc") + " *a.txt\n");
  struct Case {
    const char* args;
    int code;
    const char* err;
    const char* out;
  };
  const Case cases[] = {
      {"hash nope.txt a.txt", 1, "vellumix-cli: nope.txt: NG: can't open (No such file or directory)\n",
       "900150983cd24fb0d6963f7d28e17f72 *a.txt\n"},
      {"hash folder", 1, "vellumix-cli: folder: NG: file read error (Is a directory)\n", ""},
      {"hash -r nowhere a.txt", 1, "vellumix-cli: nowhere: No such file or directory\n",
       "900150983cd24fb0d6963f7d28e17f72 *a.txt\n"},
      {"check -t MD5 nope.md5", 2, "vellumix-cli: nope.md5: File read error: No such file or directory\n",
       ""},
      {"check -t MD5 folder", 2, "vellumix-cli: folder: File read error: Is a directory\n", ""},
      {"check gone.md5", 1, "",
       "gone.bin: NG: can't get file status (No such file or directory)\na.txt: OK\n"},
      {"string --charcode Shift_JIS '\xc3\xa9'", 1,
       "vellumix-cli: There was a character which was not able to do the code conversion\n", nullptr},
  };
  for (const Case& c : cases) {
    std::string out, err;
    EXPECT_EQ(Run(c.args, &out, &err), c.code) << c.args;
    EXPECT_EQ(err, c.err) << c.args;
    if (c.out != nullptr) {
      EXPECT_EQ(out.substr(0, std::string(c.out).size()), c.out) << c.args;
    }
  }
}

// A list only root could read, read by another user: the reason is the
// system's "Permission denied".
TEST_F(CliMessagesTest, UnreadableListSaysPermissionDenied) {
  if (geteuid() != 0 || testsupport::RunCommand("command -v setpriv >/dev/null", nullptr) != 0) {
    GTEST_SKIP() << "needs root and setpriv to run the command as another user";
  }
  Write("secret.md5", Md5("abc") + " *a.txt\n");
  ASSERT_EQ(chmod((dir + "/secret.md5").c_str(), 0), 0);
  ASSERT_EQ(chmod(dir.c_str(), 0755), 0);
  std::string out, err;
  const int code = Shell(std::string("setpriv --reuid=65534 --regid=65534 --clear-groups '") +
                             VELLUMIX_CLI_PATH + "' check secret.md5",
                         &out, &err);
  if (err.find("secret.md5") == std::string::npos)
    GTEST_SKIP() << "the other user can't run the program: " << err;
  EXPECT_EQ(code, 2);
  EXPECT_EQ(err, "vellumix-cli: secret.md5: File read error: Permission denied\n");
}

// The summary names every list that gave nothing to verify (missing, of no
// type, without a checksum line); "All OK" only when every list was read.
TEST_F(CliMessagesTest, SummaryNamesTheListsNotRead) {
  Write("b.txt", "b");
  Write("c.txt", "c");
  Write("good.md5", Md5("abc") + " *a.txt\n" + Md5("b") + " *b.txt\n" + Md5("c") + " *c.txt\n");
  Write("empty.md5", "");
  Write("notype.txt", Md5("abc") + " *a.txt\n");
  struct Case {
    const char* args;
    int code;
    const char* summary;
  };
  const Case cases[] = {
      {"check good.md5", 0, "3 (All OK)"},
      {"check good.md5 missing.md5", 2, "3 (list not read: missing.md5)"},
      {"check missing.md5 good.md5", 2, "3 (list not read: missing.md5)"},
      {"check good.md5 empty.md5", 1, "3 (list not read: empty.md5)"},
      {"check good.md5 notype.txt missing.md5", 2, "3 (lists not read: notype.txt, missing.md5)"},
      {"check missing.md5", 2, "0 (list not read: missing.md5)"},
  };
  for (const Case& c : cases) {
    std::string out, err;
    EXPECT_EQ(Run(c.args, &out, &err), c.code) << c.args << "\n" << out << err;
    EXPECT_EQ(Summary(out), c.summary) << c.args << "\n" << out;
  }
  // The notes add up: an error, a line not read and a list not read.
  Write("mixed.md5", Md5("x") + " *a.txt\nnot a line\n");
  std::string out, err;
  EXPECT_EQ(Run("check mixed.md5 missing.md5", &out, &err), 2);
  EXPECT_EQ(Summary(out), "1 (1 error, 1 line not read, list not read: missing.md5)") << out;
}

// Names holding sequences UTF-8 no longer has (the old five- and six-byte
// forms, values above U+10FFFF) print as their own bytes, as md5sum prints
// them, and the printed list verifies.
TEST_F(CliMessagesTest, NamesPrintAsTheBytesThatOpenThem) {
  const std::string names[] = {"five\xf8\x88\x80\x80\x80.txt", "six\xfc\x84\x80\x80\x80\x80.txt",
                               "above\xf4\x90\x80\x80.txt", "latin\xe9.txt"};
  ASSERT_EQ(mkdir((dir + "/odd").c_str(), 0755), 0);
  for (const std::string& name : names) Write("odd/" + name, name);
  std::string ours, theirs, err;
  ASSERT_EQ(Shell(std::string("cd odd && '") + VELLUMIX_CLI_PATH + "' hash *", &ours, &err), 0) << err;
  ASSERT_EQ(Shell("cd odd && md5sum -b *", &theirs), 0);
  EXPECT_EQ(ours, theirs);
  EXPECT_EQ(ours.find("\xef\xbf\xbd"), std::string::npos) << ours;  // no U+FFFD
  ASSERT_TRUE(testsupport::WriteFile(dir + "/odd/printed.md5", ours));
  std::string out;
  EXPECT_EQ(Run("check odd/printed.md5", &out, &err), 0) << out << err;
  EXPECT_EQ(Summary(out), "4 (All OK)") << out;
  // A walk prints the names it finds the same way.
  ASSERT_EQ(Run("hash -r odd", &ours, &err), 0) << err;
  for (const std::string& name : names)
    EXPECT_NE(ours.find(" *odd/" + name + "\n"), std::string::npos) << name;
}

// A *.sfv list holds "name VALUE" lines: every one splits at its last blank
// into a name that is there and the file's CRC32, as an SFV reader splits
// it, and our own check reads the list back, names ending in a blank and
// eight hex digits included. Names such a line can't carry refuse the list,
// and so does another type than CRC32.
TEST_F(CliMessagesTest, SfvListsReadBackAsSfv) {
  ASSERT_EQ(mkdir((dir + "/scans").c_str(), 0755), 0);
  const std::map<std::string, std::string> files = {{"scan 20240101", "first scan"},
                                                    {"scan 2024.tif", "second"},
                                                    {"a b  c", "blanks"},
                                                    {"deadbeef 0BADF00D", "looks like a value"},
                                                    {"plain.txt", "plain"}};
  for (const auto& [name, bytes] : files) Write("scans/" + name, bytes);
  std::string out, err;
  ASSERT_EQ(Run("hash -r -t CRC32 -o scans.sfv scans", &out, &err), 0) << err;
  const std::vector<std::string> lines = SplitLines(Read("scans.sfv"), "\r\n");
  ASSERT_EQ(lines.size(), files.size()) << Read("scans.sfv");
  for (const std::string& line : lines) {
    const size_t blank = line.rfind(' ');
    ASSERT_NE(blank, std::string::npos) << line;
    const std::string name = line.substr(0, blank);
    ASSERT_EQ(name.rfind("scans/", 0), 0u) << line;
    ASSERT_EQ(files.count(name.substr(6)), 1u) << line;
    std::string value;
    ASSERT_EQ(Run("hash -t CRC32 '" + name + "'", &value), 0);
    EXPECT_EQ(line.substr(blank + 1), value.substr(0, 8)) << line;
  }
  ASSERT_EQ(Run("check scans.sfv", &out, &err), 0) << out << err;
  EXPECT_EQ(Summary(out), "5 (All OK)") << out;

  Write("kept.sfv", "; the list that was there\r\n");
  const std::string unwritable[] = {";comment.txt", " lead.txt", "trail.txt ", "tab\t"};
  for (const std::string& name : unwritable) {
    Write(name, "x");
    EXPECT_EQ(Run("hash -t CRC32 -o kept.sfv a.txt '" + name + "'", &out, &err), 1) << name;
    EXPECT_EQ(err, "vellumix-cli: " + name + ": the name can't be written in an SFV line\n" +
                       "vellumix-cli: kept.sfv: not written: SFV lines can't hold every name\n")
        << name;
    EXPECT_EQ(Read("kept.sfv"), "; the list that was there\r\n") << name;
  }
  EXPECT_EQ(Run("hash -t MD5 -o kept.sfv a.txt", &out, &err), 2);
  EXPECT_NE(err.find("an SFV file holds CRC32 values"), std::string::npos) << err;
  EXPECT_EQ(Read("kept.sfv"), "; the list that was there\r\n");
  // Any other name keeps the hash-list form, which reads back as well.
  ASSERT_EQ(Run("hash -t CRC32 -o scans.crc 'scans/scan 20240101'", &out, &err), 0) << err;
  EXPECT_EQ(Read("scans.crc").find(" *scans/scan 20240101\r\n"), 8u) << Read("scans.crc");
  ASSERT_EQ(Run("check -t CRC32 scans.crc", &out, &err), 0) << out << err;
}
