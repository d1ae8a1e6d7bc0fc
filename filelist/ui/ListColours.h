#pragma once

#include <wx/colour.h>

#include "qol/qolTypes.h"

/**
 * The text and background colours of the file list's rows, from the list
 * colours of the settings and the desktop theme.
 *
 * The odd and even rows left at the colours the settings start with (black
 * on white, black on pale blue) follow the theme instead: the odd rows take
 * the theme's list colours, the even rows the same with a trace of the
 * theme's selection colour, so a dark theme gives a dark list. Any colour
 * the user picked stays. A text colour that would be hard to read on its
 * background (a black text on the dark rows of a dark theme, say) gives
 * way to black or white, whichever reads better.
 */
class ListColours {
 public:
  /** The index of a row's colours: by parity, or by the entry's state. */
  enum Style { Odd = 0, Even = 1, Error = 2, HashError = 3, StyleCount = 4 };

  /** The theme's colours the defaults give way to. */
  struct Theme {
    wxColour text, back, highlight;
    /** The colours of the running desktop. */
    static Theme FromSystem();
  };

  /** The settings' colours by style (text, background), read against
   *  `theme`. */
  ListColours(const qolColour (&texts)[StyleCount], const qolColour (&backs)[StyleCount], const Theme& theme);

  const wxColour& GetText(Style style) const { return text[style]; }
  const wxColour& GetBack(Style style) const { return back[style]; }

  /** The contrast ratio of two colours by their relative luminance, from 1
   *  (the same) to 21 (black and white). */
  static double Contrast(const wxColour& a, const wxColour& b);
  /** `wanted` when it reads on `back`, else black or white. */
  static wxColour ReadableOn(const wxColour& wanted, const wxColour& back);

 private:
  wxColour text[StyleCount];
  wxColour back[StyleCount];
};
