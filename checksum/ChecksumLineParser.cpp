#include "checksum/ChecksumLineParser.h"

#include <algorithm>
#include <string>

#include "hash/HashMgr.h"
#include "hash/HashShortNames.h"

namespace {
bool IsHexDigit(wxChar c) {
  return (c >= wxT('0') && c <= wxT('9')) || (c >= wxT('a') && c <= wxT('f')) ||
         (c >= wxT('A') && c <= wxT('F'));
}

bool IsDecimalDigit(wxChar c) {
  return c >= wxT('0') && c <= wxT('9');
}

bool IsAsciiLetter(wxChar c) {
  return (c >= wxT('a') && c <= wxT('z')) || (c >= wxT('A') && c <= wxT('Z'));
}

bool IsTagNameChar(wxChar c) {
  return IsAsciiLetter(c) || IsDecimalDigit(c) || c == wxT('-') || c == wxT('_') || c == wxT('/');
}

const wxChar* SkipDigits(const wxChar* p, const wxChar* end) {
  while (p != end && IsDecimalDigit(*p)) ++p;
  return p;
}

// The decimal number [begin, end) of digits only; false when it doesn't fit
// in 64 bits.
bool ToSize(const wxChar* begin, const wxChar* end, uint64_t& size) {
  size = 0;
  for (const wxChar* p = begin; p != end; ++p) {
    const unsigned digit = static_cast<unsigned>(*p - wxT('0'));
    if (size > (UINT64_MAX - digit) / 10) return false;
    size = size * 10 + digit;
  }
  return true;
}

size_t HexLength(int hashType) {
  return static_cast<size_t>(std::max(0, HashMgr::Get().GetHexLength(hashType)));
}

bool AllHex(const wxChar* begin, size_t n) {
  return std::all_of(begin, begin + n, IsHexDigit);
}

// Every "\" of an escaped name starts one of "\\", "\n", "\r".
bool IsValidEscapedName(const wxChar* begin, const wxChar* end) {
  for (const wxChar* p = begin; p != end; ++p) {
    if (*p != wxT('\\')) continue;
    if (++p == end) return false;
    if (*p != wxT('\\') && *p != wxT('n') && *p != wxT('r')) return false;
  }
  return true;
}

// The name is the rest of the line: at least one character, and none that
// a file name can't hold.
bool TakeName(const wxChar* begin, const wxChar* end, ChecksumLineParser::Fields& fields) {
  if (begin == end || std::find(begin, end, wxT('\0')) != end) return false;
  if (fields.escaped && !IsValidEscapedName(begin, end)) return false;
  fields.name = begin;
  fields.nameLength = static_cast<size_t>(end - begin);
  return true;
}

// Where a tag line's parts lie.
struct Tag {
  int type = -1;
  const wxChar* name = nullptr;
  const wxChar* nameEnd = nullptr;
  const wxChar* value = nullptr;
};

// Splits `TYPE (name) = value` (the BSD form) or `TYPE(name)= value`
// (OpenSSL's) with a value of exactly the hex length of TYPE. Tools that
// list several types align the parentheses with more blanks after a short
// TYPE (`MD5   (name) = value`): any number of blanks makes the BSD form.
// The closing that matches the opening is taken, so a name may hold ")"
// and blanks.
bool SplitTag(const wxChar* begin, const wxChar* end, Tag& tag) {
  const wxChar* p = begin;
  if (p == end || !IsAsciiLetter(*p)) return false;
  while (p != end && IsTagNameChar(*p)) ++p;
  const wxChar* typeEnd = p;
  while (p != end && *p == wxT(' ')) ++p;
  const bool bsd = p != typeEnd;
  if (p == end || *p != wxT('(')) return false;
  tag.type = ChecksumLineParser::TypeOfTagName(begin, typeEnd);
  if (tag.type < 0 || tag.type == HashTypeCksum) return false;
  const size_t n = HexLength(tag.type);
  const wxString closing = bsd ? wxT(") = ") : wxT(")= ");
  tag.name = p + 1;
  if (n == 0 || static_cast<size_t>(end - tag.name) < closing.length() + n) return false;
  tag.value = end - n;
  tag.nameEnd = tag.value - closing.length();
  return std::equal(tag.nameEnd, tag.value, closing.wx_str()) && AllHex(tag.value, n);
}

const wxChar* AfterEscapeMark(const wxChar* begin, const wxChar* end) {
  return begin != end && *begin == wxT('\\') ? begin + 1 : begin;
}
}  // namespace

