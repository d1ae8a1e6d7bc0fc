#pragma once

#include <vector>

#include "qol/qolTypes.h"

/**
 * Keeps remembered window positions and sizes on the screens that exist now.
 * The functions depend only on the display rectangles they are given, so
 * they work without a display; the window code registers a provider of the
 * real rectangles (SetDisplayProvider) that loading the settings uses.
 */
using qolDisplayList = std::vector<qolRect>;

/** With one display its size; with several the sum of the widths and the
 *  largest height, (0, 0) when any display has a side of 0 or less; with
 *  none (0, 0). */
qolSize GetDesktopSize(const qolDisplayList& displays);

/** An unset size stays unset. Otherwise each side is limited to the
 *  desktop (when that is positive both ways), and a side of 0 or less makes
 *  the whole size unset. */
qolSize ClampSizeToDesktop(const qolSize& size, const qolDisplayList& displays);

/**
 * Moves and shrinks a remembered window so that it can be seen. An unset
 * position only clamps the size. Otherwise a size with a side of 0 or less
 * becomes unset, and on a positive desktop a set size is limited to it;
 * then with one display a window starting at or beyond the right or bottom
 * edge is moved back by its own width or height; with several, the display
 * holding (x, 0) is taken (or the last one, and a window beyond its right
 * edge is moved to 100 pixels before it), and a y at or beyond that
 * display's height becomes the height minus the window's (or minus 100).
 * Finally a negative x or y becomes 0.
 */
void FitToDisplays(qolPoint& position, qolSize& size, const qolDisplayList& displays);

/** The rectangles of the displays, from the registered provider; none when
 *  no provider is registered (the command line, tests). */
qolDisplayList GetDisplays();
/** Registers the provider of display rectangles; null removes it. */
void SetDisplayProvider(qolDisplayList (*provider)());
