// MD2, MD4 and MD5 beyond the published vectors: MD4 and MD5 against
// OpenSSL over every length around the padding boundaries, and how each
// engine fits the block-feeding protocol.
#include <gtest/gtest.h>

#include "support/TestBytes.h"

#include <cstring>
#include <string>
#include <vector>

#include "hash/HashMgr.h"
#include "hash/HashSettings.h"

#ifdef VELLUMIX_HAVE_OPENSSL
#include <openssl/evp.h>
#include <openssl/provider.h>
#endif

namespace {

enum : int { kMd2 = 22, kMd4 = 23, kMd5 = 24 };

std::vector<uint8_t> Message(size_t length) { return testsupport::PatternVector(length, 1); }

#ifdef VELLUMIX_HAVE_OPENSSL
// MD4 lives in OpenSSL's legacy provider, loaded (with the default one,
// which explicit loading would otherwise leave out) only when needed and
// unloaded after the digest is freed.
class Digest {
 public:
  explicit Digest(const char* name) {
    md = EVP_MD_fetch(nullptr, name, nullptr);
    if (md == nullptr) {
      legacy = OSSL_PROVIDER_load(nullptr, "legacy");
      standard = OSSL_PROVIDER_load(nullptr, "default");
      md = EVP_MD_fetch(nullptr, name, nullptr);
    }
  }
  ~Digest() {
    EVP_MD_free(md);
    if (legacy != nullptr) OSSL_PROVIDER_unload(legacy);
    if (standard != nullptr) OSSL_PROVIDER_unload(standard);
  }
  const EVP_MD* Get() const { return md; }

 private:
  EVP_MD* md = nullptr;
  OSSL_PROVIDER* legacy = nullptr;
  OSSL_PROVIDER* standard = nullptr;
};

std::string OpenSslHex(const EVP_MD* md, const uint8_t* data, size_t length) {
  unsigned char out[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  if (EVP_Digest(data, length, out, &size, md, nullptr) != 1) return "error";
  static const char digits[] = "0123456789abcdef";
  std::string hex;
  for (unsigned i = 0; i < size; ++i) {
    hex += digits[out[i] >> 4];
    hex += digits[out[i] & 15];
  }
  return hex;
}
#endif

}  // namespace

#ifdef VELLUMIX_HAVE_OPENSSL
class HashMdOracle : public ::testing::TestWithParam<int> {};

TEST_P(HashMdOracle, MatchesOpenSslAtEveryLength) {
  const int id = GetParam();
  const Digest digest(id == kMd4 ? "MD4" : "MD5");
  const EVP_MD* md = digest.Get();
  if (md == nullptr) GTEST_SKIP() << "OpenSSL offers no " << (id == kMd4 ? "MD4" : "MD5");
  const std::vector<uint8_t> data = Message((size_t{1} << 20) + 64);
  std::vector<size_t> lengths;
  for (size_t n = 0; n <= 2000; ++n) lengths.push_back(n);
  for (size_t n : {size_t{65536}, (size_t{1} << 20) + 55, (size_t{1} << 20) + 56}) lengths.push_back(n);
  for (size_t n : lengths) {
    // Off the word grid too: the engines must not assume aligned input.
    const uint8_t* p = data.data() + n % 4;
    EXPECT_EQ(ComputeHash(id, p, n), OpenSslHex(md, p, n)) << "length " << n;
    if (HasFailure()) break;
  }
}

INSTANTIATE_TEST_SUITE_P(Md4AndMd5, HashMdOracle, ::testing::Values(kMd4, kMd5));
#endif

TEST(HashMd, PaddingNeedsASecondBlockFrom56Bytes) {
  const struct {
    unsigned position;
    unsigned result;
  } cases[] = {{0, 64}, {1, 64}, {55, 64}, {56, 128}, {63, 128}};
  for (int id : {kMd4, kMd5}) {
    auto engine = HashMgr::CreateHash(id);
    for (const auto& c : cases) {
      std::vector<uint8_t> buffer(128, 0xAA);
      EXPECT_EQ(engine->Pad(buffer.data(), c.position, 1000 + c.position), c.result)
          << "id " << id << " at " << c.position;
      EXPECT_EQ(buffer[c.position], 0x80);
      // The bit count of 1000 + position bytes ends the last block.
      const uint64_t bits = (1000 + c.position) * 8ull;
      EXPECT_EQ(buffer[c.result - 8], bits & 0xFF);
      EXPECT_EQ(buffer[c.result - 7], (bits >> 8) & 0xFF);
    }
  }
}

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

TEST(HashMd, RunsOfBlocksEqualSingleBlocks) {
  const std::vector<uint8_t> data = Message(64 * 37);
  for (int id : {kMd2, kMd4, kMd5}) {
    auto single = HashMgr::CreateHash(id);
    auto runs = HashMgr::CreateHash(id);
    const size_t n = single->GetBlockSize();
    const size_t blocks = data.size() / n;
    for (size_t i = 0; i < blocks; ++i) single->Update(data.data() + i * n, n);
    for (size_t i = 0, run = 1; i < blocks; i += run, ++run)
      runs->UpdateBlocks(data.data() + i * n, std::min(run, blocks - i));
    EXPECT_EQ(runs->GetValue(), single->GetValue()) << "id " << id;
  }
}
