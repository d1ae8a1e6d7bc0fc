#include "filelist/EntryList.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <map>
#include <thread>
#include <unordered_set>
#include <utility>

#include "qol/qolThreadStarter.h"

EntryList::EntryList() = default;
EntryList::~EntryList() = default;

void EntryList::Reindex(size_t first) {
  for (size_t i = first; i < entries.size(); ++i) indexes.Set(entries[i].get(), i);
}

size_t EntryList::Locked::IndexOf(const FileEntry* entry) const {
  return list.indexes.Find(entry);
}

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

namespace {
// The kind of status an entry shows: one per text GetStatusText can give.
int StatusKind(const FileEntry& entry, int t) {
  if (entry.HasError()) return 1 + static_cast<int>(entry.GetError());
  if (entry.HasNewHash(t) && entry.HasPreHash(t)) return entry.IsHashDifferent(t) ? 10 : 11;
  return 0;
}

// A number that orders the entries as the column does before its tie
// break, or 0 where the column has none. The sort compares these side by
// side in one array and reaches into the entries only for ties.
std::vector<uint64_t> MakeSortKeys(const std::vector<std::unique_ptr<FileEntry>>& entries, int column,
                                   int t) {
  std::vector<uint64_t> keys(entries.size(), 0);
  if (column == ColumnStatus) {
    // The status texts are few: each is made once, from the first entry
    // that shows it, and the key is its place among them.
    std::vector<int> kinds(entries.size());
    std::map<int, wxString> texts;
    for (size_t i = 0; i < entries.size(); ++i) {
      kinds[i] = StatusKind(*entries[i], t);
      if (texts.count(kinds[i]) == 0) texts.emplace(kinds[i], entries[i]->GetStatusText(t));
    }
    std::vector<std::pair<wxString, int>> ordered;
    for (const auto& [kind, text] : texts) ordered.emplace_back(text, kind);
    std::sort(ordered.begin(), ordered.end(),
              [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    std::map<int, uint64_t> ranks;
    for (size_t i = 0, rank = 0; i < ordered.size(); ++i) {
      if (i > 0 && ordered[i].first != ordered[i - 1].first) ++rank;  // equal texts share a rank
      ranks[ordered[i].second] = rank;
    }
    for (size_t i = 0; i < entries.size(); ++i) keys[i] = ranks[kinds[i]];
    return keys;
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    const FileEntry& e = *entries[i];
    switch (column) {
      case ColumnModifiedTime:
        // The sign bit flipped, so that times before 1970 come first.
        keys[i] = static_cast<uint64_t>(e.modifiedTime) ^ (uint64_t{1} << 63);
        break;
      case ColumnSize:
      case ColumnSizeKb:
        keys[i] = e.size;
        break;
      case ColumnMode:
      case ColumnModeName:
        keys[i] = e.binaryMode ? 0 : 1;
        break;
      default:
        break;
    }
  }
  return keys;
}
}  // namespace

void EntryList::Locked::Sort(int column, int t, bool ascending, bool natural) {
  // Below this many entries a second thread costs more than it saves.
  constexpr size_t kParallelSortMin = 20000;
  struct Keyed {
    uint64_t key;
    const FileEntry* entry;
    size_t index;
  };
  const std::vector<uint64_t> keys = MakeSortKeys(list.entries, column, t);
  std::vector<Keyed> keyed(list.entries.size());
  for (size_t i = 0; i < keyed.size(); ++i) keyed[i] = {keys[i], list.entries[i].get(), i};
  // Equal keys fall to the entries' own order; for the status that is the
  // full name, as in FileEntry::Compare, without making the texts again.
  const int tieColumn = column == ColumnStatus ? ColumnFullFileName : column;
  const auto before = [&](const Keyed& a, const Keyed& b) {
    const int order =
        a.key != b.key ? (a.key < b.key ? -1 : 1) : a.entry->Compare(*b.entry, tieColumn, t, natural);
    return ascending ? order < 0 : order > 0;
  };
  // A long list sorts its two halves at once, one on a thread of its own,
  // and merges them: the comparisons only read the entries. When the
  // system refuses the thread, this one sorts both halves: the same order.
  const auto middle = keyed.begin() + static_cast<std::ptrdiff_t>(keyed.size() / 2);
  if (keyed.size() >= kParallelSortMin && std::thread::hardware_concurrency() > 1) {
    std::exception_ptr failed;
    std::thread first = qolThreadStarter::Start([&] {
      try {
        std::stable_sort(keyed.begin(), middle, before);
      } catch (...) {
        failed = std::current_exception();
      }
    });
    try {
      std::stable_sort(middle, keyed.end(), before);
    } catch (...) {
      if (first.joinable()) first.join();
      throw;
    }
    if (first.joinable()) {
      first.join();
      if (failed) std::rethrow_exception(failed);
    } else {
      std::stable_sort(keyed.begin(), middle, before);
    }
    std::inplace_merge(keyed.begin(), middle, keyed.end(), before);
  } else {
    std::stable_sort(keyed.begin(), keyed.end(), before);
  }
  // The entries move only once the order is known, so a failure on the way
  // leaves the list as it was.
  std::vector<std::unique_ptr<FileEntry>> sorted(keyed.size());
  for (size_t i = 0; i < keyed.size(); ++i) sorted[i] = std::move(list.entries[keyed[i].index]);
  list.entries = std::move(sorted);
  list.Reindex(0);
}

void EntryList::Locked::Reserve(size_t count) {
  list.entries.reserve(count);
  list.indexes.Reserve(count);
}
