#pragma once

#include <wx/string.h>

#include "hash/HashFormat.h"

/**
 * The hash of a typed text in a chosen character code, with the bytes it
 * became: what "Compute From Text String" shows, for the dialog and the
 * command line alike.
 */
class StringDigest {
 public:
  /** Converts `text` to bytes in `charCode` (the little-endian form for
   *  codes without a byte order in their name, no byte order mark) and hashes
   *  them with `hashType`, the value in `format`. */
  StringDigest(const wxString& text, int charCode, int hashType, const HashFormat& format);

  /** False when a character could not be converted; the fields then show
   *  the bytes that were delivered. */
  bool IsConverted() const { return converted; }
  /** The number of bytes, "%u". */
  const wxString& GetLengthText() const { return lengthText; }
  /** Each byte as "%02x", separated by single blanks. */
  const wxString& GetDump() const { return dump; }
  /** The value, in the format given. */
  const wxString& GetValue() const { return value; }

 private:
  bool converted = true;
  wxString lengthText;
  wxString dump;
  wxString value;
};
