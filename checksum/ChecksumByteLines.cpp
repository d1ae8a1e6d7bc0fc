/*
 * Finds line breaks directly in the encoded bytes and hands runs of whole lines to a codec one run
 * at a time. The constructor fixes the unit width (1, 2 or 4 bytes), the byte order, and whether
 * the code is stateful JIS. UnitAt, FindBreak and BreakWidth all work in those units. Split places
 * piece ends just after breaks, and Walk decodes each piece run by run, putting the last JIS
 * escape in front of each run.
 */
#include "checksum/ChecksumByteLines.h"

#include <algorithm>
#include <memory>
#include <string>

#include "qol/qolCharCode.h"
#include "qol/qolCodeJis.h"

namespace {
const uint32_t kCr = 0x0D;
const uint32_t kLf = 0x0A;
}  // namespace

ChecksumByteLines::ChecksumByteLines(const char* bytes, size_t length, CharCodeId id, size_t runBytes,
                                     size_t maxLineBytes)
    : bytes(bytes), length(length), id(id), runBytes(runBytes), maxLineBytes(maxLineBytes) {
  // Codes not listed keep a one-byte unit, where CR and LF are matched as single bytes.
  switch (id) {
    case CharCode::Ucs2BE:
    case CharCode::Utf16BE:
      bigEndian = true;
      [[fallthrough]];
    case CharCode::Ucs2:
    case CharCode::Ucs2LE:
    case CharCode::Utf16:
    case CharCode::Utf16LE:
      unit = 2;
      break;
    case CharCode::Ucs4BE:
    case CharCode::Utf32BE:
      bigEndian = true;
      [[fallthrough]];
    case CharCode::Ucs4:
    case CharCode::Ucs4LE:
    case CharCode::Utf32:
    case CharCode::Utf32LE:
      unit = 4;
      break;
    case CharCode::Iso2022Jp:
    case CharCode::Iso2022Jp2:
    case CharCode::Jis:
      stateful = true;
      break;
    default:
      break;
  }
}

uint32_t ChecksumByteLines::UnitAt(size_t i) const {
  const unsigned char* p = reinterpret_cast<const unsigned char*>(bytes) + i;
  uint32_t value = 0;
  for (size_t k = 0; k < unit; ++k)
    value |= static_cast<uint32_t>(p[bigEndian ? unit - 1 - k : k]) << (8 * k);
  return value;
}

size_t ChecksumByteLines::FindBreak(size_t pos, size_t to) const {
  if (unit == 1) {
    for (const char* p = bytes + pos; p != bytes + to; ++p) {
      if (*p == '\n' || *p == '\r') return static_cast<size_t>(p - bytes);
    }
    return to;
  }
  // Steps in whole units from pos, so it stays aligned when pos is. A partial unit just before
  // `to` is never read.
  for (size_t i = pos; i + unit <= to; i += unit) {
    const uint32_t u = UnitAt(i);
    if (u == kLf || u == kCr) return i;
  }
  return to;
}

size_t ChecksumByteLines::BreakWidth(size_t pos, size_t to) const {
  // A CR counts as a pair only when its LF lies before `to`, so a CR at the very end is a one-unit
  // break.
  const bool pair = UnitAt(pos) == kCr && pos + 2 * unit <= to && UnitAt(pos + unit) == kLf;
  return pair ? 2 * unit : unit;
}

size_t ChecksumByteLines::LastEscape(size_t from, size_t to, size_t* escapeLength) const {
  for (size_t i = to; i > from;) {
    --i;
    if (bytes[i] != '\x1B') continue;
    qolCodeJis::Set set;
    // The match is given the bytes up to the end, so an escape may run past `to`.
    const int n = qolCodeJis::MatchEscape(bytes + i, length - i, &set);
    if (n > 0) {
      *escapeLength = static_cast<size_t>(n);
      return i;
    }
  }
  return std::string::npos;
}

