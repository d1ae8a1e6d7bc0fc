// The window program. Without a display it says so in one line instead of
// failing inside the toolkit, and points at the command line companion.
#include <wx/app.h>
#include <wx/cmdline.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "app/App.h"

wxIMPLEMENT_APP_NO_MAIN(App);

namespace {
bool HasDisplay() {
#if defined(__WXGTK__)
  const char* x = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  return (x != nullptr && *x != '\0') || (wayland != nullptr && *wayland != '\0');
#else
  return true;
#endif
}

bool AsksForHelp(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--") == 0) break;
    if (std::strcmp(argv[i], "-h") == 0 || std::strcmp(argv[i], "--help") == 0) return true;
  }
  return false;
}
}  // namespace

int main(int argc, char** argv) {
  if (!HasDisplay()) {
    if (AsksForHelp(argc, argv)) {
      // The usage needs no window.
      wxCmdLineParser parser(argc, argv);
      App::DescribeCommandLine(parser);
      std::fputs(parser.GetUsageString().utf8_str(), stdout);
      return 0;
    }
    std::fprintf(stderr,
                 "vellumix: no display found (DISPLAY is not set); for the command line use vellumix-cli\n");
    return 1;
  }
  // Names are bytes: the toolkit would drop an argument that is not valid
  // in the locale's code (a Latin-1 name under UTF-8), so the arguments are
  // converted here the way the program converts every file name.
  std::vector<wxString> texts = App::DecodeArguments(argc, argv);
  std::vector<wxChar*> wide;
  for (wxString& text : texts) wide.push_back(const_cast<wxChar*>(text.wc_str()));
  wide.push_back(nullptr);
  const int result = wxEntry(argc, wide.data());
  return App::helpShown ? 0 : result;
}
