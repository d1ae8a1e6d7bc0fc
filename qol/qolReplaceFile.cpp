#include "qol/qolReplaceFile.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <random>

#ifdef __UNIX__
#include <limits.h>
#include <stdlib.h>
#include <sys/stat.h>
#endif

namespace {
// One write(2) moves at most about 2 GB; larger pieces go in parts.
const size_t kWriteChunk = size_t{1} << 30;

bool WriteAll(wxFile& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const size_t n = std::min(bytes.size(), kWriteChunk);
    if (file.Write(bytes.data(), n) != n) return false;
    bytes.remove_prefix(n);
  }
  return true;
}

// The file a name stands for: a symbolic link is followed, so that the file
// it points to is replaced and the link itself stays.
wxString ResolveLink(const wxString& path) {
#ifdef __UNIX__
  wxStructStat status;
  if (wxLstat(path, &status) == 0 && S_ISLNK(status.st_mode)) {
    char resolved[PATH_MAX];
    if (realpath(path.fn_str(), resolved) != nullptr) return wxString(resolved, wxConvFile);
  }
#endif
  return path;
}

// A new temporary file beside `target`, created exclusively so that no
// other file is ever overwritten.
bool CreateTemp(const wxString& target, int permissions, wxFile& file, wxString& name) {
  std::random_device seed;
  std::mt19937 random(seed());
  for (int attempt = 0; attempt < 32; ++attempt) {
    name = target + wxString::Format(".%08x.tmp", static_cast<unsigned>(random()));
    if (file.Create(name, false, permissions)) return true;
    if (!wxFileExists(name)) return false;
  }
  return false;
}
}  // namespace

bool qolReplaceFile(const wxString& path, std::initializer_list<std::string_view> pieces,
                    int newFilePermissions) {
  wxLogNull quiet;
  const wxString target = ResolveLink(path);
  int permissions = newFilePermissions;
  bool replacing = false;
#ifdef __UNIX__
  wxStructStat status;
  replacing = wxStat(target, &status) == 0;
  if (replacing) permissions = static_cast<int>(status.st_mode & 07777);
#endif
  wxFile temp;
  wxString tempName;
  if (!CreateTemp(target, permissions, temp, tempName)) return false;
  bool ok = true;
  for (std::string_view piece : pieces) ok = ok && WriteAll(temp, piece);
  ok = ok && temp.Flush();
  ok = temp.Close() && ok;
#ifdef __UNIX__
  // The umask narrowed the permissions the temporary file was created with;
  // a replacement takes those of the old file exactly.
  ok = ok && (!replacing || chmod(tempName.fn_str(), permissions) == 0);
  // rename(2) replaces the old file in one step.
  ok = ok && wxRename(tempName, target) == 0;
#else
  ok = ok && wxRenameFile(tempName, target, true);
#endif
  if (!ok) wxRemoveFile(tempName);
  return ok;
}
