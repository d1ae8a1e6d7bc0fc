#pragma once

#include <cstddef>
#include <cstdint>

/**
 * Compresses `count` 64-byte blocks into the five SHA-1 state words with the
 * processor's SHA instructions. Call it only when
 * (ShaCpu::Available() & ShaCpu::ShaNi) is set.
 */
void Sha1NiBlocks(uint32_t* state, const uint8_t* data, size_t count);
