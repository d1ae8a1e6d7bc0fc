// Test main of the core tests: the toolkit's base library is initialised
// once (wxFileConfig, wxThread and the conversions need it) and HOME points
// at a temporary directory.
#include <gtest/gtest.h>
#include <wx/init.h>
#include <wx/log.h>

#include "qol/qolFileNameConv.h"
#include "support/TestPaths.h"

namespace {
class WxBaseEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    ASSERT_TRUE(wxInitialize());
    qolFileNameConv::Install();
    // Errors the code logs on purpose must not clutter the test output.
    wxLog::EnableLogging(false);
  }
  void TearDown() override { wxUninitialize(); }
};
}  // namespace

int main(int argc, char** argv) {
  testsupport::IsolateHome();
  ::testing::InitGoogleTest(&argc, argv);
  ::testing::AddGlobalTestEnvironment(new WxBaseEnvironment);
  return RUN_ALL_TESTS();
}
