// Every engine that an independent implementation on the build machine also
// computes (OpenSSL's digests, zlib's CRC-32 and Adler-32), against it: over
// every length across the padding and lane boundaries, off the word grid, in
// block runs of any size, and on each processor path the engine has. A case
// whose oracle the build lacks is reported as skipped, with the reason.
#include <gtest/gtest.h>

#include "support/TestBytes.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "hash/HashCpu.h"
#include "hash/HashMgr.h"
#include "hash/HashFormat.h"
#include "hash/ShaCpu.h"

#ifdef VELLUMIX_HAVE_OPENSSL
#include <openssl/evp.h>
#include <openssl/provider.h>
#endif
#ifdef VELLUMIX_HAVE_ZLIB
#include <zlib.h>
#endif

namespace {

enum : int {
  kAdler32 = 0, kCrc32 = 4,
  kMd4 = 23, kMd5 = 24, kRipemd160 = 26,
  kSha1 = 29, kSha256 = 30, kSha384 = 31, kSha512 = 32,
  kWhirlpool2003 = 35,
};

/** The oracle's value in lower-case hex; empty when it has none to give. */
using Oracle = std::function<std::string(const uint8_t*, size_t)>;

#ifdef VELLUMIX_HAVE_OPENSSL
// MD4, RIPEMD-160 and WHIRLPOOL may live in OpenSSL's legacy provider, loaded
// (with the default one, which explicit loading would otherwise leave out)
// only when needed and unloaded after the digest is freed.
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
  Digest(const Digest&) = delete;
  Digest& operator=(const Digest&) = delete;

  std::string operator()(const uint8_t* data, size_t length) const {
    unsigned char out[EVP_MAX_MD_SIZE];
    unsigned size = 0;
    if (md == nullptr || EVP_Digest(data, length, out, &size, md, nullptr) != 1) return std::string();
    return testsupport::HexOf(out, size);
  }

 private:
  EVP_MD* md = nullptr;
  OSSL_PROVIDER* legacy = nullptr;
  OSSL_PROVIDER* standard = nullptr;
};

Oracle OpenSsl(const char* name) {
  auto digest = std::make_shared<Digest>(name);
  return [digest](const uint8_t* data, size_t length) { return (*digest)(data, length); };
}
#else
Oracle OpenSsl(const char*) { return nullptr; }
#endif

#ifdef VELLUMIX_HAVE_ZLIB
Oracle Zlib(uLong (*function)(uLong, const Bytef*, uInt)) {
  return [function](const uint8_t* data, size_t length) {
    const uLong value = function(function(0, nullptr, 0), data, static_cast<uInt>(length));
    const unsigned char bytes[] = {static_cast<unsigned char>(value >> 24), static_cast<unsigned char>(value >> 16),
                                   static_cast<unsigned char>(value >> 8), static_cast<unsigned char>(value)};
    return testsupport::HexOf(bytes, 4);
  };
}
#endif

struct OracleCase {
  const char* name;
  int id;
  /** The oracle, or null when the build has none; the reason goes with it. */
  std::function<Oracle()> make;
  const char* missing;
};

const OracleCase kCases[] = {
    {"Md4", kMd4, [] { return OpenSsl("MD4"); }, "built without OpenSSL"},
    {"Md5", kMd5, [] { return OpenSsl("MD5"); }, "built without OpenSSL"},
    {"Ripemd160", kRipemd160, [] { return OpenSsl("RIPEMD160"); }, "built without OpenSSL"},
    {"Sha1", kSha1, [] { return OpenSsl("SHA1"); }, "built without OpenSSL"},
    {"Sha256", kSha256, [] { return OpenSsl("SHA256"); }, "built without OpenSSL"},
    {"Sha384", kSha384, [] { return OpenSsl("SHA384"); }, "built without OpenSSL"},
    {"Sha512", kSha512, [] { return OpenSsl("SHA512"); }, "built without OpenSSL"},
    {"Whirlpool2003", kWhirlpool2003, [] { return OpenSsl("WHIRLPOOL"); }, "built without OpenSSL"},
#ifdef VELLUMIX_HAVE_ZLIB
    {"Crc32", kCrc32, [] { return Zlib(crc32); }, ""},
    {"Adler32", kAdler32, [] { return Zlib(adler32); }, ""},
#else
    {"Crc32", kCrc32, [] { return Oracle(); }, "built without zlib"},
    {"Adler32", kAdler32, [] { return Oracle(); }, "built without zlib"},
#endif
};

// Every length up to 2000 crosses the padding boundaries of 64- and 128-byte
// blocks many times, the slicing loops' eight-byte steps, the 512-byte read
// unit and the folding code's 16- and 128-byte lanes; the large ones run long
// block runs and the folding loop for long.
std::vector<size_t> Lengths() {
  std::vector<size_t> lengths;
  for (size_t n = 0; n <= 2000; ++n) lengths.push_back(n);
  for (size_t n : {4096, 4096 + 31, 4096 + 32, 65535, 65536, 65536 + 17, 65536 + 55, 100003}) lengths.push_back(n);
  for (size_t n : {size_t{1} << 20, (size_t{1} << 20) + 55, (size_t{1} << 20) + 56}) lengths.push_back(n);
  for (size_t n : {1000003, 1000063, 1000111}) lengths.push_back(n);
  return lengths;
}

// The oracles give lower-case hex.
HashFormat LowerCase() {
  HashFormat format;
  format.capitalLetterHash.reset();
  return format;
}

