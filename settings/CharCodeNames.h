#pragma once

#include <wx/string.h>

/**
 * The character-code names the settings store and compare ("UTF-8",
 * "SHIFT_JIS", "AUTO", or a display name such as "Unicode (UTF-8)").
 *
 * The settings need only the names, not the codecs: this small lookup
 * answers from the character-code service's table.
 */
class CharCodeNames {
 public:
  /** The id of the auto-detect request ("AUTO"). */
  static constexpr int kAutoDetect = 20;

  /** The id of a key or display name, ignoring case, "-" and "_"; -1. */
  static int FindId(const wxString& name);
  /** The key name of an id (the first row with it); empty when none. */
  static wxString GetKeyName(int id);
  /** The key name of FindId(name), or the name unchanged when unknown. */
  static wxString GetKeyNameOf(const wxString& name);
  /** Whether the name denotes an enabled code; "AUTO" counts. */
  static bool IsEnabledName(const wxString& name);
  /** Two names of one code; unknown names compare ignoring case. */
  static bool NamesEqual(const wxString& a, const wxString& b);
  /** The key name of the default code: UTF-8 under a UTF-8 locale, else
   *  SHIFT_JIS in a Japanese locale, else ASCII. */
  static wxString GetDefaultKeyName();
};
