#include "qoaui/qoAuiImageResolver.h"

#include <wx/filename.h>
#include <wx/stdpaths.h>

qoAuiImageResolver::qoAuiImageResolver(const wxString& programDir, const wxString& dataDir) {
  for (const wxString& dir : {programDir, dataDir}) {
    if (dir.empty()) continue;
    wxFileName icons = wxFileName::DirName(dir);
    icons.AppendDir("icons");
    const wxString path = icons.GetPath();
    // The program folder and the data folder are the same in a build tree.
    if (iconDirs.Index(path) == wxNOT_FOUND) iconDirs.Add(path);
  }
}

qoAuiImageResolver qoAuiImageResolver::ForProgram() {
  const wxStandardPaths& paths = wxStandardPaths::Get();
  return qoAuiImageResolver(wxFileName(paths.GetExecutablePath()).GetPath(), paths.GetResourcesDir());
}

wxArrayString qoAuiImageResolver::Candidates(const wxString& fileName) const {
  wxArrayString found;
  // Only a plain file name: "../x.png" or "/etc/x" must not reach outside.
  if (fileName.empty() || fileName == "." || fileName == ".." ||
      fileName.find_first_of(wxFileName::GetPathSeparators()) != wxString::npos) {
    return found;
  }
  for (const wxString& dir : iconDirs) {
    const wxFileName file(dir, fileName);
    if (file.FileExists()) found.Add(file.GetFullPath());
  }
  return found;
}
