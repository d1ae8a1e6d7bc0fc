// vellumix-cli check on the checksum files other tools write, with names
// that are hard to put in a line, and on lists it can't or must not read.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "hash/HashMgr.h"
#include "support/TestPaths.h"

#if defined(__SANITIZE_ADDRESS__)
#define VELLUMIX_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELLUMIX_SANITIZED 1
#endif
#endif

namespace {
const int kCrc32 = 4;
const int kMd5 = 24;

// The awkward names, each with its own content.
const std::vector<std::string> kNames = {
    "back\\slash.txt",
    "new\nline.txt",
    " lead.txt",
    "trail.txt ",
    "\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e.txt",
    "*star.txt",
    "-dash.txt",
    "co:lon.txt",
    "~/tilde.txt",
};

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// A name as check prints it: escaped behind a "\" when the line was.
std::string Printed(const std::string& name, bool escapedLines) {
  const bool escape =
      name.find('\n') != std::string::npos || (escapedLines && name.find('\\') != std::string::npos);
  if (!escape) return name;
  std::string out = "\\";
  for (char c : name) out += c == '\\' ? "\\\\" : c == '\n' ? "\\n" : std::string(1, c);
  return out;
}

class CliCheckListsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build();
    dir = testsupport::MakeTempDir("lists");
  }
  void Write(const std::string& name, const std::string& bytes) {
    ASSERT_TRUE(testsupport::WriteFile(dir + "/" + name, bytes));
  }
  void MakeDir(const std::string& name) { ASSERT_EQ(mkdir((dir + "/" + name).c_str(), 0755), 0); }
  int Run(const std::string& args, std::string* out, std::string* err = nullptr) {
    return testsupport::RunCommand("cd '" + dir + "' && '" + VELLUMIX_CLI_PATH + "' " + args, out, err);
  }
  int Shell(const std::string& command) {
    std::string out;
    return testsupport::RunCommand("cd '" + dir + "' && " + command + " 2>/dev/null", &out);
  }
  static std::string Md5(const std::string& bytes) { return ComputeHash(kMd5, bytes.data(), bytes.size()); }
  std::string dir;
};

size_t Count(const std::string& text, const std::string& what) {
  size_t n = 0;
  for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}
}  // namespace

// Every common tool's list of every awkward name it can write verifies;
// with one file changed, that file is reported and the exit status is 1.
TEST_F(CliCheckListsTest, OtherToolsListsOfAwkwardNames) {
  MakeDir("~");
  for (size_t i = 0; i < kNames.size(); ++i) Write(kNames[i], "content " + std::to_string(i));
  std::string sfv = "; made by hand\r\n";
  for (const std::string& name : kNames) {
    if (name.find('\n') != std::string::npos) continue;
    const std::string bytes = testsupport::ReadFile(dir + "/" + name);
    sfv += name + " " + ComputeHash(kCrc32, bytes.data(), bytes.size()) + "\r\n";
  }
  Write("files.sfv", sfv);

  struct Tool {
    const char* command;  // writes the list of the names that follow
    const char* list;
    const char* check;  // the options of check
    bool newlines;      // can write a name holding a line feed
    bool escapes;       // writes escaped lines
  };
  const Tool tools[] = {
      {"md5sum --", "MD5SUMS", "", true, true},
      {"md5sum -b --", "list.md5", "", true, true},
      {"sha256sum --", "SHA256SUMS", "", true, true},
      {"md5sum --tag --", "tagged.txt", "", true, true},
      {"sha512sum --tag --", "tagged512.txt", "", true, true},
      {"cksum --", "CKSUM.SUM", "", false, false},
      {"openssl dgst -md5 --", "openssl.txt", "-t MD5", false, false},
      {"openssl dgst -sha256 --", "openssl256.txt", "", false, false},
      {"openssl dgst -sha1 --", "openssl1.txt", "", false, false},
      {nullptr, "files.sfv", "", false, false},
  };
  for (const Tool& tool : tools) {
    SCOPED_TRACE(tool.list);
    std::vector<std::string> names;
    for (const std::string& name : kNames) {
      if (tool.newlines || name.find('\n') == std::string::npos) names.push_back(name);
    }
    if (tool.command != nullptr) {
      std::string command = tool.command;
      for (const std::string& name : names) command += " " + Quoted(name);
      ASSERT_EQ(Shell(command + " > " + tool.list), 0) << command;
    }
    std::string out, err;
    EXPECT_EQ(Run(std::string("check ") + tool.check + " " + tool.list, &out, &err), 0) << out << err;
    for (const std::string& name : names)
      EXPECT_EQ(Count(out, Printed(name, tool.escapes) + ": OK\n"), 1u) << name << "\n" << out;
    EXPECT_NE(out.find(std::to_string(names.size()) + " (All OK)"), std::string::npos) << out;
    EXPECT_EQ(err, "");

    const std::string changed = names[0];
    const std::string before = testsupport::ReadFile(dir + "/" + changed);
    Write(changed, before + "!");
    EXPECT_EQ(Run(std::string("check ") + tool.check + " " + tool.list, &out, &err), 1) << out << err;
    EXPECT_NE(out.find(Printed(changed, tool.escapes) + ": NG: hash value is different\n"), std::string::npos)
        << out;
    EXPECT_NE(out.find("(1 error)"), std::string::npos) << out;
    Write(changed, before);
  }
}

