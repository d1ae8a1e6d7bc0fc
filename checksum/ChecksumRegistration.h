#pragma once

#include <wx/string.h>

#include "checksum/ChecksumInfo.h"
#include "filelist/OpenData.h"

/**
 * The offer, after a checksum file was chosen in the open or save dialog,
 * to register its name, so that a later drop of a file of that name is read
 * as a checksum file of the record's type: either a new registered name
 * (the file name) or a new type for a registered pattern that has none yet
 * ("(Confirm)" or "(General File)").
 */
class ChecksumRegistration {
 public:
  enum Kind {
    /** Nothing to offer. */
    None,
    /** Append the file name as a new registered name. */
    Append,
    /** Give the matching registered pattern the record's type. */
    Retype,
  };

  /** What to offer for `data` with the settings "EnableDropChecksum" and
   *  "ShowChecksumAcceptDialog" and the registered names `infos`. */
  ChecksumRegistration(const OpenData& data, bool enableDropChecksum, bool showAcceptDialog,
                       const ChecksumInfoList& infos);

  Kind GetKind() const { return kind; }
  /** The name the question shows: the file name, or the matching pattern. */
  const wxString& GetSettingName() const { return settingName; }
  int GetHashType() const { return hashType; }

  /** Registers what was offered in `infos` (the list it was found in). */
  void Apply(ChecksumInfoList& infos) const;

 private:
  Kind kind = None;
  wxString settingName;
  int hashType = -1;
  /** The matching record of the list, for Retype. */
  size_t index = 0;
};
