// The real program closed while its computation is blocked in the open of
// a FIFO nobody writes (a checksum file names it): it asks the worker to
// stop, gives it up when it doesn't end, saves the settings and ends
// within seconds, where waiting for the worker would never end.
#include <dlfcn.h>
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
// Last: its macros (None, Bool, Status) would spoil the headers above.
#include <X11/Xlib.h>

extern char** environ;

namespace {
using testsupport::WaitFor;

// Program starts take their time in a busy virtual display.
const long kStartTimeoutMs = 30000;

std::string Shell(const std::string& command) {
  std::string out, err;
  testsupport::RunCommand(command, &out, &err);
  return out;
}

// The program's main window: the one shown with the toolkit's type of a
// normal window (the toolkit shows windows of its own besides); empty when
// none shows yet.
std::string MainWindow(pid_t pid) {
  std::istringstream ids(Shell("xdotool search --onlyvisible --pid " + std::to_string(pid) + " ''"));
  for (std::string id; std::getline(ids, id);) {
    if (!id.empty() && Shell("xprop -id " + id + " _NET_WM_WINDOW_TYPE").find("_NET_WM_WINDOW_TYPE_NORMAL") !=
                           std::string::npos)
      return id;
  }
  return std::string();
}

// Sends the window the window manager's request to close it, as its close
// button does (the virtual display has no window manager to do it). The
// X library is the toolkit's own, taken at run time.
bool AskToClose(unsigned long window) {
  void* x11 = dlopen("libX11.so.6", RTLD_NOW);
  if (x11 == nullptr) return false;
  const auto open = reinterpret_cast<Display* (*)(const char*)>(dlsym(x11, "XOpenDisplay"));
  const auto atom = reinterpret_cast<Atom (*)(Display*, const char*, Bool)>(dlsym(x11, "XInternAtom"));
  const auto send =
      reinterpret_cast<Status (*)(Display*, Window, Bool, long, XEvent*)>(dlsym(x11, "XSendEvent"));
  const auto flush = reinterpret_cast<int (*)(Display*)>(dlsym(x11, "XFlush"));
  const auto close = reinterpret_cast<int (*)(Display*)>(dlsym(x11, "XCloseDisplay"));
  Display* display = open && atom && send && flush && close ? open(nullptr) : nullptr;
  if (display == nullptr) return false;
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = atom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(atom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  const bool sent = send(display, window, False, NoEventMask, &event) != 0;
  flush(display);
  close(display);
  return sent;
}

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
