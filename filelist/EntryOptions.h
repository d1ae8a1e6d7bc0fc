#pragma once

#include <wx/string.h>

#include "hash/HashFormat.h"

/**
 * The settings that the texts and the start of file entries follow. An
 * entry reads no settings itself: whoever runs an operation over entries
 * (a read or write of a checksum file, a text output, a computation) takes
 * them once from the application settings (MainConfig::GetEntryOptions)
 * and hands them on. The values are kept in the letter case the engines
 * write (the HashFormat part), and cksum lines take the POSIX form when
 * the engines write the CRC in decimal.
 */
struct EntryOptions : HashFormat {
  /** "AutoStartCompute": new entries wait to be computed (`pending`). */
  bool autoStartCompute = false;
  /** "SortVague": new entries of a read join the list in the natural order
   *  of their names, else in the plain order. */
  bool sortVague = false;
  /** The quoting of delimited text output, 0 for none: the text delimiter
   *  is doubled inside a text and encloses it, else the item delimiter is
   *  escaped with "\". Both 0 when the text output follows the checksum
   *  format or has fixed-width columns. */
  wxChar textDelimiter = 0;
  wxChar itemDelimiter = 0;

  /** `value` upper-cased when "CapitalLetterHash" is on for the type, else
   *  lower-cased. */
  wxString ApplyLetterCase(int hashType, const wxString& value) const;
  /** `text` quoted for delimited text output. */
  wxString QuoteForText(const wxString& text) const;
};
