// The disabled look of tool images, the lookup of replacement image files
// and the set of built-in images.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include <wx/filefn.h>

#include "qoaui/qoAuiDisabledImage.h"
#include "qoaui/qoAuiImageData.h"
#include "qoaui/qoAuiImageResolver.h"
#include "support/TestPaths.h"

namespace {
using Pixels = qoAuiDisabledImage::Pixels;

// Builds a 1x1 image with three rgb bytes. An alpha of -1 leaves the alpha channel empty, so the
// pixel has no alpha at all. Any value from 0 to 255 gives a one-entry alpha channel.
Pixels OnePixel(qolColour c, int alpha = -1) {
  Pixels image;
  image.width = image.height = 1;
  image.rgb = {c.red, c.green, c.blue};
  if (alpha >= 0) image.alpha = {static_cast<unsigned char>(alpha)};
  return image;
}

// A pixel counts as transparent only when the image has a mask and all three of its bytes equal
// the mask colour. Pixel n is read from rgb[3n] to rgb[3n+2], so pixel 1 uses rgb[3..5].
bool IsTransparent(const Pixels& image, std::size_t pixel) {
  return image.hasMask && image.rgb[pixel * 3] == image.mask.red && image.rgb[pixel * 3 + 1] == image.mask.green &&
         image.rgb[pixel * 3 + 2] == image.mask.blue;
}

TEST(qoAuiDisabledImage, PixelsFollowTheThemeRule) {
  struct Case {
    qolColour in;
    int alpha;
    bool dark;
    bool transparent;
    unsigned char grey;
  } cases[] = {
      // White disappears on light themes and dims to 153 on the dark one.
      {{255, 255, 255}, -1, false, true, 0},
      {{255, 255, 255}, -1, true, false, 153},
      // Black lightens to 0 + 255 / 3 + 1.
      {{0, 0, 0}, -1, false, false, 86},
      {{0, 0, 0}, -1, true, false, 0},
      // Red is grey 76 first: 76 + 59 + 1, or 76 * 0.6 truncated.
      {{255, 0, 0}, -1, false, false, 136},
      {{255, 0, 0}, -1, true, false, 45},
      // Either side of the 203 limit: 150 -> 186 stays, 180 -> 206 goes.
      {{150, 150, 150}, -1, false, false, 186},
      {{180, 180, 180}, -1, false, true, 0},
      // The alpha threshold is 128: below is transparent whatever the colour.
      {{0, 0, 0}, 127, false, true, 0},
      {{0, 0, 0}, 127, true, true, 0},
      {{0, 0, 0}, 128, false, false, 86},
  };
  // Each case starts from a fresh pixel. The label built into what names the input colour, alpha
  // and theme in any failure message.
  for (const Case& c : cases) {
    Pixels image = OnePixel(c.in, c.alpha);
    qoAuiDisabledImage::Make(image, c.dark);
    const std::string what = std::to_string(c.in.red) + "," + std::to_string(c.in.green) + "," +
                             std::to_string(c.in.blue) + " alpha " + std::to_string(c.alpha) +
                             (c.dark ? " dark" : " light");
    // Make always drops the alpha channel and expresses transparency through a mask instead, even
    // for an opaque pixel. That is why hasMask is asserted before transparency is checked.
    EXPECT_TRUE(image.alpha.empty()) << what;
    ASSERT_TRUE(image.hasMask) << what;
    EXPECT_EQ(IsTransparent(image, 0), c.transparent) << what;
    // The grey value is checked only for visible pixels, because a transparent pixel's bytes are
    // the mask colour rather than a grey.
    if (!c.transparent) {
      EXPECT_EQ(image.rgb[0], c.grey) << what;
      EXPECT_EQ(image.rgb[1], c.grey) << what;
      EXPECT_EQ(image.rgb[2], c.grey) << what;
    }
  }
}

// Pixel 0 has the existing mask colour, so it must stay transparent. The black pixel 1 greys to 86
// on the light theme, and that value is found at rgb[3].
TEST(qoAuiDisabledImage, AnExistingMaskIsKeptAndItsPixelsStay) {
  Pixels image;
  image.width = 2;
  image.height = 1;
  image.rgb = {255, 0, 255, 0, 0, 0};
  image.hasMask = true;
  image.mask = qolColour(255, 0, 255);
  qoAuiDisabledImage::Make(image, false);
  EXPECT_EQ(image.mask, qolColour(255, 0, 255));
  EXPECT_TRUE(IsTransparent(image, 0));
  EXPECT_FALSE(IsTransparent(image, 1));
  EXPECT_EQ(image.rgb[3], 86);
}

// The image uses (1,0,0), (2,0,0) and (9,9,9), so the first free colour is (3,0,0). Once pixel 0
// has alpha 0, its (1,0,0) is no longer counted as used and becomes free.
TEST(qoAuiDisabledImage, TheNewMaskIsAColourTheImageDoesNotUse) {
  Pixels image;
  image.width = 3;
  image.height = 1;
  image.rgb = {1, 0, 0, 2, 0, 0, 9, 9, 9};
  EXPECT_EQ(qoAuiDisabledImage::FirstUnusedColour(image), qolColour(3, 0, 0));
  // A transparent pixel doesn't count as used.
  image.alpha = {0, 255, 255};
  EXPECT_EQ(qoAuiDisabledImage::FirstUnusedColour(image), qolColour(1, 0, 0));
  // After greying the image holds only greys, so (1, 0, 0) is free.
  qoAuiDisabledImage::Make(image, true);
  EXPECT_EQ(image.mask, qolColour(1, 0, 0));
  EXPECT_TRUE(IsTransparent(image, 0));
  EXPECT_FALSE(IsTransparent(image, 1));
}

// A 4x4 image needs 48 rgb bytes but only 3 are present. Make then returns without greying a pixel
// or adding a mask.
TEST(qoAuiDisabledImage, AShortBufferIsLeftAlone) {
  Pixels image;
  image.width = 4;
  image.height = 4;
  image.rgb = {255, 255, 255};
  qoAuiDisabledImage::Make(image, false);
  EXPECT_FALSE(image.hasMask);
  EXPECT_EQ(image.rgb[0], 255);
}

// Candidates lists existing files under the icons subfolder only, with the program folder's copy
// before the data folder's. The data folder's top-level open.png is never listed.
TEST(qoAuiImageResolver, ProgramFolderFirstThenDataFolder) {
  const std::string program = testsupport::MakeTempDir("program");
  const std::string data = testsupport::MakeTempDir("data");
  ASSERT_TRUE(wxMkdir(program + "/icons"));
  ASSERT_TRUE(wxMkdir(data + "/icons"));
  ASSERT_TRUE(testsupport::WriteFile(program + "/icons/open.png", "a"));
  ASSERT_TRUE(testsupport::WriteFile(data + "/icons/open.png", "b"));
  ASSERT_TRUE(testsupport::WriteFile(data + "/icons/save.png", "c"));
  ASSERT_TRUE(testsupport::WriteFile(data + "/open.png", "d"));

  const qoAuiImageResolver resolver(program, data);
  const wxArrayString open = resolver.Candidates("open.png");
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[0], program + "/icons/open.png");
  EXPECT_EQ(open[1], data + "/icons/open.png");
  const wxArrayString save = resolver.Candidates("save.png");
  ASSERT_EQ(save.size(), 1u);
  EXPECT_EQ(save[0], data + "/icons/save.png");
  EXPECT_TRUE(resolver.Candidates("stop.png").empty());

