#pragma once

#include <vector>

#include <wx/config.h>
#include <wx/string.h>

#include "qol/qolConfig.h"

/**
 * How the file list is shown as text when it does not follow the checksum
 * file format: fixed-width columns or delimited ("CSV") columns, the two
 * delimiters and the output columns (file list column ids 0..14).
 */
class TextFormat : public qolConfig {
 public:
  /** The allowed item delimiters, in the order they are offered; 0 (none)
   *  is allowed too. */
  static const std::vector<wxChar>& GetItemDelimiters();
  /** The allowed text delimiters, in the order they are offered; 0 (none)
   *  is allowed too. */
  static const std::vector<wxChar>& GetTextDelimiters();

  TextFormat() { SetDefaults(); }

  /** Fixed width, tab, double quote, items 8, 14, 12, 0 (hash value,
   *  space, mode, full file name). */
  void SetDefaults();

  /** Does nothing when the key is neither group nor entry. Otherwise reads
   *  "/FixedWidth"; "/ItemDelimiter" and "/TextDelimiter" when 0 or allowed;
   *  "/Items" as an integer array without the ids outside 0..14 (the others
   *  stay in order, repeats included). Always true. */
  bool Load(const wxConfigBase& store, const wxString& key);
  /** Replaces the key by the four members; false at the first failure. */
  bool Save(wxConfigBase& store, const wxString& key) const;

  bool operator==(const TextFormat& other) const;
  bool operator!=(const TextFormat& other) const { return !(*this == other); }

  bool fixedWidth;
  /** 0 means none. */
  wxChar itemDelimiter;
  /** 0 means none. */
  wxChar textDelimiter;
  std::vector<int> items;
};
