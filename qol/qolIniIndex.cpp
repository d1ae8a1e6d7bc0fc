#include "qol/qolIniIndex.h"

#include <cwctype>

uint32_t qolIniIndex::Hash(uint32_t parent, const wxString& name) {
  // FNV-1a over the parent and the lower-case characters.
  uint64_t h = 0xCBF29CE484222325ull ^ parent;
  for (const wxChar c : name) {
    h ^= static_cast<uint64_t>(std::towlower(static_cast<wint_t>(c)));
    h *= 0x100000001B3ull;
  }
  return static_cast<uint32_t>(h ^ (h >> 32));
}

void qolIniIndex::Reserve(size_t count) {
  size_t capacity = 16;
  while (capacity * 7 < count * 10) capacity *= 2;
  if (capacity > slots.size()) Rehash(capacity);
}

void qolIniIndex::Clear() {
  slots.clear();
  used = 0;
  live = 0;
}

void qolIniIndex::Insert(uint32_t hash, uint32_t id) {
  // At most 70% of the slots in use keeps the probe runs short; when erased
  // marks fill them, a rehash of the same size clears those.
  if ((used + 1) * 10 > slots.size() * 7) {
    Rehash(slots.empty() ? 16 : (live + 1) * 10 > slots.size() * 7 / 2 ? slots.size() * 2 : slots.size());
  }
  ++live;
  for (size_t i = Start(hash);; i = (i + 1) & (slots.size() - 1)) {
    Slot& slot = slots[i];
    if (slot.id == kEmpty || slot.id == kErased) {
      if (slot.id == kEmpty) ++used;
      slot.id = id;
      slot.hash = hash;
      return;
    }
  }
}

void qolIniIndex::Erase(uint32_t hash, uint32_t id) {
  if (slots.empty()) return;
  for (size_t i = Start(hash);; i = (i + 1) & (slots.size() - 1)) {
    Slot& slot = slots[i];
    if (slot.id == kEmpty) return;
    if (slot.id == id) {
      slot.id = kErased;
      --live;
      return;
    }
  }
}

void qolIniIndex::Rehash(size_t capacity) {
  std::vector<Slot> old;
  old.swap(slots);
  slots.assign(capacity, Slot());
  used = 0;
  live = 0;
  for (const Slot& slot : old) {
    if (slot.id != kEmpty && slot.id != kErased) Insert(slot.hash, slot.id);
  }
}
