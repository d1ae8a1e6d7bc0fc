// Settings at start-up and exit, for the window program and the command line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>
#include <wx/utils.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "hash/HashMgr.h"
#include "qol/qolSystemConfig.h"
#include "qol/qolWindowInfo.h"
#include "settings/SettingsSession.h"
#include "support/TestFiles.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {
// Each test gets a fresh temporary directory and a configuration and toolbar to load into. The
// window-info list is a process-wide singleton, so it is cleared after each test to keep one
// test's windows out of the next.
class SettingsSessionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { HashMgr::Get().Build(); }
  void SetUp() override {
    dir = testsupport::MakeTempDir("session");
    // Sets the program name and a program path inside a temporary directory; the save error
    // message below takes its prefix from that name.
    qolSystemConfig::Get().Init("vellumix", testsupport::MakeTempDir("exe") + "/vellumix");
  }
  void TearDown() override { qolWindowInfoList::Get().Clear(); }

  // Returns 0 when stat fails, since the status starts zeroed.
  static time_t ModifiedTime(const std::string& path) {
    struct stat status {};
    stat(path.c_str(), &status);
    return status.st_mtime;
  }
  // Moves both access and modification time to a fixed past value, so any later rewrite shows up
  // as a changed modification time.
  static void AgeFile(const std::string& path) {
    struct utimbuf times {
      1000000000, 1000000000
    };
    ASSERT_EQ(utime(path.c_str(), &times), 0);
  }

  std::string dir;
  MainConfig config;
  qoAuiConfig toolbar;
};

TEST_F(SettingsSessionTest, ANewFileStartsFromDefaultsAndIsWrittenAtExit) {
  const std::string path = dir + "/new/dir/settings.ini";
  SettingsSession session(path, false);
  // These values are set before loading to show that Load replaces them with defaults when the
  // file is missing, instead of leaving them as they were.
  config.hashType = 0;
  toolbar.SetTheme(3);
  EXPECT_EQ(session.Load(config, toolbar), MainConfig::LoadResult::Read);
  EXPECT_EQ(config, MainConfig());
  EXPECT_EQ(toolbar.GetTheme(), 0);
  EXPECT_TRUE(toolbar.showToolbarText);
  // The missing parent directories are made by Save, not by Load.
  EXPECT_FALSE(fs::exists(dir + "/new")) << "loading created something";

  config.hashType = 29;
  toolbar.SetTheme(2);
  qolWindowInfoList::Get().FindOrAdd("Find").size = qolSize{400, 300};
  ASSERT_TRUE(session.Save(config, toolbar));
  ASSERT_TRUE(fs::is_regular_file(path));

  // Clearing the list first proves that the Find window's size comes back from the file, not from
  // memory.
  qolWindowInfoList::Get().Clear();
  MainConfig read;
  qoAuiConfig readToolbar;
  EXPECT_EQ(session.Load(read, readToolbar), MainConfig::LoadResult::Read);
  EXPECT_EQ(read, config);
  EXPECT_EQ(readToolbar, toolbar);
  ASSERT_NE(qolWindowInfoList::Get().Find("Find"), nullptr);
  EXPECT_EQ(qolWindowInfoList::Get().Find("Find")->size, (qolSize{400, 300}));
}

TEST_F(SettingsSessionTest, SavingUnchangedSettingsLeavesTheFileAlone) {
  const std::string path = dir + "/settings.ini";
  SettingsSession session(path, false);
  session.Load(config, toolbar);
  config.openDatas.resize(2);
  config.openDatas[0].fileName = "/a.md5";
  config.openDatas[1].fileName = "/b.md5";
  qolWindowInfoList::Get().FindOrAdd("Find");
  ASSERT_TRUE(session.Save(config, toolbar));
  AgeFile(path);

  MainConfig read;
  qoAuiConfig readToolbar;
  session.Load(read, readToolbar);
  ASSERT_TRUE(session.Save(read, readToolbar));
  // The second Save gets exactly what the first one wrote, so the file keeps its aged time even
  // though Save reports success.
  EXPECT_EQ(ModifiedTime(path), 1000000000) << "the file was rewritten without a change";
}

TEST_F(SettingsSessionTest, SettingsOlderThan091AreNotReadButTheToolbarIs) {
  const std::string path = dir + "/old.ini";
  // The file's version is older than 0.9.1, so its HashType is not taken (reading it would give
  // 29) and Load reports Initialized. The toolbar section is still read and gives theme 2 for
  // Grey.
  ASSERT_TRUE(testsupport::WriteFile(path, "Version=0.9.0\nHashType=SHA-1\n[zavozudu]\nTheme=Grey\n"));
  EXPECT_EQ(SettingsSession(path, false).Load(config, toolbar), MainConfig::LoadResult::Initialized);
  EXPECT_EQ(config.hashType, 24);
  EXPECT_EQ(toolbar.GetTheme(), 2);
  EXPECT_EQ(SettingsSession::GetInitializedMessage(), "The Preferences were initialized");
}

