#include "filelist/FileEntry.h"

#include <wx/datetime.h>
#include <wx/filefn.h>
#include <wx/intl.h>

#include "filelist/FileNameOrder.h"
#include "filelist/FormatHelpers.h"
#include "hash/HashMgr.h"
#include "qol/qolCharCode.h"
#include "qol/qolFileName.h"
#include "qol/qolNameEscape.h"
#include "settings/MainConfig.h"

namespace {
// The value the hash value column and a checksum line show: the computed
// one, else the expected one; empty for other than a real type.
const wxString& ShownHash(const FileEntry& entry, int t) {
  static const wxString none;
  if (!HashMgr::IsValid(t, true)) return none;
  return entry.newHash[t].empty() ? entry.preHash[t] : entry.newHash[t];
}

wxString InSettingsCase(int t, const wxString& value) {
  const bool upper = MainConfig::Get().IsCapitalLetterHash(t);
  // Values mostly come in the case they are kept in: no new text then.
  bool already = true;
  for (wxString::const_iterator it = value.begin(); it != value.end() && already; ++it) {
    const wxUniChar c = *it;
    already = upper ? !(c >= 'a' && c <= 'z') : !(c >= 'A' && c <= 'Z');
  }
  if (already && value.IsAscii()) return value;
  return upper ? value.Upper() : value.Lower();
}

// The "%c" text of a modification time. Files listed together were often
// written in the same second, so the last text is kept for the next one.
wxString FormatModifiedTime(time_t time) {
  thread_local time_t lastTime = static_cast<time_t>(-1);
  thread_local wxString lastText;
  if (time != lastTime || lastText.empty()) {
    lastText = wxDateTime(time).Format("%c");
    lastTime = time;
  }
  return lastText;
}

int CompareNoCase(const wxString& a, const wxString& b) { return FileNameOrder::Sign(a.CmpNoCase(b)); }

// Two value texts ignoring letter case. Values are hex digits: those are
// compared here, since CmpNoCase asks the locale for every character and a
// run compares every file's value twice (its status and the error count).
// Any other character goes the general way.
bool SameValue(const wxString& a, const wxString& b) {
  if (a.length() != b.length()) return false;
  const auto lower = [](wxUniChar::value_type c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; };
  for (wxString::const_iterator i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j) {
    const wxUniChar::value_type x = wxUniChar(*i).GetValue();
    const wxUniChar::value_type y = wxUniChar(*j).GetValue();
    if (x >= 0x80 || y >= 0x80) return a.IsSameAs(b, false);
    if (x != y && lower(x) != lower(y)) return false;
  }
  return true;
}

// The quoting of delimited text output: the text delimiter doubled inside
// and around a non-empty text, else the item delimiter escaped.
wxString QuoteForText(const wxString& text) {
  const TextFormat& format = MainConfig::Get().textFormat;
  if (format.textDelimiter != 0) {
    const wxString d(format.textDelimiter);
    wxString quoted = text;
    quoted.Replace(d, d + d);
    return text.empty() ? quoted : d + quoted + d;
  }
  if (format.itemDelimiter != 0) {
    const wxString d(format.itemDelimiter);
    wxString escaped = text;
    escaped.Replace(d, "\\" + d);
    return escaped;
  }
  return text;
}
}  // namespace

FileEntry::FileEntry() { Reset(); }

FileEntry::FileEntry(const wxString& name, const wxString& baseDir) {
  Reset();
  SetFileName(name, baseDir);
}

void FileEntry::Reset() {
  binaryMode = true;
  pending = MainConfig::Get().autoStartCompute;
  fullName.clear();
  path.clear();
  baseFileName.clear();
  fileName.clear();
  ext.clear();
  modifiedTime = 0;
  modifiedTimeText.clear();
  size = 0;
  sizeText.clear();
  sizeKbText.clear();
  newHash.clear();
  preHash.clear();
  errorText.clear();
}

bool FileEntry::SetFileName(const wxString& name, const wxString& baseDir) {
  qolFileName file(name);
  const bool resolved = file.MakeAbsolute(baseDir);
  fullName = file.GetFullPath();
  path = file.GetPath();
  baseFileName = file.GetFullName();
  fileName = file.GetName();
  ext = file.GetExt();
  return resolved;
}

void FileEntry::ClearFileStatus() {
  modifiedTime = 0;
  modifiedTimeText.clear();
  sizeText.clear();
  sizeKbText.clear();
  errorText.clear();
  size = 0;
}

bool FileEntry::RefreshFileStatus() {
  wxStructStat st;
  if (fullName.empty() || wxStat(fullName, &st) != 0) {
    ClearFileStatus();
    errorText = _("NG: can't get file status");
    return false;
  }
  SetFileStatus(static_cast<uint64_t>(st.st_size), static_cast<time_t>(st.st_mtime));
  return true;
}

