#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class FileEntry;

/**
 * The addresses of the entries of a list, for the workers' check whether an
 * entry is still listed. A flat table with open addressing: one pointer per
 * slot, at most half of the slots in use, no allocation per entry (a
 * node-based set costs about five times as much per entry of a large list).
 */
class EntryPointerSet {
 public:
  /** Adds `entry`; false when it was there already. */
  bool Insert(const FileEntry* entry);
  /** Removes `entry`; false when it was not there. */
  bool Erase(const FileEntry* entry);
  bool Contains(const FileEntry* entry) const;
  void Clear();
  /** Room for `count` entries without growing. */
  void Reserve(size_t count);
  size_t Size() const { return used; }

 private:
  size_t SlotOf(const FileEntry* entry) const;
  void Rehash(size_t slotCount);

  std::vector<const FileEntry*> slots;
  size_t used = 0;
};
