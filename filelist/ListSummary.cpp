/*
 * Keeps a count of unread lines per checksum file and builds the status bar text from those counts
 * and from a pass over the entry list. Count holds the list's lock for its whole pass and puts
 * each row in at most one bucket: a row that is not OK is an error whatever its computed value,
 * and only an OK row without a computed value counts as not computed. Format then joins the notes
 * that are not zero.
 */
#include "filelist/ListSummary.h"

#include <wx/arrstr.h>
#include <wx/intl.h>

#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/FormatHelpers.h"

namespace {
wxString Number(size_t n) {
  return FormatHelpers::FormatCount(static_cast<uint32_t>(n));
}
}  // namespace

void ListSummary::SetUnreadLines(const wxString& checksumFile, size_t count) {
  // Erasing on 0 leaves the map with only the files that lost lines, so the sum in GetUnreadLines
  // stays small.
  if (count == 0) {
    unread.erase(checksumFile);
  } else {
    unread[checksumFile] = count;
  }
}

size_t ListSummary::GetUnreadLines() const {
  size_t total = 0;
  for (const auto& file : unread) total += file.second;
  return total;
}

ListSummary::Counts ListSummary::Count(EntryList& entries, int t) const {
  Counts counts;
  counts.unreadLines = GetUnreadLines();
  EntryList::Locked locked = entries.Lock();
  counts.rows = locked.GetCount();
  for (size_t i = 0; i < counts.rows; ++i) {
    const FileEntry& entry = *locked.GetEntry(i);
    if (!entry.IsOk(t)) {
      ++counts.errors;
    } else if (!entry.HasNewHash(t)) {
      ++counts.notComputed;
    }
  }
  return counts;
}

wxString ListSummary::Format(const Counts& counts) {
  const wxString rows = Number(counts.rows);
  // An empty list with no lost lines shows the bare "0", not "0 (All OK)".
  if (counts.rows == 0 && counts.unreadLines == 0) return rows;
  if (counts.AllOk()) return rows + _(" (All OK)");
  wxArrayString notes;
  if (counts.errors == 1) notes.Add(_("1 error"));
  if (counts.errors > 1) notes.Add(wxString::Format(_("%s errors"), Number(counts.errors)));
  if (counts.notComputed > 0) notes.Add(wxString::Format(_("%s not computed"), Number(counts.notComputed)));
  if (counts.unreadLines > 0) {
    // wxPLURAL picks the singular or plural form from the count by the language's own plural
    // rules.
    notes.Add(wxString::Format(wxPLURAL("%s line not read", "%s lines not read", counts.unreadLines),
                               Number(counts.unreadLines)));
  }
  wxString joined;
  for (const wxString& note : notes) {
    // TRANSLATORS: between the notes of the summary, "1 error, 3 not computed".
    if (!joined.empty()) joined += _(", ");
    joined += note;
  }
  return rows + wxString::Format(_(" (%s)"), joined);
}
