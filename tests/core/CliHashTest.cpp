// vellumix-cli as scripts use it: the binary is run and its output and
// exit code are checked, against coreutils where the line forms are shared.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <vector>

#include "hash/HashMgr.h"
#include "settings/MainConfig.h"
#include "settings/SettingsSession.h"
#include "support/TestFiles.h"
#include "support/TestPaths.h"

namespace {
std::string Cli(const std::string& args) {
  return std::string(VELLUMIX_CLI_PATH) + " " + args;
}

class CliHashTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build();
    dir = testsupport::MakeTempDir("cli");
    testsupport::WriteFile(dir + "/a.txt", "abc");
    testsupport::WriteFile(dir + "/crlf.txt", "a\r\nb");
    std::string big;
    for (int i = 0; i < 300000; ++i) big.push_back(static_cast<char>(i * 13));
    testsupport::WriteFile(dir + "/big.bin", big);
  }
  int Run(const std::string& args, std::string* out, std::string* err = nullptr) {
    return testsupport::RunCommand("cd '" + dir + "' && " + Cli(args), out, err);
  }
  // The kind of a name itself (S_IFREG, S_IFLNK, ...); 0 when there is none.
  mode_t KindOf(const std::string& name) const {
    struct stat status {};
    return lstat((dir + "/" + name).c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
  }
  std::string dir;
};
}  // namespace

TEST_F(CliHashTest, LinesMatchCoreutilsBinaryMode) {
  struct Case {
    const char* type;
    const char* peer;
  };
  const Case cases[] = {
      {"MD5", "md5sum -b"}, {"sha1", "sha1sum -b"}, {"SHA-256", "sha256sum -b"}, {"SHA512", "sha512sum -b"}};
  for (const Case& c : cases) {
    std::string ours, theirs;
    ASSERT_EQ(Run(std::string("hash -t '") + c.type + "' a.txt big.bin", &ours), 0) << c.type;
    ASSERT_EQ(testsupport::RunCommand("cd '" + dir + "' && " + c.peer + " a.txt big.bin", &theirs), 0);
    EXPECT_EQ(ours, theirs) << c.type;
  }
}

TEST_F(CliHashTest, CksumPrintsThePosixLine) {
  std::string ours, theirs;
  ASSERT_EQ(Run("hash -t cksum a.txt big.bin", &ours), 0);
  ASSERT_EQ(testsupport::RunCommand("cd '" + dir + "' && cksum a.txt big.bin", &theirs), 0);
  EXPECT_EQ(ours, theirs);
}

TEST_F(CliHashTest, DefaultTypeTextModeAndStandardInput) {
  std::string out;
  ASSERT_EQ(Run("hash a.txt", &out), 0);
  EXPECT_EQ(out, "900150983cd24fb0d6963f7d28e17f72 *a.txt\n");
  // Text mode reads CR LF as LF: the value of "a\nb", two blanks; with
  // "AlwaysComputeBinary" on (the default) the mark alone says text mode,
  // and the value is that of the bytes, as check computes it.
  MainConfig config;
  config.alwaysComputeBinary = false;
  ASSERT_TRUE(SettingsSession(wxString::FromUTF8(dir + "/text.ini"), false).Save(config, qoAuiConfig::Get()));
  ASSERT_EQ(Run("-i text.ini hash --text crlf.txt", &out), 0);
  EXPECT_EQ(out.substr(32), "  crlf.txt\n");
  std::string lf;
  testsupport::WriteFile(dir + "/lf.txt", "a\nb");
  ASSERT_EQ(Run("hash lf.txt", &lf), 0);
  EXPECT_EQ(out.substr(0, 32), lf.substr(0, 32));
  std::string bytes;
  ASSERT_EQ(Run("hash crlf.txt", &bytes), 0);
  ASSERT_EQ(Run("hash --text crlf.txt", &out), 0);
  EXPECT_EQ(out, bytes.substr(0, 32) + "  crlf.txt\n");
  ASSERT_EQ(testsupport::RunCommand("printf abc | " + Cli("hash -t SHA1 -"), &out), 0);
  EXPECT_EQ(out, "a9993e364706816aba3e25717850c26c9cd0d89d *-\n");
}

