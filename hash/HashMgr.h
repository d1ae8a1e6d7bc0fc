#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "hash/HashBase.h"
#include "hash/HashData.h"

/**
 * The registry of hash types: names, hex lengths and engine creation by id.
 * One instance exists (Get()); it is built once at start-up and only read
 * after that, from any thread.
 */
class HashMgr {
 public:
  virtual ~HashMgr() = default;

  /** The one registry of the process. */
  static HashMgr& Get();

  /** Empties the registry and adds the records of every type, the two
   *  pseudo types first. `confirmDisplay` and `generalDisplay` are the
   *  (translated) names shown for the pseudo types. */
  void Build(const std::string& confirmDisplay = "(Confirm)",
             const std::string& generalDisplay = "(General File)");
  void Add(int id, int hexLength, const std::string& name, const std::string& description,
           const std::string& displayName);

  /** -3 and -2 are valid exactly when `realOnly` is false; else 0..35. */
  static bool IsValid(int id, bool realOnly);
  /** The id of the first record whose name equals `name` exactly; -1. */
  int FindByName(const std::string& name) const;
  /** The id of a registry name or of a short name (without regard to case);
   *  -1 when neither names a real type. */
  int FindByNameOrShortName(const std::string& name) const;
  int GetHexLength(int id) const;
  std::string GetName(int id) const;
  std::string GetDescription(int id) const;
  std::string GetDisplayName(int id) const;
  /** A new engine for a real type, initialised, that writes its value in
   *  `format`; null for any other id. */
  static std::unique_ptr<HashBase> CreateHash(int id, const HashFormat& format = HashFormat());

 private:
  /** The lowest id with a slot in `byId`: the first pseudo type. */
  static constexpr int kFirstId = HashTypeConfirm;

  const HashData* Find(int id) const;

  std::vector<std::unique_ptr<HashData>> records;
  /** The first record of each id from kFirstId to the last real type, so
   *  that the per-entry lookups (hex length, names) take no search. */
  std::array<const HashData*, HashTypeCount - kFirstId> byId{};
};

/** The value of a message in memory, by the block-feeding protocol with a
 *  fresh engine, in `format`; empty for an id without an engine. */
std::string ComputeHash(int id, const void* data, size_t length, const HashFormat& format = HashFormat());
