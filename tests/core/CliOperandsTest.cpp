// vellumix-cli: what is an option and what is a name, and which files a run
// may read and write. A word is never taken for options it doesn't spell,
// the list being written is never one of the files read, and a name the
// user typed is never skipped by the walk's rules.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "hash/HashMgr.h"
#include "support/CliFixture.h"
#include "support/TestPaths.h"

namespace {
class CliOperandsTest : public testsupport::CliFixture {
 protected:
  CliOperandsTest() : CliFixture("operands") {}
  void SetUp() override {
    CliFixture::SetUp();
    Write("a.txt", "abc");
  }
};
}  // namespace

// A word that begins with "-" is split into short options only when every
// letter is an option of the command; otherwise it is an unknown option,
// reported before anything is done. After "--" it is a name.
TEST_F(CliOperandsTest, OnlyKnownLettersMakeABundle) {
  Write("-hash.md5", Md5("abc") + " *a.txt\n");
  struct Case {
    const char* args;
    const char* unknown;
  };
  const Case cases[] = {
      {"check -hash.md5", "-hash.md5' for check"}, {"check -qj2 -- x", "-qj2' for check"},
      {"hash -rz a.txt", "-rz' for hash"},         {"hash -ra.txt", "-ra.txt' for hash"},
      {"string -abc", "-abc' for string"},         {"types -r", "-r' for types"},
      {"-hash.md5 check", "-hash.md5'"},
  };
  for (const Case& c : cases) {
    std::string out, err;
    EXPECT_EQ(Run(c.args, &out, &err), 2) << c.args;
    EXPECT_EQ(out, "") << c.args;
    EXPECT_EQ(err.rfind(std::string("vellumix-cli: unknown option '") + c.unknown, 0), 0u) << c.args << err;
  }
  // The same word after "--" is the list to check; bundles of known
  // letters still combine, and -h is still the help.
  std::string out, err;
  EXPECT_EQ(Run("check -- -hash.md5", &out, &err), 0) << out << err;
  EXPECT_NE(out.find("a.txt: OK\n1 (All OK)"), std::string::npos) << out;
  std::string separate;
  ASSERT_EQ(Run("hash -r -t SHA1 a.txt", &separate), 0);
  EXPECT_EQ(Run("hash -rtSHA1 a.txt", &out), 0);
  EXPECT_EQ(out, separate);
  EXPECT_EQ(Run("hash -rh", &out), 0);
  EXPECT_EQ(out.rfind("Usage:\n  vellumix-cli hash", 0), 0u) << out;
  EXPECT_EQ(Run("-iset.ini check -h", &out, &err), 2);  // -i still takes the rest of its word
  EXPECT_NE(err.find("settings file 'set.ini' not found"), std::string::npos) << err;
}

// The list being written is never one of the files read: the same file by
// any name (itself, a link, a hard link, a name not yet there) is refused
// before anything is read or written. A name "-ovictim.txt" among the names
// of "*" is such a call: the file it names stays as it was.
TEST_F(CliOperandsTest, OutputThatIsAnInputIsRefused) {
  Write("victim.txt", "precious");
  Write("-ovictim.txt", "x");
  std::string out, err;
  EXPECT_EQ(Shell(std::string("'") + VELLUMIX_CLI_PATH + "' hash *", &out, &err), 2);
  EXPECT_EQ(out, "");
  EXPECT_NE(err.find("the output 'victim.txt' is also one of the files to hash"), std::string::npos) << err;
  EXPECT_EQ(Read("victim.txt"), "precious");
  // After "--" every word is a name.
  EXPECT_EQ(Shell(std::string("'") + VELLUMIX_CLI_PATH + "' hash -- *", &out, &err), 0) << err;
  EXPECT_NE(out.find(" *-ovictim.txt\n"), std::string::npos) << out;

  Write("old.md5", "old list\n");
  ASSERT_EQ(symlink("old.md5", (dir + "/link.md5").c_str()), 0);
  ASSERT_EQ(link((dir + "/old.md5").c_str(), (dir + "/hard.md5").c_str()), 0);
  ASSERT_EQ(mkdir((dir + "/sub").c_str(), 0755), 0);
  const char* calls[] = {
      "hash -o old.md5 a.txt old.md5",
      "hash -o link.md5 a.txt old.md5",
      "hash -o old.md5 a.txt hard.md5",
      "hash -o sub/../old.md5 old.md5",
      "hash -r -o old.md5 old.md5",
      "hash -o new.md5 a.txt new.md5",
      "hash -o ./new.md5 a.txt sub/../new.md5",
  };
  for (const char* call : calls) {
    EXPECT_EQ(Run(call, &out, &err), 2) << call;
    EXPECT_NE(err.find("is also one of the files to hash"), std::string::npos) << call << ": " << err;
    EXPECT_EQ(Read("old.md5"), "old list\n") << call;
    EXPECT_EQ(access((dir + "/new.md5").c_str(), F_OK), -1) << call;
  }
}

