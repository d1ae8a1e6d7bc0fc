/*
 * Makes the disabled form of a tool image in place on plain RGB bytes. Make greys every unmasked
 * pixel, picks a mask colour through FirstUnusedColour when the image has none, gives that colour
 * to pixels with alpha under 128 and drops the alpha, then lightens or darkens what stays visible.
 * Each pass uses IsMasked to skip transparent pixels. The passes must run in this order, since the
 * mask colour is chosen from the greyed pixels and the last pass tests pixels against it.
 */
#include "qoaui/qoAuiDisabledImage.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

// True only when a mask is set and the pixel's three bytes equal it exactly; pixel is a pixel
// number, not a byte offset.
bool qoAuiDisabledImage::IsMasked(const Pixels& image, std::size_t pixel) {
  if (!image.hasMask) return false;
  const unsigned char* p = &image.rgb[pixel * 3];
  return p[0] == image.mask.red && p[1] == image.mask.green && p[2] == image.mask.blue;
}

qolColour qoAuiDisabledImage::FirstUnusedColour(const Pixels& image) {
  std::unordered_set<long> used;
  const std::size_t count = image.rgb.size() / 3;
  used.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    // Pixels that will turn transparent don't count as used, so their colour may still be chosen.
    if (!image.alpha.empty() && image.alpha[i] < 128) continue;
    const unsigned char* p = &image.rgb[i * 3];
    used.insert((long(p[0]) << 16) | (long(p[1]) << 8) | p[2]);
  }
  // Red counts fastest, then green, then blue, as the toolkit searches.
  for (long b = 0; b < 256; ++b) {
    for (long g = 0; g < 256; ++g) {
      // Black is skipped, so the search starts at (1, 0, 0). When Make calls this, every pixel is
      // already grey, so (1, 0, 0) is free and is returned at once.
      for (long r = (b == 0 && g == 0) ? 1 : 0; r < 256; ++r) {
        if (used.count((r << 16) | (g << 8) | b) == 0) {
          return qolColour(static_cast<unsigned char>(r), static_cast<unsigned char>(g), static_cast<unsigned char>(b));
        }
      }
    }
  }
  return qolColour();
}

void qoAuiDisabledImage::Make(Pixels& image, bool darkTheme) {
  const std::size_t count = static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height);
  // An rgb buffer shorter than width * height pixels leaves the image untouched; an alpha that is
  // too short is dropped, so every pixel counts as opaque.
  if (image.rgb.size() < count * 3) return;
  if (!image.alpha.empty() && image.alpha.size() < count) image.alpha.clear();

  // Step 1: grey, leaving the pixels of an existing mask as they are.
  for (std::size_t i = 0; i < count; ++i) {
    if (IsMasked(image, i)) continue;
    unsigned char* p = &image.rgb[i * 3];
    const double grey = 0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2];
    // Rounded to the nearest value: (200, 100, 50) gives 124.2, so 124.
    const auto value = static_cast<unsigned char>(std::min(255.0, std::floor(grey + 0.5)));
    p[0] = p[1] = p[2] = value;
  }

  // Step 2: a mask colour, then the pixels under the alpha threshold take it.
  if (!image.hasMask) {
    image.mask = FirstUnusedColour(image);
    image.hasMask = true;
  }
  if (!image.alpha.empty()) {
    for (std::size_t i = 0; i < count; ++i) {
      if (image.alpha[i] >= 128) continue;
      unsigned char* p = &image.rgb[i * 3];
      p[0] = image.mask.red;
      p[1] = image.mask.green;
      p[2] = image.mask.blue;
    }
    image.alpha.clear();
  }

  // Step 3: lighten (or darken) the visible pixels.
  for (std::size_t i = 0; i < count; ++i) {
    if (IsMasked(image, i)) continue;
    unsigned char* p = &image.rgb[i * 3];
    if (darkTheme) {
      // The result is truncated: 124 * 0.6 = 74.4 becomes 74.
      for (int c = 0; c < 3; ++c) p[c] = static_cast<unsigned char>(p[c] * 0.6);
      continue;
    }
    bool tooLight = false;
    for (int c = 0; c < 3; ++c) {
      // Lightening moves a third of the way to white, plus one: 124 becomes 124 + 43 + 1 = 168 and
      // stays visible. Any grey of 177 or more ends above 203 (177 gives 204) and turns
      // transparent.
      const int value = std::min(255, p[c] + (255 - p[c]) / 3 + 1);
      p[c] = static_cast<unsigned char>(value);
      tooLight = tooLight || value > 203;
    }
    if (tooLight) {
      p[0] = image.mask.red;
      p[1] = image.mask.green;
      p[2] = image.mask.blue;
    }
  }
}
