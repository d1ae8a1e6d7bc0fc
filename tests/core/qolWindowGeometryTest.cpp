// Remembered window geometry: fitting to the displays, and the list of
// remembered windows in the store.
#include <gtest/gtest.h>

#include "qol/qolConfig.h"
#include "qol/qolDisplayFit.h"
#include "qol/qolFileConfig.h"
#include "qol/qolWindowInfo.h"

namespace {
const qolDisplayList kOne{{0, 0, 1920, 1080}};
const qolDisplayList kTwo{{0, 0, 1920, 1080}, {1920, 0, 1280, 1024}};
// The default point and size act as "unset": FitToDisplays leaves them as they are and turns a
// size with an empty side into kNoSize.
const qolPoint kNoPos;
const qolSize kNoSize;

TEST(qolDisplayFit, FitsPositionAndSizeToTheDisplays) {
  struct Case {
    const char* name;
    // A reference, so each case can point at kOne, kTwo or the local lists declared before the
    // array.
    const qolDisplayList& displays;
    qolPoint pos;
    qolSize size;
    qolPoint expectedPos;
    qolSize expectedSize;
  };
  const qolDisplayList none;
  // The second display has no width, which makes it a display without area.
  const qolDisplayList broken{{0, 0, 1920, 1080}, {1920, 0, 0, 1024}};
  // For example, x 5000 with width 800 on kOne moves to 1920 - 800 = 1120; on kTwo, x 2000 falls
  // on the second display, so y 1500 moves to 1024 - 600 = 424.
  const Case cases[] = {
      {"beyond the right edge", kOne, {5000, 10}, {800, 600}, {1120, 10}, {800, 600}},
      {"beyond the bottom edge", kOne, {10, 2000}, {800, 600}, {10, 480}, {800, 600}},
      {"larger than the desktop", kOne, {100, 100}, {3000, 2000}, {100, 100}, {1920, 1080}},
      {"one display, size unset: only negatives move", kOne, {5000, -5}, kNoSize, {5000, 0}, kNoSize},
      {"position unset: size clamped only", kOne, kNoPos, {3000, 500}, kNoPos, {1920, 500}},
      {"position unset: empty side unsets the size", kOne, kNoPos, {0, 500}, kNoPos, kNoSize},
      {"negative position", kOne, {-50, -20}, {800, 600}, {0, 0}, {800, 600}},
      {"set size with an empty side", kOne, {10, 10}, {-1, 600}, {10, 10}, kNoSize},
      {"second display holds x", kTwo, {2000, 1500}, {800, 600}, {2000, 424}, {800, 600}},
      {"beyond every display", kTwo, {5000, 100}, {800, 600}, {3100, 100}, {800, 600}},
      {"beyond every display, size unset", kTwo, {5000, 2000}, kNoSize, {5000, 924}, kNoSize},
      {"two displays, larger than the desktop", kTwo, {0, 0}, {4000, 2000}, {0, 0}, {3200, 1080}},
      {"first display, below its bottom", kTwo, {100, 1100}, {800, 600}, {100, 480}, {800, 600}},
      {"no displays", none, {-5, 7000}, {0, 0}, {0, 7000}, kNoSize},
      {"a display without area", broken, {9000, 9000}, {800, 600}, {9000, 9000}, {800, 600}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // FitToDisplays changes position and size in place, so the case's values are copied first.
    qolPoint pos = c.pos;
    qolSize size = c.size;
    FitToDisplays(pos, size, c.displays);
    EXPECT_EQ(pos, c.expectedPos) << pos.x << "," << pos.y;
    EXPECT_EQ(size, c.expectedSize) << size.width << "x" << size.height;
  }
}

TEST(qolDisplayFit, ClampsSizesToTheDesktop) {
  EXPECT_EQ(GetDesktopSize(kTwo), (qolSize{3200, 1080}));
  EXPECT_EQ(GetDesktopSize({}), (qolSize{0, 0}));
  EXPECT_EQ(ClampSizeToDesktop({4000, 500}, kTwo), (qolSize{3200, 500}));
  EXPECT_EQ(ClampSizeToDesktop(kNoSize, kTwo), kNoSize);
  EXPECT_EQ(ClampSizeToDesktop({500, 0}, kTwo), kNoSize);
  EXPECT_EQ(ClampSizeToDesktop({5000, 5000}, {}), (qolSize{5000, 5000}));
}

// The provider is process-wide: the test expects none at the start and unregisters its own so
// later tests see an empty list again.
TEST(qolDisplayFit, TheRegisteredProviderSuppliesTheDisplays) {
  EXPECT_TRUE(GetDisplays().empty());
  SetDisplayProvider([] { return kTwo; });
  EXPECT_EQ(GetDisplays().size(), 2u);
  SetDisplayProvider(nullptr);
  EXPECT_TRUE(GetDisplays().empty());
}

class qolWindowInfoListTest : public ::testing::Test {
 protected:
  // The list is a singleton, so records would leak into the next test without this.
  void TearDown() override { qolWindowInfoList::Get().Clear(); }
};

TEST_F(qolWindowInfoListTest, KeywordsAreExactAndNewOnesAreAppended) {
  qolWindowInfoList& list = qolWindowInfoList::Get();
  list.FindOrAdd("Find").size = qolSize{300, 200};
  list.FindOrAdd("Text");
  EXPECT_EQ(list.FindOrAdd("Find").size, (qolSize{300, 200}));
  // Keywords match only with the same case.
  EXPECT_EQ(list.Find("find"), nullptr);
  ASSERT_EQ(list.GetItems().size(), 2u);
  EXPECT_EQ(list.GetItems()[1].keyword, "Text");
  // A newly added record starts with a margin of 30,60.
  EXPECT_EQ(list.GetItems()[1].posMargin, (qolPoint{30, 60}));
}

TEST_F(qolWindowInfoListTest, SavedRecordsLoadBackInOrderAndReplaceOlderOnes) {
  // An empty in-memory store.
  auto store = qolFileConfig::FromBytes("", 0);
  // Records left from a longer list must not come back.
  ASSERT_TRUE(WriteString(*store, "veriza/qolTopLevelWindow/003/Keyword", "Stale"));
  qolWindowInfoList& list = qolWindowInfoList::Get();
  qolWindowInfo& first = list.FindOrAdd("Preferences");
  first.posMargin = qolPoint{-10, 5};
  first.size = qolSize{640, 480};
  first.maximized = true;
  list.FindOrAdd("Text Window").iconized = true;
  const std::vector<qolWindowInfo> saved = list.GetItems();
  ASSERT_TRUE(SaveLibrarySettings(*store, "veriza"));

  // "Other" is present before the load, and the size check after it shows that loading replaces
  // the list instead of adding to it.
  list.Clear();
  list.FindOrAdd("Other");
  LoadLibrarySettings(*store, "veriza");
  ASSERT_EQ(list.GetItems().size(), 2u);
  for (size_t i = 0; i < saved.size(); ++i) {
    const qolWindowInfo& read = list.GetItems()[i];
    EXPECT_EQ(read.keyword, saved[i].keyword);
    EXPECT_EQ(read.posMargin, saved[i].posMargin);
    EXPECT_EQ(read.size, saved[i].size);
    EXPECT_EQ(read.maximized, saved[i].maximized);
    EXPECT_EQ(read.iconized, saved[i].iconized);
  }
}

TEST_F(qolWindowInfoListTest, RecordsWithoutKeywordAreSkippedAndAMissingIndexEndsTheList) {
  // Record 002 has no Keyword and is skipped; 004 is absent, so 005 is never read; 003's Size has
  // a Width but no Height.
  const std::string ini =
      "[veriza/qolTopLevelWindow/001]\nKeyword=A\n"
      "[veriza/qolTopLevelWindow/002]\nMaximized=1\n"
      "[veriza/qolTopLevelWindow/003]\nKeyword=C\n[veriza/qolTopLevelWindow/003/Size]\nWidth=5\n"
      "[veriza/qolTopLevelWindow/005]\nKeyword=E\n";
  auto store = qolFileConfig::FromBytes(ini.data(), ini.size());
  LoadLibrarySettings(*store, "veriza");
  const std::vector<qolWindowInfo>& items = qolWindowInfoList::Get().GetItems();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].keyword, "A");
  EXPECT_EQ(items[1].keyword, "C");
  EXPECT_EQ(items[1].size, kNoSize);  // half a size is no size
}
}  // namespace
