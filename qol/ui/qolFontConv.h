#pragma once

#include <wx/font.h>

#include "qol/qolTypes.h"

/**
 * Turns the stored seven font values into a toolkit font and back. The
 * stored weight keeps the old numbering (90 normal, 91 light, 92 bold),
 * which the toolkit's weights (400, 300, 700) are mapped to and from.
 */
class qolFontConv {
 public:
  /** The font of the values; a set font the toolkit can't make, or an
   *  unset one without a point size, gives the null font (the caller keeps
   *  its default). An unset font with a point size is the normal GUI font
   *  at that size. */
  static wxFont ToFont(const qolFontInfo& info);
  /** The values of a font; a null font gives unset values. */
  static qolFontInfo ToInfo(const wxFont& font);
};
