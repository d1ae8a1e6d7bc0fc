#include "filelist/EntryIndexTable.h"

#include <algorithm>

namespace {
const size_t kMinSlots = 16;
}  // namespace

size_t EntryIndexTable::SlotOf(const FileEntry* entry) const {
  // Fibonacci hashing of the address: allocations are aligned, so the low
  // bits say little, and the multiplication spreads the others.
  const uint64_t key = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(entry)) * 0x9E3779B97F4A7C15ull;
  return static_cast<size_t>(key >> 32) & (slots.size() - 1);
}

size_t EntryIndexTable::Find(const FileEntry* entry) const {
  if (entry == nullptr || slots.empty()) return npos;
  for (size_t i = SlotOf(entry);; i = (i + 1) & (slots.size() - 1)) {
    if (slots[i].entry == entry) return slots[i].index;
    if (slots[i].entry == nullptr) return npos;
  }
}

void EntryIndexTable::Set(const FileEntry* entry, size_t index) {
  if (entry == nullptr) return;
  if (2 * (used + 1) > slots.size()) Rehash(std::max(kMinSlots, 2 * slots.size()));
  size_t i = SlotOf(entry);
  for (; slots[i].entry != nullptr; i = (i + 1) & (slots.size() - 1)) {
    if (slots[i].entry == entry) {
      slots[i].index = index;
      return;
    }
  }
  slots[i] = {entry, index};
  ++used;
}

bool EntryIndexTable::Erase(const FileEntry* entry) {
  if (entry == nullptr || slots.empty()) return false;
  const size_t mask = slots.size() - 1;
  size_t hole = SlotOf(entry);
  for (; slots[hole].entry != entry; hole = (hole + 1) & mask) {
    if (slots[hole].entry == nullptr) return false;
  }
  // Backward shift: every entry of the run after the hole that may sit in
  // it (its home slot is not between the hole and itself) moves into it, so
  // no search stops early at the emptied slot.
  for (size_t next = (hole + 1) & mask; slots[next].entry != nullptr; next = (next + 1) & mask) {
    const size_t home = SlotOf(slots[next].entry);
    const bool stays = hole <= next ? (hole < home && home <= next) : (hole < home || home <= next);
    if (!stays) {
      slots[hole] = slots[next];
      hole = next;
    }
  }
  slots[hole] = {nullptr, 0};
  --used;
  return true;
}

void EntryIndexTable::Clear() {
  std::vector<Slot>().swap(slots);
  used = 0;
}

void EntryIndexTable::Reserve(size_t count) {
  size_t wanted = kMinSlots;
  while (wanted < 2 * count) wanted *= 2;
  if (wanted > slots.size()) Rehash(wanted);
}

void EntryIndexTable::Rehash(size_t slotCount) {
  std::vector<Slot> old(slotCount, Slot{nullptr, 0});
  old.swap(slots);
  for (const Slot& slot : old) {
    if (slot.entry == nullptr) continue;
    size_t i = SlotOf(slot.entry);
    while (slots[i].entry != nullptr) i = (i + 1) & (slots.size() - 1);
    slots[i] = slot;
  }
}
