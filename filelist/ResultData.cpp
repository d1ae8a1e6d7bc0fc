/*
 * Turns a run's result into one text of '#'-separated pieces and back, in the order result, count,
 * errors, time text and an optional unread count.
 */
#include "filelist/ResultData.h"

#include <wx/tokenzr.h>

wxString ResultData::ToText() const {
  // For example, result 5, count 10, errors 2 and time text "0:03" give "5#10#2#0:03". The unread
  // count gets its own "#N" piece only when it is not zero.
  return wxString::Format("%d#%u#%u#", static_cast<int>(result), static_cast<unsigned>(count),
                          static_cast<unsigned>(errors)) +
         time + (unread != 0 ? wxString::Format("#%u", static_cast<unsigned>(unread)) : wxString());
}

ResultData ResultData::FromText(const wxString& text) {
  ResultData data;
  // wxTOKEN_RET_EMPTY_ALL keeps empty pieces, so "##3" still puts 3 in `errors`. Each piece is
  // read by position; one that is missing or doesn't parse leaves that field at its default.
  wxStringTokenizer pieces(text, "#", wxTOKEN_RET_EMPTY_ALL);
  long number = 0;
  unsigned long unsignedNumber = 0;
  if (pieces.HasMoreTokens() && pieces.GetNextToken().ToLong(&number)) data.result = static_cast<int32_t>(number);
  if (pieces.HasMoreTokens() && pieces.GetNextToken().ToULong(&unsignedNumber)) data.count = static_cast<uint32_t>(unsignedNumber);
  if (pieces.HasMoreTokens() && pieces.GetNextToken().ToULong(&unsignedNumber)) data.errors = static_cast<uint32_t>(unsignedNumber);
  if (pieces.HasMoreTokens()) data.time = pieces.GetNextToken();
  if (pieces.HasMoreTokens() && pieces.GetNextToken().ToULong(&unsignedNumber)) data.unread = static_cast<uint32_t>(unsignedNumber);
  return data;
}
