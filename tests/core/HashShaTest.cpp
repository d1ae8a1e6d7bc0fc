// SHA-1, SHA-256, SHA-384 and SHA-512: every processor path against an
// independent implementation over many lengths and block runs, the padding
// boundaries, and what tells SHA-384 from a shortened SHA-512.
#include <gtest/gtest.h>

#include "support/TestBytes.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hash/HashMgr.h"
#include "hash/ShaCpu.h"

#ifdef VELLUMIX_HAVE_OPENSSL
#include <openssl/evp.h>
#endif

namespace {

constexpr int kSha1 = 29;
constexpr int kSha256 = 30;
constexpr int kSha384 = 31;
constexpr int kSha512 = 32;
constexpr int kShaIds[] = {kSha1, kSha256, kSha384, kSha512};

// Bytes that vary in every position and differ between messages.
std::string Pattern(size_t length, uint32_t seed) { return testsupport::PatternBytes(length, seed); }

// Feeds whole blocks in runs of `run` through UpdateBlocks, then the tail by
// the block-feeding protocol.
std::string FeedInRuns(int id, const std::string& message, size_t run) {
  std::unique_ptr<HashBase> engine = HashMgr::CreateHash(id);
  const auto* data = reinterpret_cast<const uint8_t*>(message.data());
  const size_t n = engine->GetBlockSize();
  const size_t whole = message.size() / n;
  for (size_t i = 0; i < whole; i += run) engine->UpdateBlocks(data + i * n, std::min(run, whole - i));
  std::vector<uint8_t> buffer(2 * n);
  std::copy(data + whole * n, data + message.size(), buffer.begin());
  const unsigned k =
      engine->Pad(buffer.data(), static_cast<unsigned>(message.size() - whole * n), message.size());
  engine->Update(buffer.data(), n);
  if (k > n) engine->Update(buffer.data() + n, n);
  return engine->GetValue();
}

// Restores every processor feature when a test ends, however it ends.
class ShaPathTest : public ::testing::Test {
 protected:
  void TearDown() override { ShaCpu::Allow(ShaCpu::All); }

