#pragma once

#include <cstdint>

/**
 * The padding of the SHA engines: byte 0x80 after the `position` message
 * bytes at the start of `buffer`, zeros up to 2 * `blockSize`, and the bit
 * count (`totalLength` * 8) big-endian in the last blockSize / 8 bytes of the
 * first block when it still fits there, else of the second. That field is 8
 * bytes for the 64-byte blocks of SHA-1 and SHA-256 and 16 bytes for the
 * 128-byte blocks of SHA-384 and SHA-512. Returns the number of bytes to
 * feed: `blockSize` or twice it.
 */
unsigned PadSha(uint8_t* buffer, unsigned position, uint64_t totalLength, unsigned blockSize);
