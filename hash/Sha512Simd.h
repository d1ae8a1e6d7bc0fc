#pragma once

#include <cstddef>
#include <cstdint>

// SHA-512 compression with the message schedule in vector registers, two
// words of two blocks at a time, interleaved with the scalar rounds. Call
// each only when ShaCpu::Available() has its feature.

/** Compresses `count` 128-byte blocks with AVX2 and BMI2. */
void Sha512Avx2Blocks(uint64_t* state, const uint8_t* data, size_t count);
/** The same with the AVX-512 rotates and three-way xor on 256-bit vectors. */
void Sha512Avx512Blocks(uint64_t* state, const uint8_t* data, size_t count);
