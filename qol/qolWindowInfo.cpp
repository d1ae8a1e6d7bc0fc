/*
 * Keeps the process-wide list of remembered window records and moves it to and from a wxConfigBase
 * group. Get hands out one function-static list. Find and FindOrAdd look records up by exact
 * keyword, and FindOrAdd appends a default record when none matches. Load empties the list and
 * reads numbered subgroups until the first missing index. Save deletes the group and writes every
 * record back in list order, numbering from one.
 */
#include "qol/qolWindowInfo.h"

#include "qol/qolConfig.h"

namespace {
const char* const kWindowGroup = "/qolTopLevelWindow";
}  // namespace

qolWindowInfoList& qolWindowInfoList::Get() {
  static qolWindowInfoList instance;
  return instance;
}

qolWindowInfo* qolWindowInfoList::Find(const wxString& keyword) {
  for (qolWindowInfo& info : items) {
    if (info.keyword == keyword) return &info;
  }
  return nullptr;
}

qolWindowInfo& qolWindowInfoList::FindOrAdd(const wxString& keyword) {
  if (qolWindowInfo* info = Find(keyword)) return *info;
  items.emplace_back();
  items.back().keyword = keyword;
  return items.back();
}

void qolWindowInfoList::Load(const wxConfigBase& store, const wxString& path) {
  items.clear();
  for (size_t i = 1;; ++i) {
    const wxString key = MakeArrayKey(path, i);
    // A gap ends the read: with entries 1, 2 and 4 stored, only 1 and 2 are loaded.
    if (!KeyExists(store, key)) break;
    qolWindowInfo info;
    ReadString(store, key + "/Keyword", info.keyword);
    ReadPoint(store, key + "/PosMargin", info.posMargin);
    ReadSize(store, key + "/Size", info.size);
    ReadBool(store, key + "/Maximized", info.maximized);
    ReadBool(store, key + "/Iconized", info.iconized);
    if (!info.keyword.empty()) items.push_back(info);
  }
}

bool qolWindowInfoList::Save(wxConfigBase& store, const wxString& path) const {
  // Deleting first drops entries beyond the current count that a longer earlier list left behind.
  if (!DeleteKey(store, path)) return false;
  for (size_t i = 0; i < items.size(); ++i) {
    const qolWindowInfo& info = items[i];
    const wxString key = MakeArrayKey(path, i + 1);
    if (!WriteString(store, key + "/Keyword", info.keyword) || !WritePoint(store, key + "/PosMargin", info.posMargin) ||
        !WriteSize(store, key + "/Size", info.size) || !WriteBool(store, key + "/Maximized", info.maximized) ||
        !WriteBool(store, key + "/Iconized", info.iconized)) {
      return false;
    }
  }
  return true;
}

void LoadLibrarySettings(const wxConfigBase& store, const wxString& path) {
  // The window records live in a subgroup of the caller's path, the same one SaveLibrarySettings
  // writes.
  qolWindowInfoList::Get().Load(store, path + kWindowGroup);
}

bool SaveLibrarySettings(wxConfigBase& store, const wxString& path) {
  return qolWindowInfoList::Get().Save(store, path + kWindowGroup);
}
