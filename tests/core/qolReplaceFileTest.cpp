// The save routine's rules where a command can't easily show them: links
// followed through a chain or to a file yet to be made, targets that can't
// take a file, a hard-linked file that a full disk leaves whole, and the
// copy of its old content that a write stopped half-way leaves. The
// everyday kinds (a device, a FIFO, a link, hard links, the owner, a long
// name) are saved through vellumix-cli in CliHashTest.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "qol/qolReplaceFile.h"
#include "support/TestFiles.h"
#include "support/TestPaths.h"

namespace {
// Content of two pages whose second page is not mapped: write(2) takes the
// first page and then fails, as a disk that fails half-way would, after
// the file has been changed.
class HalfWritableContent {
 public:
  explicit HalfWritableContent(char fill) : page(static_cast<size_t>(sysconf(_SC_PAGESIZE))) {
    void* p = mmap(nullptr, 2 * page, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (p == MAP_FAILED) return;
    pages = static_cast<char*>(p);
    std::memset(pages, fill, page);
    munmap(pages + page, page);
  }
  ~HalfWritableContent() {
    if (pages != nullptr) munmap(pages, page);
  }
  HalfWritableContent(const HalfWritableContent&) = delete;
  HalfWritableContent& operator=(const HalfWritableContent&) = delete;

  bool IsValid() const { return pages != nullptr; }
  std::string_view Bytes() const { return std::string_view(pages, 2 * page); }
  const size_t page;

 private:
  char* pages = nullptr;
};

class qolReplaceFileTest : public ::testing::Test {
 protected:
  void SetUp() override { dir = testsupport::MakeTempDir("replace"); }

  bool Save(const std::string& name, const std::string& bytes) {
    return qolReplaceFile(wxString::FromUTF8(dir + "/" + name), {bytes});
  }
  // The kind of a name itself (S_IFREG, S_IFLNK, ...); 0 when there is none.
  mode_t KindOf(const std::string& name) const {
    struct stat status {};
    return lstat((dir + "/" + name).c_str(), &status) == 0 ? status.st_mode & S_IFMT : 0;
  }
  std::string Read(const std::string& name) const { return testsupport::ReadFile(dir + "/" + name); }

