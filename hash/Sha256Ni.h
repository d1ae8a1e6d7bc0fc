#pragma once

#include <cstddef>
#include <cstdint>

/**
 * Compresses `count` 64-byte blocks into the eight SHA-256 state words with
 * the processor's SHA instructions. Call it only when
 * (ShaCpu::Available() & ShaCpu::ShaNi) is set.
 */
void Sha256NiBlocks(uint32_t* state, const uint8_t* data, size_t count);
