/*
 * Adjusts remembered window positions and sizes using only the display rectangles passed in.
 * GetDesktopSize folds the list into one extent, and the other functions limit sizes against that
 * extent. The display list comes from a provider pointer kept in an atomic, which the last two
 * functions register and read.
 */
#include "qol/qolDisplayFit.h"

#include <algorithm>
#include <atomic>

namespace {
std::atomic<qolDisplayList (*)()> g_provider{nullptr};

bool IsPositive(const qolSize& size) { return size.width > 0 && size.height > 0; }

// Neither side may exceed the desktop's.
qolSize LimitTo(const qolSize& size, const qolSize& desktop) {
  // This only shrinks: a side that is already smaller, even a negative one, is kept.
  return qolSize{std::min(size.width, desktop.width), std::min(size.height, desktop.height)};
}
}  // namespace

qolSize GetDesktopSize(const qolDisplayList& displays) {
  if (displays.empty()) return qolSize{0, 0};
  if (displays.size() == 1) return qolSize{displays[0].width, displays[0].height};
  qolSize desktop{0, 0};
  for (const qolRect& d : displays) {
    if (d.width <= 0 || d.height <= 0) return qolSize{0, 0};
    // Displays count as side by side: 1920x1080 and 1280x1024 give 3200x1080.
    desktop.width += d.width;
    desktop.height = std::max(desktop.height, d.height);
  }
  return desktop;
}

qolSize ClampSizeToDesktop(const qolSize& size, const qolDisplayList& displays) {
  if (!size.IsSet()) return size;
  const qolSize desktop = GetDesktopSize(displays);
  const qolSize limited = IsPositive(desktop) ? LimitTo(size, desktop) : size;
  // On one 1920x1080 display, 2000x1200 becomes 1920x1080 and 0x500 becomes unset.
  return IsPositive(limited) ? limited : qolSize();
}

void FitToDisplays(qolPoint& position, qolSize& size, const qolDisplayList& displays) {
  if (!position.IsSet()) {
    size = ClampSizeToDesktop(size, displays);
    return;
  }
  if (size.IsSet() && !IsPositive(size)) size = qolSize();

  const qolSize desktop = GetDesktopSize(displays);
  if (IsPositive(desktop)) {
    if (size.IsSet()) size = LimitTo(size, desktop);
    if (displays.size() == 1) {
      if (size.IsSet()) {
        // On a 1920-wide desktop, an 800-wide window at x 2000 moves to x 1120.
        if (position.x >= desktop.width) position.x = desktop.width - size.width;
        if (position.y >= desktop.height) position.y = desktop.height - size.height;
      }
    } else {
      // The display under the window's left edge, or the last one when the
      // window lies beyond them all.
      const auto under = std::find_if(displays.begin(), displays.end(),
                                      [&](const qolRect& d) { return d.Contains(position.x, 0); });
      const qolRect& display = under != displays.end() ? *under : displays.back();
      if (under == displays.end() && size.IsSet() && position.x >= display.x + display.width) {
        position.x = display.x + display.width - 100;
      }
      if (display.width > 0 && display.height > 0 && position.y >= display.height) {
        position.y = display.height - (size.IsSet() ? size.height : 100);
      }
    }
  }
  // This also catches values made negative above: with two displays, a 1080-high window on a
  // 768-high display gets y = -312, which becomes 0 here.
  if (position.x < 0) position.x = 0;
  if (position.y < 0) position.y = 0;
}

qolDisplayList GetDisplays() {
  // The pointer is loaded once, so the test and the call use the same one.
  qolDisplayList (*provider)() = g_provider.load();
  return provider != nullptr ? provider() : qolDisplayList();
}

void SetDisplayProvider(qolDisplayList (*provider)()) { g_provider.store(provider); }
