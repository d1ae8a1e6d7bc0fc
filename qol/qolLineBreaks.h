#pragma once

#include <wx/string.h>

/**
 * Marks where lines of Japanese and Chinese text may break in an HTML page
 * for a viewer that breaks lines only at white space. Such text has no
 * blanks between its words, so each run of it would stay on one line and
 * run off the window. After every ideographic, kana or full-width
 * character a hair space (U+200A) and an empty tag are put: the tag ends
 * the viewer's word there and the hair space, counted as white space,
 * lets the line break after it, while it is hardly wider than nothing.
 * No break is put before closing punctuation and small kana or after an
 * opening bracket, so they never begin or end a line on their own. A line
 * end of the source between two such characters is dropped, as it would
 * show as a blank. Tags,
 * the text of <pre> and <title>, and all other text are kept as they are.
 */
class qolLineBreaks {
 public:
  /** The page with the break marks added. */
  static wxString MarkCjkBreaks(const wxString& html);

  /** What follows each character that a line may break after. */
  static const wxString& BreakMark();
};