ChecksumLineParser::ChecksumLineParser(int hashType, bool cksumConformPosix, bool sfvFile)
    : hashType(hashType),
      hexLength(HexLength(hashType)),
      posix(hashType == HashTypeCksum && cksumConformPosix),
      sfv(hashType == HashTypeCrc32),
      sfvFirst(sfvFile && hashType == HashTypeCrc32),
      comments(sfvFile || hashType == HashTypeCrc32) {}

bool ChecksumLineParser::Parse(const wxChar* begin, const wxChar* end, Fields& fields) const {
  fields = Fields();
  if (comments && begin != end && *begin == wxT(';')) return false;
  if (sfvFirst && ParseSfv(begin, end, fields)) return true;
  const wxChar* rest = AfterEscapeMark(begin, end);
  fields.escaped = rest != begin;
  const bool parsed =
      posix ? ParsePosix(rest, end, fields) : ParseHashList(rest, end, fields) || ParseTag(rest, end, fields);
  if (parsed) return true;
  // An SFV name may begin with "\" (a name rooted on a Windows drive).
  fields = Fields();
  return sfv && !sfvFirst && ParseSfv(begin, end, fields);
}

bool ChecksumLineParser::IsIgnored(const wxChar* begin, const wxChar* end) const {
  if (comments && begin != end && *begin == wxT(';')) return true;
  // The end-of-file mark of DOS text files ends many an old list.
  return std::all_of(begin, end,
                     [](wxChar c) { return c == wxT(' ') || c == wxT('\t') || c == wxT('\x1A'); });
}

int ChecksumLineParser::FindTagType(const wxChar* begin, const wxChar* end) {
  Tag tag;
  const wxChar* rest = AfterEscapeMark(begin, end);
  if (!SplitTag(rest, end, tag) || tag.name == tag.nameEnd) return -1;
  return rest == begin || IsValidEscapedName(tag.name, tag.nameEnd) ? tag.type : -1;
}

int ChecksumLineParser::TypeOfTagName(const wxChar* begin, const wxChar* end) {
  std::string name;
  for (const wxChar* p = begin; p != end; ++p) {
    if (*p > 0x7F) return -1;
    const wxChar c = *p >= wxT('a') && *p <= wxT('z') ? *p - (wxT('a') - wxT('A')) : *p;
    if (c != wxT('-')) name += static_cast<char>(c);
  }
  // OpenSSL names the SHA-2 family "SHA2-256" and so on.
  if (name.size() == 7 && name.compare(0, 4, "SHA2") == 0) name.erase(3, 1);
  return FindHashShortName(name);
}

bool ChecksumLineParser::ParseHashList(const wxChar* begin, const wxChar* end, Fields& fields) const {
  const size_t n = hexLength;
  if (n == 0 || static_cast<size_t>(end - begin) < n + 3) return false;
  const bool blank = std::all_of(begin, begin + n, [](wxChar c) { return c == wxT(' '); });
  if (!blank && !AllHex(begin, n)) return false;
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
  if (!ToSize(sizeBegin, sizeEnd, fields.size)) return false;
  if (!TakeName(sizeEnd + 1, end, fields)) return false;
  // The size belongs to the expected value: a file of the right CRC but
  // another size is not the file the line was written for.
  fields.hasSize = true;
  fields.value = begin;
  fields.valueLength = static_cast<size_t>(crcEnd - begin);
  fields.binaryMode = true;
  return true;
}

bool ChecksumLineParser::ParseTag(const wxChar* begin, const wxChar* end, Fields& fields) const {
  Tag tag;
  if (!SplitTag(begin, end, tag) || tag.type != hashType) return false;
  if (!TakeName(tag.name, tag.nameEnd, fields)) return false;
  fields.value = tag.value;
  fields.valueLength = hexLength;
  fields.binaryMode = true;
  return true;
}

bool ChecksumLineParser::ParseSfv(const wxChar* begin, const wxChar* end, Fields& fields) const {
  const size_t n = hexLength;
  if (static_cast<size_t>(end - begin) < n + 2) return false;
  const wxChar* value = end - n;
  if (value[-1] != wxT(' ') || !AllHex(value, n)) return false;
  if (!TakeName(begin, value - 1, fields)) return false;
  fields.value = value;
  fields.valueLength = n;
  fields.binaryMode = true;
  return true;
}