// Lines that are no checksum lines are named on standard error (ten of
// them, then a count), counted in the summary and fail the check; blank
// lines don't count. --quiet leaves out the files that are OK, --status
// prints nothing.
TEST_F(CliCheckListsTest, LinesNotReadAreNamed) {
  Write("a.txt", "a");
  Write("b.txt", "b");
  std::string list = Md5("a") + "  a.txt\n\n   \n";
  for (int i = 0; i < 12; ++i) list += "line " + std::to_string(i) + "\n";
  list += Md5("x") + "  b.txt\n" + Md5("a").substr(1) + "  a.txt\n";
  Write("MD5SUMS", list);
  std::string out, err;
  EXPECT_EQ(Run("check MD5SUMS", &out, &err), 1);
  std::string named;
  for (int line = 4; line < 14; ++line)
    named += "vellumix-cli: MD5SUMS:" + std::to_string(line) + ": not a checksum line\n";
  EXPECT_EQ(err, named + "vellumix-cli: MD5SUMS: 3 more lines not read\n");
  EXPECT_EQ(out.substr(0, out.find("Time:")),
            "a.txt: OK\nb.txt: NG: hash value is different\n2 (1 error, 13 lines not read)  ");

  EXPECT_EQ(Run("check --quiet MD5SUMS", &out, &err), 1);
  EXPECT_EQ(out.substr(0, out.find("Time:")),
            "b.txt: NG: hash value is different\n2 (1 error, 13 lines not read)  ");
  EXPECT_EQ(Count(err, "not a checksum line"), 10u);
  EXPECT_EQ(Run("check --status MD5SUMS", &out, &err), 1);
  EXPECT_EQ(out + err, "");

  // A list whose only fault is a line not read fails as well.
  Write("MD5SUMS", Md5("a") + "  a.txt\nMD5 (a.txt) = " + Md5("a") + "0\n");
  EXPECT_EQ(Run("check MD5SUMS", &out, &err), 1);
  EXPECT_EQ(err, "vellumix-cli: MD5SUMS:2: not a checksum line\n");
  EXPECT_NE(out.find("1 (1 line not read)"), std::string::npos) << out;

  Write("MD5SUMS", Md5("a") + "  a.txt\n");
  EXPECT_EQ(Run("check --status MD5SUMS", &out, &err), 0);
  EXPECT_EQ(out + err, "");
  EXPECT_EQ(Run("check --quiet MD5SUMS", &out, &err), 0);
  EXPECT_EQ(out.substr(0, out.find("Time:")), "1 (All OK)  ");
  EXPECT_EQ(Run("check --status --quiet --frobnicate MD5SUMS", &out, &err), 2);
  EXPECT_NE(err.find("--frobnicate"), std::string::npos);
}

// "-" reads the list from standard input, names relative to the current
// directory; the type comes from -t or the first tag line.
TEST_F(CliCheckListsTest, ListFromStandardInput) {
  Write("a.txt", "a");
  Write("plain", Md5("a") + "  a.txt\n");
  ASSERT_EQ(Shell("md5sum --tag a.txt > tagged"), 0);
  std::string out, err;
  EXPECT_EQ(Run("check -t MD5 - < plain", &out, &err), 0) << err;
  EXPECT_EQ(out.substr(0, out.find('\n')), "a.txt: OK");
  EXPECT_EQ(Run("check - < tagged", &out, &err), 0) << err;
  EXPECT_EQ(out.substr(0, out.find('\n')), "a.txt: OK");
  EXPECT_EQ(Run("check - < plain", &out, &err), 2);
  EXPECT_NE(err.find("-t"), std::string::npos) << err;
  EXPECT_EQ(Run("check -t MD5 - plain < plain", &out, &err), 0) << err;
  EXPECT_EQ(Count(out, "a.txt: OK\n"), 2u);
}

