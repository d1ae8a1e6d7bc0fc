// A start of the main window and the opening of Self Test print no toolkit
// criticals and no drawing warnings: the toolkit's messages go to the
// error stream, which the test catches in a file.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "app/MainFrame.h"
#include "filelist/EntryList.h"
#include "hash/HashMgr.h"
#include "qoaui/qoAuiConfig.h"
#include "settings/MainConfig.h"
#include "support/DialogDrive.h"
#include "support/GuiWait.h"
#include "support/TestPaths.h"
#include "tools/ui/SelfTestDialog.h"

namespace {
using testsupport::WaitFor;

// The error stream goes to a file while it lives.
class CaughtErrors {
 public:
  explicit CaughtErrors(const std::string& path) : path(path) {
    std::fflush(stderr);
    saved = dup(STDERR_FILENO);
    std::FILE* file = std::fopen(path.c_str(), "w");
    dup2(fileno(file), STDERR_FILENO);
    std::fclose(file);
  }
  ~CaughtErrors() { Restore(); }
  std::string Restore() {
    if (saved >= 0) {
      std::fflush(stderr);
      dup2(saved, STDERR_FILENO);
      close(saved);
      saved = -1;
    }
    return testsupport::ReadFile(path);
  }

 private:
  std::string path;
  int saved = -1;
};

TEST(QuietStart, StartAndSelfTestPrintNoCriticals) {
  HashMgr::Get().Build();
  MainConfig::Get().SetDefaults();
  qoAuiConfig::Get().Init(true);
  CaughtErrors caught(testsupport::MakeTempDir("quiet") + "/stderr.txt");
  auto entries = std::make_shared<EntryList>();
  auto* frame = new MainFrame(wxDefaultPosition, entries);
  frame->Show();
  ASSERT_TRUE(WaitFor([&] { return frame->IsShownOnScreen(); }));
  bool shown = false;
  EXPECT_TRUE(testsupport::DriveModal<SelfTestDialog>(
      [&] {
        wxCommandEvent event(wxEVT_MENU, 1059);
        frame->GetEventHandler()->ProcessEvent(event);
      },
      [&](SelfTestDialog& dialog) {
        shown = WaitFor([&] { return dialog.IsShownOnScreen(); });
        dialog.Update();
        dialog.EndModal(wxID_CANCEL);
      }));
  EXPECT_TRUE(shown);
  frame->Update();
  frame->Destroy();
  WaitFor([] { return wxTopLevelWindows.empty(); }, 2000);
  const std::string errors = caught.Restore();
  EXPECT_EQ(errors.find("CRITICAL"), std::string::npos) << errors;
  EXPECT_EQ(errors.find("Invalid rectangle"), std::string::npos) << errors;
}
}  // namespace
