#pragma once

#include <vector>

#include <wx/config.h>
#include <wx/string.h>

/**
 * One registered checksum file name: a hash type with a file name or name
 * pattern ("*" and "?" as wildcards, "\" making the next character literal)
 * and the hash type proposed when the user is asked. Also the record of a
 * default checksum file name template.
 */
class ChecksumInfo {
 public:
  ChecksumInfo() = default;
  ChecksumInfo(int hashType, const wxString& fileName, int defaultHashType)
      : hashType(hashType), fileName(fileName), defaultHashType(defaultHashType) {}

  /** Same hash types, same default hash types and file names that are the
   *  same by the platform's file name identity. */
  bool operator==(const ChecksumInfo& other) const;
  bool operator!=(const ChecksumInfo& other) const { return !(*this == other); }

  /** Reads the group `key` ("/HashType", "/FileName", "/DefaultHashType")
   *  into a fresh record: it needs a hash type name that is acceptable
   *  (with `realOnly` a real type, else also "(Confirm)" or "(General)") and
   *  a non-empty file name; a default hash type that is not a real type
   *  reads as -1. False, and this record unchanged, otherwise. */
  bool Read(const wxConfigBase& store, const wxString& key, bool realOnly);
  /** Replaces the group `key` by the three members. */
  bool Write(wxConfigBase& store, const wxString& key) const;

  /** Whether the name holds a wildcard character: "*", "?", "[" or "{". */
  static bool HasWildcard(const wxString& fileName);

  /** A real type id, -3 "(Confirm)" or -2 "(General)"; -1 when unset. */
  int hashType = -1;
  wxString fileName;
  /** A real type id, or -1 when none. */
  int defaultHashType = -1;
};

using ChecksumInfoList = std::vector<ChecksumInfo>;

/** The default registered names: for every short name N of the hash types,
 *  in table order, "*.N", "N.SUM" and, when N does not end in "SUM", "NSUM"
 *  and "*.NSUM", each as "(Confirm)" with N's type proposed; a name already
 *  in the list is not added again. */
ChecksumInfoList MakeDefaultChecksumInfos();

/** The default checksum file names: "N.SUM" for the primary short name N of
 *  every hash type, in table order, with that type as both types. */
ChecksumInfoList MakeDefaultChecksumNames();