// A ".." after a symbolic link to a directory leads where the system
// leads: the parent of the link's target, as md5sum -c finds it too.
TEST_F(CliCheckListsTest, ParentOfALinkIsTheParentOfItsTarget) {
  MakeDir("elsewhere");
  MakeDir("elsewhere/inner");
  ASSERT_EQ(symlink("elsewhere/inner", (dir + "/link").c_str()), 0);
  Write("f.txt", "next to the list");
  Write("elsewhere/f.txt", "beside the target");
  Write("MD5SUMS", Md5("beside the target") + "  link/../f.txt\n");
  std::string ours, theirs;
  EXPECT_EQ(Shell("md5sum -c MD5SUMS"), 0);
  EXPECT_EQ(Run("check MD5SUMS", &ours), 0) << ours;
  EXPECT_EQ(ours.substr(0, ours.find('\n')), "link/../f.txt: OK");
  Write("MD5SUMS", Md5("next to the list") + "  link/../f.txt\n");
  EXPECT_EQ(Shell("md5sum -c MD5SUMS"), 1);
  EXPECT_EQ(Run("check MD5SUMS", &ours), 1) << ours;
}

// A "\" is a separator in a list made on Windows, and a character of the
// name when the file of exactly that name exists: then that file is the one
// verified. When the separated name gives a file too, the line is an error
// naming both, whichever value it holds.
TEST_F(CliCheckListsTest, BackslashesAsTheFilesHaveThem) {
  MakeDir("sub");
  MakeDir("back");
  Write("sub/a.txt", "a");
  Write("back\\slash.txt", "the file itself");
  Write("back/slash.txt", "another file");
  Write("windows.md5", Md5("a") + " *sub\\a.txt\r\n");
  std::string out, err;
  EXPECT_EQ(Run("check windows.md5", &out, &err), 0) << out << err;
  EXPECT_EQ(out.substr(0, out.find('\n')), "sub\\a.txt: OK");

  for (const char* content : {"the file itself", "another file"}) {
    Write("list.md5", Md5(content) + " *back\\slash.txt\n");
    EXPECT_EQ(Run("check list.md5", &out, &err), 1) << out << err;
    EXPECT_NE(out.find("back\\slash.txt: NG: ambiguous name (back\\slash.txt or back/slash.txt)"),
              std::string::npos)
        << out;
  }
  ASSERT_EQ(std::remove((dir + "/back/slash.txt").c_str()), 0);
  Write("list.md5", Md5("the file itself") + " *back\\slash.txt\n");
  EXPECT_EQ(Run("check list.md5", &out, &err), 0) << out << err;
  Write("list.md5", Md5("another file") + " *back\\slash.txt\n");
  EXPECT_EQ(Run("check list.md5", &out, &err), 1) << out << err;
  EXPECT_NE(out.find("back\\slash.txt: NG: hash value is different"), std::string::npos) << out;
}

// A list that never ends, and a line of 50 MB under a memory limit, end
// with a message and an exit status, not an abort. (A memory limit and the
// sanitizers' shadow memory don't go together.)
TEST_F(CliCheckListsTest, EndlessListsAndHugeLinesEndWithAMessage) {
#ifdef VELLUMIX_SANITIZED
  GTEST_SKIP() << "a virtual memory limit can't run under the address sanitizer";
#else
  const std::string zero = dir + "/zero";
  ASSERT_EQ(mknod(zero.c_str(), S_IFCHR | 0644, makedev(1, 5)), 0);
  std::string out, err;
  const std::string limit = "ulimit -v 800000 && ";
  EXPECT_EQ(testsupport::RunCommand(
                "cd '" + dir + "' && " + limit + "'" + VELLUMIX_CLI_PATH + "' check -t MD5 zero", &out, &err),
            2);
  EXPECT_EQ(err, "vellumix-cli: zero: File read error: Cannot allocate memory\n");

  {
    FILE* file = std::fopen((dir + "/long.md5").c_str(), "wb");
    ASSERT_NE(file, nullptr);
    const std::string chunk(1 << 20, 'n');
    std::fputs((Md5("") + " *").c_str(), file);
    for (int i = 0; i < 50; ++i) std::fwrite(chunk.data(), 1, chunk.size(), file);
    std::fputs(("\n" + Md5("") + " *empty\n").c_str(), file);
    std::fclose(file);
  }
  Write("empty", "");
  EXPECT_EQ(testsupport::RunCommand(
                "cd '" + dir + "' && " + limit + "'" + VELLUMIX_CLI_PATH + "' check long.md5", &out, &err),
            1);
  EXPECT_EQ(err, "vellumix-cli: long.md5:1: not a checksum line\n");
  EXPECT_EQ(out.substr(0, out.find("Time:")), "empty: OK\n1 (1 line not read)  ");
#endif
}
