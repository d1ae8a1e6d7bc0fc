#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "filelist/FileEntry.h"

class ChecksumIOView;
class EntryList;

/**
 * Joins the entries read from a checksum file with the entry list. Both
 * sides are sorted by full name once (the plain name order) and walked
 * together: a new entry whose file is already listed updates that entry
 * (file status, and its expected value for the hash type when it has one),
 * every other is appended. Of new entries naming the same file only the
 * first one counts.
 */
class ChecksumMerge {
 public:
  explicit ChecksumMerge(int hashType);

  /** Takes a new entry; returns its index (the order of adding). */
  size_t Add(std::unique_ptr<FileEntry> entry);
  size_t GetCount() const { return fresh.size(); }

  /**
   * Merges the new entries into `list`, taking its lock: updates listed
   * entries, appends the others (in the plain order, or in the natural
   * order when `natural`) and tells `view` about every row. Returns the
   * number of entries appended; `firstIndex` gets the list's entry count
   * before them, the index of the first one.
   */
  size_t MergeInto(EntryList& list, ChecksumIOView& view, size_t& firstIndex, bool natural);

  /** After MergeInto: the list entry that holds the file of new entry
   *  `index`. */
  FileEntry* GetTarget(size_t index) const { return targets[index]; }

 private:
  void Update(FileEntry& listed, const FileEntry& read) const;

  int hashType;
  std::vector<std::unique_ptr<FileEntry>> fresh;
  /** Per new entry: the index of the entry kept for its file. */
  std::vector<size_t> kept;
  std::vector<FileEntry*> targets;
};