void FileEntry::SetFileStatus(uint64_t fileSize, time_t modified) {
  errorText.clear();
  size = fileSize;
  if (size == 0) {
    sizeText = "0";
    sizeKbText = "0 KB";
  } else {
    sizeText = FormatHelpers::FormatNumber(size);
    sizeKbText = FormatHelpers::FormatNumber((size + 1023) / 1024) + " KB";
  }
  modifiedTime = static_cast<int64_t>(modified);
  modifiedTimeText = FormatModifiedTime(modified);
}

wxString FileEntry::GetColumnText(int column, int t, bool forText, bool unixPath) const {
  wxString text;
  switch (column) {
    case ColumnFullFileName: text = fullName; break;
    case ColumnPath: text = path; break;
    case ColumnBaseFileName: text = baseFileName; break;
    case ColumnFileName: text = fileName; break;
    case ColumnExt: text = ext; break;
    case ColumnModifiedTime: text = modifiedTimeText; break;
    case ColumnSize: text = forText ? FormatHelpers::FormatPlainNumber(size) : sizeText; break;
    case ColumnSizeKb:
      text = forText ? FormatHelpers::FormatPlainNumber((size + 1023) / 1024) : sizeKbText;
      break;
    case ColumnHashValue: text = ShownHash(*this, t); break;
    case ColumnNewHashValue:
      if (HashMgr::IsValid(t, true)) text = InSettingsCase(t, newHash[t]);
      break;
    case ColumnPreHashValue:
      if (HashMgr::IsValid(t, true)) text = InSettingsCase(t, preHash[t]);
      break;
    case ColumnStatus: text = GetStatusText(t); break;
    case ColumnMode: text = binaryMode ? "*" : " "; break;
    case ColumnModeName: text = binaryMode ? _("Binary") : _("Text"); break;
    case ColumnSpace: text = " "; break;
    default: break;
  }
  if (unixPath && (column == ColumnFullFileName || column == ColumnPath)) {
    text = qolFileName::ConvertSeparators(text, '/');
  }
  const MainConfig& config = MainConfig::Get();
  if (forText && !config.textUseChecksumFormat && !config.textFormat.fixedWidth) text = QuoteForText(text);
  return text;
}

int FileEntry::GetColumnWidth(int column, int t, bool forText) const {
  if (column == ColumnHashValue || column == ColumnNewHashValue || column == ColumnPreHashValue) {
    return HashMgr::Get().GetHexLength(t);
  }
  return qolCharCode::GetDisplayWidth(GetColumnText(column, t, forText, false));
}

bool FileEntry::IsHashDifferent(int t) const {
  if (!HashMgr::IsValid(t, true) || newHash[t].empty() || preHash[t].empty()) return false;
  return !SameValue(newHash[t], preHash[t]);
}

wxString FileEntry::GetStatusText(int t) const { return GetStatusText(t, preHash[t]); }

wxString FileEntry::GetStatusText(int t, const wxString& expected) const {
  if (!errorText.empty()) return errorText;
  if (HashMgr::IsValid(t, true) && !newHash[t].empty() && !expected.empty()) {
    return SameValue(newHash[t], expected) ? _("OK") : _("NG: hash value is different");
  }
  return wxString();
}

bool FileEntry::IsOk(int t) const { return errorText.empty() && !IsHashDifferent(t); }

EntryState FileEntry::GetState(int t) const {
  if (!errorText.empty()) return EntryState::Error;
  return IsHashDifferent(t) ? EntryState::HashError : EntryState::Normal;
}

void FileEntry::SetNewHash(int t, const wxString& value) {
  if (HashMgr::IsValid(t, true)) newHash[t] = InSettingsCase(t, value);
}

void FileEntry::SetPreHash(int t, const wxString& value) {
  if (HashMgr::IsValid(t, true)) preHash[t] = InSettingsCase(t, value);
}

