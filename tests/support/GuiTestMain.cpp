// Test main of the GUI tests: a real application object without its main
// loop. Tests create windows, pump events with wxYield and wait on
// conditions with a timeout.
#include <gtest/gtest.h>

#include <cstdlib>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/log.h>

#include "qol/qolFileNameConv.h"
#include "support/TestPaths.h"

// The GUI libraries (fontconfig, dbus, glib) keep allocations until exit
// that leak checking reports; they are not ours. This also covers the test
// listing that CTest runs to discover the tests.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }

namespace {
// A failed toolkit assertion fails the running test instead of waiting on
// the assertion dialog, which nobody closes in a virtual display.
void FailOnAssert(const wxString& file, int line, const wxString& func, const wxString& cond,
                  const wxString& message) {
  ADD_FAILURE_AT(file.utf8_str().data(), line)
      << "toolkit assertion \"" << cond.utf8_string() << "\" in " << func.utf8_string() << ": "
      << message.utf8_string();
}

class TestApp : public wxApp {
 public:
  bool OnInit() override { return true; }
};
}  // namespace

int main(int argc, char** argv) {
  // The programs that tests start (the application itself) inherit the
  // same leak rule through the environment.
  setenv("ASAN_OPTIONS", "detect_leaks=0", 0);
  testsupport::IsolateHome();
  ::testing::InitGoogleTest(&argc, argv);
  wxApp::SetInstance(new TestApp);
  int wxArgc = 1;
  char* wxArgv[] = {argv[0], nullptr};
  if (!wxEntryStart(wxArgc, wxArgv)) {
    fprintf(stderr, "GUI tests need a display (run them under xvfb-run)\n");
    return 1;
  }
  wxLog::EnableLogging(false);
  wxSetAssertHandler(FailOnAssert);
  qolFileNameConv::Install();
  wxTheApp->CallOnInit();
  const int result = RUN_ALL_TESTS();
  wxTheApp->OnExit();
  wxEntryCleanup();
  return result;
}
