#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class FileEntry;

/**
 * Where each entry of a list stands, by its address: for the workers' check
 * whether an entry is still listed and for a row's lookup. A flat table
 * with open addressing: one address and index per slot, at most half of
 * the slots in use, no allocation per entry (a node-based map costs about
 * four times as much per entry of a large list).
 */
class EntryIndexTable {
 public:
  static constexpr size_t npos = static_cast<size_t>(-1);

  /** Adds `entry` at `index`, or moves it there when it is in already. */
  void Set(const FileEntry* entry, size_t index);
  /** Removes `entry`; false when it was not there. */
  bool Erase(const FileEntry* entry);
  /** The index of `entry`, or npos. */
  size_t Find(const FileEntry* entry) const;
  bool Contains(const FileEntry* entry) const { return Find(entry) != npos; }
  void Clear();
  /** Room for `count` entries without growing. */
  void Reserve(size_t count);
  size_t Size() const { return used; }

 private:
  struct Slot {
    const FileEntry* entry;
    size_t index;
  };

  size_t SlotOf(const FileEntry* entry) const;
  void Rehash(size_t slotCount);

  std::vector<Slot> slots;
  size_t used = 0;
};
