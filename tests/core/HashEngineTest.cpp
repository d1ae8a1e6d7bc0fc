// One test for every engine: the vector files of tests/data/hash, and the
// invariants of the block-feeding protocol that every engine must keep.
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "hash/HashMgr.h"
#include "hash/HashFormat.h"
#include "support/TestPaths.h"

namespace {

struct Vector {
  std::string file;
  int line;
  int id;
  std::string message;
  std::string expected;
};

std::string Trim(const std::string& s) {
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return std::string();
  const size_t e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

std::string FromHex(const std::string& hex) {
  std::string out;
  for (size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  return out;
}

// Message forms: "text" (taken literally), x:HEX, repeat:N:"text" or repeat:N:x:HEX.
bool ParseMessage(const std::string& spec, std::string* out) {
  if (spec.size() >= 2 && spec.front() == '"' && spec.back() == '"') {
    *out = spec.substr(1, spec.size() - 2);
    return true;
  }
  if (spec.rfind("x:", 0) == 0) {
    *out = FromHex(spec.substr(2));
    return true;
  }
  if (spec.rfind("repeat:", 0) == 0) {
    const size_t colon = spec.find(':', 7);
    if (colon == std::string::npos) return false;
    const long count = std::stol(spec.substr(7, colon - 7));
    std::string unit;
    if (!ParseMessage(spec.substr(colon + 1), &unit)) return false;
    out->clear();
    out->reserve(unit.size() * count);
    for (long i = 0; i < count; ++i) *out += unit;
    return true;
  }
  return false;
}

// Each line: <registry name> | <message> | <expected value, lower case>.
std::vector<Vector> LoadVectors() {
  HashMgr::Get().Build();
  std::vector<Vector> result;
  const std::string dir = testsupport::DataDir() + "/hash";
  DIR* d = opendir(dir.c_str());
  if (d == nullptr) return result;
  std::vector<std::string> names;
  while (dirent* e = readdir(d)) {
    const std::string name = e->d_name;
    if (name.size() > 4 && name.substr(name.size() - 4) == ".txt") names.push_back(name);
  }
  closedir(d);
  std::sort(names.begin(), names.end());
  for (const std::string& name : names) {
    std::ifstream in(dir + "/" + name);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
      ++number;
      line = Trim(line);
      if (line.empty() || line[0] == '#') continue;
      const size_t a = line.find(" | ");
      const size_t b = line.rfind(" | ");
      Vector v{name, number, -1, "", ""};
      if (a == std::string::npos || a == b) {
        ADD_FAILURE() << name << ":" << number << ": not a vector line";
        continue;
      }
      v.id = HashMgr::Get().FindByName(Trim(line.substr(0, a)));
      v.expected = Trim(line.substr(b + 3));
      if (v.id < 0 || !ParseMessage(Trim(line.substr(a + 3, b - a - 3)), &v.message)) {
        ADD_FAILURE() << name << ":" << number << ": bad type or message";
        continue;
      }
      result.push_back(v);
    }
  }
  return result;
}

}  // namespace

TEST(HashEngine, PublishedVectors) {
  // The files hold lower-case values, while the checksum types default to
  // capitals; Cksum values are in the decimal form.
  HashFormat lowerCase;
  lowerCase.capitalLetterHash.reset();
  const std::vector<Vector> vectors = LoadVectors();
  // Every engine has published vectors: a missing or misnamed file must not
  // pass as an engine without faults.
  std::vector<int> perEngine(HashTypeCount);
  for (const Vector& v : vectors) ++perEngine.at(static_cast<size_t>(v.id));
  for (int id = 0; id < HashTypeCount; ++id) {
    EXPECT_GT(perEngine[id], 0) << "no vectors for " << HashMgr::Get().GetName(id) << " in " << testsupport::DataDir();
  }
  for (const Vector& v : vectors) {
    auto engine = HashMgr::CreateHash(v.id);
    if (!engine) {
      ADD_FAILURE() << v.file << ":" << v.line << ": no engine for id " << v.id;
      continue;
    }
    EXPECT_EQ(ComputeHash(v.id, v.message.data(), v.message.size(), lowerCase), v.expected)
        << v.file << ":" << v.line;
  }
}

namespace {
// Runs the protocol by hand: full blocks through Update one by one or in
// runs through UpdateBlocks, then the tail, then Pad with the whole length.
std::string FeedInPieces(HashBase& engine, const std::string& message, size_t run) {
  const auto* data = reinterpret_cast<const uint8_t*>(message.data());
  const size_t n = engine.GetBlockSize();
  const size_t whole = message.size() / n;
  for (size_t i = 0; i < whole;) {
    const size_t blocks = std::min(run, whole - i);
    if (blocks == 1) {
      engine.Update(data + i * n, n);
    } else {
      engine.UpdateBlocks(data + i * n, blocks);
    }
    i += blocks;
  }
  const size_t r = message.size() - whole * n;
  if (engine.IsBlockHash()) {
    std::vector<uint8_t> buffer(2 * n, 0xEE);
    std::copy(data + whole * n, data + message.size(), buffer.begin());
    const unsigned k = engine.Pad(buffer.data(), static_cast<unsigned>(r), message.size());
    EXPECT_TRUE(k == n || k == 2 * n);
    engine.Update(buffer.data(), n);
    if (k > n) engine.Update(buffer.data() + n, n);
  } else {
    // A checksum engine takes any length: feed the tail byte by byte.
    for (size_t i = 0; i < r; ++i) engine.Update(data + whole * n + i, 1);
  }
  return engine.GetValue();
}
}  // namespace

TEST(HashEngine, ProtocolInvariants) {
  std::string message;
  for (int i = 0; i < 5000; ++i) message.push_back(static_cast<char>((i * 131 + 7) & 0xFF));
  for (int id = 0; id < HashTypeCount; ++id) {
    auto engine = HashMgr::CreateHash(id);
    ASSERT_TRUE(engine) << "no engine for id " << id;
    EXPECT_EQ(engine->GetHashType(), id);
    const size_t n = engine->GetBlockSize();
    // 37 blocks and a tail: runs of any size, which may end anywhere.
    for (size_t length : {size_t{0}, size_t{1}, n - 1, n, n + 1, 2 * n, 3 * n + 5, 37 * n + 13, message.size()}) {
      const std::string m = message.substr(0, std::min(length, message.size()));
      const std::string once = ComputeHash(id, m.data(), m.size());
      for (size_t run : {1, 2, 3, 5, 8, 16, 100}) {
        engine->Init();
        const std::string pieces = FeedInPieces(*engine, m, run);
        EXPECT_EQ(pieces, once) << "id " << id << " length " << m.size() << " run " << run;
        // GetValue leaves the state alone.
        EXPECT_EQ(engine->GetValue(), pieces) << "id " << id;
      }
    }
  }
}

TEST(HashEngine, CapitalLetterHashPerType) {
  HashFormat md5Capital;
  md5Capital.capitalLetterHash.reset();
  md5Capital.capitalLetterHash[24] = true;
  EXPECT_EQ(ComputeHash(24, "abc", 3, md5Capital), "900150983CD24FB0D6963F7D28E17F72");
  EXPECT_EQ(ComputeHash(29, "abc", 3, md5Capital), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(ComputeHash(4, "abc", 3, md5Capital), "352441c2");
  // Without a format the built-in defaults hold: capitals for ids 0 to 5.
  EXPECT_EQ(ComputeHash(24, "abc", 3), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(ComputeHash(4, "abc", 3), "352441C2");
  for (int id = -1; id <= HashTypeCount; ++id) {
    EXPECT_EQ(HashFormat().IsCapitalLetterHash(id), id >= 0 && id <= 5) << id;
  }
  EXPECT_FALSE(md5Capital.IsCapitalLetterHash(HashTypeCount));
}

TEST(HashEngine, EngineKeepsItsOwnFormat) {
  HashFormat lowerCase;
  lowerCase.capitalLetterHash.reset();
  auto lower = HashMgr::CreateHash(4, lowerCase);
  auto byDefault = HashMgr::CreateHash(4);
  ASSERT_TRUE(lower && byDefault);
  EXPECT_EQ(lower->GetFormat(), lowerCase);
  EXPECT_EQ(byDefault->GetFormat(), HashFormat());
  EXPECT_EQ(FeedMessage(*lower, reinterpret_cast<const uint8_t*>("abc"), 3), "352441c2");
  EXPECT_EQ(FeedMessage(*byDefault, reinterpret_cast<const uint8_t*>("abc"), 3), "352441C2");
  // A new format changes how the value is written, not the state; Init
  // keeps the format.
  lower->SetFormat(HashFormat());
  EXPECT_EQ(lower->GetValue(), "352441C2");
  lower->Init();
  EXPECT_EQ(FeedMessage(*lower, reinterpret_cast<const uint8_t*>("abc"), 3), "352441C2");
}

TEST(HashEngine, Havals6And7AreTheSameAlgorithm) {
  std::string message;
  for (size_t length = 0; length < 300; length += 13) {
    message.assign(length, 'h');
    EXPECT_EQ(ComputeHash(6, message.data(), length), ComputeHash(7, message.data(), length));
  }
}
