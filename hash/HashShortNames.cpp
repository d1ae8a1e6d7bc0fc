/*
 * Maps between type ids and short names through one table that ends with a record of id -1.
 * FindHashShortName looks only at names of equal length and upper-cases the input byte by byte, so
 * table names must be stored in capitals. GetPrimaryShortName returns the first record of an id
 * that is marked primary.
 */
#include "hash/HashShortNames.h"

#include <cctype>

// Several names may share an id, for example 25 for RMD128 and RIPEMD128; each id from 0 to 35 has
// exactly one primary record.
const HashShortName HashShortNames[] = {
    {0, "ADLER32", true},       {1, "CKSUM", true},         {2, "CRC16CCITT", true},
    {2, "CRC16C", false},       {3, "CRC24", true},         {4, "CRC32", true},
    {5, "FCS16", true},         {6, "HAVAL", true},         {7, "HAVAL128_3", true},
    {8, "HAVAL160_3", true},    {9, "HAVAL192_3", true},    {10, "HAVAL224_3", true},
    {11, "HAVAL256_3", true},   {12, "HAVAL128_4", true},   {13, "HAVAL160_4", true},
    {14, "HAVAL192_4", true},   {15, "HAVAL224_4", true},   {16, "HAVAL256_4", true},
    {17, "HAVAL128_5", true},   {18, "HAVAL160_5", true},   {19, "HAVAL192_5", true},
    {20, "HAVAL224_5", true},   {21, "HAVAL256_5", true},   {22, "MD2", true},
    {23, "MD4", true},          {24, "MD5", true},          {25, "RMD128", true},
    {25, "RIPEMD128", false},   {26, "RMD160", true},       {26, "RIPEMD160", false},
    {27, "RMD256", true},       {27, "RIPEMD256", false},   {28, "RMD320", true},
    {28, "RIPEMD320", false},   {29, "SHA1", true},         {30, "SHA256", true},
    {31, "SHA384", true},       {32, "SHA512", true},       {33, "TIGER", true},
    {34, "WHIRLPOOL2001", true}, {35, "WHIRLPOOL2003", false}, {35, "WHIRLPOOL", true},
    {-1, "", false},
};

int FindHashShortName(const std::string& name) {
  for (const HashShortName* p = HashShortNames; p->id != -1; ++p) {
    const std::string shortName = p->shortName;
    if (shortName.size() != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i) {
      // Only the input is upper-cased: "md5" becomes "MD5" and matches id 24.
      same = std::toupper(static_cast<unsigned char>(name[i])) == static_cast<unsigned char>(shortName[i]);
    }
    if (same) return p->id;
  }
  return -1;
}

std::string GetPrimaryShortName(int id) {
  for (const HashShortName* p = HashShortNames; p->id != -1; ++p) {
    if (p->id == id && p->primary) return p->shortName;
  }
  return std::string();
}
