// The window program started on a settings file that is no settings file:
// the real program, driven in the virtual display from outside. It starts
// with the defaults, says so once in a dialog over the window, and leaves
// the file as it was when it ends. A run on a new settings file shows the
// same steps save the settings at exit, so "left as it was" is no accident
// of the way the test ends the program.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "support/GuiWait.h"
#include "support/TestFiles.h"
#include "support/TestPaths.h"

extern char** environ;

namespace {
using namespace std::string_literals;
using testsupport::WaitFor;

// Program starts and ends take their time in a busy virtual display.
const long kTimeoutMs = 30000;

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty()) lines.push_back(line);
  }
  return lines;
}

std::string Shell(const std::string& command) {
  std::string out, err;
  testsupport::RunCommand(command, &out, &err);
  return out;
}

// The program's own windows that are shown, with the type the toolkit gave
// each ("NORMAL" for the main window, "DIALOG", "POPUP_MENU").
struct Window {
  std::string id;
  std::string type;
};

std::vector<Window> ShownWindows(pid_t pid) {
  std::vector<Window> windows;
  for (const std::string& id :
       Lines(Shell("xdotool search --onlyvisible --pid " + std::to_string(pid) + " ''"))) {
    const std::string type = Shell("xprop -id " + id + " _NET_WM_WINDOW_TYPE");
    const size_t at = type.find("_NET_WM_WINDOW_TYPE_");
    if (at == std::string::npos) continue;
    windows.push_back({id, type.substr(at + 20, type.find_first_of(",\n", at) - at - 20)});
  }
  return windows;
}

std::vector<std::string> WindowsOfType(pid_t pid, const std::string& type) {
  std::vector<std::string> ids;
  for (const Window& window : ShownWindows(pid)) {
    if (window.type == type) ids.push_back(window.id);
  }
  return ids;
}

std::string Geometry(const std::string& id) {
  const std::string shell = Shell("xdotool getwindowgeometry --shell " + id);
  std::string size;
  for (const std::string& line : Lines(shell)) {
    if (line.rfind("WIDTH=", 0) == 0 || line.rfind("HEIGHT=", 0) == 0) size += line + " ";
  }
  return size;
}

// One run of the program on a settings file, from start to its end.
class ProgramRun {
 public:
  explicit ProgramRun(const std::string& settingsFile) {
    std::string program = VELLUMIX_APP_PATH;
    std::string option = "-i";
    std::string file = settingsFile;
    char* argv[] = {program.data(), option.data(), file.data(), nullptr};
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) pid = 0;
  }
  ~ProgramRun() {
    if (pid != 0 && !ended) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
    }
  }
  ProgramRun(const ProgramRun&) = delete;
  ProgramRun& operator=(const ProgramRun&) = delete;

  pid_t Pid() const { return pid; }

  // Whether the program has ended; its wait status is then kept.
  bool Ended() {
    if (!ended && waitpid(pid, &status, WNOHANG) == pid) ended = true;
    return ended;
  }
  int Status() const { return status; }

  // Ends the program as a user does: Exit, the last item of the File menu,
  // from the keyboard (F10 opens the menu bar's first menu).
  bool ChooseExit(const std::string& mainWindow) {
    Shell("xdotool windowfocus --sync " + mainWindow + " key F10");
    if (!WaitFor([&] { return !WindowsOfType(pid, "POPUP_MENU").empty(); }, kTimeoutMs)) return false;
    Shell("xdotool key Up Return");
    return WaitFor([&] { return Ended(); }, kTimeoutMs);
  }

 private:
  pid_t pid = 0;
  int status = 0;
  bool ended = false;
};

class SettingsStartupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (testsupport::RunCommand("command -v xdotool xprop >/dev/null", nullptr) != 0) {
      GTEST_SKIP() << "xdotool and xprop drive the program from outside";
    }
    dir = testsupport::MakeTempDir("settings-startup");
  }

  // Waits until the program's main window shows and returns it (empty when
  // the program ended first); with `message`, also until a dialog shows,
  // which goes to `dialogs` with any other.
  std::string WaitForTheWindow(ProgramRun& run, bool message, std::vector<std::string>& dialogs) {
    std::string main;
    WaitFor(
        [&] {
          const std::vector<std::string> windows = WindowsOfType(run.Pid(), "NORMAL");
          if (!windows.empty()) main = windows.front();
          return !main.empty() || run.Ended();
        },
        kTimeoutMs);
    // The message comes once the main loop runs, over the window.
    if (!main.empty() && message) {
      WaitFor([&] { return !(dialogs = WindowsOfType(run.Pid(), "DIALOG")).empty(); }, kTimeoutMs);
    } else {
      dialogs = WindowsOfType(run.Pid(), "DIALOG");
    }
    return main;
  }

  std::string dir;
};

TEST_F(SettingsStartupTest, AFileThatIsNoSettingsIsToldOnceAndLeftAsItWas) {
  // A normal run first: the same steps end the program and save the
  // settings it started with, and give the size of a window with defaults.
  std::string defaultSize;
  {
    const std::string fresh = dir + "/fresh.ini";
    ProgramRun run(fresh);
    ASSERT_NE(run.Pid(), 0);
    std::vector<std::string> dialogs;
    const std::string main = WaitForTheWindow(run, false, dialogs);
    ASSERT_FALSE(main.empty()) << "the program ended with status " << run.Status();
    EXPECT_TRUE(dialogs.empty());
    defaultSize = Geometry(main);
    ASSERT_TRUE(run.ChooseExit(main));
    EXPECT_TRUE(WIFEXITED(run.Status()) && WEXITSTATUS(run.Status()) == 0) << run.Status();
    EXPECT_NE(testsupport::ReadFile(fresh).find("Version="), std::string::npos)
        << "nothing was saved at exit";
  }

  // Binary data that holds, among zero bytes, lines a lenient reader would
  // take: a window size the program must not start with.
  const std::string junk = dir + "/junk.ini";
  ASSERT_TRUE(testsupport::WriteFile(
      junk, "\x89PNG\r\n\x1a\n\0\0\0\rIHDR\n[FrameSize]\nWidth=1000\nHeight=700\n\0\x01"s));
  const std::string huge = dir + "/huge.ini";
  {
    const int fd = open(huge.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(ftruncate(fd, off_t{15} << 40), 0) << std::strerror(errno);
    close(fd);
  }
  for (const std::string& file : {huge, junk}) {
    SCOPED_TRACE(file);
    const std::string before = testsupport::Fingerprint(file);
    ProgramRun run(file);
    ASSERT_NE(run.Pid(), 0);
    std::vector<std::string> dialogs;
    const std::string main = WaitForTheWindow(run, true, dialogs);
    ASSERT_FALSE(main.empty()) << "the program ended with status " << run.Status();
    ASSERT_EQ(dialogs.size(), 1u) << "no message about the settings file";
    EXPECT_EQ(Geometry(main), defaultSize);

    // Once answered, the message does not come again, not even at exit.
    Shell("xdotool windowfocus --sync " + dialogs.front() + " key Return");
    ASSERT_TRUE(WaitFor([&] { return WindowsOfType(run.Pid(), "DIALOG").empty(); }, kTimeoutMs));
    ASSERT_TRUE(run.ChooseExit(main)) << "the program did not end";
    EXPECT_TRUE(WIFEXITED(run.Status()) && WEXITSTATUS(run.Status()) == 0) << run.Status();
    EXPECT_EQ(testsupport::Fingerprint(file), before);
  }
  EXPECT_EQ(testsupport::FilesIn(dir), (std::vector<std::string>{"fresh.ini", "huge.ini", "junk.ini"}));
}
}  // namespace