// Feeds whole blocks in runs of `run` through UpdateBlocks, then the tail by
// the block-feeding protocol.
std::string FeedInRuns(int id, const uint8_t* data, size_t length, size_t run) {
  std::unique_ptr<HashBase> engine = HashMgr::CreateHash(id, LowerCase());
  const size_t n = engine->GetBlockSize();
  const size_t whole = length / n;
  for (size_t i = 0; i < whole; i += run) engine->UpdateBlocks(data + i * n, std::min(run, whole - i));
  std::vector<uint8_t> buffer(2 * n);
  std::copy(data + whole * n, data + length, buffer.begin());
  const unsigned k = engine->Pad(buffer.data(), static_cast<unsigned>(length - whole * n), length);
  engine->Update(buffer.data(), n);
  if (k > n) engine->Update(buffer.data() + n, n);
  return engine->GetValue();
}

class HashOracle : public ::testing::TestWithParam<OracleCase> {
 protected:
  void TearDown() override {
    ShaCpu::Allow(ShaCpu::All);
    HashCpu::ForcePortable(false);
  }

  // Each distinct code path of the engine on this processor: for SHA the
  // portable code, the vector schedule of SHA-512 without the AVX-512 form,
  // then everything; for the checksums the fast and the portable code.
  static std::vector<std::pair<std::string, std::function<void()>>> Paths(int id) {
    std::vector<std::pair<std::string, std::function<void()>>> paths;
    if (id >= kSha1 && id <= kSha512) {
      paths.emplace_back("portable", [] { ShaCpu::Allow(0); });
      const unsigned available = ShaCpu::Available();
      if (available & ShaCpu::Avx2) paths.emplace_back("avx2", [] { ShaCpu::Allow(ShaCpu::Avx2); });
      if (available != 0 && available != ShaCpu::Avx2) paths.emplace_back("all", [] { ShaCpu::Allow(ShaCpu::All); });
    } else if (id == kCrc32 || id == kAdler32) {
      paths.emplace_back("fast", [] { HashCpu::ForcePortable(false); });
      paths.emplace_back("portable", [] { HashCpu::ForcePortable(true); });
    } else {
      paths.emplace_back("default", [] {});
    }
    return paths;
  }
};

TEST_P(HashOracle, MatchesAtEveryLengthOnEveryPath) {
  const OracleCase& c = GetParam();
  const Oracle oracle = c.make();
  if (!oracle) GTEST_SKIP() << c.missing;
  const std::vector<uint8_t> data = testsupport::PatternVector((size_t{1} << 20) + 56 + 16, 1);
  if (oracle(data.data(), 3).empty()) GTEST_SKIP() << "the oracle offers no " << c.name;
  const std::vector<size_t> lengths = Lengths();
  std::vector<std::string> expected;
  // A start off the 16-byte grid exercises unaligned loads.
  for (size_t n : lengths) expected.push_back(oracle(data.data() + n % 16, n));
  const HashFormat lowerCase = LowerCase();
  for (const auto& [path, use] : Paths(c.id)) {
    use();
    int failures = 0;
    for (size_t i = 0; i < lengths.size(); ++i) {
      const size_t n = lengths[i];
      if (ComputeHash(c.id, data.data() + n % 16, n, lowerCase) != expected[i] && ++failures <= 3) {
        ADD_FAILURE() << path << " path, length " << n;
      }
    }
    EXPECT_EQ(failures, 0) << path << " path";
  }
}

// The block hashes of the table.
class HashOracleBlocks : public HashOracle {};

TEST_P(HashOracleBlocks, RunsOfAnySizeGiveTheSameValue) {
  // The processor paths keep the state in registers for a run of blocks;
  // where a run ends must not matter.
  const OracleCase& c = GetParam();
  const Oracle oracle = c.make();
  if (!oracle) GTEST_SKIP() << c.missing;
  ASSERT_TRUE(HashMgr::CreateHash(c.id)->IsBlockHash());
  const std::vector<uint8_t> message = testsupport::PatternVector(128 * 37 + 13, 7);
  const std::string expected = oracle(message.data(), message.size());
  if (expected.empty()) GTEST_SKIP() << "the oracle offers no " << c.name;
  for (const auto& [path, use] : Paths(c.id)) {
    use();
    for (size_t run : {1u, 2u, 3u, 5u, 8u, 16u, 100u}) {
      EXPECT_EQ(FeedInRuns(c.id, message.data(), message.size(), run), expected) << path << " path, run " << run;
    }
  }
}

std::string CaseName(const ::testing::TestParamInfo<OracleCase>& info) { return info.param.name; }

std::vector<OracleCase> BlockCases() {
  std::vector<OracleCase> cases;
  for (const OracleCase& c : kCases) {
    if (c.id != kCrc32 && c.id != kAdler32) cases.push_back(c);
  }
  return cases;
}

INSTANTIATE_TEST_SUITE_P(Engines, HashOracle, ::testing::ValuesIn(kCases), CaseName);
INSTANTIATE_TEST_SUITE_P(Engines, HashOracleBlocks, ::testing::ValuesIn(BlockCases()), CaseName);

TEST(HashOraclePaths, AllowTurnsOnlyAvailableFeaturesOn) {
  // The path tests above rely on this switch.
  ShaCpu::Allow(0);
  EXPECT_EQ(ShaCpu::InUse(), 0u);
  ShaCpu::Allow(ShaCpu::All);
  EXPECT_EQ(ShaCpu::InUse(), ShaCpu::Available());
}

}  // namespace
