/*
 * Keeps the registry of hash records and turns ids into engines. Build empties the records and
 * re-adds every type in a fixed order. Add also fills byId, which points at the first record of
 * each id from the first pseudo type upward. Find uses byId inside that range and a linear search
 * outside it. The name getters go through Find and fall back to the plain name when a text is
 * empty. CreateHash gets an engine from CreateEngine and applies the caller's format. ComputeHash
 * runs a whole message in memory through such an engine.
 */
#include "hash/HashMgr.h"

#include "hash/HashShortNames.h"

#include "hash/HashAdler32.h"
#include "hash/HashCksum.h"
#include "hash/HashCrc16Ccitt.h"
#include "hash/HashCrc24.h"
#include "hash/HashCrc32.h"
#include "hash/HashFcs16.h"
#include "hash/HashHaval.h"
#include "hash/HashMd2.h"
#include "hash/HashMd4.h"
#include "hash/HashMd5.h"
#include "hash/HashRipemd128.h"
#include "hash/HashRipemd160.h"
#include "hash/HashRipemd256.h"
#include "hash/HashRipemd320.h"
#include "hash/HashSha1.h"
#include "hash/HashSha256.h"
#include "hash/HashSha384.h"
#include "hash/HashSha512.h"
#include "hash/HashTiger.h"
#include "hash/HashWhirlpool2001.h"
#include "hash/HashWhirlpool2003.h"

namespace {
// The engine of a real type, in the default format; null for any other id.
std::unique_ptr<HashBase> CreateEngine(int id) {
  // Ids 0 to 35 each have an engine; anything else, including the pseudo types, gets null.
  switch (id) {
    case 0: return std::make_unique<HashAdler32>();
    case 1: return std::make_unique<HashCksum>();
    case 2: return std::make_unique<HashCrc16Ccitt>();
    case 3: return std::make_unique<HashCrc24>();
    case 4: return std::make_unique<HashCrc32>();
    case 5: return std::make_unique<HashFcs16>();
    // Id 6 builds the same variant as id 7 (128 bits, 3 passes) but under its own id.
    case 6: return std::make_unique<HashHaval>(6, 128, 3);
    case 7: case 8: case 9: case 10: case 11:
    case 12: case 13: case 14: case 15: case 16:
    case 17: case 18: case 19: case 20: case 21: {
      // bits = 128 + 32·(k mod 5) and passes = 3 + k/5. Example: id 13 gives k = 6, hence 160 bits
      // and 4 passes. Id 21 gives 256 bits and 5 passes, matching the id formula in Build.
      const int k = id - 7;
      return std::make_unique<HashHaval>(id, 128 + 32 * (k % 5), 3 + k / 5);
    }
    case 22: return std::make_unique<HashMd2>();
    case 23: return std::make_unique<HashMd4>();
    case 24: return std::make_unique<HashMd5>();
    case 25: return std::make_unique<HashRipemd128>();
    case 26: return std::make_unique<HashRipemd160>();
    case 27: return std::make_unique<HashRipemd256>();
    case 28: return std::make_unique<HashRipemd320>();
    case 29: return std::make_unique<HashSha1>();
    case 30: return std::make_unique<HashSha256>();
    case 31: return std::make_unique<HashSha384>();
    case 32: return std::make_unique<HashSha512>();
    case 33: return std::make_unique<HashTiger>();
    case 34: return std::make_unique<HashWhirlpool2001>();
    case 35: return std::make_unique<HashWhirlpool2003>();
    default: return nullptr;
  }
}
}  // namespace

HashMgr& HashMgr::Get() {
  // A function-local static, built on the first call; since C++11 that initialisation is
  // thread-safe.
  static HashMgr registry;
  return registry;
}

