#pragma once

#include <cstdint>

/** The Japanese mapping tables of the codecs, as constant data (the arrays are
 *  generated into JisTables.cpp by scripts/gen_jis_tables.py). Every lookup is
 *  an array index, in both directions. */
namespace JisTables {

/** Cells of a 94 x 94 set, indexed (row - 1) * 94 + (cell - 1). */
constexpr int kCells = 94 * 94;

/** JIS X 0208 to Unicode; 0 where the set has no character. The seven codes
 *  0x2140, 0x2141, 0x2142, 0x215D, 0x2171, 0x2172 and 0x224C hold the
 *  Microsoft forms (U+FF3C, U+FF5E, U+2225, U+FF0D, U+FFE0, U+FFE1, U+FFE2). */
extern const uint16_t kJis0208[kCells];
/** JIS X 0212 to Unicode; 0 where the set has no character. */
extern const uint16_t kJis0212[kCells];

/** A value of the plane 1 table from kPairBase on names a two-character
 *  sequence of kJis0213Pairs (a base letter and a combining mark). */
constexpr uint32_t kPairBase = 0x110000;
struct JisPair {
  uint32_t first;
  uint32_t second;
  uint16_t code;  // the plane 1 code of the sequence
};
constexpr int kPairCount = 25;
extern const JisPair kJis0213Pairs[kPairCount];
/** JIS X 0213 planes 1 and 2 to Unicode; 0 where the plane has no character. */
extern const uint32_t kJis0213Plane1[kCells];
extern const uint32_t kJis0213Plane2[kCells];

/** CP932 double bytes to Unicode, indexed (lead - 0x81) * 189 + (trail - 0x40)
 *  for lead 0x81 to 0xFC and trail 0x40 to 0xFC; 0 where there is none. */
constexpr int kSjisLeadFirst = 0x81;
constexpr int kSjisLeadLast = 0xFC;
constexpr int kSjisTrailFirst = 0x40;
constexpr int kSjisTrailLast = 0xFC;
constexpr int kSjisTrails = kSjisTrailLast - kSjisTrailFirst + 1;
extern const uint16_t kCp932[(kSjisLeadLast - kSjisLeadFirst + 1) * kSjisTrails];

// Reverse tables: index[u >> kBlockBits] is the number of a block of
// 1 << kBlockBits codes in the blocks array; block 0 is all zeros.
constexpr int kBlockBits = 6;
constexpr uint32_t kCp932Limit = 0x10000;
constexpr uint32_t kJisLimit = 0x30000;
extern const uint16_t kUcsToCp932Index[kCp932Limit >> kBlockBits];
extern const uint16_t kUcsToCp932Blocks[];
extern const uint16_t kUcsToJisIndex[kJisLimit >> kBlockBits];
extern const uint16_t kUcsToJisBlocks[];

/** Set tags of UcsToJis: JIS codes (0x2121 to 0x7E7E) use neither bit 15 nor
 *  bit 7, so the two carry the set. */
constexpr uint16_t kTagMask = 0x8080;
constexpr uint16_t kTag0208 = 0x0000;
constexpr uint16_t kTag0212 = 0x0080;
constexpr uint16_t kTagPlane1 = 0x8000;
constexpr uint16_t kTagPlane2 = 0x8080;

/** The CP932 code (lead byte << 8 | trail byte) of a character, or 0. */
inline uint16_t UcsToCp932(uint32_t u) {
  if (u >= kCp932Limit) return 0;
  return kUcsToCp932Blocks[(kUcsToCp932Index[u >> kBlockBits] << kBlockBits) |
                           (u & ((1u << kBlockBits) - 1))];
}

/** The JIS code of a character with its set tag, or 0. The sets are tried in
 *  the order JIS X 0208, JIS X 0212, JIS X 0213 plane 1, plane 2. */
inline uint16_t UcsToJis(uint32_t u) {
  if (u >= kJisLimit) return 0;
  return kUcsToJisBlocks[(kUcsToJisIndex[u >> kBlockBits] << kBlockBits) | (u & ((1u << kBlockBits) - 1))];
}

/** The cell index of a JIS code (row and cell bytes 0x21 to 0x7E), or -1. */
inline int CellIndex(unsigned first, unsigned second) {
  if (first - 0x21u > 0x5Du || second - 0x21u > 0x5Du) return -1;
  return static_cast<int>((first - 0x21u) * 94u + (second - 0x21u));
}

}  // namespace JisTables
