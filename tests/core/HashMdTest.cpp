// MD2 beyond the published vectors: its padding and checksum in the
// block-feeding protocol. (MD4 and MD5 meet their oracle in HashOracleTest,
// every padding in HashPadTest.)
#include <gtest/gtest.h>

#include "support/TestBytes.h"

#include <cstring>
#include <string>
#include <vector>

#include "hash/HashMgr.h"


namespace {

enum : int { kMd2 = 22 };

std::vector<uint8_t> Message(size_t length) { return testsupport::PatternVector(length, 1); }


}  // namespace


TEST(HashMd, Md2PadFillsWithTheCountAndHandsBackTheChecksum) {
  const std::vector<uint8_t> message = Message(16);
  // A full block of sixteen 16s follows a message of one block.
  auto a = HashMgr::CreateHash(kMd2);
  auto b = HashMgr::CreateHash(kMd2);
  a->Update(message.data(), 16);
  b->Update(message.data(), 16);
  std::vector<uint8_t> buffer(32, 0xAA);
  EXPECT_EQ(a->Pad(buffer.data(), 0, 16), 16u);
  const std::vector<uint8_t> sixteens(16, 16);
  b->Update(sixteens.data(), 16);
  // After the same blocks both engines hold the same state, and the value
  // follows from feeding the checksum Pad returned.
  EXPECT_EQ(a->GetValue(), b->GetValue());
  a->Update(buffer.data(), 16);
  EXPECT_EQ(a->GetValue(), ComputeHash(kMd2, message.data(), message.size()));

  // Three bytes of 13 after a 13-byte message.
  auto c = HashMgr::CreateHash(kMd2);
  std::vector<uint8_t> tail(32, 0xAA);
  std::memcpy(tail.data(), message.data(), 13);
  c->Pad(tail.data(), 13, 13);
  auto d = HashMgr::CreateHash(kMd2);
  std::vector<uint8_t> padded(message.begin(), message.begin() + 13);
  padded.insert(padded.end(), 3, 3);
  d->Update(padded.data(), 16);
  EXPECT_EQ(c->GetValue(), d->GetValue());
}