TEST_F(CliHashTest, UnreadableFileIsReportedAndTheOthersStillHashed) {
  std::string out, err;
  EXPECT_EQ(Run("hash -t CRC32 missing.bin a.txt", &out, &err), 1);
  EXPECT_EQ(err, "vellumix-cli: missing.bin: NG: can't open (No such file or directory)\n");
  EXPECT_EQ(out, "352441C2 *a.txt\n");  // checksum types default to capitals
}

TEST_F(CliHashTest, WrongCallsExitWithTwoAndOneLine) {
  struct Case {
    const char* args;
    const char* mentions;
  };
  const Case cases[] = {
      {"hash -t NOPE a.txt", "vellumix-cli types"},
      {"hash -t", "vellumix-cli types"},
      {"hash --bogus a.txt", "--help"},
      {"hash", "--help"},
      {"frobnicate", "--help"},
      {"selftest extra", "--help"},
  };
  for (const Case& c : cases) {
    std::string out, err;
    EXPECT_EQ(Run(c.args, &out, &err), 2) << c.args;
    EXPECT_NE(err.find(c.mentions), std::string::npos) << c.args << ": " << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
  }
}

// The option errors, word for word, and which one is reported when a call
// has several: check and string judge a value as they take it, hash takes
// every option before it judges one.
TEST_F(CliHashTest, OptionErrorsAndTheirOrder) {
  struct Case {
    const char* args;
    const char* error;
  };
  const Case cases[] = {
      {"check --charcode", "--charcode needs a character code name"},
      {"check --charcode NOPE x.md5", "unknown or unusable character code 'NOPE'"},
      {"check --lf", "--lf needs auto, crlf, cr or lf"},
      {"check --lf nope x.md5", "unknown line feed 'nope' (auto, crlf, cr or lf)"},
      {"check --lf auto --charcode NOPE x.md5", "unknown or unusable character code 'NOPE'"},
      {"check --charcode NOPE --lf nope x.md5", "unknown or unusable character code 'NOPE'"},
      {"check --charcode NOPE --bogus x.md5", "unknown or unusable character code 'NOPE'"},
      {"string --charcode", "--charcode needs a character code name"},
      {"string --charcode 'Auto Detect' abc", "unknown or unusable character code 'Auto Detect'"},
      {"string --charcode NOPE --bogus abc", "unknown or unusable character code 'NOPE'"},
      {"hash --charcode", "--charcode needs a character code name"},
      {"hash --lf", "--lf needs crlf, cr or lf"},
      {"hash --charcode NOPE a.txt", "--charcode, --lf, --bom, --absolute and --backslash go with -o FILE"},
      {"hash -o o.md5 --charcode NOPE a.txt", "unknown or unusable character code 'NOPE'"},
      {"hash -o o.md5 --lf auto a.txt", "unknown line feed 'auto' (crlf, cr or lf)"},
      {"hash -o o.md5 --charcode NOPE --bogus a.txt", "unknown option '--bogus' for hash"},
  };
  for (const Case& c : cases) {
    std::string out, err;
    EXPECT_EQ(Run(c.args, &out, &err), 2) << c.args;
    EXPECT_EQ(err, std::string("vellumix-cli: ") + c.error + " (see 'vellumix-cli --help')\n") << c.args;
  }
}

TEST_F(CliHashTest, StringShowsBytesAndValue) {
  std::string out, err;
  ASSERT_EQ(Run("string abc", &out, &err), 0);
  EXPECT_EQ(out,
            "String Length: 3\nHexadecimal Dump: 61 62 63\nHash Value: 900150983cd24fb0d6963f7d28e17f72\n");
  EXPECT_EQ(err, "");
  // A character the code can't hold: reported, and the exit code says so.
  EXPECT_EQ(Run("string --charcode Shift_JIS -t SHA1 '\xc3\xa9'", &out, &err), 1);
  EXPECT_EQ(err, "vellumix-cli: There was a character which was not able to do the code conversion\n");
}

TEST_F(CliHashTest, TypesVersionAndSelfTest) {
  std::string out;
  ASSERT_EQ(Run("types", &out), 0);
  EXPECT_NE(out.find("HAVAL (160-4)"), std::string::npos);
  EXPECT_NE(out.find("RMD160,RIPEMD160"), std::string::npos);
  EXPECT_NE(out.find("WHIRLPOOL,WHIRLPOOL2003"), std::string::npos);
  ASSERT_EQ(Run("--version", &out), 0);
  EXPECT_EQ(out, "vellumix-cli " VELLUMIX_VERSION "\n");
  ASSERT_EQ(Run("selftest", &out), 0);
  EXPECT_EQ(out.substr(out.size() - 7), "All OK\n");
  // Short names in any letter case, registry names as written.
  std::string a, b;
  ASSERT_EQ(Run("hash -t haval160_4 a.txt", &a), 0);
  ASSERT_EQ(Run("hash -t 'HAVAL (160-4)' a.txt", &b), 0);
  EXPECT_EQ(a, b);
}

