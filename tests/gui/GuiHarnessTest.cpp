// The GUI test harness itself: a toolkit assertion fails the running test
// at once instead of waiting on a dialog that nobody closes.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>
#include <wx/debug.h>

TEST(GuiHarnessTest, AToolkitAssertionFailsTheTest) {
  EXPECT_NONFATAL_FAILURE(wxFAIL_MSG("deliberate"), "toolkit assertion");
}
