#pragma once

#include <vector>

#include <wx/config.h>
#include <wx/string.h>

/**
 * The parameters of one checksum file read or write: which file, for which
 * hash type, in which character code and line feed, and how names are
 * written. Also the element of the history of opened checksum files.
 */
class OpenData {
 public:
  /** A record with the defaults (MD5, no name, relative Unix-style names,
   *  the default character code, no byte order mark, CR LF, not written). */
  OpenData();

  /** Back to the defaults. */
  void Reset();

  /** Equal in all eight fields; file names by the platform's file name
   *  identity, character codes by the code they name. */
  bool operator==(const OpenData& other) const;
  bool operator!=(const OpenData& other) const { return !(*this == other); }

  /** Takes the record stored in the group `key` ("/HashType", "/FileName",
   *  "/WriteAbsolutePath", "/WriteUnixPath", "/CharCode", "/WriteBom",
   *  "/LfCode", "/Writed") only when the group exists, all eight members
   *  can be read, the hash type is a real one, the file name is not empty,
   *  the character code is a known enabled code (or "AUTO") and the line
   *  feed code is 0..3; otherwise false and this record is unchanged. */
  bool Read(const wxConfigBase& store, const wxString& key);
  /** Replaces the group `key` by the eight members; the character code is
   *  written by its key name. */
  bool Write(wxConfigBase& store, const wxString& key) const;

  int hashType;
  wxString fileName;
  bool writeAbsolutePath;
  bool writeUnixPath;
  /** A character code name (key or display name). */
  wxString charCode;
  bool writeBom;
  /** 0 auto detect, 1 CR+LF, 2 CR, 3 LF. */
  int lfCode;
  /** The file was written by this program ("/Writed"): a later read keeps
   *  the path style instead of detecting it. */
  bool written;
};

/** The history of opened checksum files, most recent first. */
using OpenDataList = std::vector<OpenData>;

/** Copies the record of the checksum file `fileName` from a history (names
 *  compared by the platform's identity); false when it holds none. */
bool FindOpenData(const OpenDataList& history, const wxString& fileName, OpenData& record);
