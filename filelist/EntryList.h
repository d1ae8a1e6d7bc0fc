#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include <wx/thread.h>

#include "filelist/EntryIndexTable.h"
#include "filelist/FileEntry.h"

/**
 * The entries of the list, owned, in the order the list view shows them
 * (row i is entry i), under the application's one lock, which also guards
 * the registry of running workers (GetLock()).
 *
 * Every operation runs through a Locked object, which holds the lock for
 * as long as it lives:
 *
 *     EntryList::Locked locked = list.Lock();
 *     for (size_t i = 0; i < locked.GetCount(); ++i) Show(*locked.GetEntry(i));
 *
 * Rules for an entry pointer held outside the lock:
 * - An entry keeps its address until it is removed (Remove, Clear). Adding,
 *   adopting and sorting move pointers within the list, never entries.
 * - An index means something only while the lock is held: adding, removing
 *   and sorting change the entry it names. Across an unlock keep the
 *   pointer and ask IndexOf again.
 * - A pointer kept across an unlock may name an entry that was removed and
 *   deleted meanwhile. Dereference it only under the lock, after Contains
 *   (or IndexOf) confirmed it; skip it otherwise.
 * - Contains can't tell a deleted entry from a new one that was given the
 *   same address. So nothing removes entries while a worker holds pointers
 *   (the window changes no rows while it is busy).
 * - An entry has no lock of its own: a listed entry's fields are read and
 *   written only under the list's lock. A worker copies an entry under the
 *   lock, works on the copy without it, and writes the copy back under the
 *   lock after Contains confirmed the entry again.
 * - The lock is recursive: the thread that holds it may lock again.
 */
class EntryList {
 public:
  static constexpr size_t npos = static_cast<size_t>(-1);

  /** The list with its lock held; every operation of the list. */
  class Locked {
   public:
    explicit Locked(EntryList& list) : list(list), locker(list.lock) {}
    Locked(const Locked&) = delete;
    Locked& operator=(const Locked&) = delete;

    size_t GetCount() const { return list.entries.size(); }
    /** The entry at an index of the list's order. */
    FileEntry* GetEntry(size_t index) const { return list.entries[index].get(); }
    /** Where a listed entry stands; npos when the pointer names none. */
    size_t IndexOf(const FileEntry* entry) const;
    /** Whether the pointer still names an entry of the list. */
    bool Contains(const FileEntry* entry) const { return IndexOf(entry) != npos; }
    bool HasPending() const;

    /** Appends a copy of `entry`; returns the copy. */
    FileEntry* Add(const FileEntry& entry);
    /** Appends the given entries in their order, taking them over (no
     *  copy); a batch of a checksum file or of an add. */
    void Adopt(std::vector<std::unique_ptr<FileEntry>>&& added);
    /** Removes and deletes every listed entry among `removed` in one pass
     *  over the list; pointers that name no entry are ignored. The others
     *  keep their order. Returns the number removed. */
    size_t Remove(const std::vector<const FileEntry*>& removed);
    /** Deletes every entry. */
    void Clear();
    void ClearPendingFlags();
    /** Orders the list by a column for hash type `t` (FileEntry::Compare,
     *  names in the natural order when `natural`), ascending or descending;
     *  entries that compare equal keep their order. */
    void Sort(int column, int t, bool ascending, bool natural);
    void Reserve(size_t count);

   private:
    EntryList& list;
    wxCriticalSectionLocker locker;
  };

  EntryList();
  ~EntryList();
  EntryList(const EntryList&) = delete;
  EntryList& operator=(const EntryList&) = delete;

  /** Takes the lock (waiting for it) until the object returned ends. */
  Locked Lock() { return Locked(*this); }

  /** The lock itself: the registry of running workers shares it. */
  wxCriticalSection& GetLock() { return lock; }

 private:
  /** Numbers the entries from `first` on again after they moved. */
  void Reindex(size_t first);

  wxCriticalSection lock;
  std::vector<std::unique_ptr<FileEntry>> entries;
  // Where each entry stands, so that the workers' check per entry and a
  // row's lookup cost O(1).
  EntryIndexTable indexes;
};
