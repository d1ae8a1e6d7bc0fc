#pragma once

#include <wx/string.h>

/**
 * The hash of a typed text in a chosen character code, with the bytes it
 * became: what "Compute From Text String" shows, for the dialog and the
 * command line alike.
 */
class StringDigest {
 public:
  /** Converts `text` to bytes in `charCode` (the little-endian form for
   *  codes without a byte order in their name, no byte order mark) and hashes
   *  them with `hashType`. */
  StringDigest(const wxString& text, int charCode, int hashType);

  /** False when a character could not be converted; the fields then show
   *  the bytes that were delivered. */
  bool IsConverted() const { return converted; }
  /** The number of bytes, "%u". */
  const wxString& GetLengthText() const { return lengthText; }
  /** Each byte as "%02x", separated by single blanks. */
  const wxString& GetDump() const { return dump; }
  /** The value, in the letter case of the settings. */
  const wxString& GetValue() const { return value; }

 private:
  bool converted = true;
  wxString lengthText;
  wxString dump;
  wxString value;
};