// With -i the letter case and the cksum form come from that settings file;
// the file is only read, before or after the subcommand.
TEST_F(CliHashTest, SettingsFileGivesLetterCaseAndCksumForm) {
  MainConfig config;
  config.capitalLetterHash[4] = false;
  config.cksumConformPosix = false;
  const std::string settings = dir + "/settings.ini";
  ASSERT_TRUE(SettingsSession(wxString::FromUTF8(settings), false).Save(config, qoAuiConfig::Get()));
  const std::string before = testsupport::ReadFile(settings);
  std::string out;
  ASSERT_EQ(Run("-i settings.ini hash -t CRC32 a.txt", &out), 0);
  EXPECT_EQ(out, "352441c2 *a.txt\n");
  ASSERT_EQ(Run("hash -t cksum a.txt --initial settings.ini", &out), 0);
  EXPECT_EQ(out, wxString::Format("%08X *a.txt\n", 1219131554u).ToStdString());
  EXPECT_EQ(testsupport::ReadFile(settings), before);
  // Without -i the built-in defaults hold.
  ASSERT_EQ(Run("hash -t CRC32 a.txt", &out), 0);
  EXPECT_EQ(out, "352441C2 *a.txt\n");
  std::string err;
  EXPECT_EQ(Run("-i missing.ini hash a.txt", &out, &err), 2);
  EXPECT_NE(err.find("missing.ini"), std::string::npos);
  // A settings "file" that can't be read is a wrong call too, not a silent
  // fall back to the defaults.
  testsupport::RunCommand("mkdir '" + dir + "/folder.ini'", nullptr);
  EXPECT_EQ(Run("-i folder.ini hash a.txt", &out, &err), 2);
  EXPECT_EQ(err, "vellumix-cli: settings file 'folder.ini' can't be read (see 'vellumix-cli --help')\n");
  EXPECT_EQ(out, "");
}

// A file only root could read: the command runs as an unprivileged user
// where the machine lets the test switch to one.
TEST_F(CliHashTest, UnreadableSettingsFileIsAWrongCall) {
  if (geteuid() != 0 || testsupport::RunCommand("command -v setpriv >/dev/null", nullptr) != 0) {
    GTEST_SKIP() << "needs root and setpriv to run the command as another user";
  }
  const std::string settings = dir + "/secret.ini";
  ASSERT_TRUE(testsupport::WriteFile(settings, "[x]\n"));
  ASSERT_EQ(testsupport::RunCommand("chmod 000 '" + settings + "' && chmod 755 '" + dir + "'", nullptr), 0);
  std::string out, err;
  const int code =
      testsupport::RunCommand("cd '" + dir + "' && setpriv --reuid=65534 --regid=65534 --clear-groups " +
                                  Cli("-i secret.ini hash a.txt"),
                              &out, &err);
  if (code == 2 && err.find("can't be read") == std::string::npos)
    GTEST_SKIP() << "the other user can't run the program: " << err;
  EXPECT_EQ(code, 2) << err;
  EXPECT_EQ(err, "vellumix-cli: settings file 'secret.ini' can't be read (see 'vellumix-cli --help')\n");
}