int FileEntry::Compare(const FileEntry& other, int column, int t) const {
  using FileNameOrder::CompareFileNames;
  using FileNameOrder::Sign;
  auto then = [](int first, auto next) { return first != 0 ? first : next(); };
  auto byFullName = [&] { return CompareFileNames(fullName, other.fullName); };
  switch (column) {
    case ColumnPath:
      return then(CompareFileNames(path, other.path), [&] { return CompareFileNames(baseFileName, other.baseFileName); });
    case ColumnBaseFileName:
      return then(CompareFileNames(baseFileName, other.baseFileName), [&] { return CompareFileNames(path, other.path); });
    case ColumnFileName:
      return then(CompareFileNames(fileName, other.fileName), [&] {
        return then(CompareFileNames(ext, other.ext), [&] { return CompareFileNames(path, other.path); });
      });
    case ColumnExt:
      return then(CompareFileNames(ext, other.ext), [&] {
        return then(CompareFileNames(fileName, other.fileName), [&] { return CompareFileNames(path, other.path); });
      });
    case ColumnModifiedTime:
      // By the time itself: the "%c" text starts with the weekday's name.
      return then(modifiedTime == other.modifiedTime ? 0 : (modifiedTime < other.modifiedTime ? -1 : 1),
                  byFullName);
    case ColumnSize:
    case ColumnSizeKb:
      return then(size == other.size ? 0 : (size < other.size ? -1 : 1), byFullName);
    case ColumnHashValue:
      return then(CompareNoCase(ShownHash(*this, t), ShownHash(other, t)), byFullName);
    case ColumnNewHashValue:
      return then(HashMgr::IsValid(t, true) ? CompareNoCase(newHash[t], other.newHash[t]) : 0, byFullName);
    case ColumnPreHashValue:
      return then(HashMgr::IsValid(t, true) ? CompareNoCase(preHash[t], other.preHash[t]) : 0, byFullName);
    case ColumnStatus:
      return then(Sign(GetStatusText(t).compare(other.GetStatusText(t))), byFullName);
    case ColumnMode:
    case ColumnModeName:
      return then(binaryMode == other.binaryMode ? 0 : (binaryMode ? -1 : 1), byFullName);
    case ColumnSpace:
      return 0;
    default:
      return byFullName();
  }
}

wxString FileEntry::MakeRelativeName(const wxString& fullName, const wxString& baseDir) {
  qolFileName file(fullName);
  return file.MakeRelativeTo(baseDir) ? file.GetFullPath() : fullName;
}

wxString FileEntry::GetChecksumLine(int t, bool unixPath, bool absolute, const wxString& baseDir) const {
  if (!HashMgr::IsValid(t, true)) return wxString();
  wxString name = absolute ? fullName : MakeRelativeName(fullName, baseDir);
  // Where "/" is the only separator, a "\" is a character of the name: it
  // is never turned into "/", and it asks for the escaped form, as a line
  // feed or carriage return does.
  const bool backslashIsChar = qolFileName::GetSeparator() == wxT('/');
  const bool escaped = qolNameEscape::Needs(name, backslashIsChar);
  if (escaped || unixPath) {
    // Every "\" of an escaped line is a character, so it separates with "/".
    if (!backslashIsChar) name = qolFileName::ConvertSeparators(name, '/');
  } else if (backslashIsChar && qolFileName::KindOf(name) != qolFileName::Url) {
    // Where "/" is the native separator, a list without Unix paths is meant
    // for a reader that separates with "\\" (URLs keep their "/").
    name = qolFileName::ConvertSeparators(name, '\\');
  }
  return FormatChecksumLine(t, name, escaped);
}

wxString FileEntry::GetChecksumLineFor(int t, const wxString& name) const {
  if (!HashMgr::IsValid(t, true)) return wxString();
  return FormatChecksumLine(t, name, qolNameEscape::Needs(name, qolFileName::GetSeparator() == wxT('/')));
}

wxString FileEntry::FormatChecksumLine(int t, const wxString& name, bool escaped) const {
  // The escaped form: a leading "\" and the name with "\", line feed and
  // carriage return escaped, so that no name can end the line early and
  // pass for another line. The POSIX cksum form takes it as well.
  const wxString start = escaped ? wxString(wxT('\\')) : wxString();
  const wxString written = escaped ? qolNameEscape::Escape(name) : name;
  const wxString& value = ShownHash(*this, t);
  if (t == 1 && MainConfig::Get().cksumConformPosix) {
    return start + value + " " + FormatHelpers::FormatPlainNumber(size) + " " + written;
  }
  wxString padded = value;
  const int length = HashMgr::Get().GetHexLength(t);
  if (static_cast<int>(padded.length()) < length) padded.Append(' ', length - padded.length());
  return start + padded + (binaryMode ? " *" : "  ") + written;
}

wxString FileEntry::GetColumnName(int column) {
  switch (column) {
    case ColumnFullFileName: return _("Full File Name");
    case ColumnPath: return _("Path");
    case ColumnBaseFileName: return _("Base File Name");
    case ColumnFileName: return _("File Name");
    case ColumnExt: return _("Ext");
    case ColumnModifiedTime: return _("Modified Time");
    case ColumnSize: return _("Size");
    case ColumnSizeKb: return _("Size(KB)");
    case ColumnHashValue: return _("Hash Value");
    case ColumnNewHashValue: return _("New Hash Value");
    case ColumnPreHashValue: return _("Pre Hash Value");
    case ColumnStatus: return _("Status");
    case ColumnMode: return _("Mode");
    case ColumnModeName: return _("Mode Name");
    case ColumnSpace: return _("(Space)");
    default: return wxString();
  }
}