  // Each distinct path this processor has: the portable code, the vector
  // schedule of SHA-512 without the AVX-512 form, then everything.
  static std::vector<std::pair<std::string, unsigned>> Paths() {
    std::vector<std::pair<std::string, unsigned>> paths = {{"portable", 0}};
    const unsigned available = ShaCpu::Available();
    if (available & ShaCpu::Avx2) paths.push_back({"avx2", ShaCpu::Avx2});
    if (available != 0 && available != ShaCpu::Avx2) paths.push_back({"all", ShaCpu::All});
    return paths;
  }
};

#ifdef VELLUMIX_HAVE_OPENSSL
std::string OpenSslDigest(int id, const std::string& message) {
  const EVP_MD* md = id == kSha1     ? EVP_sha1()
                     : id == kSha256 ? EVP_sha256()
                     : id == kSha384 ? EVP_sha384()
                                     : EVP_sha512();
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  if (EVP_Digest(message.data(), message.size(), digest, &size, md, nullptr) != 1) return "openssl failed";
  static const char kHex[] = "0123456789abcdef";
  std::string out;
  for (unsigned int i = 0; i < size; ++i) {
    out.push_back(kHex[digest[i] >> 4]);
    out.push_back(kHex[digest[i] & 15]);
  }
  return out;
}

TEST_F(ShaPathTest, EveryPathMatchesOpenSslOverManyLengths) {
  // All lengths up to 1000 cross every padding boundary of both block sizes
  // several times; the large ones run long block runs through each path.
  std::vector<size_t> lengths;
  for (size_t length = 0; length <= 1000; ++length) lengths.push_back(length);
  for (size_t length : {4096u, 65536u + 55u, 1000000u + 111u}) lengths.push_back(length);
  std::map<std::pair<int, size_t>, std::string> expected;
  for (int id : kShaIds) {
    for (size_t length : lengths)
      expected[{id, length}] = OpenSslDigest(id, Pattern(length, static_cast<uint32_t>(length)));
  }
  for (const auto& [name, features] : Paths()) {
    ShaCpu::Allow(features);
    for (int id : kShaIds) {
      int failures = 0;
      for (size_t length : lengths) {
        const std::string message = Pattern(length, static_cast<uint32_t>(length));
        const std::string value = ComputeHash(id, message.data(), message.size());
        if (value != expected[{id, length}] && ++failures <= 3) {
          ADD_FAILURE() << name << " path, id " << id << ", length " << length;
        }
      }
      EXPECT_EQ(failures, 0) << name << " path, id " << id;
    }
  }
}

TEST_F(ShaPathTest, BlockRunsOfAnySizeGiveTheSameValue) {
  // The processor paths keep the state in registers for a run of blocks;
  // where a run ends must not matter.
  const std::string message = Pattern(128 * 37 + 13, 7);
  for (const auto& [name, features] : Paths()) {
    ShaCpu::Allow(features);
    for (int id : kShaIds) {
      const std::string expected = OpenSslDigest(id, message);
      for (size_t run : {1u, 2u, 3u, 5u, 8u, 16u, 100u}) {
        EXPECT_EQ(FeedInRuns(id, message, run), expected) << name << " path, id " << id << ", run " << run;
      }
    }
  }
}
#endif

TEST_F(ShaPathTest, AllowTurnsOnlyAvailableFeaturesOn) {
  // The path tests above rely on this switch.
  ShaCpu::Allow(0);
  EXPECT_EQ(ShaCpu::InUse(), 0u);
  ShaCpu::Allow(ShaCpu::All);
  EXPECT_EQ(ShaCpu::InUse(), ShaCpu::Available());
}

TEST(HashSha, PadTakesOneOrTwoBlocksAtTheBoundary) {
  struct Case {
    int id;
    unsigned position;
    unsigned fed;
  };
  const Case cases[] = {
      {kSha1, 0, 64},    {kSha1, 55, 64},     {kSha1, 56, 128},    {kSha1, 63, 128},
      {kSha256, 0, 64},  {kSha256, 55, 64},   {kSha256, 56, 128},  {kSha256, 63, 128},
      {kSha384, 0, 128}, {kSha384, 111, 128}, {kSha384, 112, 256}, {kSha384, 127, 256},
      {kSha512, 0, 128}, {kSha512, 111, 128}, {kSha512, 112, 256}, {kSha512, 127, 256},
  };
  for (const Case& c : cases) {
    std::unique_ptr<HashBase> engine = HashMgr::CreateHash(c.id);
    std::vector<uint8_t> buffer(2 * engine->GetBlockSize(), 0xEE);
    EXPECT_EQ(engine->Pad(buffer.data(), c.position, c.position), c.fed)
        << "id " << c.id << " at " << c.position;
    EXPECT_EQ(buffer[c.position], 0x80) << "id " << c.id << " at " << c.position;
    // Everything after the fed bytes is zero too: the buffer is cleared to 2n.
    for (size_t i = c.fed; i < buffer.size(); ++i) ASSERT_EQ(buffer[i], 0) << "id " << c.id << " byte " << i;
  }
}

TEST(HashSha, LengthFieldIsBigEndianBitCount) {
  // A length above 2^61 bytes carries three bits out of the 64-bit bit
  // count; SHA-512 keeps them in its 128-bit field, SHA-1 drops them.
  const uint64_t length = 0xE000000000000001ull;
  std::vector<uint8_t> buffer(256, 0xEE);
  std::unique_ptr<HashBase> sha512 = HashMgr::CreateHash(kSha512);
  ASSERT_EQ(sha512->Pad(buffer.data(), 5, length), 128u);
  const std::vector<uint8_t> field512(buffer.begin() + 112, buffer.begin() + 128);
  EXPECT_EQ(field512, (std::vector<uint8_t>{0, 0, 0, 0, 0, 0, 0, 7, 0, 0, 0, 0, 0, 0, 0, 8}));

  std::unique_ptr<HashBase> sha1 = HashMgr::CreateHash(kSha1);
  ASSERT_EQ(sha1->Pad(buffer.data(), 60, 0x0102030405060708ull), 128u);
  const std::vector<uint8_t> field1(buffer.begin() + 120, buffer.begin() + 128);
  EXPECT_EQ(field1, (std::vector<uint8_t>{0x08, 0x10, 0x18, 0x20, 0x28, 0x30, 0x38, 0x40}));
}

TEST(HashSha, Sha384IsNotAShortenedSha512) {
  // The two share the compression; only the initial words keep them apart,
  // so every one of the six words SHA-384 shows differs from SHA-512's.
  for (const std::string& message :
       {std::string(), std::string("abc"), Pattern(111, 1), Pattern(112, 2), Pattern(1000, 3)}) {
    const std::string v384 = ComputeHash(kSha384, message.data(), message.size());
    const std::string v512 = ComputeHash(kSha512, message.data(), message.size());
    ASSERT_EQ(v384.size(), 96u);
    ASSERT_EQ(v512.size(), 128u);
    for (size_t word = 0; word < 6; ++word) {
      EXPECT_NE(v384.substr(16 * word, 16), v512.substr(16 * word, 16))
          << "length " << message.size() << " word " << word;
    }
  }
}

}  // namespace
