#include "checksum/ChecksumLineParser.h"

#include <algorithm>

#include "hash/HashMgr.h"

namespace {
const int kCksumType = 1;

bool IsHexDigit(wxChar c) {
  return (c >= wxT('0') && c <= wxT('9')) || (c >= wxT('a') && c <= wxT('f')) ||
         (c >= wxT('A') && c <= wxT('F'));
}

bool IsDecimalDigit(wxChar c) {
  return c >= wxT('0') && c <= wxT('9');
}

const wxChar* SkipDigits(const wxChar* p, const wxChar* end) {
  while (p != end && IsDecimalDigit(*p)) ++p;
  return p;
}

// The name is the rest of the line: at least one character, and none that
// a file name can't hold.
bool TakeName(const wxChar* begin, const wxChar* end, ChecksumLineParser::Fields& fields) {
  if (begin == end || std::find(begin, end, wxT('\0')) != end) return false;
  fields.name = begin;
  fields.nameLength = static_cast<size_t>(end - begin);
  return true;
}
}  // namespace

ChecksumLineParser::ChecksumLineParser(int hashType, bool cksumConformPosix)
    : hexLength(static_cast<size_t>(std::max(0, HashMgr::Get().GetHexLength(hashType)))),
      posix(hashType == kCksumType && cksumConformPosix) {}

bool ChecksumLineParser::Parse(const wxChar* begin, const wxChar* end, Fields& fields) const {
  fields = Fields();
  return posix ? ParsePosix(begin, end, fields) : ParseHashList(begin, end, fields);
}

bool ChecksumLineParser::ParseHashList(const wxChar* begin, const wxChar* end, Fields& fields) const {
  const size_t n = hexLength;
  if (n == 0 || static_cast<size_t>(end - begin) < n + 3) return false;
  const bool blank = std::all_of(begin, begin + n, [](wxChar c) { return c == wxT(' '); });
  if (!blank && !std::all_of(begin, begin + n, IsHexDigit)) return false;
  const wxChar separator = begin[n];
  const wxChar mode = begin[n + 1];
  if (separator != wxT(' ') || (mode != wxT('*') && mode != wxT(' '))) return false;
  if (!TakeName(begin + n + 2, end, fields)) return false;
  if (!blank) {
    fields.value = begin;
    fields.valueLength = n;
  }
  fields.binaryMode = mode == wxT('*');
  return true;
}

bool ChecksumLineParser::ParsePosix(const wxChar* begin, const wxChar* end, Fields& fields) {
  const wxChar* crcEnd = SkipDigits(begin, end);
  if (crcEnd == end || *crcEnd != wxT(' ')) return false;
  const wxChar* sizeBegin = crcEnd + 1;
  const wxChar* sizeEnd = SkipDigits(sizeBegin, end);
  if (sizeEnd == sizeBegin || sizeEnd == end || *sizeEnd != wxT(' ')) return false;
  if (!TakeName(sizeEnd + 1, end, fields)) return false;
  // The size is only checked: the list shows the size the file has now.
  fields.value = begin;
  fields.valueLength = static_cast<size_t>(crcEnd - begin);
  fields.binaryMode = true;
  return true;
}