  std::string dir;
};
}  // namespace

// A chain of relative links ends at the file that is replaced; every link
// stays. A link to a file yet to be made makes it. A loop of links fails
// and makes nothing.
TEST_F(qolReplaceFileTest, LinksAreFollowedToTheirEnd) {
  ASSERT_EQ(mkdir((dir + "/sub").c_str(), 0755), 0);
  ASSERT_TRUE(testsupport::WriteFile(dir + "/sub/target", "old"));
  ASSERT_EQ(symlink("target", (dir + "/sub/inner").c_str()), 0);
  ASSERT_EQ(symlink("sub/inner", (dir + "/outer").c_str()), 0);
  ASSERT_TRUE(Save("outer", "new"));
  EXPECT_EQ(KindOf("outer"), S_IFLNK);
  EXPECT_EQ(KindOf("sub/inner"), S_IFLNK);
  EXPECT_EQ(Read("sub/target"), "new");

  ASSERT_EQ(symlink("sub/made", (dir + "/dangling").c_str()), 0);
  ASSERT_TRUE(Save("dangling", "made"));
  EXPECT_EQ(KindOf("dangling"), S_IFLNK);
  EXPECT_EQ(KindOf("sub/made"), S_IFREG);
  EXPECT_EQ(Read("sub/made"), "made");

  ASSERT_EQ(symlink("loop2", (dir + "/loop1").c_str()), 0);
  ASSERT_EQ(symlink("loop1", (dir + "/loop2").c_str()), 0);
  EXPECT_FALSE(Save("loop1", "x"));
  EXPECT_EQ(KindOf("loop1"), S_IFLNK);
  EXPECT_EQ(KindOf("loop2"), S_IFLNK);
  EXPECT_EQ(testsupport::FilesIn(dir),
            (std::vector<std::string>{"dangling", "loop1", "loop2", "outer", "sub"}));
}

// What can't take a file is never replaced: a socket and a directory fail,
// and so does a device that refuses the bytes (one that is always full).
TEST_F(qolReplaceFileTest, TargetsThatTakeNoFileStay) {
  const int sock = socket(AF_UNIX, SOCK_STREAM, 0);
  ASSERT_GE(sock, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string sockPath = dir + "/sock";
  ASSERT_LT(sockPath.size(), sizeof address.sun_path);
  std::strcpy(address.sun_path, sockPath.c_str());
  ASSERT_EQ(bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  EXPECT_FALSE(Save("sock", "x"));
  EXPECT_EQ(KindOf("sock"), S_IFSOCK);
  close(sock);

  ASSERT_EQ(mkdir((dir + "/dir").c_str(), 0755), 0);
  EXPECT_FALSE(Save("dir", "x"));
  EXPECT_EQ(KindOf("dir"), S_IFDIR);

  if (mknod((dir + "/fulldev").c_str(), S_IFCHR | 0666, makedev(1, 7)) != 0) {
    GTEST_SKIP() << "no device can be made here: " << std::strerror(errno);
  }
  EXPECT_FALSE(Save("fulldev", "x"));
  EXPECT_EQ(KindOf("fulldev"), S_IFCHR);
  EXPECT_EQ(testsupport::FilesIn(dir), (std::vector<std::string>{"dir", "fulldev", "sock"}));
}

// A hard-linked file is written in place; the room for longer content is
// claimed before a byte changes, so a full disk leaves it whole.
TEST_F(qolReplaceFileTest, HardLinkedFileOnAFullDisk) {
  const std::string old(3000, 'o');
  ASSERT_TRUE(testsupport::WriteFile(dir + "/a", old));
  ASSERT_EQ(link((dir + "/a").c_str(), (dir + "/b").c_str()), 0);
  {
    testsupport::FileSizeLimit limit(4096);
    EXPECT_FALSE(Save("a", std::string(8000, 'n')));
  }
  EXPECT_EQ(Read("a"), old);
  EXPECT_EQ(Read("b"), old);

  // Shorter content cuts the file to its length.
  ASSERT_TRUE(Save("b", "short"));
  EXPECT_EQ(Read("a"), "short");
  struct stat status {};
  ASSERT_EQ(stat((dir + "/a").c_str(), &status), 0);
  EXPECT_EQ(status.st_nlink, 2u);
  EXPECT_EQ(testsupport::FilesIn(dir), (std::vector<std::string>{"a", "b"}));
}

// A hard-linked file is written in place, so a write that stops half-way
// can't leave the old file whole. A complete copy of the old content is
// made beside it first: it stays, and is named, when the write fails; the
// file holds what was written over the old content and never a run of zero
// bytes that neither content had. A save that goes through removes its
// copy.
TEST_F(qolReplaceFileTest, HardLinkedFileFailingHalfWayKeepsItsOldContentBeside) {
  const std::string old = std::string(6000, 'o') + "end";
  ASSERT_TRUE(testsupport::WriteFile(dir + "/list.md5", old));
  ASSERT_EQ(chmod((dir + "/list.md5").c_str(), 0640), 0);
  ASSERT_EQ(link((dir + "/list.md5").c_str(), (dir + "/other").c_str()), 0);

  const HalfWritableContent content('n');
  ASSERT_TRUE(content.IsValid());
  const size_t page = content.page;
  wxString kept = "unset";
  EXPECT_FALSE(qolReplaceFile(wxString::FromUTF8(dir + "/list.md5"), {content.Bytes()}, wxS_DEFAULT, &kept));

  // The file holds the page written over the old content, nothing else.
  const std::string damaged = Read("list.md5");
  EXPECT_EQ(damaged, std::string(page, 'n') + old.substr(page));
  EXPECT_EQ(damaged.find('\0'), std::string::npos) << "zero bytes were left in the file";
  EXPECT_EQ(Read("other"), damaged);

  // The error names the copy: a hidden file beside the target, named after
  // it, with the whole old content and the old file's permissions.
  const std::string copy = kept.utf8_string();
  ASSERT_FALSE(copy.empty());
  EXPECT_EQ(copy.substr(0, dir.size() + 11), dir + "/.list.md5.");
  EXPECT_EQ(testsupport::ReadFile(copy), old);
  struct stat status {};
  ASSERT_EQ(stat(copy.c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 07777, 0640u);
  EXPECT_EQ(status.st_nlink, 1u);

  // A save that goes through leaves no copy of its own; the one of the
  // failed save stays for the user.
  kept = "unset";
  ASSERT_TRUE(qolReplaceFile(wxString::FromUTF8(dir + "/other"), {"new"}, wxS_DEFAULT, &kept));
  EXPECT_EQ(kept, "");
  EXPECT_EQ(Read("list.md5"), "new");
  EXPECT_EQ(testsupport::FilesIn(dir),
            (std::vector<std::string>{copy.substr(dir.size() + 1), "list.md5", "other"}));
}

// A hard-linked file whose name leaves no room for the copy's longer name
// gets a copy with a short one.
TEST_F(qolReplaceFileTest, HardLinkedFileWithALongNameGetsAShortCopyName) {
  const std::string name(255, 'l');
  ASSERT_TRUE(testsupport::WriteFile(dir + "/" + name, "old"));
  ASSERT_EQ(link((dir + "/" + name).c_str(), (dir + "/b").c_str()), 0);
  const HalfWritableContent content('n');
  ASSERT_TRUE(content.IsValid());
  wxString kept;
  EXPECT_FALSE(qolReplaceFile(wxString::FromUTF8(dir + "/" + name), {content.Bytes()}, wxS_DEFAULT, &kept));
  const std::string copy = kept.utf8_string();
  EXPECT_EQ(copy.substr(0, dir.size() + 4), dir + "/.vx");
  EXPECT_EQ(testsupport::ReadFile(copy), "old");
}

// The same through vellumix-cli, stopped by the system call tracer at its
// first write into the file: a write that fails names the copy in the
// error, a save killed there leaves the copy with the whole old content,
// and a save that goes through leaves no copy of its own.
TEST_F(qolReplaceFileTest, ACommandLineSaveStoppedAtTheInPlaceWriteLeavesTheCopy) {
  // The tracer's own log goes to a folder of its own, beside the one listed.
  const std::string trace = testsupport::MakeTempDir("trace") + "/strace.log";
  if (testsupport::RunCommand("strace -o '" + trace + "' true 2>/dev/null", nullptr) != 0) {
    GTEST_SKIP() << "no system call tracer may run here";
  }
  // Shorter than the new list: room claimed for it must not show.
  const std::string old = "old\n";
  ASSERT_TRUE(testsupport::WriteFile(dir + "/f.txt", "f"));
  ASSERT_TRUE(testsupport::WriteFile(dir + "/list.md5", old));
  ASSERT_EQ(link((dir + "/list.md5").c_str(), (dir + "/other.md5").c_str()), 0);
  const std::string save = std::string("'") + VELLUMIX_CLI_PATH + "' hash -o list.md5 f.txt";
  // The leak checker of a sanitizer build can't work under a tracer.
  const std::string stopped = "cd '" + dir + "' && ASAN_OPTIONS=detect_leaks=0 strace -f -o '" + trace +
                              "' -P '" + dir + "/list.md5' -e trace=write -e inject=write:";
  const struct {
    const char* name;
    std::string injection;
    bool told;
  } cases[] = {{"failed", "error=ENOSPC:when=1", true}, {"killed", "signal=SIGKILL:when=1", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::string err;
    EXPECT_NE(testsupport::RunCommand(stopped + c.injection + " " + save, nullptr, &err), 0);
    std::vector<std::string> names = testsupport::FilesIn(dir);
    ASSERT_EQ(names.size(), 4u);
    const std::string copy = names.front();
    EXPECT_EQ(copy.substr(0, 10), ".list.md5.");
    EXPECT_EQ(Read(copy), old);
    EXPECT_EQ(Read("list.md5"), old);
    if (c.told) {
      EXPECT_EQ(err,
                "vellumix-cli: list.md5: File write error; its previous content is kept in ./" + copy + "\n");
    }
    ASSERT_EQ(unlink((dir + "/" + copy).c_str()), 0);
  }
  EXPECT_EQ(testsupport::RunCommand("cd '" + dir + "' && " + save, nullptr), 0);
  EXPECT_NE(Read("other.md5").find("f.txt"), std::string::npos) << Read("other.md5");
  EXPECT_EQ(testsupport::FilesIn(dir), (std::vector<std::string>{"f.txt", "list.md5", "other.md5"}));
}
