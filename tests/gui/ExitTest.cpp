// The real program's ways out: a close request of the window manager closes
// every fresh window at once; Exit stays available while the list is
// computed, stops the work and ends the program; a save of the settings
// that fails at exit is told on standard error and ends it with failure.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "support/GuiWait.h"
#include "support/TestFiles.h"
#include "support/TestPaths.h"
// Last: the X library's macros would spoil the headers above.
#include "support/ProgramWindow.h"

extern char** environ;

namespace {
using testsupport::AskToClose;
using testsupport::kStartTimeoutMs;
using testsupport::MainWindow;
using testsupport::Shell;
using testsupport::WaitFor;

class ExitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testsupport::RunCommand("command -v xdotool xprop >/dev/null", nullptr) != 0) {
      GTEST_SKIP() << "xdotool and xprop find the program's window";
    }
    dir = testsupport::MakeTempDir("exit");
    settings = dir + "/settings.ini";
    ASSERT_TRUE(testsupport::WriteFile(settings, "Version=" VELLUMIX_VERSION "\n"));
  }
  void TearDown() override { Reap(); }
  void Reap() {
    if (pid != 0 && !ended) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
    pid = 0;
    ended = false;
  }
  // Starts the program with the settings file and `names`, its standard
  // error into `errFile`; waits for its window.
  void Start(const std::vector<std::string>& names, const std::string& errFile = std::string()) {
    std::vector<std::string> args = {VELLUMIX_APP_PATH, "-i", settings};
    args.insert(args.end(), names.begin(), names.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!errFile.empty())
      posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_TRUE(WaitFor(
        [&] {
          window = MainWindow(pid);
          return !window.empty() || Ended();
        },
        kStartTimeoutMs));
    ASSERT_FALSE(Ended()) << "the program ended with status " << status;
  }
  bool Ended() {
    if (!ended && waitpid(pid, &status, WNOHANG) == pid) ended = true;
    return ended;
  }

  std::string dir;
  std::string settings;
  std::string window;
  pid_t pid = 0;
  int status = 0;
  bool ended = false;
};

TEST_F(ExitTest, EveryCloseRequestCloses) {
  for (int i = 0; i < 32; ++i) {
    SCOPED_TRACE("start " + std::to_string(i));
    Start({});
    ASSERT_TRUE(AskToClose(std::stoul(window)));
    EXPECT_TRUE(WaitFor([&] { return Ended(); }, 10000)) << "the close request was ignored";
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    Reap();
  }
}

TEST_F(ExitTest, ExitWhileComputingStopsAndExits) {
  const std::string fifo = dir + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string list = dir + "/MD5SUMS";
  ASSERT_TRUE(testsupport::WriteFile(list, "d41d8cd98f00b204e9800998ecf8427e  fifo\n"));
  ASSERT_TRUE(testsupport::WriteFile(settings, "Version=" VELLUMIX_VERSION "\nAutoStartCompute=1\n"));
  Start({list});
  int writer = -1;
  ASSERT_TRUE(
      WaitFor([&] { return (writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK)) >= 0; }, kStartTimeoutMs))
      << "the FIFO was never opened";
  // File, Exit, from the keyboard.
  Shell("xdotool windowfocus --sync " + window + " key --clearmodifiers alt+f");
  bool ok = WaitFor(
      [&] {
        Shell("xdotool key x");
        return WaitFor([&] { return Ended(); }, 500);
      },
      15000);
  close(writer);
  ASSERT_TRUE(ok) << "Exit did not end the program while it computed";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST_F(ExitTest, FailedSaveAtExitIsToldAndFails) {
  const std::string sub = dir + "/sub";
  ASSERT_EQ(mkdir(sub.c_str(), 0700), 0);
  settings = sub + "/settings.ini";
  ASSERT_TRUE(testsupport::WriteFile(settings, "Version=" VELLUMIX_VERSION "\n"));
  const std::string err = dir + "/err.txt";
  Start({}, err);
  // The settings' folder becomes a file: nothing can be written there (not
  // even by root).
  ASSERT_EQ(rename(sub.c_str(), (dir + "/gone").c_str()), 0);
  ASSERT_TRUE(testsupport::WriteFile(sub, "a file"));
  ASSERT_TRUE(AskToClose(std::stoul(window)));
  ASSERT_TRUE(WaitFor([&] { return Ended(); }, 10000));
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
  EXPECT_NE(testsupport::ReadFile(err).find("vellumix: The setting cannot be saved: " + settings),
            std::string::npos)
      << testsupport::ReadFile(err);
}
}  // namespace
