#pragma once

#include <cstddef>

/**
 * The built-in images of the toolbar tools and the program: SVG documents
 * compiled into the program (generated from resources/toolbar/ and
 * resources/icons/ by scripts/gen_tool_images.py). Each is known by the file name that replaces
 * it from an "icons" folder, such as "open.png".
 */
class qoAuiImageData {
 public:
  struct Entry {
    const char* fileName;
    const unsigned char* svg;
    std::size_t size;
  };

  /** The image of a file name; null when none is built in. */
  static const Entry* Find(const char* fileName);
  /** Every built-in image, for enumeration. */
  static const Entry* Begin();
  static const Entry* End();
};
