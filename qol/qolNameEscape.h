#pragma once

#include <wx/string.h>

/**
 * The escaped name form that Unix checksum tools write and read: a line
 * whose name holds a "\", a line feed or a carriage return begins with
 * "\", and in its name "\\" stands for "\", "\n" for a line feed and "\r"
 * for a carriage return. In such a line every "\" of the name is a
 * character of the name, never a separator.
 */
class qolNameEscape {
 public:
  /** Whether `name` can only be written in the escaped form: it holds a
   *  line feed or carriage return, or (`backslashIsChar`) a "\" that is a
   *  character of the name rather than a separator. */
  static bool Needs(const wxString& name, bool backslashIsChar);
  /** The name with "\", line feed and carriage return escaped; the caller
   *  writes the leading "\" of the line. */
  static wxString Escape(const wxString& name);
  /** Decodes the escaped name [begin, end) into `name`. False when it holds
   *  a "\" that starts no known escape, or ends in a lone "\". */
  static bool Unescape(const wxChar* begin, const wxChar* end, wxString& name);
};
