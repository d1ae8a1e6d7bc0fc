#pragma once

#include <wx/strconv.h>
#include <wx/string.h>

#include <string>

/**
 * File names as bytes. On Linux a name is a string of bytes in no particular
 * code: a name made under a Latin-1 locale is not valid UTF-8. The toolkit
 * converts every name through its file-name converter; Install() makes that
 * converter UTF-8 in which each byte outside a valid sequence becomes the
 * private-use character U+100000 + byte and such a character becomes the
 * byte again (see qolCodeUtf8::kByteBase), so that any name read from a
 * directory opens the same file. A real character of that range (U+1000E9
 * is F4 80 83 A9) is kept as the four characters of its bytes, never as
 * itself: every name has a text of its own and gives it back as the same
 * bytes. The UTF-8 codec of checksum files keeps bytes the same way, so a
 * name written into a list and read back still names its file.
 */
class qolFileNameConv {
 public:
  /** Makes the converter the process's file-name converter. Called once at
   *  start-up, before any name is converted; calling it again does nothing. */
  static void Install();
  /** The converter (whether installed or not). */
  static const wxMBConv& Get();

  /** A name or argument given as bytes, e.g. an element of argv. */
  static wxString FromBytes(const char* bytes);
  /** The bytes of a text as the converter gives them to the system: UTF-8
   *  with the stand-in characters written as their bytes (for names printed
   *  on the command line, which name the file they were read from). */
  static std::string ToBytes(const wxString& text);
};
