#pragma once

#include <wx/string.h>

/** Integer id of a line feed code. */
using LfCodeId = int;

/** The ids of the line feed table. */
namespace LfCode {
enum : LfCodeId { Auto = 0, CrLf = 1, Cr = 2, Lf = 3 };
}  // namespace LfCode

/** The code new files, the clipboard and text output take: the platform's
 *  own line break. */
#ifdef __WINDOWS__
constexpr LfCodeId kDefaultLfCode = LfCode::CrLf;
#else
constexpr LfCodeId kDefaultLfCode = LfCode::Lf;
#endif

/** The key name of a line feed code ("Windows (CR+LF)"...); empty for an
 *  unknown id. */
wxString GetLineFeedKeyName(LfCodeId id);
/** The translated display name of a line feed code; empty for an unknown id. */
wxString GetLineFeedName(LfCodeId id);
/** The line break text of a code: CR LF, CR or LF; empty for 0 and unknown
 *  ids. */
wxString GetLineFeedText(LfCodeId id);
/** The line break text of the default code (LF; CR LF on Windows). */
wxString GetDefaultLineFeedText();

/** The line break that the first 32768 characters use most: CR LF on equal
 *  counts with any other, LF on equal counts with CR; CR LF for a text
 *  without line breaks. */
LfCodeId DetectLineFeed(const wxString& text);

/** The text with every line break (CR LF, a lone CR or a lone LF) replaced by
 *  the break of `id` (removed for 0 and unknown ids). */
wxString ConvertLineFeeds(const wxString& text, LfCodeId id);
