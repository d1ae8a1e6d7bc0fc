#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <wx/string.h>

/**
 * Finds the groups or entries of the settings store by parent and name, with
 * names compared without regard to case, as the toolkit's store compares
 * them. Holds only ids and hashes (8 bytes a slot, open addressing); the
 * caller tells whether an id's name matches, so a name is kept once, where
 * the store keeps it.
 */
class qolIniIndex {
 public:
  static constexpr uint32_t kNone = UINT32_MAX;

  /** The hash of a name in its parent, folded to lower case. */
  static uint32_t Hash(uint32_t parent, const wxString& name);

  void Reserve(size_t count);
  void Clear();
  void Insert(uint32_t hash, uint32_t id);
  void Erase(uint32_t hash, uint32_t id);
  /** The first id of this hash for which match(id) holds; kNone if none. */
  template <class Match>
  uint32_t Find(uint32_t hash, Match match) const {
    if (slots.empty()) return kNone;
    for (size_t i = Start(hash);; i = (i + 1) & (slots.size() - 1)) {
      const Slot& slot = slots[i];
      if (slot.id == kEmpty) return kNone;
      if (slot.id != kErased && slot.hash == hash && match(slot.id)) return slot.id;
    }
  }

 private:
  static constexpr uint32_t kEmpty = UINT32_MAX;
  static constexpr uint32_t kErased = UINT32_MAX - 1;
  struct Slot {
    uint32_t id = kEmpty;
    uint32_t hash = 0;
  };

  size_t Start(uint32_t hash) const { return (hash * size_t{0x9E3779B1u}) & (slots.size() - 1); }
  void Rehash(size_t capacity);

  std::vector<Slot> slots;
  /** Slots that hold an id or an erased mark. */
  size_t used = 0;
  /** Slots that hold an id. */
  size_t live = 0;
};
