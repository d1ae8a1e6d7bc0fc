#pragma once

#include <wx/string.h>

#include <cstdint>
#include <vector>

/**
 * A file name pattern matched against a whole name without regard to
 * letter case: "*" stands for any run of characters (none included), "?"
 * for exactly one character, every other character for itself. In the
 * escaped syntax a "\" makes the next character literal ("\*" matches a
 * star); a pattern ending in a lone "\" is invalid and matches nothing. In
 * the plain syntax "\" is an ordinary character, as it may be in a file
 * name on this platform.
 *
 * The pattern is lower-cased and parsed once, so one object serves any
 * number of names.
 */
class qolWildcard {
 public:
  enum Syntax {
    /** "*" and "?" only: the ignored file names. */
    Plain,
    /** "*", "?" and the "\" escape: the registered checksum file names. */
    Escaped,
  };

  /** A pattern that matches only the empty name. */
  qolWildcard() = default;
  qolWildcard(const wxString& pattern, Syntax syntax);

  /** False for an escaped pattern that ends in a lone "\". */
  bool IsValid() const { return valid; }
  /** Whether the whole name matches, letter case aside. */
  bool Matches(const wxString& name) const { return MatchesLowered(Lower(name)); }
  /** The same for a name already lower-cased by Lower(), so that a name
   *  tested against many patterns is lower-cased once. */
  bool MatchesLowered(const wxString& loweredName) const;

  /** The lower-casing both sides of a match go through. */
  static wxString Lower(const wxString& text) { return text.Lower(); }

 private:
  // One element per pattern position: a character's code, or one of the
  // two markers below (both beyond the last code point).
  static constexpr uint32_t kAnyRun = 0xFFFFFFFFu;
  static constexpr uint32_t kAnyOne = 0xFFFFFFFEu;

  std::vector<uint32_t> tokens;
  bool valid = true;
};