TEST_F(SettingsSessionTest, AFailedSaveKeepsThePreviousFileAndNamesIt) {
  // A settings file whose directory can't be made (its parent is a file).
  ASSERT_TRUE(testsupport::WriteFile(dir + "/plain", "x"));
  // Making the settings directory fails because its would-be parent is a regular file.
  SettingsSession blocked(dir + "/plain/settings.ini", false);
  EXPECT_FALSE(blocked.Save(config, toolbar));
  EXPECT_EQ(blocked.GetFilePath(), dir + "/plain/settings.ini");
  EXPECT_EQ(SettingsSession::GetSaveErrorMessage(), "vellumix: The setting cannot be saved");

  // A file that exists but can't be replaced: the disk is full
  // (permissions can't stop a test running as root).
  const std::string path = dir + "/settings.ini";
  ASSERT_TRUE(testsupport::WriteFile(path, "HashType=SHA-1\n"));
  config.hashType = 0;
  {
    // The limit holds only inside this block. While it holds, writing the new settings fails, and
    // the check below shows the old bytes survive.
    testsupport::FileSizeLimit limit(4096);
    EXPECT_FALSE(SettingsSession(path, false).Save(config, toolbar));
  }
  EXPECT_EQ(testsupport::ReadFile(path), "HashType=SHA-1\n");
}

// A settings file that can't be read as settings starts the program with
// the defaults, tells why, and is never saved over: the user's file stays
// as it was.
TEST_F(SettingsSessionTest, ARefusedFileGivesTheDefaultsAndIsNotSavedOver) {
  const std::string path = dir + "/settings.ini";
  // The explicit length of 18 keeps the zero byte: 15 bytes of text plus three control bytes. The
  // toolbar section that follows must be ignored as well.
  const std::string junk = std::string("HashType=SHA-1\n\0\x01\x02", 18) + "[zavozudu]\nTheme=2\n";
  ASSERT_TRUE(testsupport::WriteFile(path, junk));
  SettingsSession session(path, false);
  config.hashType = 0;
  toolbar.SetTheme(3);
  // A refused file still loads as Read, but with every value and the toolbar theme reset to
  // defaults. The session keeps the refusal, so Save declines.
  EXPECT_EQ(session.Load(config, toolbar), MainConfig::LoadResult::Read);
  EXPECT_TRUE(session.IsFileRefused());
  EXPECT_EQ(session.GetFileState(), qolFileConfig::FileState::NotText);
  EXPECT_EQ(config, MainConfig());
  EXPECT_EQ(toolbar.GetTheme(), 0);
  EXPECT_FALSE(session.Save(config, toolbar));
  EXPECT_EQ(testsupport::ReadFile(path), junk);

  ASSERT_TRUE(testsupport::WriteFile(path, "HashType=SHA-1\n"));
  // Loading again with the same session checks the file anew, so the refusal clears once the file
  // is text.
  EXPECT_EQ(session.Load(config, toolbar), MainConfig::LoadResult::Read);
  EXPECT_FALSE(session.IsFileRefused());
  EXPECT_EQ(config.hashType, 29);

  const struct {
    qolFileConfig::FileState state;
    const char* reason;
  } messages[] = {
      {qolFileConfig::FileState::TooLarge, "The settings file is too large."},
      {qolFileConfig::FileState::NotText, "The settings file is not a text file."},
      {qolFileConfig::FileState::Unreadable, "The settings file cannot be read."},
  };
  for (const auto& m : messages) {
    EXPECT_EQ(
        SettingsSession::GetReadErrorMessage(m.state),
        wxString(m.reason) + "\nThe program starts with the default settings and leaves the file as it is.");
  }
}

TEST_F(SettingsSessionTest, AReadOnlySessionWritesNothing) {
  const std::string path = dir + "/settings.ini";
  ASSERT_TRUE(testsupport::WriteFile(path, "HashType=SHA-1\n"));
  // The second argument makes the session read-only: it still loads, but Save returns false.
  SettingsSession session(path, true);
  session.Load(config, toolbar);
  EXPECT_EQ(config.hashType, 29);
  EXPECT_FALSE(session.Save(config, toolbar));
  EXPECT_EQ(testsupport::ReadFile(path), "HashType=SHA-1\n");
}

