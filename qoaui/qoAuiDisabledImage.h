#pragma once

#include <vector>

#include "qol/qolTypes.h"

/**
 * The disabled look of a tool image, made from its normal image: grey, with
 * the light parts turned transparent (or, with a dark theme, darkened). The
 * image is held as plain pixels so the rule runs without a display; the
 * toolbar converts its bitmaps to and from this form.
 */
class qoAuiDisabledImage {
 public:
  struct Pixels {
    int width = 0;
    int height = 0;
    /** Three bytes per pixel, rows top to bottom. */
    std::vector<unsigned char> rgb;
    /** One byte per pixel, or empty when the image has no alpha. */
    std::vector<unsigned char> alpha;
    /** Pixels of the mask colour are transparent when hasMask is set. */
    bool hasMask = false;
    qolColour mask;
  };

  /**
   * Turns the image into its disabled form, in place:
   * 1. grey with the weights 0.299, 0.587, 0.114 (mask pixels stay); pixels
   *    with alpha below 128 become transparent, the others opaque (the alpha
   *    is dropped);
   * 2. the mask colour is kept when there is one, else the first colour the
   *    image doesn't use, from (1, 0, 0) on, becomes the mask;
   * 3. each other pixel: with a dark theme every channel is multiplied by
   *    0.6; otherwise c becomes min(255, c + (255 - c) / 3 + 1), and the pixel
   *    turns transparent when a channel ends above 203.
   */
  static void Make(Pixels& image, bool darkTheme);

  /** The first colour, from (1, 0, 0) with red counting fastest, that no
   *  opaque pixel uses; black when every colour is used. */
  static qolColour FirstUnusedColour(const Pixels& image);

 private:
  static bool IsMasked(const Pixels& image, std::size_t pixel);
};
