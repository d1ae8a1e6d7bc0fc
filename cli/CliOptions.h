#pragma once

#include <wx/string.h>

/** The values of the options several subcommands share. */
namespace CliOptions {

/** A character code name of the character-code service ("UTF-8",
 *  "shift-jis", "UTF-16" for the little-endian form); "Auto Detect" only
 *  when `allowAuto`. False for unknown and disabled codes. */
bool ParseCharCode(const wxString& name, bool allowAuto, int* id);

/** "crlf", "cr", "lf" (any letter case) or the line feed codes 1 to 3; "auto"
 *  or 0 only when `allowAuto`. */
bool ParseLineFeed(const wxString& name, bool allowAuto, int* code);

}  // namespace CliOptions
