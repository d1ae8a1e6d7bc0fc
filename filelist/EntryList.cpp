#include "filelist/EntryList.h"

#include <algorithm>
#include <utility>
#include <unordered_set>

EntryList::EntryList() = default;
EntryList::~EntryList() = default;

void EntryList::Reindex(size_t first) {
  for (size_t i = first; i < entries.size(); ++i) indexes.Set(entries[i].get(), i);
}

size_t EntryList::Locked::IndexOf(const FileEntry* entry) const { return list.indexes.Find(entry); }

bool EntryList::Locked::HasPending() const {
  return std::any_of(list.entries.begin(), list.entries.end(), [](const auto& e) { return e->pending; });
}

FileEntry* EntryList::Locked::Add(const FileEntry& entry) {
  list.entries.push_back(std::make_unique<FileEntry>(entry));
  FileEntry* copy = list.entries.back().get();
  list.indexes.Set(copy, list.entries.size() - 1);
  return copy;
}

void EntryList::Locked::Adopt(std::vector<std::unique_ptr<FileEntry>>&& added) {
  // Grown by doubling, so that many small batches stay linear.
  const size_t needed = list.entries.size() + added.size();
  if (list.entries.capacity() < needed) list.entries.reserve(std::max(needed, 2 * list.entries.capacity()));
  list.indexes.Reserve(needed);
  for (auto& entry : added) {
    list.indexes.Set(entry.get(), list.entries.size());
    list.entries.push_back(std::move(entry));
  }
  added.clear();
}

size_t EntryList::Locked::Remove(const std::vector<const FileEntry*>& removed) {
  // The listed ones are looked up first, then the list is compacted in one
  // pass from the first of them: removing k entries costs O(n + k), not
  // O(n) per entry.
  std::unordered_set<const FileEntry*> gone;
  size_t first = list.entries.size();
  for (const FileEntry* entry : removed) {
    const size_t index = IndexOf(entry);
    if (index == npos) continue;
    gone.insert(entry);
    first = std::min(first, index);
  }
  if (gone.empty()) return 0;
  for (const FileEntry* entry : gone) list.indexes.Erase(entry);
  const auto begin = list.entries.begin() + static_cast<std::ptrdiff_t>(first);
  list.entries.erase(
      std::remove_if(begin, list.entries.end(), [&](const auto& e) { return gone.count(e.get()) != 0; }),
      list.entries.end());
  list.Reindex(first);
  return gone.size();
}

void EntryList::Locked::Clear() {
  list.entries.clear();
  list.indexes.Clear();
}

void EntryList::Locked::ClearPendingFlags() {
  for (auto& e : list.entries) e->pending = false;
}

void EntryList::Locked::Sort(int column, int t, bool ascending, bool natural) {
  if (column == ColumnStatus) {
    // The status is a text made from the entry: made once per row, not
    // twice per comparison. The order is FileEntry::Compare's.
    std::vector<std::pair<wxString, std::unique_ptr<FileEntry>>> keyed;
    keyed.reserve(list.entries.size());
    for (auto& entry : list.entries) {
      wxString key = entry->GetStatusText(t);
      keyed.emplace_back(std::move(key), std::move(entry));
    }
    std::stable_sort(keyed.begin(), keyed.end(), [t, ascending, natural](const auto& a, const auto& b) {
      int order = a.first.compare(b.first);
      if (order == 0) order = a.second->Compare(*b.second, ColumnFullFileName, t, natural);
      return ascending ? order < 0 : order > 0;
    });
    for (size_t i = 0; i < keyed.size(); ++i) list.entries[i] = std::move(keyed[i].second);
  } else {
    std::stable_sort(list.entries.begin(), list.entries.end(),
                     [column, t, ascending, natural](const auto& a, const auto& b) {
                       const int order = a->Compare(*b, column, t, natural);
                       return ascending ? order < 0 : order > 0;
                     });
  }
  list.Reindex(0);
}

void EntryList::Locked::Reserve(size_t count) {
  list.entries.reserve(count);
  list.indexes.Reserve(count);
}
