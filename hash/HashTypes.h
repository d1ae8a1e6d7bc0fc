#pragma once

// The ids of the hash types, for the engines and everyone who names a type.

/** Number of real hash types; ids 0 to 35. */
constexpr int HashTypeCount = 36;
/** Pseudo type: the user is asked for the type of a checksum file. */
constexpr int HashTypeConfirm = -3;
/** Pseudo type: the file is treated as a general file, not a checksum file. */
constexpr int HashTypeGeneral = -2;
/** No type: a failed lookup or an empty selection. */
constexpr int HashTypeNone = -1;
/** The POSIX cksum type, whose checksum lines may take the POSIX form. */
constexpr int HashTypeCksum = 1;
/** CRC32, the type of SFV files. */
constexpr int HashTypeCrc32 = 4;
/** MD5, the type of a new checksum file and of the command line. */
constexpr int HashTypeMd5 = 24;
