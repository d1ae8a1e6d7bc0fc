#pragma once

#include <bitset>

#include "hash/HashTypes.h"

/**
 * How the engines write a value: "CapitalLetterHash" per type and
 * "CksumConformPosix". It is a value an engine holds, not something it looks
 * up: whoever starts a run takes it once from the settings and hands it to
 * the engines it creates, so that a run keeps the format it began with while
 * the settings may change. A new format holds the built-in defaults
 * (capitals for ids 0 to 5, POSIX cksum on).
 */
struct HashFormat {
  /** The values of a type are written in capitals, else in small letters. */
  std::bitset<HashTypeCount> capitalLetterHash;
  /** The cksum value is the CRC in decimal, else 8 hex digits. */
  bool cksumConformPosix = true;

  HashFormat();

  bool IsCapitalLetterHash(int hashType) const {
    return hashType >= 0 && hashType < HashTypeCount && capitalLetterHash[hashType];
  }
  bool operator==(const HashFormat& other) const {
    return capitalLetterHash == other.capitalLetterHash && cksumConformPosix == other.cksumConformPosix;
  }
  bool operator!=(const HashFormat& other) const { return !(*this == other); }

  /** The default of "CapitalLetterHash" for a type. */
  static bool DefaultCapitalLetterHash(int hashType) { return hashType >= 0 && hashType <= 5; }
};
