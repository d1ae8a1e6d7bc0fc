#pragma once

#include <wx/string.h>

/**
 * Plain values that the settings hold in the core, which links the base
 * library only. The window code turns them into wxPoint, wxSize, wxColour
 * and wxFont and back.
 */

/** A position; (-1, -1) is "unset" (the toolkit's default position). */
struct qolPoint {
  int x = -1;
  int y = -1;

  bool IsSet() const { return !(x == -1 && y == -1); }
  bool operator==(const qolPoint& o) const { return x == o.x && y == o.y; }
  bool operator!=(const qolPoint& o) const { return !(*this == o); }
};

/** A size; (-1, -1) is "unset" (the toolkit's default size). */
struct qolSize {
  int width = -1;
  int height = -1;

  bool IsSet() const { return !(width == -1 && height == -1); }
  bool operator==(const qolSize& o) const { return width == o.width && height == o.height; }
  bool operator!=(const qolSize& o) const { return !(*this == o); }
};

/** A rectangle, such as one display's area on the desktop. */
struct qolRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool Contains(int px, int py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
};

/** An opaque colour (alpha is always 255). */
struct qolColour {
  unsigned char red = 0;
  unsigned char green = 0;
  unsigned char blue = 0;

  constexpr qolColour() = default;
  constexpr qolColour(unsigned char r, unsigned char g, unsigned char b) : red(r), green(g), blue(b) {}

  /** The stored form (red << 16) + (green << 8) + blue. */
  long ToLong() const { return (long(red) << 16) | (long(green) << 8) | long(blue); }
  /** The colour of a stored value; bits above the lowest 24 are ignored. */
  static qolColour FromLong(long value) {
    const unsigned long v = static_cast<unsigned long>(value);
    return qolColour(static_cast<unsigned char>((v >> 16) & 0xFF), static_cast<unsigned char>((v >> 8) & 0xFF),
                     static_cast<unsigned char>(v & 0xFF));
  }
  bool operator==(const qolColour& o) const { return red == o.red && green == o.green && blue == o.blue; }
  bool operator!=(const qolColour& o) const { return !(*this == o); }
};

/**
 * The seven values a font is stored with, in the toolkit's numbering
 * (family 70..76, style 90/93/94, weight 90/91/92, encoding 0 default).
 * A font is "set" only with a point size above 0 and a face name; an unset
 * font stands for the platform's default, which the window code supplies.
 * The window code keeps a stored font only when the toolkit can make it.
 */
struct qolFontInfo {
  int pointSize = 0;
  int family = 70;
  int style = 90;
  int weight = 90;
  bool underlined = false;
  wxString faceName;
  int encoding = 0;

  bool IsSet() const { return pointSize > 0 && !faceName.empty(); }
  bool operator==(const qolFontInfo& o) const {
    return pointSize == o.pointSize && family == o.family && style == o.style && weight == o.weight &&
           underlined == o.underlined && faceName == o.faceName && encoding == o.encoding;
  }
  bool operator!=(const qolFontInfo& o) const { return !(*this == o); }
};
