#include "checksum/ChecksumMerge.h"

#include <algorithm>
#include <numeric>

#include <wx/thread.h>

#include "checksum/ChecksumIOView.h"
#include "filelist/EntryList.h"
#include "filelist/FileNameOrder.h"
#include "settings/MainConfig.h"

ChecksumMerge::ChecksumMerge(int hashType) : hashType(hashType) {}

size_t ChecksumMerge::Add(FileEntry&& entry) {
  fresh.push_back(std::make_unique<FileEntry>(std::move(entry)));
  return fresh.size() - 1;
}

std::vector<size_t> ChecksumMerge::SortUnique() {
  std::vector<size_t> order(fresh.size());
  std::iota(order.begin(), order.end(), size_t{0});
  // The order ends with an exact comparison, so equal names are the same
  // file and the stable sort puts the first line naming it first.
  std::stable_sort(order.begin(), order.end(), [this](size_t a, size_t b) {
    return FileNameOrder::ComparePlain(fresh[a]->fullName, fresh[b]->fullName) < 0;
  });
  kept.resize(fresh.size());
  std::vector<size_t> unique;
  unique.reserve(order.size());
  for (size_t i : order) {
    if (!unique.empty() && fresh[unique.back()]->fullName == fresh[i]->fullName) {
      kept[i] = unique.back();
      fresh[i].reset();
    } else {
      kept[i] = i;
      unique.push_back(i);
    }
  }
  return unique;
}

void ChecksumMerge::Update(FileEntry& listed, const FileEntry& read) const {
  listed.modifiedTimeText = read.modifiedTimeText;
  listed.size = read.size;
  listed.sizeText = read.sizeText;
  listed.sizeKbText = read.sizeKbText;
  listed.errorText = read.errorText;
  if (hashType >= 0 && hashType < HashTypeCount && !read.preHash[hashType].empty()) {
    listed.preHash[hashType] = read.preHash[hashType];
  }
}

size_t ChecksumMerge::MergeInto(EntryList& list, ChecksumIOView& view, size_t& firstIndex) {
  const std::vector<size_t> unique = SortUnique();
  targets.assign(fresh.size(), nullptr);
  std::vector<size_t> left;
  wxCriticalSectionLocker locker(list.GetLock());

  firstIndex = list.GetEntryCount(false);
  std::vector<FileEntry*> listed(firstIndex);
  for (size_t i = 0; i < listed.size(); ++i) listed[i] = list.GetEntry(i);
  std::sort(listed.begin(), listed.end(), [](const FileEntry* a, const FileEntry* b) {
    return FileNameOrder::ComparePlain(a->fullName, b->fullName) < 0;
  });

  // The merge join: both sides ascend, so each side is walked once.
  size_t j = 0;
  for (size_t i : unique) {
    const wxString& name = fresh[i]->fullName;
    while (j < listed.size() && FileNameOrder::ComparePlain(listed[j]->fullName, name) < 0) ++j;
    // A list that already holds a file twice has both rows updated.
    for (; j < listed.size() && listed[j]->fullName == name; ++j) {
      Update(*listed[j], *fresh[i]);
      view.EntryUpdated(listed[j]);
      if (targets[i] == nullptr) targets[i] = listed[j];
    }
    if (targets[i] != nullptr) {
      fresh[i].reset();
    } else {
      left.push_back(i);
    }
  }

  if (MainConfig::Get().sortVague) {
    std::stable_sort(left.begin(), left.end(), [this](size_t a, size_t b) {
      return FileNameOrder::CompareFileNames(fresh[a]->fullName, fresh[b]->fullName) < 0;
    });
  }
  for (size_t i : left) {
    targets[i] = list.AddEntry(*fresh[i], false);
    // Freed at once: the entries read and their copies in the list never
    // all live at the same time.
    fresh[i].reset();
    view.EntryAdded(targets[i]);
  }
  for (size_t i = 0; i < fresh.size(); ++i) targets[i] = targets[kept[i]];
  return left.size();
}
