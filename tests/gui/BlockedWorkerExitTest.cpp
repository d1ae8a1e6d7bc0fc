// The real program closed while its computation is blocked in the open of
// a FIFO nobody writes (a checksum file names it): it asks the worker to
// stop, gives it up when it doesn't end, saves the settings and ends
// within seconds, where waiting for the worker would never end.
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

class BlockedWorkerExitTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testsupport::RunCommand("command -v xdotool xprop >/dev/null", nullptr) != 0) {
      GTEST_SKIP() << "xdotool and xprop find the program's window";
    }
    dir = testsupport::MakeTempDir("blocked-exit");
  }
  void TearDown() override {
    if (pid != 0 && !ended) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
  }
  bool Ended() {
    if (!ended && waitpid(pid, &status, WNOHANG) == pid) ended = true;
    return ended;
  }

  std::string dir;
  pid_t pid = 0;
  int status = 0;
  bool ended = false;
};

TEST_F(BlockedWorkerExitTest, ClosingEndsTheProgramWithTheSettingsSaved) {
  const std::string fifo = dir + "/fifo";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const std::string list = dir + "/MD5SUMS";
  ASSERT_TRUE(testsupport::WriteFile(list, "d41d8cd98f00b204e9800998ecf8427e  fifo\n"));
  const std::string settings = dir + "/settings.ini";
  ASSERT_TRUE(testsupport::WriteFile(settings, "Version=" VELLUMIX_VERSION "\nAutoStartCompute=1\n"));

  std::string program = VELLUMIX_APP_PATH;
  std::string option = "-i";
  std::string file = settings;
  std::string name = list;
  char* argv[] = {program.data(), option.data(), file.data(), name.data(), nullptr};
  ASSERT_EQ(posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ), 0);

  // The computation is blocked once the FIFO has a reader.
  std::string window;
  ASSERT_TRUE(WaitFor(
      [&] {
        window = MainWindow(pid);
        return !window.empty() || Ended();
      },
      kStartTimeoutMs));
  ASSERT_FALSE(Ended()) << "the program ended with status " << status;
  int writer = -1;
  ASSERT_TRUE(
      WaitFor([&] { return (writer = open(fifo.c_str(), O_WRONLY | O_NONBLOCK)) >= 0; }, kStartTimeoutMs))
      << "the FIFO was never opened";
  // Opened for writing and closed at once would let the reader go: the
  // writer stays open, without writing, until the program has ended.

  // The window's close button (Exit is disabled while the window is busy).
  ASSERT_TRUE(AskToClose(std::stoul(window)));
  const bool endedInTime = WaitFor([&] { return Ended(); }, 5000);
  close(writer);
  ASSERT_TRUE(endedInTime) << "the program waited for its blocked worker";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  const std::string saved = testsupport::ReadFile(settings);
  EXPECT_NE(saved.find("AutoStartCompute=1"), std::string::npos) << saved;
  EXPECT_NE(saved.find("FrameSize"), std::string::npos) << "nothing was saved at exit: " << saved;
}
}  // namespace