// The usage after a call without a command goes where errors go; short
// options combine; output that can't be written fails the run.
TEST_F(CliHashTest, UsageCombinedOptionsAndOutputErrors) {
  std::string out, err;
  EXPECT_EQ(Run("", &out, &err), 2);
  EXPECT_EQ(out, "");
  EXPECT_EQ(err.rfind("Usage: vellumix-cli", 0), 0u) << err;

  std::string separate;
  ASSERT_EQ(Run("hash -r -t SHA1 a.txt", &separate), 0);
  for (const char* combined : {"hash -rt SHA1 a.txt", "hash -rtSHA1 a.txt", "hash -tSHA1 -r a.txt"}) {
    EXPECT_EQ(Run(combined, &out, &err), 0) << combined << err;
    EXPECT_EQ(out, separate) << combined;
  }
  EXPECT_EQ(Run("hash -rz a.txt", &out, &err), 2);
  EXPECT_NE(err.find("unknown option '-rz'"), std::string::npos) << err;

  // A device that takes nothing: every write fails for lack of space.
  ASSERT_EQ(testsupport::RunCommand("mknod '" + dir + "/full' c 1 7", nullptr), 0);
  EXPECT_EQ(Run("types > full", &out, &err), 1);
  EXPECT_EQ(err.rfind("vellumix-cli: can't write to standard output", 0), 0u) << err;
  EXPECT_EQ(Run("hash a.txt > full", &out, &err), 1);
}

namespace {
// The line of a.txt in a checksum file written in its directory.
const std::string kLineOfA = "900150983cd24fb0d6963f7d28e17f72 *a.txt\r\n";

// What is left to read from a FIFO's reading end opened without waiting.
std::string Drain(int fd) {
  std::string bytes;
  char buffer[4096];
  for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) bytes.append(buffer, static_cast<size_t>(n));
  return bytes;
}
}  // namespace

// hash -o writes into what is there without replacing it: links are
// followed and stay links, hard links keep sharing the content, the owner
// and mode stay, a name of 250 bytes is no harder than a short one, a FIFO
// that is read and a device take the lines in place, and a FIFO that nobody
// reads fails at once.
TEST_F(CliHashTest, OutputKeepsWhatItWritesInto) {
  std::string out, err;
  ASSERT_TRUE(testsupport::WriteFile(dir + "/target.md5", "old"));
  ASSERT_EQ(symlink("target.md5", (dir + "/link.md5").c_str()), 0);
  ASSERT_EQ(Run("hash -o link.md5 a.txt", &out, &err), 0) << err;
  EXPECT_EQ(KindOf("link.md5"), S_IFLNK);
  EXPECT_EQ(testsupport::ReadFile(dir + "/target.md5"), kLineOfA);

  ASSERT_TRUE(testsupport::WriteFile(dir + "/one.md5", "old"));
  ASSERT_EQ(link((dir + "/one.md5").c_str(), (dir + "/two.md5").c_str()), 0);
  ASSERT_EQ(Run("hash -o one.md5 a.txt", &out, &err), 0) << err;
  EXPECT_EQ(testsupport::ReadFile(dir + "/two.md5"), kLineOfA);

  if (geteuid() == 0) {
    const std::string owned = dir + "/owned.md5";
    ASSERT_TRUE(testsupport::WriteFile(owned, "old"));
    ASSERT_EQ(chown(owned.c_str(), 1234, 5678), 0);
    ASSERT_EQ(chmod(owned.c_str(), 0640), 0);
    ASSERT_EQ(Run("hash -o owned.md5 a.txt", &out, &err), 0) << err;
    struct stat status {};
    ASSERT_EQ(stat(owned.c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, 1234u);
    EXPECT_EQ(status.st_gid, 5678u);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(testsupport::ReadFile(owned), kLineOfA);
  }

  const std::string longName = std::string(246, 'n') + ".md5";
  for (int pass = 0; pass < 2; ++pass) {  // made, then replaced
    ASSERT_EQ(Run("hash -o " + longName + " a.txt", &out, &err), 0) << err;
    EXPECT_EQ(testsupport::ReadFile(dir + "/" + longName), kLineOfA);
  }

  ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0600), 0);
  const int reader = open((dir + "/fifo").c_str(), O_RDONLY | O_NONBLOCK);
  ASSERT_GE(reader, 0);
  ASSERT_EQ(Run("hash -o fifo a.txt", &out, &err), 0) << err;
  EXPECT_EQ(Drain(reader), kLineOfA);
  close(reader);
  EXPECT_EQ(KindOf("fifo"), S_IFIFO);
  const std::string noReader = "cd '" + dir + "' && timeout 20 " + Cli("hash -o fifo a.txt");
  EXPECT_EQ(testsupport::RunCommand(noReader, &out, &err), 1);
  EXPECT_EQ(err, "vellumix-cli: fifo: File write error\n");
  EXPECT_EQ(KindOf("fifo"), S_IFIFO);

  if (mknod((dir + "/nulldev").c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) {
    GTEST_SKIP() << "no device can be made here: " << std::strerror(errno);
  }
  ASSERT_EQ(symlink("nulldev", (dir + "/devlink").c_str()), 0);
  for (const char* name : {"nulldev", "devlink"}) {
    ASSERT_EQ(Run(std::string("hash -o ") + name + " a.txt", &out, &err), 0) << name << err;
  }
  EXPECT_EQ(KindOf("devlink"), S_IFLNK);
  struct stat status {};
  ASSERT_EQ(lstat((dir + "/nulldev").c_str(), &status), 0);
  EXPECT_TRUE(S_ISCHR(status.st_mode));
  EXPECT_EQ(status.st_rdev, makedev(1, 3));
  // No temporary file is left behind anywhere.
  for (const std::string& name : testsupport::FilesIn(dir)) EXPECT_NE(name.substr(0, 3), ".vx") << name;
}

