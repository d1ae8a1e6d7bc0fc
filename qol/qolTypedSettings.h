#pragma once

#include <wx/config.h>
#include <wx/string.h>

#include "qol/qolLineFeed.h"

/*
 * Reads and writes of the program's own value kinds, beside the general ones
 * of qol/qolConfig.h. Like those, a read changes the target only when the
 * stored value is acceptable.
 */

/** A hash type stored by its registry name ("MD5", case-sensitive). With
 *  `realOnly` the pseudo types "(Confirm)" and "(General)" are refused. The
 *  hash type registry must have been built. */
bool ReadHashType(const wxConfigBase& store, const wxString& key, int& value, bool realOnly);
/** Writes the registry name of a hash type (empty for an unknown id). */
bool WriteHashType(wxConfigBase& store, const wxString& key, int value);

/** A character code name; an unknown name, or with `enabledOnly` the name
 *  of a disabled code, is refused. A known name is kept as its key name. */
bool ReadCharCode(const wxConfigBase& store, const wxString& key, wxString& value, bool enabledOnly);
/** Writes a character code name as its key name, or as held when
 *  `asKeyName` is false. */
bool WriteCharCode(wxConfigBase& store, const wxString& key, const wxString& value, bool asKeyName = true);

/** The line feed codes a setting accepts: 0 auto detect, 1 CR+LF, 2 CR,
 *  3 LF. */
constexpr long kMinLfCode = LfCode::Auto;
constexpr long kMaxLfCode = LfCode::Lf;

/** A line feed code, kMinLfCode..kMaxLfCode. */
bool ReadLfCode(const wxConfigBase& store, const wxString& key, int& value);