TEST_F(SettingsSessionTest, WithoutAFileThePerUserStoreIsUsed) {
  // An empty path selects the per-user store, whose path is built from XDG_CONFIG_HOME; the test
  // run must set that variable.
  SettingsSession session("", false);
  EXPECT_FALSE(session.UsesFile());
  wxString xdg;
  ASSERT_TRUE(wxGetEnv("XDG_CONFIG_HOME", &xdg));
  EXPECT_EQ(session.GetFilePath(), xdg + "/vellumix/vellumix.ini");
  EXPECT_TRUE(SettingsSession(dir + "/x.ini", false).UsesFile());
}

class CommandLineSettingsTest : public ::testing::Test {
 protected:
  // Runs the command-line program from its build path, wrapped in single quotes so blanks in the
  // path survive the shell. Standard output is dropped and the exit status is returned.
  static int Run(const std::string& arguments, std::string* err) {
    std::string out;
    return testsupport::RunCommand(std::string("'") + VELLUMIX_CLI_PATH + "' " + arguments, &out, err);
  }
};

TEST_F(CommandLineSettingsTest, ReadsTheNamedFileAndCreatesNothing) {
  const std::string dir = testsupport::MakeTempDir("cli");
  std::string err;
  // A settings file that isn't there is a wrong call, not a file to make.
  EXPECT_EQ(Run("-i '" + dir + "/missing/settings.ini' types", &err), 2);
  EXPECT_NE(err.find("not found"), std::string::npos) << err;
  EXPECT_FALSE(fs::exists(dir + "/missing"));

  const std::string old = dir + "/old.ini";
  const std::string content = "Version=0.9.0\nHashType=SHA-1\n";
  ASSERT_TRUE(testsupport::WriteFile(old, content));
  // An old-version file is accepted with status 0; the notice goes to standard error and the file
  // is not rewritten.
  EXPECT_EQ(Run("-i '" + old + "' types", &err), 0);
  EXPECT_EQ(err, "vellumix-cli: The Preferences were initialized\n");
  EXPECT_EQ(testsupport::ReadFile(old), content);
}

// A settings file the command line can't read as settings is a wrong call,
// as an unreadable one is, and stays as it was.
TEST_F(CommandLineSettingsTest, FilesThatAreNoSettingsAreRefused) {
  const std::string dir = testsupport::MakeTempDir("cli");
  const std::string huge = dir + "/huge.ini";
  const int fd = open(huge.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  ASSERT_GE(fd, 0);
  // Sets the size to 15 << 40 bytes (15 TiB, far past the 16 MiB limit) without writing any data,
  // so the file stays sparse.
  ASSERT_EQ(ftruncate(fd, off_t{15} << 40), 0) << std::strerror(errno);
  close(fd);
  const std::string binary = dir + "/binary.ini";
  // The explicit length of 25 keeps the zero bytes that make this file not text, even though a
  // settings line follows them.
  ASSERT_TRUE(testsupport::WriteFile(binary, std::string("\x7f"
                                                         "ELF\x02\x01\x01\0\0\0HashType=SHA-1\n",
                                                         25)));
  const struct {
    std::string path;
    const char* reason;
  } cases[] = {{huge, "larger than 16 MiB"}, {binary, "not a text file"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::string err;
    EXPECT_EQ(Run("-i '" + c.path + "' string abc", &err), 2);
    EXPECT_EQ(err, "vellumix-cli: settings file '" + c.path + "' can't be read: " + c.reason +
                       " (see 'vellumix-cli --help')\n");
  }
  struct stat status {};
  ASSERT_EQ(stat(huge.c_str(), &status), 0);
  EXPECT_EQ(status.st_size, off_t{15} << 40);
  // Zero allocated blocks show that no data was written into the huge file during the refused
  // runs.
  EXPECT_EQ(status.st_blocks, 0);
}

TEST_F(CommandLineSettingsTest, WithoutAFileTheUserSettingsAreNotRead) {
  wxString xdg;
  ASSERT_TRUE(wxGetEnv("XDG_CONFIG_HOME", &xdg));
  const std::string userDir = xdg.utf8_string() + "/vellumix";
  fs::create_directories(userDir);
  // Reading this file would produce the initialized notice, so the empty error output below shows
  // the command line ignores the per-user store.
  ASSERT_TRUE(testsupport::WriteFile(userDir + "/vellumix.ini", "Version=0.9.0\n"));
  std::string err;
  EXPECT_EQ(Run("types", &err), 0);
  EXPECT_EQ(err, "");
  fs::remove_all(userDir);
}
}  // namespace
