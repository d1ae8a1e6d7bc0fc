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
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>
#endif

#include "filelist/EntryList.h"
#include "filelist/FileNameOrder.h"
#include "qol/qolFileName.h"
#include "qol/qolPathResolver.h"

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

// The system's words for a failure.
wxString Reason(const std::error_code& ec) {
  return wxString(ec.message());
}

wxString Reason(int error) {
  return Reason(std::error_code(error, std::generic_category()));
}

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

// The name of an entry of the directory `dir`.
wxString Join(const wxString& dir, const wxString& name) {
  return qolFileName::EnsureTrailingSeparator(dir) + name;
}

// One listed entry of a directory: a regular file, or a directory when
// subdirectories are walked. `bytes` is the name as the system gives it.
struct Item {
  wxString name;
  std::string bytes;
  bool isFile;
};
}  // namespace

#ifdef __WINDOWS__
wxString FromPath(const fs::path::string_type& native) {
  return wxString(native);
}

// A name that is gone, or a link that leads nowhere: not a fault of a walk.
bool IsNotFound(const std::error_code& ec) {
  return ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory;
}

// The walk below one given directory, by full names. It keeps the
// directories of the current descent (by their names with links resolved),
// so that a link to one of them (a loop) is not entered.
struct FileCollector::Walker {
  using Key = fs::path::string_type;
  FileCollector& collector;
  // The full name of the directory being walked.
  wxString dir;
  std::vector<Key> descent;
  fs::path current;

  Walker(FileCollector& collector, const wxString& rootName) : collector(collector), dir(rootName) {}

  // Opens the directory `dir` at `depth` of the walk; false (with a problem
  // kept when it is one) when it can't be walked.
  bool Open(const wxString& dir, size_t, Key& key) {
    current = ToPath(dir);
    std::error_code ec;
    const fs::path resolved = fs::canonical(current, ec);
    if (ec || !fs::is_directory(resolved, ec)) {
      if (ec && !IsNotFound(ec)) collector.problems.push_back({dir, Reason(ec)});
      return false;
    }
    key = resolved.native();
    return true;
  }

