#include "checksum/ChecksumMerge.h"

#include <wx/thread.h>

#include <algorithm>
#include <numeric>
#include <string>

#include "checksum/ChecksumIOView.h"
#include "filelist/EntryList.h"
#include "filelist/FileNameOrder.h"
#include "hash/HashMgr.h"

namespace {
// An entry with its key in the plain name order, computed once: the sorts
// of a large file compare far more often than they have entries.
struct Keyed {
  std::u32string key;
  FileEntry* entry;
  size_t index;
  bool operator<(const Keyed& other) const {
    return FileNameOrder::ComparePlainKeys(key, entry->fullName, other.key, other.entry->fullName) < 0;
  }
};

// The first entry of every file, sorted by name; the others are freed and
// `kept` names, for every entry, the index of the one kept for its file.
std::vector<Keyed> SortUnique(std::vector<std::unique_ptr<FileEntry>>& fresh, std::vector<size_t>& kept) {
  std::vector<Keyed> order;
  order.reserve(fresh.size());
  for (size_t i = 0; i < fresh.size(); ++i)
    order.push_back({FileNameOrder::PlainKey(fresh[i]->fullName), fresh[i].get(), i});
  // The order ends with an exact comparison, so equal names are the same
  // file and the stable sort puts the first line naming it first.
  std::stable_sort(order.begin(), order.end());
  kept.resize(fresh.size());
  std::vector<Keyed> unique;
  unique.reserve(order.size());
  for (Keyed& k : order) {
    if (!unique.empty() && unique.back().entry->fullName == k.entry->fullName) {
      kept[k.index] = unique.back().index;
      fresh[k.index].reset();
    } else {
      kept[k.index] = k.index;
      unique.push_back(std::move(k));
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
  listed.modifiedTime = read.modifiedTime;
  listed.modifiedTimeText = read.modifiedTimeText;
  listed.size = read.size;
  listed.sizeText = read.sizeText;
  listed.sizeKbText = read.sizeKbText;
  listed.errorText = read.errorText;
  if (HashMgr::IsValid(hashType, true) && !read.preHash[hashType].empty()) {
    listed.preHash[hashType] = read.preHash[hashType];
  }
}

size_t ChecksumMerge::MergeInto(EntryList& list, ChecksumIOView& view, size_t& firstIndex, bool natural) {
  const std::vector<Keyed> unique = SortUnique(fresh, kept);
  targets.assign(fresh.size(), nullptr);
  std::vector<size_t> left;
  EntryList::Locked locked = list.Lock();

  firstIndex = locked.GetCount();
  std::vector<Keyed> listed;
  listed.reserve(firstIndex);
  for (size_t i = 0; i < firstIndex; ++i) {
    FileEntry* entry = locked.GetEntry(i);
    listed.push_back({FileNameOrder::PlainKey(entry->fullName), entry, i});
  }
  std::sort(listed.begin(), listed.end());

  // The merge join: both sides ascend, so each side is walked once.
  size_t j = 0;
  for (const Keyed& k : unique) {
    const size_t i = k.index;
    const wxString& name = k.entry->fullName;
    while (j < listed.size() &&
           FileNameOrder::ComparePlainKeys(listed[j].key, listed[j].entry->fullName, k.key, name) < 0) {
      ++j;
    }
    // A list that already holds a file twice has both rows updated.
    for (; j < listed.size() && listed[j].entry->fullName == name; ++j) {
      Update(*listed[j].entry, *fresh[i]);
      view.EntryUpdated(listed[j].entry);
      if (targets[i] == nullptr) targets[i] = listed[j].entry;
    }
    if (targets[i] != nullptr) {
      fresh[i].reset();
    } else {
      left.push_back(i);
    }
  }

  if (natural) {
    std::stable_sort(left.begin(), left.end(), [this](size_t a, size_t b) {
      return FileNameOrder::Compare(fresh[a]->fullName, fresh[b]->fullName, true) < 0;
    });
  }
  std::vector<std::unique_ptr<FileEntry>> added;
  added.reserve(left.size());
  for (size_t i : left) {
    targets[i] = fresh[i].get();
    added.push_back(std::move(fresh[i]));
  }
  locked.Adopt(std::move(added));
  for (size_t i : left) view.EntryAdded(targets[i]);
  for (size_t i = 0; i < fresh.size(); ++i) targets[i] = targets[kept[i]];
  return left.size();
}
