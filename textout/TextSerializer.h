#pragma once

#include <array>
#include <cstddef>
#include <optional>

#include <wx/string.h>

#include "filelist/EntryList.h"
#include "filelist/EntryOptions.h"
#include "qol/qolLineFeed.h"
#include "textout/TextFormat.h"

/**
 * The file list as plain text, one line per entry in list order: the
 * checksum file line of the entry, or its columns in fixed width or
 * delimited. Begin takes the entry list's lock and End releases it, so no
 * worker changes the list while the text is built.
 */
class TextSerializer {
 public:
  /** What the text follows ("TextUseChecksumFormat", "TextFormat",
   *  "TextUnixPath" and the entry options with the delimiters of the
   *  format; see MainConfig::GetTextSettings). */
  struct Settings {
    bool useChecksumFormat = true;
    TextFormat format;
    bool unixPath = false;
    EntryOptions options;
  };

  TextSerializer(EntryList& entries, int hashType, const Settings& settings);
  ~TextSerializer();
  TextSerializer(const TextSerializer&) = delete;
  TextSerializer& operator=(const TextSerializer&) = delete;

  /** Locks the list, takes the line end of `lf` (none for 0), the count of
   *  entries, and the column widths when the lines have fixed width. */
  void Begin(LfCodeId lf);
  /** The line of entry `index` with its line end in `out`; false (and
   *  `out` empty) past the last entry. */
  bool GetLine(size_t index, wxString& out);
  /** Releases the list. */
  void End();

  /** The whole list as one text: every line of a serializer in turn. */
  static wxString BuildText(EntryList& entries, int hashType, const Settings& settings, LfCodeId lf);

 private:
  enum class Mode { Checksum, FixedWidth, Delimited };

  void ComputeWidths();

  EntryList& entries;
  const int hashType;
  const Settings settings;
  const Mode mode;
  std::optional<EntryList::Locked> locked;
  wxString lineEnd;
  size_t count = 0;
  /** Display width of each column id; -1 until computed. */
  std::array<int, ColumnCount> widths;
};
