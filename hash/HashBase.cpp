/*
 * Holds what every engine shares: hex formatting in the format's letter case, the MD4-family
 * padding, and the free functions that drive an engine through the block-feeding protocol.
 * FeedMessage passes the whole blocks to UpdateBlocks and copies the remainder into a two-block
 * buffer. FinishMessage then pads that remainder or feeds it as it is, and reads the value.
 */
#include "hash/HashBase.h"

#include <cstring>

namespace {
const char kHexDigits[] = "0123456789abcdef";

void AppendHex(std::string& out, uint64_t value, int digits) {
  // Writes the low `digits` nibbles, most significant first: for 0xAB with two digits the shifts
  // are 4 and then 0, giving "ab".
  for (int shift = (digits - 1) * 4; shift >= 0; shift -= 4) {
    out.push_back(kHexDigits[(value >> shift) & 0xF]);
  }
}
}  // namespace

void HashBase::UpdateBlocks(const uint8_t* data, size_t count) {
  // A checksum engine takes any length, so the whole run goes in one call.
  if (!IsBlockHash()) {
    Update(data, count * blockSize);
    return;
  }
  for (size_t i = 0; i < count; ++i) Update(data + i * blockSize, blockSize);
}

std::string HashBase::ApplyLetterCase(std::string text) const {
  const bool upper = format.IsCapitalLetterHash(hashType);
  for (char& c : text) {
    if (upper && c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (!upper && c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

std::string HashBase::FormatBytes(const uint32_t* words, size_t count) const {
  std::string out;
  out.reserve(count * 8);
  for (size_t i = 0; i < count; ++i) {
    for (int b = 0; b < 4; ++b) AppendHex(out, (words[i] >> (8 * b)) & 0xFF, 2);
  }
  return ApplyLetterCase(std::move(out));
}

std::string HashBase::FormatWords64(const uint64_t* words, size_t count) const {
  std::string out;
  out.reserve(count * 16);
  for (size_t i = 0; i < count; ++i) AppendHex(out, words[i], 16);
  return ApplyLetterCase(std::move(out));
}

std::string HashBase::FormatWords32(const uint32_t* words, size_t count) const {
  std::string out;
  out.reserve(count * 8);
  for (size_t i = 0; i < count; ++i) AppendHex(out, words[i], 8);
  return ApplyLetterCase(std::move(out));
}

unsigned HashBase::PadMd(uint8_t* buffer, unsigned position, uint64_t totalLength) const {
  const unsigned n = blockSize;
  buffer[position] = 0x80;
  std::memset(buffer + position + 1, 0, 2 * n - position - 1);
  // The 0x80 byte and the eight length bytes must fit before the end of the block. With n = 64, a
  // position up to 55 ends at 64, and position 56 spills into a second block ending at 128.
  const unsigned end = (position + 1 <= n - 8) ? n : 2 * n;
  const uint64_t bits = totalLength * 8;
  for (int i = 0; i < 8; ++i) buffer[end - 8 + i] = static_cast<uint8_t>(bits >> (8 * i));
  return end;
}

std::string FeedMessage(HashBase& engine, const uint8_t* data, size_t length) {
  const size_t n = engine.GetBlockSize();
  const size_t whole = length / n;
  if (whole > 0) engine.UpdateBlocks(data, whole);
  const size_t r = length - whole * n;
  // Room for two blocks, the most Pad() may write.
  uint8_t tail[2 * HashMaxBlockSize];
  if (r > 0) std::memcpy(tail, data + whole * n, r);
  return FinishMessage(engine, tail, r, length);
}

std::string FinishMessage(HashBase& engine, uint8_t* tail, size_t tailLength, uint64_t total) {
  if (engine.IsBlockHash()) {
    const unsigned n = engine.GetBlockSize();
    const unsigned k = engine.Pad(tail, static_cast<unsigned>(tailLength), total);
    engine.Update(tail, n);
    if (k > n) engine.Update(tail + n, n);
  } else if (tailLength > 0) {
    engine.Update(tail, tailLength);
  }
  return engine.GetValue();
}
