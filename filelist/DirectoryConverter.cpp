/*
 * Renames listed entries whose full name begins with a directory, holding the list's lock for the
 * whole pass and reporting progress through the Progress hooks at most once per interval; the
 * static helpers give the comparison form and the platform's name identity used for matching.
 */
#include "filelist/DirectoryConverter.h"

#include <wx/stopwatch.h>

#include <algorithm>

#include "filelist/EntryList.h"
#include "qol/qolFileName.h"
#include "qol/qolSameFileName.h"

wxString DirectoryConverter::NormalizeDirectory(const wxString& directory) {
  wxString normal = qolFileName::StripTrailingSeparators(directory);
  // Only where "\" is the separator are the two kinds one; on Linux a "\"
  // belongs to the name.
  if (qolFileName::GetSeparator() == wxT('\\')) normal = qolFileName::ConvertSeparators(normal, wxT('\\'));
  return normal;
}

bool DirectoryConverter::IsSameDirectory(const wxString& a, const wxString& b) {
  return qolIsSameFileName(a, b);
}

wxString DirectoryConverter::ReplacePrefix(const wxString& fullName, const wxString& before,
                                           const wxString& after) {
  // An empty `before` would match every name, so it matches none.
  if (before.empty() || fullName.length() < before.length()) return wxString();
  if (!qolIsSameFileName(fullName.Left(before.length()), before)) return wxString();
  // Example: "/data/a.txt" with "/data/" and "/new/" gives "/new/a.txt"; "/database/a.txt" fails,
  // since "/datab" differs from "/data/".
  return after + fullName.Mid(before.length());
}

DirectoryConverter::Counts DirectoryConverter::ConvertDirectories(EntryList& entries, const wxString& before,
                                                                  const wxString& after, bool checkExist,
                                                                  int progressIntervalMs,
                                                                  Progress& progress) {
  // With the separator at the end a prefix covers whole directory names only.
  const wxString from = qolFileName::EnsureTrailingSeparator(before);
  const wxString to = qolFileName::EnsureTrailingSeparator(after);
  Counts counts;
  EntryList::Locked locked = entries.Lock();
  const size_t rows = locked.GetCount();
  progress.Begin(rows);
  wxStopWatch sinceUpdate;
  for (size_t row = 0; row < rows; ++row) {
    // The first report comes once an interval has passed; an interval of 0 reports at every row.
    if (sinceUpdate.Time() >= progressIntervalMs) {
      if (!progress.Update(row)) {
        counts.cancelled = true;
        break;
      }
      sinceUpdate.Start();
    }
    ++counts.checked;
    FileEntry* entry = locked.GetEntry(row);
    const wxString renamed = ReplacePrefix(entry->GetFullName(), from, to);
    // Empty means no match: `to` ends with a separator, so a real result is never empty.
    if (renamed.empty()) continue;
    entry->SetFileName(renamed, wxString());
    // A missing file still counts as converted.
    if (checkExist && !entry->RefreshFileStatus()) ++counts.errors;
    ++counts.converted;
    progress.RowConverted(row);
  }
  // Reached after a cancel too, through the break.
  progress.End();
  return counts;
}

