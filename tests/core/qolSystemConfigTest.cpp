// Locating the settings file: "qosystem.ini" beside the executable, the
// initial file, the per-user file; what is created on disk and when.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <wx/filefn.h>
#include <wx/utils.h>

#include "qol/qolSystemConfig.h"
#include "support/TestPaths.h"

namespace fs = std::filesystem;

namespace {
// Each test gets a fresh temporary folder as the executable's folder; the executable itself is
// never written, only qosystem.ini beside it.
class qolSystemConfigTest : public ::testing::Test {
 protected:
  void SetUp() override {
    exeDir = testsupport::MakeTempDir("exe");
    exePath = exeDir + "/vellumix";
  }
  // A fresh locator with "qosystem.ini" holding `ini` (none when null).
  qolSystemConfig Locator(const char* ini) {
    // A null ini writes nothing; text overwrites any earlier file, so each locator made in a loop
    // sees the case just written.
    if (ini != nullptr) {
      EXPECT_TRUE(testsupport::WriteFile(exeDir + "/qosystem.ini", ini));
    }
    qolSystemConfig locator;
    locator.Init("vellumix", exePath);
    return locator;
  }

  std::string exeDir;
  std::string exePath;
};

TEST_F(qolSystemConfigTest, WithoutFilesThePerUserStoreIsUsedAndReadingCreatesNothing) {
  qolSystemConfig locator = Locator(nullptr);
  // With no qosystem.ini there is no template, so an empty initial name gives no file path and a
  // blank one is not taken as a file.
  EXPECT_EQ(locator.GetConfigFilePath(""), "");
  EXPECT_FALSE(locator.UsesFile("  "));
  const wxString userFile = locator.GetUserStorePath();
  wxString xdg;
  // The test run must set XDG_CONFIG_HOME; the per-user file sits under it in a folder named after
  // the program.
  ASSERT_TRUE(wxGetEnv("XDG_CONFIG_HOME", &xdg));
  EXPECT_EQ(userFile, xdg + "/vellumix/vellumix.ini");
  EXPECT_EQ(locator.GetStorePath(""), userFile);

  // Creating with true leaves the user folder unmade; creating with false makes it.
  EXPECT_NE(locator.CreateConfig("", true), nullptr);
  EXPECT_FALSE(fs::exists(fs::path(userFile.utf8_string()).parent_path()));
  EXPECT_NE(locator.CreateConfig("", false), nullptr);
  EXPECT_TRUE(fs::is_directory(fs::path(userFile.utf8_string()).parent_path()));
}

TEST_F(qolSystemConfigTest, TheUserFileFallsBackToDotConfigWithoutXdg) {
  wxString xdg;
  ASSERT_TRUE(wxGetEnv("XDG_CONFIG_HOME", &xdg));
  wxUnsetEnv("XDG_CONFIG_HOME");
  const wxString userFile = Locator(nullptr).GetUserStorePath();
  // The variable is put back before the check, so a failure still leaves it set for later tests.
  wxSetEnv("XDG_CONFIG_HOME", xdg);
  EXPECT_EQ(userFile, wxGetHomeDir() + "/.config/vellumix/vellumix.ini");
}

TEST_F(qolSystemConfigTest, TheTemplateIsIgnoredWhenBlankOrNamingTheSystemFile) {
  struct Case {
    const char* ini;
    const char* expectedTemplate;
  };
  // The template is ConfigFileName with its outer spaces cut; it is empty when the key is missing
  // or blank, or when the name, even through ./sub/.., resolves to qosystem.ini.
  const Case cases[] = {
      {"ConfigFileName=  settings.ini  \n", "settings.ini"},
      {"ConfigFileName=   \n", ""},
      {"Other=1\n", ""},
      {"ConfigFileName=qosystem.ini\n", ""},
      {"ConfigFileName=./sub/../qosystem.ini\n", ""},
      // Linux file names are case-sensitive: this is another file.
      {"ConfigFileName=QOSYSTEM.INI\n", "QOSYSTEM.INI"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ini);
    qolSystemConfig locator = Locator(c.ini);
    EXPECT_EQ(locator.GetFileTemplate(), c.expectedTemplate);
    EXPECT_EQ(locator.UsesFile(""), *c.expectedTemplate != '\0');
  }
}

TEST_F(qolSystemConfigTest, PlaceholdersAreReplacedAndTheResultIsBesideTheExecutable) {
  // @PACKAGE@ takes the program name given to Init, and @USERNAME@ is replaced at both of its
  // places.
  qolSystemConfig locator = Locator("ConfigFileName=@PACKAGE@/@USERNAME@/@HOSTNAME@-@USERNAME@.ini\n");
  // The current directory must not matter for a relative template.
  const wxString previous = wxGetCwd();
  // The working directory is restored before any check, so a failure can't leave later tests
  // elsewhere.
  wxSetWorkingDirectory(testsupport::MakeTempDir("elsewhere"));
  const wxString path = locator.GetConfigFilePath("");
  wxSetWorkingDirectory(previous);
  const wxString user = wxGetUserId();
  EXPECT_EQ(path, exeDir + "/vellumix/" + user + "/" + wxGetHostName() + "-" + user + ".ini");

  // The directory appears on the first save, not on reading.
  EXPECT_NE(locator.CreateConfig("", true), nullptr);
  EXPECT_FALSE(fs::exists(exeDir + "/vellumix"));
  EXPECT_NE(locator.CreateConfig("", false), nullptr);
  // Writing makes the whole chain of folders the template names.
  EXPECT_TRUE(fs::is_directory(exeDir + "/vellumix/" + user.utf8_string()));
}

TEST_F(qolSystemConfigTest, TheInitialFileWinsAndItsDirectoriesAreCreatedForWriting) {
  qolSystemConfig locator = Locator("ConfigFileName=from-ini.ini\n");
  const std::string initial = testsupport::MakeTempDir("initial") + "/a/b/settings.ini";
  // The initial file overrides the template from qosystem.ini, and its a/b folders, still missing,
  // are made by the writing store.
  EXPECT_EQ(locator.GetConfigFilePath(initial), initial);
  EXPECT_TRUE(locator.UsesFile(initial));
  auto store = locator.CreateConfig(initial, false);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->GetFilePath(), initial);
  EXPECT_TRUE(fs::is_directory(fs::path(initial).parent_path()));
}

TEST_F(qolSystemConfigTest, AStoreWhoseDirectoryCannotBeMadeIsNotCreated) {
  const std::string blocker = testsupport::MakeTempDir("blocked") + "/plain-file";
  ASSERT_TRUE(testsupport::WriteFile(blocker, "x"));
  // The folder would have to be made where a plain file already is, so no store is returned.
  EXPECT_EQ(Locator(nullptr).CreateConfig(blocker + "/settings.ini", false), nullptr);
}

TEST_F(qolSystemConfigTest, AnExecutableWithoutDirectoryMeansTheCurrentOne) {
  qolSystemConfig locator;
  // A bare executable name resolves its folder to the current directory.
  locator.Init("vellumix", "vellumix");
  EXPECT_EQ(locator.GetExeDir(), wxGetCwd());
}
}  // namespace