// The list a walk writes into its own folder is not listed: a second run
// writes the same list as the first, and the list verifies. A link to it
// in the folder is passed over too.
TEST_F(CliOperandsTest, WalkPassesOverTheOutput) {
  ASSERT_EQ(mkdir((dir + "/photos").c_str(), 0755), 0);
  Write("photos/p1.jpg", "one");
  Write("photos/p2.jpg", "two");
  std::string out, err;
  ASSERT_EQ(Run("hash -r -t SHA1 photos -o photos/SHA1.SUM", &out, &err), 0) << err;
  const std::string first = Read("photos/SHA1.SUM");
  EXPECT_EQ(std::count(first.begin(), first.end(), '\n'), 2) << first;
  ASSERT_EQ(symlink("SHA1.SUM", (dir + "/photos/sums.link").c_str()), 0);
  ASSERT_EQ(Run("hash -r -t SHA1 photos -o photos/SHA1.SUM", &out, &err), 0) << err;
  EXPECT_EQ(Read("photos/SHA1.SUM"), first);
  ASSERT_EQ(Run("check photos/SHA1.SUM", &out, &err), 0) << out << err;
  EXPECT_NE(out.find("2 (All OK)"), std::string::npos) << out;
}

// Hidden names the user typed are hashed, files and folders alike; what a
// walk finds still follows the hidden-file rule. A list of nothing never
// replaces the list that is there.
TEST_F(CliOperandsTest, NamedHiddenFilesAreHashedAndEmptyListsNotWritten) {
  ASSERT_EQ(mkdir((dir + "/.config").c_str(), 0755), 0);
  ASSERT_EQ(mkdir((dir + "/shown").c_str(), 0755), 0);
  ASSERT_EQ(mkdir((dir + "/empty").c_str(), 0755), 0);
  ASSERT_EQ(mkdir((dir + "/dotsonly").c_str(), 0755), 0);
  Write("dotsonly/.x", "x");
  Write(".hidden", "h");
  Write(".config/settings", "s");
  Write("shown/.dot", "d");
  Write("shown/plain", "p");
  std::string out, err;
  ASSERT_EQ(Run("hash -r -o out.md5 .hidden .config shown", &out, &err), 0) << err;
  EXPECT_EQ(err, "");
  const std::string list = Read("out.md5");
  EXPECT_NE(list.find(Md5("h") + " *.hidden\r\n"), std::string::npos) << list;
  EXPECT_NE(list.find(Md5("s") + " *.config/settings\r\n"), std::string::npos) << list;
  EXPECT_NE(list.find(Md5("p") + " *shown/plain\r\n"), std::string::npos) << list;
  EXPECT_EQ(list.find(".dot"), std::string::npos) << list;

  const char* nothing[] = {"hash -r -o out.md5 empty", "hash -r -o out.md5 dotsonly"};
  for (const char* call : nothing) {
    EXPECT_EQ(Run(call, &out, &err), 1) << call;
    EXPECT_EQ(err, "vellumix-cli: out.md5: not written: no file was hashed\n") << call;
    EXPECT_EQ(Read("out.md5"), list) << call;
  }
}
