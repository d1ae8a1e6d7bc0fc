#include "filelist/EntryList.h"

#include <algorithm>

EntryList::EntryList() = default;
EntryList::~EntryList() = default;

FileEntry* EntryList::AddEntry(const FileEntry& entry, bool takeLock) {
  Guard guard(lock, takeLock);
  entries.push_back(std::make_unique<FileEntry>(entry));
  FileEntry* copy = entries.back().get();
  members.Insert(copy);
  return copy;
}

void EntryList::AdoptEntries(std::vector<std::unique_ptr<FileEntry>>&& added, bool takeLock) {
  Guard guard(lock, takeLock);
  // Grown by doubling, so that many small batches stay linear.
  const size_t needed = entries.size() + added.size();
  if (entries.capacity() < needed) entries.reserve(std::max(needed, 2 * entries.capacity()));
  members.Reserve(needed);
  for (auto& entry : added) {
    members.Insert(entry.get());
    entries.push_back(std::move(entry));
  }
  added.clear();
}

void EntryList::RemoveEntry(FileEntry* entry, bool takeLock) {
  Guard guard(lock, takeLock);
  if (!members.Erase(entry)) return;
  auto it = std::find_if(entries.begin(), entries.end(), [entry](const auto& e) { return e.get() == entry; });
  if (it != entries.end()) entries.erase(it);
}

void EntryList::ClearEntries(bool takeLock) {
  Guard guard(lock, takeLock);
  entries.clear();
  members.Clear();
}

bool EntryList::ContainsEntry(const FileEntry* entry, bool takeLock) const {
  Guard guard(lock, takeLock);
  return members.Contains(entry);
}

size_t EntryList::GetEntryCount(bool takeLock) const {
  Guard guard(lock, takeLock);
  return entries.size();
}

bool EntryList::HasPendingEntries(bool takeLock) const {
  Guard guard(lock, takeLock);
  return std::any_of(entries.begin(), entries.end(), [](const auto& e) { return e->pending; });
}

void EntryList::ClearPendingFlags(bool takeLock) {
  Guard guard(lock, takeLock);
  for (auto& e : entries) e->pending = false;
}

void EntryList::Reserve(size_t count) {
  Guard guard(lock, true);
  entries.reserve(count);
  members.Reserve(count);
}
