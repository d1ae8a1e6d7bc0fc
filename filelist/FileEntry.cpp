/*
 * Holds one row of the file list: its name split into stored parts, its file status (size,
 * modification time, error), its hash texts per type as computed or expected values, and its
 * binary or text mode. SetFileName or SetFileNameAsOpened fills the name; RefreshFileStatus or
 * SetFileStatus then fills the status, and a failed read leaves an error instead. Everything shown
 * is derived on demand from these fields: column texts and widths, the status verdict, the sort
 * order between two entries, and the line written to a checksum list. No text is cached except the
 * last formatted time, which is cached per thread.
 */
#include "filelist/FileEntry.h"

#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/intl.h>

#include <cerrno>

#include "filelist/FileNameOrder.h"
#include "filelist/FormatHelpers.h"
#include "filelist/StoredText.h"
#include "hash/HashMgr.h"
#include "qol/qolCharCode.h"
#include "qol/qolFileName.h"
#include "qol/qolNameEscape.h"
#include "qol/qolPathResolver.h"

namespace {
// The "%c" text of a modification time. Files listed together were often
// written in the same second, so the last text is kept for the next one.
wxString FormatModifiedTime(time_t time) {
  // Each thread keeps its own cache, so workers formatting at the same time never share it.
  thread_local time_t lastTime = static_cast<time_t>(-1);
  thread_local wxString lastText;
  // An empty text forces formatting, so a real time equal to the initial -1 is still formatted on
  // the first call.
  if (time != lastTime || lastText.empty()) {
    lastText = wxDateTime(time).Format("%c");
    lastTime = time;
  }
  return lastText;
}

int CompareNumbers(uint64_t a, uint64_t b) {
  // Compared rather than subtracted, so two large 64-bit sizes never overflow an int result.
  return a == b ? 0 : (a < b ? -1 : 1);
}

// Two value texts ignoring letter case. Values are hex digits: those are
// compared here, since CmpNoCase asks the locale for every character and a
// run compares every file's value twice (its status and the error count).
// Any other character goes the general way.
bool SameValue(const wxString& a, const wxString& b) {
  // Equal lengths let the loop advance both iterators together without a bound on the second.
  if (a.length() != b.length()) return false;
  const auto lower = [](wxUniChar::value_type c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
  for (wxString::const_iterator i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
    const wxUniChar::value_type x = wxUniChar(*i).GetValue();
    const wxUniChar::value_type y = wxUniChar(*j).GetValue();
    // A single non-ASCII character sends the whole comparison to IsSameAs, even if earlier
    // characters already matched.
    if (x >= 0x80 || y >= 0x80) return a.IsSameAs(b, false);
    // For example, 'A' (0x41) and 'a' (0x61) differ, but both lower to 'a', so they count as the
    // same.
    if (x != y && lower(x) != lower(y)) return false;
  }
  return true;
}
}  // namespace

FileEntry::FileEntry() {
  // Starts in binary mode, with no status, no error and no hashes.
  Reset();
}

FileEntry::FileEntry(const wxString& name, const wxString& baseDir) {
  Reset();
  // Whether the name could be made absolute is dropped here; the name is stored either way.
  SetFileName(name, baseDir);
}

void FileEntry::Reset() {
  modifiedTime = 0;
  size = 0;
  binaryMode = true;
  pending = false;
  name.Clear();
  hashes.Clear();
  hasStatus = false;
  error = EntryError::None;
  ambiguousName.reset();
  systemError = 0;
}

bool FileEntry::SetFileName(const wxString& text, const wxString& baseDir) {
  // An ambiguity found for an earlier name no longer applies.
  ambiguousName.reset();
  qolFileName file(text);
  // If the name can't be made absolute, it is still stored as far as the conversion got.
  const bool resolved = file.MakeAbsolute(baseDir);
  // All five parts are stored together, so the getters and Compare read them directly without
  // splitting the name again.
  name.Assign(file.GetFullPath(), file.GetPath(), file.GetFullName(), file.GetName(), file.GetExt());
  return resolved;
}

bool FileEntry::SetFileNameAsOpened(const wxString& text, const wxString& baseDir, qolPathResolver& resolver,
                                    int* systemError) {
  // Cleared first, so a caller reads 0 on every path that has no system reason.
  if (systemError != nullptr) *systemError = 0;
  // A name without a ".." step needs no resolving.
  if (!qolPathResolver::HasParentStep(text)) return SetFileName(text, baseDir);
  wxString resolved;
  // The resolved name is already absolute, so no base directory is given.
  if (resolver.Resolve(text, baseDir, resolved)) return SetFileName(resolved, wxString());
  // A failure without a system error keeps the name as text against the base directory.
  if (resolver.GetError() == 0) return SetFileName(text, baseDir);
  if (systemError != nullptr) *systemError = resolver.GetError();
  ambiguousName.reset();
  const qolFileName file(resolved);
  // The partly resolved text is stored as it stands, without being made absolute, and the call
  // reports failure.
  name.Assign(file.GetFullPath(), file.GetPath(), file.GetFullName(), file.GetName(), file.GetExt());
  return false;
}

wxString FileEntry::GetFullName() const {
  // The stored bytes are converted to a wxString on every call.
  return StoredText::ToString(name.Full());
}
wxString FileEntry::GetPath() const {
  return StoredText::ToString(name.Path());
}
wxString FileEntry::GetBaseFileName() const {
  return StoredText::ToString(name.BaseFileName());
}
wxString FileEntry::GetFileName() const {
  return StoredText::ToString(name.FileName());
}
wxString FileEntry::GetExt() const {
  return StoredText::ToString(name.Ext());
}

// Only the status is dropped; the name, hashes, mode, pending flag and ambiguous name stay.
void FileEntry::ClearFileStatus() {
  modifiedTime = 0;
  size = 0;
  hasStatus = false;
  error = EntryError::None;
  systemError = 0;
}

bool FileEntry::RefreshFileStatus() {
  wxStructStat st;
  const bool found = HasFullName() && wxStat(GetFullName(), &st) == 0;
  // errno is read right after wxStat, before any other call can change it; with no name there is
  // no system reason.
  const int reason = HasFullName() ? errno : 0;
  if (!found) {
    ClearFileStatus();
    SetError(EntryError::CantGetStatus, reason);
    return false;
  }
  // After a successful stat, st_size is taken as unsigned.
  SetFileStatus(static_cast<uint64_t>(st.st_size), static_cast<time_t>(st.st_mtime));
  return true;
}

void FileEntry::SetFileStatus(uint64_t fileSize, time_t modified) {
  // A successful status clears any earlier error and its system reason, but not an ambiguous name.
  error = EntryError::None;
  systemError = 0;
  size = fileSize;
  modifiedTime = static_cast<int64_t>(modified);
  hasStatus = true;
}

void FileEntry::CopyFileStatus(const FileEntry& other) {
  modifiedTime = other.modifiedTime;
  size = other.size;
  hasStatus = other.hasStatus;
  error = other.error;
  systemError = other.systemError;
  // The shared pointer is copied, so both entries refer to the same stored line name.
  ambiguousName = other.ambiguousName;
}

void FileEntry::SetAmbiguousName(const wxString& lineName) {
  // Held behind a shared pointer, so copies of the entry share one string rather than each storing
  // it.
  auto stored = std::make_shared<std::string>();
  StoredText::Append(*stored, lineName);
  ambiguousName = std::move(stored);
}

wxString FileEntry::GetErrorText() const {
  // An ambiguous name takes precedence over the error code.
  if (!ambiguousName) return GetErrorText(error);
  const wxString lineName = StoredText::ToString(*ambiguousName);
  // The name is shown both as read and with "/" separators, the two files it could mean.
  return wxString::Format(_("NG: ambiguous name (%s or %s)"), lineName,
                          qolFileName::ConvertSeparators(lineName, wxT('/')));
}

wxString FileEntry::GetModifiedTimeText() const {
  return hasStatus ? FormatModifiedTime(static_cast<time_t>(modifiedTime)) : wxString();
}

wxString FileEntry::GetSizeText() const {
  if (!hasStatus) return wxString();
  // Zero is written as "0" directly, without going through FormatNumber.
  return size == 0 ? wxString("0") : FormatHelpers::FormatNumber(size);
}

wxString FileEntry::GetSizeKbText() const {
  if (!hasStatus) return wxString();
  // Kilobytes are rounded up: 1 byte gives 1 KB, 1024 gives 1 KB and 1025 gives 2 KB.
  return size == 0 ? wxString("0 KB") : FormatHelpers::FormatNumber((size + 1023) / 1024) + " KB";
}

wxString FileEntry::GetErrorText(EntryError e) {
  switch (e) {
    case EntryError::CantGetStatus:
      return _("NG: can't get file status");
    case EntryError::CantOpen:
      return _("NG: can't open");
    case EntryError::ReadError:
      return _("NG: file read error");
    // None, and AmbiguousName as well, give no text here; the ambiguous text comes from the stored
    // line name.
    default:
      return wxString();
  }
}

HashTexts::Kind FileEntry::ShownKind(int t) const {
  // A computed value is shown when there is one; otherwise the expected value read from a list is
  // shown.
  return hashes.Has(HashTexts::Computed, t) ? HashTexts::Computed : HashTexts::Expected;
}

wxString FileEntry::GetColumnText(int column, int t, bool forText, bool unixPath,
                                  const EntryOptions& options) const {
  wxString text;
  switch (column) {
    case ColumnFullFileName:
      text = GetFullName();
      break;
    case ColumnPath:
      text = GetPath();
      break;
    case ColumnBaseFileName:
      text = GetBaseFileName();
      break;
    case ColumnFileName:
      text = GetFileName();
      break;
    case ColumnExt:
      text = GetExt();
      break;
    case ColumnModifiedTime:
      text = GetModifiedTimeText();
      break;
    case ColumnSize:
      // For text output the size is a plain number and is written even without a status, as the 0
      // left by ClearFileStatus.
      text = forText ? FormatHelpers::FormatPlainNumber(size) : GetSizeText();
      break;
    case ColumnSizeKb:
      text = forText ? FormatHelpers::FormatPlainNumber((size + 1023) / 1024) : GetSizeKbText();
      break;
    case ColumnHashValue:
      text = options.ApplyLetterCase(t, hashes.Get(ShownKind(t), t));
      break;
    case ColumnNewHashValue:
      text = options.ApplyLetterCase(t, GetNewHash(t));
      break;
    case ColumnPreHashValue:
      text = options.ApplyLetterCase(t, GetPreHash(t));
      break;
    case ColumnStatus:
      text = GetStatusText(t);
      break;
    case ColumnMode:
      text = binaryMode ? "*" : " ";
      break;
    case ColumnModeName:
      text = binaryMode ? _("Binary") : _("Text");
      break;
    case ColumnSpace:
      text = " ";
      break;
    default:
      break;
  }
  // Where "/" is the only separator the names have it already, and a "\"
  // is a character of a name that must stay.
  if (unixPath && qolFileName::GetSeparator() != wxT('/') &&
      (column == ColumnFullFileName || column == ColumnPath)) {
    text = qolFileName::ConvertSeparators(text, '/');
  }
  // Only text output is quoted; the list shows the raw text.
  return forText ? options.QuoteForText(text) : text;
}

int FileEntry::GetColumnWidth(int column, int t, bool forText, const EntryOptions& options) const {
  if (column == ColumnHashValue || column == ColumnNewHashValue || column == ColumnPreHashValue) {
    // Hash columns are as wide as the type's hex length, whatever value the entry holds.
    return HashMgr::Get().GetHexLength(t);
  }
  // The width is measured with native separators, since separators don't change it.
  return qolCharCode::GetDisplayWidth(GetColumnText(column, t, forText, false, options));
}

bool FileEntry::IsHashDifferent(int t) const {
  // With only one of the two values there is nothing to compare, so it is not different.
  if (!HasNewHash(t) || !HasPreHash(t)) return false;
  // A differing expected size makes the entry different even when the hash texts match.
  if (IsSizeDifferent(GetPreSize(t))) return true;
  return HashTexts::CompareNoCase(hashes, HashTexts::Computed, t, hashes, HashTexts::Expected, t) != 0;
}

bool FileEntry::IsSizeDifferent(std::optional<uint64_t> expectedSize) const {
  // No expected size, or no status read, means the sizes are not taken as different.
  return expectedSize && hasStatus && size != *expectedSize;
}

wxString FileEntry::GetStatusText(int t) const {
  if (HasError()) return GetErrorText();
  if (HasNewHash(t) && HasPreHash(t)) return IsHashDifferent(t) ? _("NG: hash value is different") : _("OK");
  return wxString();
}

wxString FileEntry::GetStatusText(int t, const wxString& expected,
                                  std::optional<uint64_t> expectedSize) const {
  if (HasError()) return GetErrorText();
  if (HasNewHash(t) && !expected.empty()) {
    // For example, a new value "ABC1" against an expected "abc1" with no expected size gives "OK".
    const bool same = !IsSizeDifferent(expectedSize) && SameValue(GetNewHash(t), expected);
    return same ? _("OK") : _("NG: hash value is different");
  }
  return wxString();
}

bool FileEntry::IsOk(int t) const {
  // An entry without both values is OK unless it has an error.
  return !HasError() && !IsHashDifferent(t);
}

EntryState FileEntry::GetState(int t) const {
  if (HasError()) return EntryState::Error;
  return IsHashDifferent(t) ? EntryState::HashError : EntryState::Normal;
}

void FileEntry::SetNewHash(int t, const wxString& value, const EntryOptions& options) {
  // A type HashMgr rejects stores nothing; a valid value is stored in the letter case the options
  // ask for.
  if (HashMgr::IsValid(t, true)) StoreNewHash(t, options.ApplyLetterCase(t, value));
}

void FileEntry::SetPreHash(int t, const wxString& value, const EntryOptions& options,
                           std::optional<uint64_t> preSize) {
  if (HashMgr::IsValid(t, true)) StorePreHash(t, options.ApplyLetterCase(t, value), preSize);
}

int FileEntry::Compare(const FileEntry& other, int column, int t, bool natural) const {
  auto names = [natural](std::string_view a, std::string_view b) {
    return FileNameOrder::CompareStored(a, b, natural);
  };
  // The next comparison runs only when the first one ties, which is how each column chains its
  // tie-breakers.
  auto then = [](int first, auto next) { return first != 0 ? first : next(); };
  auto byFullName = [&] { return names(name.Full(), other.name.Full()); };
  const EntryName& o = other.name;
  switch (column) {
    case ColumnPath:
      // Sorting by path orders by path first, then by base name within the same directory.
      return then(names(name.Path(), o.Path()), [&] { return names(name.BaseFileName(), o.BaseFileName()); });
    case ColumnBaseFileName:
      return then(names(name.BaseFileName(), o.BaseFileName()), [&] { return names(name.Path(), o.Path()); });
    case ColumnFileName:
      return then(names(name.FileName(), o.FileName()), [&] {
        return then(names(name.Ext(), o.Ext()), [&] { return names(name.Path(), o.Path()); });
      });
    case ColumnExt:
      return then(names(name.Ext(), o.Ext()), [&] {
        return then(names(name.FileName(), o.FileName()), [&] { return names(name.Path(), o.Path()); });
      });
    case ColumnModifiedTime:
      // By the time itself: the "%c" text starts with the weekday's name.
      return then(modifiedTime == other.modifiedTime ? 0 : (modifiedTime < other.modifiedTime ? -1 : 1),
                  byFullName);
    case ColumnSize:
    case ColumnSizeKb:
      return then(CompareNumbers(size, other.size), byFullName);
    case ColumnHashValue:
      return then(HashTexts::CompareNoCase(hashes, ShownKind(t), t, other.hashes, other.ShownKind(t), t),
                  byFullName);
    case ColumnNewHashValue:
      return then(
          HashTexts::CompareNoCase(hashes, HashTexts::Computed, t, other.hashes, HashTexts::Computed, t),
          byFullName);
    case ColumnPreHashValue:
      return then(
          HashTexts::CompareNoCase(hashes, HashTexts::Expected, t, other.hashes, HashTexts::Expected, t),
          byFullName);
    case ColumnStatus:
      // Status texts are compared as strings, and the result is reduced to its sign.
      return then(FileNameOrder::Sign(GetStatusText(t).compare(other.GetStatusText(t))), byFullName);
    case ColumnMode:
    case ColumnModeName:
      // Binary entries sort before text entries.
      return then(binaryMode == other.binaryMode ? 0 : (binaryMode ? -1 : 1), byFullName);
    case ColumnSpace:
      // The space column makes every pair equal.
      return 0;
    default:
      return byFullName();
  }
}

wxString FileEntry::MakeRelativeName(const wxString& fullName, const wxString& baseDir) {
  qolFileName file(fullName);
  // When no relative form exists, for example on another drive, the full name is kept.
  return file.MakeRelativeTo(baseDir) ? file.GetFullPath() : fullName;
}

wxString FileEntry::GetChecksumLine(int t, bool unixPath, bool absolute, const wxString& baseDir,
                                    const EntryOptions& options) const {
  // An invalid hash type writes no line at all.
  if (!HashMgr::IsValid(t, true)) return wxString();
  bool escaped = false;
  // GetWrittenName decides whether the name needs the escaped form.
  const wxString name = GetWrittenName(unixPath, absolute, baseDir, &escaped);
  return FormatChecksumLine(t, name, escaped, options);
}

wxString FileEntry::GetWrittenName(bool unixPath, bool absolute, const wxString& baseDir,
                                   bool* escaped) const {
  const wxString fullName = GetFullName();
  wxString name = absolute ? fullName : MakeRelativeName(fullName, baseDir);
  // Where "/" is the only separator, a "\" is a character of the name: it
  // is never turned into "/", and it asks for the escaped form, as a line
  // feed or carriage return does.
  const bool backslashIsChar = qolFileName::GetSeparator() == wxT('/');
  const bool needsEscape = qolNameEscape::Needs(name, backslashIsChar);
  if (escaped != nullptr) *escaped = needsEscape;
  if (needsEscape || unixPath) {
    // Every "\" of an escaped line is a character, so it separates with "/".
    if (!backslashIsChar) name = qolFileName::ConvertSeparators(name, '/');
  } else if (backslashIsChar && qolFileName::KindOf(name) != qolFileName::Url) {
    // Where "/" is the native separator, a list without Unix paths is meant
    // for a reader that separates with "\\" (URLs keep their "/").
    name = qolFileName::ConvertSeparators(name, '\\');
  }
  return name;
}

wxString FileEntry::GetChecksumLineFor(int t, const wxString& name, const EntryOptions& options) const {
  if (!HashMgr::IsValid(t, true)) return wxString();
  // The name is used exactly as given, not made relative and not converted; only the escaping is
  // decided from it.
  return FormatChecksumLine(t, name, qolNameEscape::Needs(name, qolFileName::GetSeparator() == wxT('/')),
                            options);
}

wxString FileEntry::FormatChecksumLine(int t, const wxString& name, bool escaped,
                                       const EntryOptions& options) const {
  // The escaped form: a leading "\" and the name with "\", line feed and
  // carriage return escaped, so that no name can end the line early and
  // pass for another line. The POSIX cksum form takes it as well.
  const wxString start = escaped ? wxString(wxT('\\')) : wxString();
  const wxString written = escaped ? qolNameEscape::Escape(name) : name;
  const HashTexts::Kind shown = ShownKind(t);
  // A value kept from before "CapitalLetterHash" changed is written in the
  // case the list shows it in.
  const wxString value = options.ApplyLetterCase(t, hashes.Get(shown, t));
  // The POSIX cksum form writes the value, the size and the name, with no mode marker and no
  // padding.
  if (t == HashTypeCksum && options.cksumConformPosix) {
    // An expected value is written with the size it came with: the line
    // then says what the line it was read from said.
    const std::optional<uint64_t> preSize = shown == HashTexts::Expected ? GetPreSize(t) : std::nullopt;
    // For example, an expected value read with size 10 is written with 10 even when the file now
    // has 12; a computed value uses the entry's own size.
    return start + value + " " + FormatHelpers::FormatPlainNumber(preSize.value_or(size)) + " " + written;
  }
  wxString padded = value;
  const int length = HashMgr::Get().GetHexLength(t);
  // Short values are padded with spaces to the hex length, so the names line up; a value 3
  // characters short gets 3 spaces.
  if (static_cast<int>(padded.length()) < length) padded.Append(' ', length - padded.length());
  // Binary mode is marked " *", text mode with two spaces.
  return start + padded + (binaryMode ? " *" : "  ") + written;
}

// The column header texts, translated; an unknown column id gives an empty text.
wxString FileEntry::GetColumnName(int column) {
  switch (column) {
    case ColumnFullFileName:
      return _("Full File Name");
    case ColumnPath:
      return _("Path");
    case ColumnBaseFileName:
      return _("Base File Name");
    case ColumnFileName:
      return _("File Name");
    case ColumnExt:
      return _("Ext");
    case ColumnModifiedTime:
      return _("Modified Time");
    case ColumnSize:
      return _("Size");
    case ColumnSizeKb:
      return _("Size(KB)");
    case ColumnHashValue:
      return _("Hash Value");
    case ColumnNewHashValue:
      return _("New Hash Value");
    case ColumnPreHashValue:
      return _("Pre Hash Value");
    case ColumnStatus:
      return _("Status");
    case ColumnMode:
      return _("Mode");
    case ColumnModeName:
      return _("Mode Name");
    case ColumnSpace:
      return _("(Space)");
    default:
      return wxString();
  }
}