  std::vector<Item> List(const wxString& dir) {
    std::vector<Item> items;
    std::error_code ec;
    for (fs::directory_iterator it(current, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code typeError;
      const bool isFile = it->is_regular_file(typeError);
      const bool isDir = !isFile && collector.settings.addSubDir && it->is_directory(typeError);
      wxString name = FromPath(it->path().filename().native());
      if (typeError && !IsNotFound(typeError) && !name.empty()) {
        collector.problems.push_back({Join(dir, name), Reason(typeError)});
      }
      if (!isFile && !isDir) continue;
      if (!name.empty()) items.push_back({std::move(name), std::string(), isFile});
    }
    if (ec) collector.problems.push_back({dir, Reason(ec)});
    return items;
  }

  void Close(size_t) {}
  void Enter(const Item&) {}
  void Leave() {}

#else
// The walk below one given directory. Directories are opened relative to
// an open ancestor at most kAnchorStep levels up, so a deep tree costs the
// system a short lookup per directory rather than one of its whole name (a
// tree 2,000 levels deep took seconds by full names). Every kAnchorStep-th
// level of the descent stays open for the levels below it; a listing is
// read whole before anything is entered, so no other directory stays open.
// The walk keeps the directories of the current descent by device and
// inode, so that a link to one of them (a loop) is not entered.
struct FileCollector::Walker {
  static constexpr size_t kAnchorStep = 8;
  using Key = std::pair<dev_t, ino_t>;
  FileCollector& collector;
  // The full name of the directory being walked.
  wxString dir;
  std::vector<Key> descent;
  // The name of the walk's root, and the names of the directories entered
  // below it, as the system gives them.
  std::string root;
  std::vector<std::string> parts;
  size_t partsLength = 0;
  // anchors[k]: the directory at depth k * kAnchorStep, open.
  std::vector<int> anchors;
  int current = -1;

  Walker(FileCollector& collector, const wxString& rootName) : collector(collector), dir(rootName) {
    const wxCharBuffer bytes = rootName.fn_str();
    if (bytes.data() != nullptr) root = bytes.data();
  }
  ~Walker() {
    for (int fd : anchors) close(fd);
  }

  bool Open(const wxString& dir, size_t depth, Key& key) {
    if (depth == 0) {
      current = root.empty() ? -1 : open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    } else {
      // Names past the system's length can be walked this way, but the
      // files in them could not be opened by their names afterwards.
      if (root.size() + depth + partsLength >= PATH_MAX) {
        collector.problems.push_back({dir, Reason(ENAMETOOLONG)});
        return false;
      }
      const size_t anchorDepth = (depth - 1) / kAnchorStep * kAnchorStep;
      std::string relative;
      for (size_t k = anchorDepth; k < depth; ++k) {
        if (!relative.empty()) relative += '/';
        relative += parts[k];
      }
      current =
          openat(anchors[anchorDepth / kAnchorStep], relative.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    }
    struct stat st;
    if (current < 0 || fstat(current, &st) != 0) {
      const int error = errno;
      if (current >= 0) close(current);
      current = -1;
      // Gone meanwhile, or no longer a directory: nothing to walk.
      if (error != ENOENT && error != ENOTDIR) collector.problems.push_back({dir, Reason(error)});
      return false;
    }
    key = {st.st_dev, st.st_ino};
    return true;
  }

  std::vector<Item> List(const wxString& dir) {
    std::vector<Item> items;
    const int listing = dup(current);
    DIR* stream = listing < 0 ? nullptr : fdopendir(listing);
    if (stream == nullptr) {
      collector.problems.push_back({dir, Reason(errno)});
      if (listing >= 0) close(listing);
      return items;
    }
    const bool subDirs = collector.settings.addSubDir;
    for (;;) {
      errno = 0;
      const dirent* entry = readdir(stream);
      if (entry == nullptr) {
        if (errno != 0) collector.problems.push_back({dir, Reason(errno)});
        break;
      }
      const char* bytes = entry->d_name;
      if (std::strcmp(bytes, ".") == 0 || std::strcmp(bytes, "..") == 0) continue;
      bool isFile = entry->d_type == DT_REG;
      bool isDir = entry->d_type == DT_DIR;
      if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
        // A link is taken for what it leads to.
        struct stat st;
        if (fstatat(current, bytes, &st, 0) != 0) {
          const int error = errno;
          if (error != ENOENT && error != ENOTDIR) {
            collector.problems.push_back({Join(dir, wxString(bytes, *wxConvFileName)), Reason(error)});
          }
          continue;
        }
        isFile = S_ISREG(st.st_mode);
        isDir = S_ISDIR(st.st_mode);
      }
      if (!isFile && !(isDir && subDirs)) continue;
      wxString name(bytes, *wxConvFileName);
      // A name the file name conversion can't represent can't be opened
      // by its text either.
      if (!name.empty()) items.push_back({std::move(name), bytes, isFile});
    }
    closedir(stream);
    return items;
  }

  // Done with the directory at `depth` listed last: it stays open as an
  // anchor when the levels below need one.
  void Keep(size_t depth) {
    if (depth % kAnchorStep == 0) {
      anchors.push_back(current);
    } else {
      close(current);
    }
    current = -1;
  }
  void Close(size_t depth) {
    if (depth % kAnchorStep == 0) {
      close(anchors.back());
      anchors.pop_back();
    }
  }
  void Enter(const Item& item) {
    parts.push_back(item.bytes);
    partsLength += item.bytes.size();
  }
  void Leave() {
    partsLength -= parts.back().size();
    parts.pop_back();
  }
#endif

  // Walks the directory `dir` names, at `depth` below the walk's root. The
  // name grows and shrinks in place as the walk descends: a copy per level
  // would cost the square of the depth.
  bool Walk(size_t depth) {
    Key key;
    if (!Open(dir, depth, key)) return true;
    // A directory this descent is already in.
    const bool loop = std::find(descent.begin(), descent.end(), key) != descent.end();
    const std::vector<Item> items = loop ? std::vector<Item>() : List(dir);
    if (!loop) collector.progress.directories.fetch_add(1, std::memory_order_relaxed);
#ifndef __WINDOWS__
    Keep(depth);
#endif
    if (loop) {
      Close(depth);
      return true;
    }
    descent.push_back(key);
    const size_t dirLength = dir.length();
    const bool separator = !dir.EndsWith(wxString(qolFileName::GetSeparator()));
    bool go = true;
    for (const Item& item : items) {
      if (!collector.CheckProgress(false)) {
        go = false;
        break;
      }
      const FileCollector::Settings& s = collector.settings;
      if (item.isFile ? s.ignoreHiddenFile : s.ignoreHiddenDir) {
        if (IsHiddenName(item.name)) continue;
      }
      if (separator) dir += qolFileName::GetSeparator();
      dir += item.name;
      if (item.isFile) {
        go = collector.AddFound(dir, item.name);
      } else {
        Enter(item);
        go = Walk(depth + 1);
        Leave();
      }
      dir.Truncate(dirLength);
      if (!go) break;
    }
    descent.pop_back();
    Close(depth);
    return go;
  }
};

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
  // A name is taken as the system opens it: a ".." after a symbolic link
  // leads to the parent of its target, and one after a name that is no
  // directory leaves a name that opens nothing, reported with the system's
  // reason below.
  qolPathResolver resolver;
  for (const wxString& given : names) {
    wxString name;
    {
      // A ".." above the root keeps the name as it is; no message for it.
      wxLogNull quiet;
      resolver.Resolve(given, wxString(), name);
    }
    const qolFileName file(name);
    const fs::path path = ToPath(name);
    bool go;
    const bool rules = settings.rulesForGivenNames;
    if (IsRegularFile(path)) {
      const wxString base = file.GetFullName();
      go = rules && settings.ignoreHiddenFile && IsHiddenName(base) ? CheckProgress(false)
                                                                    : AddFound(name, base, true);
    } else if (IsDirectory(path)) {
      // The root has no name and so is never hidden.
      go = rules && settings.ignoreHiddenDir && IsHiddenName(file.GetFullName())
               ? CheckProgress(false)
               : Walker(*this, name).Walk(0);
    } else {
      // Missing, a link leading nowhere, or neither a file nor a directory
      // (a FIFO, a device): nothing to add, but the caller hears of it.
      std::error_code ec;
      const fs::file_status status = fs::status(path, ec);
      problems.push_back({name, ec ? Reason(ec)
                                : fs::exists(status)
                                    ? _("not a regular file or directory")
                                    : Reason(std::make_error_code(std::errc::no_such_file_or_directory))});
      go = CheckProgress(false);
    }
    if (!go) return false;
  }
  return true;
}

bool FileCollector::AddFound(const wxString& fullName, const wxString& name, bool given) {
  if (foundDue) {
    foundDue = false;
    WorkProgress shown(WorkProgress::Stage::FilesFound);
    shown.files = found.size();
    Show(shown);
  }
  if ((given && !settings.rulesForGivenNames) || !IsIgnored(name)) {
    found.push_back(fullName);
    progress.files.store(found.size(), std::memory_order_relaxed);
  }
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
    EntryList::Locked locked = list.Lock();
    const size_t count = locked.GetCount();
    listed.reserve(count);
    for (size_t i = 0; i < count; ++i) listed.push_back(locked.GetEntry(i)->GetFullName());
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

  const size_t n = found.size();
  size_t i = 0;
  size_t kept = 0;
  int lastShown = -1;
  for (size_t j = 0; j < n; ++j) {
    if (!Step(j, n, WorkProgress::Stage::CheckingDuplication, lastShown)) return false;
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
  const size_t n = newNames.size();
  newEntries.clear();
  newEntries.reserve(n);
  errors = 0;
  int lastShown = -1;
  for (size_t i = 0; i < n; ++i) {
    if (!Step(i, n, WorkProgress::Stage::GettingFileInformation, lastShown)) return false;
    // Built where it stays, without a temporary to copy from.
    newEntries.emplace_back();
    FileEntry& entry = newEntries.back();
    entry.SetFileName(newNames[i], wxString());
    entry.pending = settings.autoStartCompute;
    if (!entry.RefreshFileStatus()) ++errors;
    progress.entries.store(i + 1, std::memory_order_relaxed);
  }
  return true;
}

bool FileCollector::AddEntries(EntryList& list, const std::function<void(FileEntry*)>& onAdded) {
  if (cancelled) return false;
  Show(WorkProgress(WorkProgress::Stage::Adding));
  firstRow = static_cast<int>(list.Lock().GetCount());
  for (const FileEntry& entry : newEntries) {
    if (!CheckProgress(false)) return false;
    FileEntry* copy = list.Lock().Add(entry);
    if (onAdded) onAdded(copy);
    ++added;
  }
  return true;
}

bool FileCollector::CheckProgress(bool force) {
  if (cancelRequested.load(std::memory_order_relaxed)) cancelled = true;
  if (cancelled) return false;
  const int64_t now = NowMilliseconds();
  const bool due = now - lastProgressTime >= settings.progressInterval;
  if (due) foundDue = true;
  if (!force && !due) return true;
  lastProgressTime = now;
  if (listener != nullptr && listener->TestCancel()) cancelled = true;
  return !cancelled;
}

bool FileCollector::Step(size_t i, size_t n, WorkProgress::Stage stage, int& lastShown) {
  const int percent = static_cast<int>(static_cast<uint64_t>(i) * 100 / n);
  if (percent == lastShown || percent % 5 != 0) return CheckProgress(false);
  lastShown = percent;
  Show(WorkProgress(stage, percent));
  return CheckProgress(true);
}

void FileCollector::Show(const WorkProgress& shown) {
  if (listener != nullptr) listener->ShowProgress(shown);
}