  // Names that would leave the "icons" folder find nothing.
  for (const char* name : {"../open.png", "/etc/passwd", "", ".."}) {
    EXPECT_TRUE(resolver.Candidates(name).empty()) << name;
  }
  // One folder given twice is searched once.
  EXPECT_EQ(qoAuiImageResolver(data, data).Candidates("save.png").size(), 1u);
  EXPECT_EQ(qoAuiImageResolver("", data).Candidates("save.png").size(), 1u);
}

// Find looks an entry up by its exact file name. Its svg bytes carry an explicit size, so the
// string is built from that length. Begin to End spans 10 entries, matching the 10 names checked
// here.
TEST(qoAuiImageData, EveryToolAndTheProgramHaveAnImage) {
  for (const char* name : {"open.png", "save.png", "delete.png", "clear.png", "stop.png", "compute.png",
                           "compute_all.png", "text.png", "vellumix.png", "vellumix_busy.png"}) {
    const qoAuiImageData::Entry* entry = qoAuiImageData::Find(name);
    ASSERT_NE(entry, nullptr) << name;
    const std::string svg(reinterpret_cast<const char*>(entry->svg), entry->size);
    EXPECT_EQ(svg.rfind("<svg", 0), 0u) << name;
    EXPECT_NE(svg.find("</svg>"), std::string::npos) << name;
  }
  EXPECT_EQ(qoAuiImageData::Find("open.svg"), nullptr);
  EXPECT_EQ(qoAuiImageData::End() - qoAuiImageData::Begin(), 10);
}
}  // namespace
