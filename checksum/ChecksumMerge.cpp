#include "checksum/ChecksumMerge.h"

#include <wx/thread.h>

#include <algorithm>
#include <numeric>
#include <string_view>

#include "checksum/ChecksumIOView.h"
#include "filelist/EntryList.h"
#include "filelist/FileNameOrder.h"

namespace {
// An entry and where it came from. Names are compared in the entries' own
// stored form: a sort of a million names makes no strings.
struct Indexed {
  FileEntry* entry;
  size_t index;
  std::string_view Name() const { return entry->GetStoredFullName(); }
  bool operator<(const Indexed& other) const {
    return FileNameOrder::ComparePlainStored(Name(), other.Name()) < 0;
  }
};

// The first entry of every file, sorted by name; the others are freed and
// `kept` names, for every entry, the index of the one kept for its file.
std::vector<Indexed> SortUnique(std::vector<std::unique_ptr<FileEntry>>& fresh, std::vector<size_t>& kept) {
  std::vector<Indexed> order;
  order.reserve(fresh.size());
  for (size_t i = 0; i < fresh.size(); ++i) order.push_back({fresh[i].get(), i});
  // The order ends with an exact comparison, so equal names are the same
  // file and the stable sort puts the first line naming it first.
  std::stable_sort(order.begin(), order.end());
  kept.resize(fresh.size());
  std::vector<Indexed> unique;
  unique.reserve(order.size());
  for (const Indexed& k : order) {
    if (!unique.empty() && unique.back().Name() == k.Name()) {
      kept[k.index] = unique.back().index;
      fresh[k.index].reset();
    } else {
      kept[k.index] = k.index;
      unique.push_back(k);
    }
  }
  return unique;
}
}  // namespace

ChecksumMerge::ChecksumMerge(int hashType) : hashType(hashType) {}

size_t ChecksumMerge::Add(std::unique_ptr<FileEntry> entry) {
  fresh.push_back(std::move(entry));
  return fresh.size() - 1;
}

void ChecksumMerge::Update(FileEntry& listed, const FileEntry& read) const {
  listed.CopyFileStatus(read);
  if (read.HasPreHash(hashType)) {
    listed.StorePreHash(hashType, read.GetPreHash(hashType), read.GetPreSize(hashType));
  }
}

size_t ChecksumMerge::MergeInto(EntryList& list, ChecksumIOView& view, size_t& firstIndex, bool natural) {
  const std::vector<Indexed> unique = SortUnique(fresh, kept);
  // The order the new entries are appended in, fixed before the list is
  // locked: the window waits for the lock to draw a row, and sorting a
  // million names by the natural order takes most of a second. The entries
  // already listed are then left out of it in one pass.
  std::vector<size_t> order;
  order.reserve(unique.size());
  for (const Indexed& k : unique) order.push_back(k.index);
  if (natural) {
    std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
      return FileNameOrder::CompareStored(fresh[a]->GetStoredFullName(), fresh[b]->GetStoredFullName(),
                                          true) < 0;
    });
  }
  targets.assign(fresh.size(), nullptr);
  EntryList::Locked locked = list.Lock();

  firstIndex = locked.GetCount();
  std::vector<Indexed> listed;
  listed.reserve(firstIndex);
  for (size_t i = 0; i < firstIndex; ++i) listed.push_back({locked.GetEntry(i), i});
  std::sort(listed.begin(), listed.end());

  // The merge join: both sides ascend, so each side is walked once.
  size_t j = 0;
  for (const Indexed& k : unique) {
    const size_t i = k.index;
    const std::string_view name = k.Name();
    while (j < listed.size() && FileNameOrder::ComparePlainStored(listed[j].Name(), name) < 0) ++j;
    // A list that already holds a file twice has both rows updated.
    for (; j < listed.size() && listed[j].Name() == name; ++j) {
      Update(*listed[j].entry, *fresh[i]);
      view.EntryUpdated(listed[j].entry);
      if (targets[i] == nullptr) targets[i] = listed[j].entry;
    }
  }

  std::vector<std::unique_ptr<FileEntry>> added;
  added.reserve(order.size());
  std::vector<size_t> left;
  left.reserve(order.size());
  for (size_t i : order) {
    if (targets[i] != nullptr) {
      fresh[i].reset();
      continue;
    }
    targets[i] = fresh[i].get();
    added.push_back(std::move(fresh[i]));
    left.push_back(i);
  }
  locked.Adopt(std::move(added));
  for (size_t i : left) view.EntryAdded(targets[i]);
  for (size_t i = 0; i < fresh.size(); ++i) targets[i] = targets[kept[i]];
  return left.size();
}
