#pragma once

#include <wx/string.h>

#include <cstddef>
#include <string_view>

/**
 * The line syntax of the settings file, as the toolkit's file store reads and
 * writes it, so that files written by either read the same:
 *
 *   [group/subgroup]   a group header (a "\" takes the next character as it is)
 *   name = value       an entry; names escape with "\", values with \n, \r,
 *                      \t, \\ and \" and are quoted when they begin with a
 *                      space or a quote
 *   ; or #             a comment line
 *
 * Lines are UTF-8 text without their line end.
 */
class qolIniSyntax {
 public:
  enum class Kind {
    /** Blank, a comment, or a line that is neither header nor entry. */
    Other,
    Group,
    Entry,
  };

  /** What a line holds, with the raw (still escaped) parts. */
  struct Parts {
    Kind kind = Kind::Other;
    /** The group path between the brackets, or the entry name with its
     *  trailing spaces cut. */
    std::string_view name;
    /** The entry value from its first non-space character on. */
    std::string_view value;
  };

  static Parts Split(std::string_view line);

  /** Undoes EscapeName: a "\" takes the next character as it is. */
  static wxString UnescapeName(std::string_view raw);
  /** Undoes EscapeValue; an unknown escape is dropped with its "\". */
  static wxString UnescapeValue(std::string_view raw);
  /** Puts "\" before every character that is not a letter, a digit or one
   *  of @_/-!.*%() . */
  static wxString EscapeName(const wxString& name);
  /** Writes line ends, tabs and "\" as escapes and quotes a value with a
   *  leading space or quote; zero characters are left out. */
  static wxString EscapeValue(const wxString& value);
};