void HashMgr::Build(const std::string& confirmDisplay, const std::string& generalDisplay) {
  // Clearing `records` destroys the old HashData objects, so byId is reset as well; otherwise its
  // pointers would dangle.
  records.clear();
  byId.fill(nullptr);
  // The pseudo types get hex length 0 and no description, so GetDescription returns their name.
  Add(HashTypeConfirm, 0, "(Confirm)", "", confirmDisplay);
  Add(HashTypeGeneral, 0, "(General)", "", generalDisplay);
  Add(0, 8, "Adler-32", "", "");
  Add(1, 8, "Cksum", "", "");
  Add(2, 4, "CRC16 (CCITT)", "", "");
  Add(3, 6, "CRC24", "", "");
  Add(4, 8, "CRC32", "", "");
  Add(5, 4, "FCS16", "", "");
  Add(6, 32, "HAVAL", "HAVAL (128bits, 3passes)", "");
  // The HAVAL variants by output length, then by passes, as the menus list them.
  static const int kBits[] = {128, 160, 192, 224, 256};
  // Records go in by output length first, so the ids run 7, 12, 17, 8, 13, 18 and so on. Example:
  // b = 0 with 4 passes gives id 12, "HAVAL (128-4)" and hex length 32.
  for (int b = 0; b < 5; ++b) {
    for (int passes = 3; passes <= 5; ++passes) {
      const int id = 7 + b + (passes - 3) * 5;
      const int bits = kBits[b];
      Add(id, bits / 4, "HAVAL (" + std::to_string(bits) + "-" + std::to_string(passes) + ")",
          "HAVAL (" + std::to_string(bits) + "bits, " + std::to_string(passes) + "passes)", "");
    }
  }
  Add(22, 32, "MD2", "", "");
  Add(23, 32, "MD4", "", "");
  Add(24, 32, "MD5", "", "");
  Add(25, 32, "RIPEMD-128", "", "");
  Add(26, 40, "RIPEMD-160", "", "");
  Add(27, 64, "RIPEMD-256", "", "");
  Add(28, 80, "RIPEMD-320", "", "");
  Add(29, 40, "SHA-1", "", "");
  Add(30, 64, "SHA-256", "", "");
  Add(31, 96, "SHA-384", "", "");
  Add(32, 128, "SHA-512", "", "");
  Add(33, 48, "Tiger", "", "");
  Add(34, 128, "WHIRLPOOL 2001", "", "");
  Add(35, 128, "WHIRLPOOL 2003", "", "");
}

void HashMgr::Add(int id, int hexLength, const std::string& name, const std::string& description,
                  const std::string& displayName) {
  records.push_back(std::make_unique<HashData>(id, hexLength, name, description, displayName));
  // Only the first record of an id fills its slot. A later duplicate stays in `records`, but Find
  // never returns it for an id inside the table range.
  if (id >= kFirstId && id < HashTypeCount && byId[id - kFirstId] == nullptr) {
    byId[id - kFirstId] = records.back().get();
  }
}

bool HashMgr::IsValid(int id, bool realOnly) {
  // The pseudo types are valid only when realOnly is false.
  if (id == HashTypeConfirm || id == HashTypeGeneral) return !realOnly;
  return id >= 0 && id < HashTypeCount;
}

const HashData* HashMgr::Find(int id) const {
  // A table slot that holds no record yields null without a search.
  if (id >= kFirstId && id < HashTypeCount) return byId[id - kFirstId];
  // Only Add() can bring an id outside the table.
  for (const auto& record : records) {
    if (record->id == id) return record.get();
  }
  return nullptr;
}

int HashMgr::FindByName(const std::string& name) const {
  // The search is exact and case-sensitive, and returns the first match in Build order.
  for (const auto& record : records) {
    if (record->name == name) return record->id;
  }
  return HashTypeNone;
}

int HashMgr::FindByNameOrShortName(const std::string& name) const {
  const int id = FindByName(name);
  // A pseudo type's name, such as "(Confirm)", fails IsValid here, so it goes on to the short-name
  // lookup.
  if (IsValid(id, true)) return id;
  return FindHashShortName(name);
}

int HashMgr::GetHexLength(int id) const {
  const HashData* record = Find(id);
  // An unknown id gives length 0.
  return record != nullptr ? record->hexLength : 0;
}

std::string HashMgr::GetName(int id) const {
  const HashData* record = Find(id);
  return record != nullptr ? record->name : std::string();
}

std::string HashMgr::GetDescription(int id) const {
  const HashData* record = Find(id);
  if (record == nullptr) return std::string();
  // Example: MD5 is added with an empty description, so GetDescription(24) returns "MD5".
  return record->description.empty() ? record->name : record->description;
}

std::string HashMgr::GetDisplayName(int id) const {
  const HashData* record = Find(id);
  if (record == nullptr) return std::string();
  return record->displayName.empty() ? record->name : record->displayName;
}

std::unique_ptr<HashBase> HashMgr::CreateHash(int id, const HashFormat& format) {
  // CreateEngine builds the engine in the default format, and SetFormat replaces that format. For
  // an unknown id the null passes through.
  std::unique_ptr<HashBase> engine = CreateEngine(id);
  if (engine) engine->SetFormat(format);
  return engine;
}

std::string ComputeHash(int id, const void* data, size_t length, const HashFormat& format) {
  std::unique_ptr<HashBase> engine = HashMgr::CreateHash(id, format);
  // An id without an engine yields an empty string rather than a value.
  if (!engine) return std::string();
  return FeedMessage(*engine, static_cast<const uint8_t*>(data), length);
}
