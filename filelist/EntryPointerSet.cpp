#include "filelist/EntryPointerSet.h"

#include <algorithm>

namespace {
const size_t kMinSlots = 16;
}  // namespace

size_t EntryPointerSet::SlotOf(const FileEntry* entry) const {
  // Fibonacci hashing of the address: allocations are aligned, so the low
  // bits say little, and the multiplication spreads the others.
  const uint64_t key = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(entry)) * 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>(key >> 32) & (slots.size() - 1);
}

bool EntryPointerSet::Contains(const FileEntry* entry) const {
  if (entry == nullptr || slots.empty()) return false;
  for (size_t i = SlotOf(entry);; i = (i + 1) & (slots.size() - 1)) {
    if (slots[i] == entry) return true;
    if (slots[i] == nullptr) return false;
  }
}

bool EntryPointerSet::Insert(const FileEntry* entry) {
  if (entry == nullptr) return false;
  if (2 * (used + 1) > slots.size()) Rehash(std::max(kMinSlots, 2 * slots.size()));
  size_t i = SlotOf(entry);
  for (; slots[i] != nullptr; i = (i + 1) & (slots.size() - 1)) {
    if (slots[i] == entry) return false;
  }
  slots[i] = entry;
  ++used;
  return true;
}

bool EntryPointerSet::Erase(const FileEntry* entry) {
  if (entry == nullptr || slots.empty()) return false;
  const size_t mask = slots.size() - 1;
  size_t hole = SlotOf(entry);
  for (; slots[hole] != entry; hole = (hole + 1) & mask) {
    if (slots[hole] == nullptr) return false;
  }
  // Backward shift: every entry of the run after the hole that may sit in
  // it (its home slot is not between the hole and itself) moves into it, so
  // no search stops early at the emptied slot.
  for (size_t next = (hole + 1) & mask; slots[next] != nullptr; next = (next + 1) & mask) {
    const size_t home = SlotOf(slots[next]);
    const bool stays = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
    if (!stays) {
      slots[hole] = slots[next];
      hole = next;
    }
  }
  slots[hole] = nullptr;
  --used;
  return true;
}

void EntryPointerSet::Clear() {
  std::vector<const FileEntry*>().swap(slots);
  used = 0;
}

void EntryPointerSet::Reserve(size_t count) {
  size_t wanted = kMinSlots;
  while (wanted < 2 * count) wanted *= 2;
  if (wanted > slots.size()) Rehash(wanted);
}

void EntryPointerSet::Rehash(size_t slotCount) {
  std::vector<const FileEntry*> old(slotCount, nullptr);
  old.swap(slots);
  for (const FileEntry* entry : old) {
    if (entry == nullptr) continue;
    size_t i = SlotOf(entry);
    while (slots[i] != nullptr) i = (i + 1) & (slots.size() - 1);
    slots[i] = entry;
  }
}