// A run that has nothing to write because every file failed, or a name the
// chosen code can't hold, leaves the old list byte for byte; a run where
// some files were hashed writes those, says how many it lacks and still
// fails.
TEST_F(CliHashTest, OutputLeftAloneWhenItCantBeRight) {
  ASSERT_TRUE(testsupport::WriteFile(dir + "/caf\xc3\xa9.txt", "e"));
  struct Case {
    const char* args;
    const char* err;
  };
  const Case cases[] = {
      {"hash -o list.md5 missing.bin",
       "vellumix-cli: missing.bin: NG: can't open (No such file or directory)\n"
       "vellumix-cli: list.md5: not written: no file was hashed\n"},
      {"hash -r -o list.md5 nodir",
       "vellumix-cli: nodir: No such file or directory\nvellumix-cli: list.md5: not written: no file was "
       "hashed\n"},
      {"hash -o list.md5 --charcode Shift_JIS a.txt caf\xc3\xa9.txt",
       "vellumix-cli: caf\xc3\xa9.txt: the name can't be written in Japanese (SHIFT_JIS)\n"
       "vellumix-cli: list.md5: not written: There was a character which was not able to do the code "
       "conversion\n"},
  };
  const std::string previous = "previous list\r\n";
  for (const Case& c : cases) {
    ASSERT_TRUE(testsupport::WriteFile(dir + "/list.md5", previous));
    std::string out, err;
    EXPECT_EQ(Run(c.args, &out, &err), 1) << c.args;
    EXPECT_EQ(err, c.err) << c.args;
    EXPECT_EQ(testsupport::ReadFile(dir + "/list.md5"), previous) << c.args;
  }
  std::string out, err;
  EXPECT_EQ(Run("hash -o list.md5 missing.bin a.txt", &out, &err), 1);
  EXPECT_EQ(err,
            "vellumix-cli: missing.bin: NG: can't open (No such file or directory)\n"
            "vellumix-cli: list.md5: 1 file left out of the list\n");
  EXPECT_EQ(testsupport::ReadFile(dir + "/list.md5"), kLineOfA);
  EXPECT_EQ(Run("hash -o list.md5 missing.bin a.txt gone.bin", &out, &err), 1);
  EXPECT_NE(err.find("vellumix-cli: list.md5: 2 files left out of the list\n"), std::string::npos) << err;
}

// A list in a directory the user may not write: the save fails with its
// message and the old list stays. Only a user other than root is stopped
// by the directory's mode, so the command runs as one where it can.
TEST_F(CliHashTest, OutputInAReadOnlyDirectoryStaysAsItWas) {
  if (geteuid() != 0 || testsupport::RunCommand("command -v setpriv >/dev/null", nullptr) != 0) {
    GTEST_SKIP() << "needs root and setpriv to run the command as another user";
  }
  const std::string locked = dir + "/locked";
  ASSERT_EQ(mkdir(locked.c_str(), 0755), 0);
  const std::string previous = "previous list\r\n";
  ASSERT_TRUE(testsupport::WriteFile(locked + "/list.md5", previous));
  ASSERT_EQ(testsupport::RunCommand("chmod 666 '" + locked + "/list.md5' && chmod 555 '" + locked +
                                        "' && chmod 755 '" + dir + "' && chmod 711 \"$(dirname '" + dir +
                                        "')\" && chmod 644 '" + dir + "/a.txt'",
                                    nullptr),
            0);
  std::string out, err;
  const int code =
      testsupport::RunCommand("cd '" + dir + "' && setpriv --reuid=65534 --regid=65534 --clear-groups " +
                                  Cli("hash -o locked/list.md5 a.txt"),
                              &out, &err);
  if (code != 1 && err.find("locked/list.md5") == std::string::npos)
    GTEST_SKIP() << "the other user can't run the program: " << err;
  EXPECT_EQ(code, 1) << err;
  EXPECT_EQ(err, "vellumix-cli: locked/list.md5: File write error\n");
  EXPECT_EQ(testsupport::ReadFile(locked + "/list.md5"), previous);
  // No temporary file is left behind either.
  EXPECT_EQ(testsupport::RunCommand("test $(ls -A '" + locked + "' | wc -l) -eq 1", nullptr), 0);
}

