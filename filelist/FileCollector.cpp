#include "filelist/FileCollector.h"

#include <wx/intl.h>
#include <wx/log.h>
#include <wx/strconv.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <system_error>
#include <utility>

#ifndef __WINDOWS__
#include <sys/stat.h>
#endif

#include "filelist/EntryList.h"
#include "filelist/FileNameOrder.h"
#include "qol/qolFileName.h"
#include "settings/MainConfig.h"

namespace fs = std::filesystem;

namespace {

fs::path ToPath(const wxString& name) {
#ifdef __WINDOWS__
  return fs::path(name.ToStdWstring());
#else
  const wxCharBuffer bytes = name.fn_str();
  return bytes.data() != nullptr ? fs::path(bytes.data()) : fs::path();
#endif
}

wxString FromPath(const fs::path::string_type& native) {
#ifdef __WINDOWS__
  return wxString(native);
#else
  return wxString(native.c_str(), *wxConvFileName);
#endif
}

// What identifies a directory, whatever name it is reached by: device and
// inode, or on Windows the path with links resolved.
#ifdef __WINDOWS__
using DirectoryKey = fs::path::string_type;
bool GetDirectoryKey(const fs::path& dir, DirectoryKey& key) {
  std::error_code ec;
  const fs::path resolved = fs::canonical(dir, ec);
  if (ec || !fs::is_directory(resolved, ec)) return false;
  key = resolved.native();
  return true;
}
#else
using DirectoryKey = std::pair<dev_t, ino_t>;
bool GetDirectoryKey(const fs::path& dir, DirectoryKey& key) {
  struct stat st;
  if (::stat(dir.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
  key = {st.st_dev, st.st_ino};
  return true;
}
#endif

int64_t NowMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool IsRegularFile(const fs::path& path) {
  std::error_code ec;
  return fs::is_regular_file(path, ec);
}

bool IsDirectory(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}
}  // namespace

// The walk below one given directory. It keeps the directories of the
// current descent, so that a link to one of them (a loop) is not entered.
struct FileCollector::Walker {
  FileCollector& collector;
  std::vector<DirectoryKey> descent;

  // One listed entry: a regular file, or a directory when subdirectories
  // are walked.
  struct Item {
    wxString name;
    bool isFile;
  };

  // The entries of a directory in the order the file system gives them;
  // nothing when it can't be read. Read whole before anything is entered,
  // so that a deep tree holds no open directories.
  std::vector<Item> List(const fs::path& dir) const {
    std::vector<Item> items;
    std::error_code ec;
    for (fs::directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
      std::error_code typeError;
      const bool isFile = it->is_regular_file(typeError);
      const bool isDir = !isFile && collector.settings.addSubDir && it->is_directory(typeError);
      if (!isFile && !isDir) continue;
      wxString name = FromPath(it->path().filename().native());
      // A name the file name conversion can't represent can't be opened
      // by its text either.
      if (!name.empty()) items.push_back({std::move(name), isFile});
    }
    return items;
  }

  bool Walk(const wxString& dir) {
    const fs::path dirPath = ToPath(dir);
    DirectoryKey key;
    // Gone meanwhile, or a directory this descent is already in.
    if (!GetDirectoryKey(dirPath, key) || std::find(descent.begin(), descent.end(), key) != descent.end()) {
      return true;
    }
    const std::vector<Item> items = List(dirPath);
    const wxString prefix = qolFileName::EnsureTrailingSeparator(dir);
    descent.push_back(key);
    for (const Item& item : items) {
      if (!collector.CheckProgress(false)) return false;
      const FileCollector::Settings& s = collector.settings;
      if (item.isFile ? s.ignoreHiddenFile : s.ignoreHiddenDir) {
        if (IsHiddenName(item.name)) continue;
      }
      const bool go =
          item.isFile ? collector.AddFound(prefix + item.name, item.name) : Walk(prefix + item.name);
      if (!go) return false;
    }
    descent.pop_back();
    return true;
  }
};

FileCollector::Settings FileCollector::Settings::FromConfig(const MainConfig& config) {
  Settings s;
  s.addSubDir = config.addSubDir;
  s.ignoreHiddenFile = config.ignoreHiddenFile;
  s.ignoreHiddenDir = config.ignoreHiddenDir;
  s.ignoreFiles = config.ignoreFiles;
  s.sortVague = config.sortVague;
  s.progressInterval = config.progressInterval;
  s.autoStartCompute = config.autoStartCompute;
  return s;
}

FileCollector::FileCollector(const Settings& settings, Listener* listener)
    : settings(settings), listener(listener) {
  for (const wxString& pattern : settings.ignoreFiles)
    ignorePatterns.emplace_back(pattern, qolWildcard::Plain);
}

bool FileCollector::IsHiddenName(const wxString& name) {
  return name.StartsWith(".") && name != "." && name != "..";
}

bool FileCollector::Collect(const std::vector<wxString>& names) {
  if (cancelled) return false;
  for (const wxString& given : names) {
    qolFileName file(given);
    {
      // A ".." above the root keeps the name as it is; no message for it.
      wxLogNull quiet;
      file.MakeAbsolute();
    }
    const wxString& name = file.GetFullPath();
    const fs::path path = ToPath(name);
    bool go;
    if (IsRegularFile(path)) {
      const wxString base = file.GetFullName();
      go = settings.ignoreHiddenFile && IsHiddenName(base) ? CheckProgress(false) : AddFound(name, base);
    } else if (IsDirectory(path)) {
      // The root has no name and so is never hidden.
      go = settings.ignoreHiddenDir && IsHiddenName(file.GetFullName()) ? CheckProgress(false)
                                                                        : Walker{*this, {}}.Walk(name);
    } else {
      go = CheckProgress(false);
    }
    if (!go) return false;
  }
  return true;
}

bool FileCollector::AddFound(const wxString& fullName, const wxString& name) {
  if (foundDue) {
    foundDue = false;
    Show(wxString::Format(_("Found %d files"), static_cast<int>(found.size())));
  }
  if (!IsIgnored(name)) found.push_back(fullName);
  return CheckProgress(false);
}

bool FileCollector::IsIgnored(const wxString& name) const {
  if (ignorePatterns.empty()) return false;
  const wxString lowered = qolWildcard::Lower(name);
  return std::any_of(ignorePatterns.begin(), ignorePatterns.end(),
                     [&](const qolWildcard& pattern) { return pattern.MatchesLowered(lowered); });
}

bool FileCollector::RemoveListed(EntryList& list) {
  if (cancelled) return false;
  if (found.empty()) {
    newNames.clear();
    return true;
  }
  if (!CheckProgress(true)) return false;
  std::vector<wxString> listed;
  {
    wxCriticalSectionLocker lock(list.GetLock());
    const size_t count = list.GetEntryCount(false);
    listed.reserve(count);
    for (size_t i = 0; i < count; ++i) listed.push_back(list.GetEntry(i)->GetFullName());
  }
  return Merge(listed);
}

bool FileCollector::RemoveListed(std::vector<wxString> listed) {
  if (cancelled) return false;
  if (found.empty()) {
    newNames.clear();
    return true;
  }
  if (!CheckProgress(true)) return false;
  return Merge(listed);
}

bool FileCollector::Merge(std::vector<wxString>& listed) {
  if (listed.empty()) {
    newNames = std::move(found);
    found.clear();
    return true;
  }
  if (!CheckProgress(true)) return false;
  // Both in the plain order, which ends with the exact comparison: equal
  // means the same file, and one pass over both lists finds every name
  // already listed. (The strings are sorted by value: sorting their
  // addresses saves the copies but compares names scattered over the heap,
  // three times slower for a million names.)
  const auto before = [](const wxString& a, const wxString& b) {
    return FileNameOrder::ComparePlain(a, b) < 0;
  };
  std::sort(found.begin(), found.end(), before);
  std::sort(listed.begin(), listed.end(), before);
  if (!CheckProgress(true)) return false;

  const wxString text = _("Check file dupulication");
  const size_t n = found.size();
  size_t i = 0;
  size_t kept = 0;
  int lastShown = -1;
  for (size_t j = 0; j < n; ++j) {
    if (!Step(j, n, text, lastShown)) return false;
    int order = 1;
    while (i < listed.size() && (order = FileNameOrder::ComparePlain(listed[i], found[j])) < 0) ++i;
    // The listed name stays current, so that a file named twice and
    // already listed is dropped both times.
    if (i < listed.size() && order == 0) continue;
    if (kept != j) found[kept].swap(found[j]);
    ++kept;
  }
  found.resize(kept);
  newNames = std::move(found);
  found.clear();
  return true;
}

void FileCollector::SortNewNames() {
  const bool natural = settings.sortVague;
  std::sort(newNames.begin(), newNames.end(), [natural](const wxString& a, const wxString& b) {
    return FileNameOrder::Compare(a, b, natural) < 0;
  });
}

bool FileCollector::BuildEntries() {
  if (cancelled) return false;
  const wxString text = _("Get file information");
  const size_t n = newNames.size();
  newEntries.clear();
  newEntries.reserve(n);
  errors = 0;
  int lastShown = -1;
  for (size_t i = 0; i < n; ++i) {
    if (!Step(i, n, text, lastShown)) return false;
    // Built where it stays: a FileEntry moves only by copying its texts.
    newEntries.emplace_back();
    FileEntry& entry = newEntries.back();
    entry.SetFileName(newNames[i], wxString());
    entry.pending = settings.autoStartCompute;
    if (!entry.RefreshFileStatus()) ++errors;
  }
  return true;
}

bool FileCollector::AddEntries(EntryList& list, const std::function<void(FileEntry*)>& onAdded) {
  if (cancelled) return false;
  Show(_("Now adding. Please wait..."));
  firstRow = static_cast<int>(list.GetEntryCount(true));
  for (const FileEntry& entry : newEntries) {
    if (!CheckProgress(false)) return false;
    FileEntry* copy = list.AddEntry(entry, true);
    if (onAdded) onAdded(copy);
    ++added;
  }
  return true;
}

bool FileCollector::CheckProgress(bool force) {
  if (cancelled) return false;
  const int64_t now = NowMilliseconds();
  const bool due = now - lastProgressTime >= settings.progressInterval;
  if (due) foundDue = true;
  if (!force && !due) return true;
  lastProgressTime = now;
  if (listener != nullptr && listener->TestCancel()) cancelled = true;
  return !cancelled;
}

bool FileCollector::Step(size_t i, size_t n, const wxString& text, int& lastShown) {
  const int percent = static_cast<int>(static_cast<uint64_t>(i) * 100 / n);
  if (percent == lastShown || percent % 5 != 0) return CheckProgress(false);
  lastShown = percent;
  Show(text);
  if (listener != nullptr) listener->ShowProgress(percent);
  return CheckProgress(true);
}

void FileCollector::Show(const wxString& text) {
  if (listener != nullptr) listener->ShowStatus(text);
}