std::vector<size_t> ChecksumByteLines::Split(size_t count) const {
  std::vector<size_t> ends;
  size_t pos = 0;
  for (size_t k = 1; k < count; ++k) {
    // With length 100 and count 4, the targets are 25, 50 and 75, never before the previous end,
    // and each is rounded down to a whole unit.
    size_t target = std::max(pos, length / count * k);
    target -= target % unit;
    const size_t brk = FindBreak(target, length);
    // A missing break, or a break that ends the bytes, stops the cut early, so fewer than `count`
    // pieces come back. The ends always grow because each search starts at or after the previous
    // end.
    if (brk >= length) break;
    const size_t end = brk + BreakWidth(brk, length);
    if (end >= length) break;
    ends.push_back(end);
    pos = end;
  }
  ends.push_back(length);
  return ends;
}

wxString ChecksumByteLines::DecodeHead(size_t limit) const {
  size_t n = std::min(limit, length);
  n -= n % unit;
  wxString text;
  qolCharCode::CreateCodec(id)->Decode(bytes, n, text);
  return text;
}

size_t ChecksumByteLines::Walk(size_t from, size_t to, const RunFunction& onRun,
                               const LongLineFunction& onLongLine, bool& conversionError) const {
  const std::unique_ptr<qolCodeBase> codec = qolCharCode::CreateCodec(id);
  // The escape sequence in force where the next run starts.
  size_t escapeLength = 0;
  // The set in force at `from` is the one named by the last escape anywhere before it.
  size_t escape = stateful ? LastEscape(0, from, &escapeLength) : std::string::npos;
  std::string shifted;
  wxString text;

  // Decodes the run [a, b) whose first line has the number `first`.
  auto flush = [&](size_t a, size_t b, size_t first) {
    if (a == b) return true;
    bool decoded;
    if (escape != std::string::npos) {
      // The escape is put in front of the run so the codec starts in that character set.
      shifted.assign(bytes + escape, escapeLength);
      shifted.append(bytes + a, b - a);
      decoded = codec->Decode(shifted.data(), shifted.size(), text);
    } else {
      decoded = codec->Decode(bytes + a, b - a, text);
    }
    // Only ever set to true here, never cleared.
    if (!decoded) conversionError = true;
    return onRun(text, first - 1);
  };
  // Follows the escape sequences of the bytes [a, b), decoded or skipped.
  auto follow = [&](size_t a, size_t b) {
    if (!stateful) return;
    size_t n = 0;
    const size_t last = LastEscape(a, b, &n);
    if (last == std::string::npos) return;
    escape = last;
    escapeLength = n;
  };

  size_t number = 1;  // the number of the line at lineStart
  size_t runStart = from;
  size_t runFirst = 1;
  for (size_t lineStart = from; lineStart < to;) {
    const size_t brk = FindBreak(lineStart, to);
    const size_t next = brk < to ? brk + BreakWidth(brk, to) : to;
    // The length leaves out the break. The run before the long line is decoded, escapes are
    // followed through both stretches so later runs start in the right set, and the line itself is
    // skipped but still counted.
    if (brk - lineStart > maxLineBytes) {
      if (!flush(runStart, lineStart, runFirst)) return number - 1;
      follow(runStart, lineStart);
      onLongLine(number);
      follow(lineStart, brk);
      runStart = next;
      runFirst = number + 1;
    }
    if (brk < to) ++number;
    lineStart = next;
    // A run is cut only at a line start, once it has reached runBytes.
    if (lineStart - runStart >= runBytes) {
      if (!flush(runStart, lineStart, runFirst)) return number - 1;
      follow(runStart, lineStart);
      runStart = lineStart;
      runFirst = number;
    }
  }
  // Its result is not checked since the walk ends here anyway.
  flush(runStart, to, runFirst);
  // `number` started at 1 and grew by one per break, so this is the break count. A last line
  // without a break is not counted.
  return number - 1;
}
