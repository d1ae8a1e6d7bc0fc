#pragma once

#include <string>

/** A short type name, as used in checksum file names ("MD5SUM", "*.sha1"). */
struct HashShortName {
  int id;
  const char* shortName;
  /** The name default checksum file names are formed from. */
  bool primary;
};

/** The short names in table order, ended by a record with id -1 and an
 *  empty name. The primary record of an id comes first, except for id 35,
 *  where "WHIRLPOOL2003" precedes the primary "WHIRLPOOL". */
extern const HashShortName HashShortNames[];

/** The id of a short name, compared without regard to case; -1 when none. */
int FindHashShortName(const std::string& name);

/** The primary short name of an id; empty when none. */
std::string GetPrimaryShortName(int id);
