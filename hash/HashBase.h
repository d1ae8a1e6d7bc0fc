#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "hash/HashFormat.h"
#include "hash/HashTypes.h"

/** The largest GetBlockSize() of any engine: the checksum engines' read
 *  unit (the block hashes go up to 128). */
constexpr unsigned HashMaxBlockSize = 512;

/**
 * The interface of every hash engine.
 *
 * Callers drive an engine by the block-feeding protocol: every complete block
 * of GetBlockSize() bytes goes through one Update() (or UpdateBlocks() for a
 * run of them); the remaining r bytes (0 <= r < n) go, for a block hash,
 * through Pad() on a buffer of 2n bytes followed by one or two Update() calls
 * of n bytes, and for a checksum engine through one Update() of r bytes when
 * r > 0. GetValue() then gives the text. See FeedMessage() and FinishMessage().
 */
class HashBase {
 public:
  HashBase(int hashType, unsigned blockSize) : hashType(hashType), blockSize(blockSize) {}
  virtual ~HashBase() = default;
  HashBase(const HashBase&) = delete;
  HashBase& operator=(const HashBase&) = delete;

  /** Resets the state to the algorithm's initial values. */
  virtual void Init() = 0;
  /** Bytes per Update() of a block engine, and the callers' read unit. */
  virtual unsigned GetBlockSize() const { return blockSize; }
  /** False for the six checksum engines, true for the others. */
  virtual bool IsBlockHash() const = 0;
  /** Feeds bytes: any length for a checksum engine, exactly one block for a
   *  block engine. */
  virtual void Update(const uint8_t* data, size_t length) = 0;
  /** Writes the padding after the `position` bytes at the start of `buffer`
   *  (room for 2 * block size) and returns how many bytes must still be fed:
   *  the block size or twice it. A checksum engine returns `position`. */
  virtual unsigned Pad(uint8_t* buffer, unsigned position, uint64_t totalLength) = 0;
  /** The value as text, in the engine's format; the state is not changed. */
  virtual std::string GetValue() const = 0;

  /** Feeds `count` whole blocks; the same as `count` Update() calls of one
   *  block each. Engines override it to keep their state in registers. */
  virtual void UpdateBlocks(const uint8_t* data, size_t count);

  int GetHashType() const { return hashType; }

  /** How GetValue() writes the value from now on (the letter case, the
   *  cksum form); the built-in defaults until it is set. The state is not
   *  changed. */
  void SetFormat(const HashFormat& newFormat) { format = newFormat; }
  const HashFormat& GetFormat() const { return format; }

 protected:
  /** Upper-cases the text when the format has capitals for this type, else
   *  lower-cases it. */
  std::string ApplyLetterCase(std::string text) const;
  /** 32-bit words as little-endian bytes, "%02x" each, then the letter case. */
  std::string FormatBytes(const uint32_t* words, size_t count) const;
  /** 64-bit words as 16 hex digits each, most significant first. */
  std::string FormatWords64(const uint64_t* words, size_t count) const;
  /** 32-bit words as 8 hex digits each, most significant first. */
  std::string FormatWords32(const uint32_t* words, size_t count) const;
  /** The MD4-family padding: 0x80, zeros, the bit count as 64-bit little
   *  endian at the end of the first or the second block. */
  unsigned PadMd(uint8_t* buffer, unsigned position, uint64_t totalLength) const;

  int hashType;
  unsigned blockSize;
  HashFormat format;
};

/** Runs the block-feeding protocol over a message in memory on an engine
 *  that has been initialised, and returns GetValue(). */
std::string FeedMessage(HashBase& engine, const uint8_t* data, size_t length);

/** Ends the block-feeding protocol: the last `tailLength` bytes of the
 *  message (fewer than a block) are at the start of `tail`, which has room
 *  for two blocks. A block hash pads them there and takes one or two blocks,
 *  a checksum engine takes them as they are. `total` is the length of the
 *  whole message. Returns GetValue(). */
std::string FinishMessage(HashBase& engine, uint8_t* tail, size_t tailLength, uint64_t total);