// Every operand a walk can't take is named and fails the run; the rest is
// still hashed.
TEST_F(CliHashTest, WalkErrorsAreNamed) {
  ASSERT_EQ(mkfifo((dir + "/fifo").c_str(), 0600), 0);
  ASSERT_EQ(symlink("nowhere", (dir + "/dangling").c_str()), 0);
  struct Case {
    const char* operand;
    const char* err;
  };
  const Case cases[] = {
      {"missing", "vellumix-cli: missing: No such file or directory\n"},
      {"dangling", "vellumix-cli: dangling: No such file or directory\n"},
      {"fifo", "vellumix-cli: fifo: not a regular file or directory\n"},
  };
  for (const Case& c : cases) {
    std::string out, err;
    EXPECT_EQ(Run(std::string("hash -r ") + c.operand + " a.txt", &out, &err), 1) << c.operand;
    EXPECT_EQ(err, c.err);
    EXPECT_EQ(out, "900150983cd24fb0d6963f7d28e17f72 *a.txt\n") << c.operand;
  }
}

// Names that a plain line can't carry, or carries in a way a reader could
// take for something else, are written so that coreutils reads them back
// and prints them as it would itself. The last name is made to look like a
// second line naming another file: it must stay one name.
TEST_F(CliHashTest, AwkwardNamesAsCoreutilsWritesThem) {
  const std::string names[] = {"back\\slash.txt",
                               "new\nline.txt",
                               "cr\rname.txt",
                               " lead.txt",
                               "trail.txt ",
                               "\xe6\x97\xa5\xe6\x9c\xac.txt",
                               "*star.txt",
                               "-dash.txt",
                               "co:lon.txt",
                               "~tilde.txt",
                               "x\nd41d8cd98f00b204e9800998ecf8427e *victim"};
  ASSERT_EQ(mkdir((dir + "/names").c_str(), 0755), 0);
  for (const std::string& name : names) ASSERT_TRUE(testsupport::WriteFile(dir + "/names/" + name, name));

  std::string out, err;
  ASSERT_EQ(Run("hash -r -o list.md5 names", &out, &err), 0) << err;
  ASSERT_EQ(testsupport::RunCommand("cd '" + dir + "' && md5sum -c list.md5", &out, &err), 0) << out << err;
  EXPECT_EQ(static_cast<size_t>(std::count(out.begin(), out.end(), '\n')), std::size(names)) << out;
  EXPECT_EQ(out.find("\nvictim"), std::string::npos) << out;
  // Our own verifier reads the same list back, every name as itself; then
  // a changed file is the one reported.
  std::string ours;
  ASSERT_EQ(Run("check list.md5", &ours, &err), 0) << ours << err;
  EXPECT_NE(ours.find(std::to_string(std::size(names)) + " (All OK)"), std::string::npos) << ours;
  EXPECT_EQ(ours.find("\nvictim"), std::string::npos) << ours;
  ASSERT_TRUE(testsupport::WriteFile(dir + "/names/back\\slash.txt", "changed"));
  EXPECT_EQ(Run("check list.md5", &ours, &err), 1) << ours << err;
  EXPECT_NE(ours.find("\\names/back\\\\slash.txt: NG: hash value is different\n"), std::string::npos) << ours;

  std::string theirs;
  ASSERT_EQ(testsupport::RunCommand("cd '" + dir + "/names' && md5sum -b ./*", &theirs), 0);
  ASSERT_EQ(testsupport::RunCommand("cd '" + dir + "/names' && " + Cli("hash ./*"), &out, &err), 0) << err;
  EXPECT_EQ(out, theirs);
}
