/*
 * Joins the collected problems into the text of one message, one line per problem, cutting the
 * list short after a given number of lines.
 */
#include "filelist/ProblemReport.h"

#include <wx/intl.h>

#include "filelist/FormatHelpers.h"

wxString ProblemReport::Format(size_t shown) const {
  wxString text;
  // The loop stops at whichever ends first, the problems or `shown`; the newline goes only between
  // lines, so the text neither starts nor ends with one.
  for (size_t i = 0; i < problems.size() && i < shown; ++i) {
    if (!text.empty()) text += wxT('\n');
    text += wxString::Format(_("%s: %s"), problems[i].name, problems[i].reason);
  }
  // For example, five problems with `shown` 3 give three lines, then "... and 2 more".
  if (problems.size() > shown) {
    const size_t more = problems.size() - shown;
    text += wxT('\n') + wxString::Format(wxPLURAL("... and %s more", "... and %s more", more),
                                         FormatHelpers::FormatCount(static_cast<uint32_t>(more)));
  }
  return text;
}
