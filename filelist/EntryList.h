#pragma once

#include <memory>
#include <vector>

#include <wx/thread.h>

#include "filelist/EntryPointerSet.h"
#include "filelist/FileEntry.h"

/**
 * The entries of the list, owned, under the application's one lock (which
 * also guards the registry of running workers: GetLock()). Every operation
 * takes a flag that says whether to take the lock itself; callers that
 * already hold it pass false.
 */
class EntryList {
 public:
  EntryList();
  ~EntryList();
  EntryList(const EntryList&) = delete;
  EntryList& operator=(const EntryList&) = delete;

  wxCriticalSection& GetLock() { return lock; }

  /** Appends a copy of `entry`; returns the copy. */
  FileEntry* AddEntry(const FileEntry& entry, bool takeLock);
  /** Appends the given entries in their order, taking them over (no copy);
   *  for a checksum file of many lines. */
  void AdoptEntries(std::vector<std::unique_ptr<FileEntry>>&& added, bool takeLock);
  /** Removes and deletes the entry when it is in the list. */
  void RemoveEntry(FileEntry* entry, bool takeLock);
  void ClearEntries(bool takeLock);
  /** Whether the pointer still names an entry of the list. */
  bool ContainsEntry(const FileEntry* entry, bool takeLock) const;
  size_t GetEntryCount(bool takeLock) const;
  bool HasPendingEntries(bool takeLock) const;
  void ClearPendingFlags(bool takeLock);
  void Reserve(size_t count);

  /** The entry at an index, in the order of addition; the caller holds the
   *  lock. */
  FileEntry* GetEntry(size_t index) const { return entries[index].get(); }

 private:
  /** Takes the lock only when asked to. */
  class Guard {
   public:
    Guard(wxCriticalSection& section, bool take) : section(take ? &section : nullptr) {
      if (this->section != nullptr) this->section->Enter();
    }
    ~Guard() {
      if (section != nullptr) section->Leave();
    }

   private:
    wxCriticalSection* section;
  };

  mutable wxCriticalSection lock;
  std::vector<std::unique_ptr<FileEntry>> entries;
  // The same pointers, so that the workers' check per entry costs O(1).
  EntryPointerSet members;
};
