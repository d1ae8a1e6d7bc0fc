#pragma once
// The real program as a test starts it: its main window found by X, and the
// window manager's request to close a window. Include it last: the X
// library's macros (None, Bool, Status) would spoil headers after it.
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <sys/types.h>

#include <sstream>
#include <string>

#include "support/TestPaths.h"

namespace testsupport {
// Program starts take their time in a busy virtual display.
inline constexpr long kStartTimeoutMs = 30000;

inline std::string Shell(const std::string& command) {
  std::string out, err;
  testsupport::RunCommand(command, &out, &err);
  return out;
}

// The program's main window: the one shown with the toolkit's type of a
// normal window (the toolkit shows windows of its own besides); empty when
// none shows yet.
inline std::string MainWindow(pid_t pid) {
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
inline bool AskToClose(unsigned long window) {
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

}  // namespace testsupport
