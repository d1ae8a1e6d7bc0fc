/*
 * Builds the names the save dialog proposes for checksum files. MakeDefaultName takes the template
 * of a hash type, runs it through ReplaceKeywords when it holds a "%", and joins it to a
 * directory. ProposeName uses MakeDefaultName unless the given name already matches a registered
 * record of the type. ReplaceKeywords fixes `now` the first time it needs a date, so every later
 * name from the same object uses that moment. The static helpers split paths with qolFileName and
 * keep the directory part as it is.
 */
#include "checksum/ChecksumNames.h"

#include <wx/utils.h>

#include <functional>

#include "checksum/ChecksumRecognizer.h"
#include "qol/qolFileName.h"

ChecksumNames::ChecksumNames(const ChecksumInfoList& defaultNames, const ChecksumInfoList& checksumInfos,
                             const wxString& listBaseDir, const wxDateTime& now)
    : defaultNames(defaultNames), checksumInfos(checksumInfos), listBaseDir(listBaseDir), now(now) {}

// The first record of the type supplies the template. A type with no record leaves the pattern
// empty, so the result is the directory alone, with its separator.
wxString ChecksumNames::MakeDefaultName(const wxString& directory, int hashType) {
  wxString pattern;
  for (const ChecksumInfo& info : defaultNames) {
    if (info.hashType == hashType) {
      pattern = info.fileName;
      break;
    }
  }
  // A template without "%" skips the keyword pass, so it neither fixes `now` nor asks for the host
  // or user name.
  if (pattern.Contains("%")) pattern = ReplaceKeywords(pattern, directory);
  return qolFileName::EnsureTrailingSeparator(directory) + pattern;
}

wxString ChecksumNames::ProposeName(const wxString& name, int hashType) {
  if (name.empty()) return MakeDefaultName(listBaseDir, hashType);
  const ChecksumInfo* info = ChecksumRecognizer::FindChecksumInfo(name, checksumInfos);
  // The name is kept as it is when it matches a record of the type, or a record whose default type
  // is this one (such as a "(Confirm)" record proposing this type).
  if (info != nullptr && (info->hashType == hashType || info->defaultHashType == hashType)) return name;
  return MakeDefaultName(qolFileName(name).GetPath(), hashType);
}

wxString ChecksumNames::ReplaceKeywords(const wxString& pattern, const wxString& directory) {
  // One moment for every date keyword of the template, so that a name made
  // across a change of minute can't mix two times.
  if (!now.IsValid()) now = wxDateTime::Now();
  struct Keyword {
    const char* key;
    std::function<wxString()> value;
  };
  // Each value is a lambda, so it is computed only when its key occurs. Replace swaps every
  // occurrence of the key, not just the first.
  const Keyword keywords[] = {
      {"%YEAR%", [this] { return now.Format("%Y"); }},
      {"%MONTH%", [this] { return now.Format("%m"); }},
      {"%DAY%", [this] { return now.Format("%d"); }},
      {"%HOUR%", [this] { return now.Format("%H"); }},
      {"%MINUTE%", [this] { return now.Format("%M"); }},
      {"%SECOND%", [this] { return now.Format("%S"); }},
      {"%DIR%", [&directory] { return GetLastComponent(directory); }},
      {"%HOST%", [this] { return hostName.empty() ? GetPlatformHostName() : hostName; }},
      {"%USER%", [this] { return userName.empty() ? GetPlatformUserName() : userName; }},
  };
  wxString result = pattern;
  for (const Keyword& keyword : keywords) {
    // A keyword the template doesn't hold is never asked for (the host name
    // may take a while).
    if (result.Contains(keyword.key)) result.Replace(keyword.key, keyword.value());
  }
  return result;
}

// For example, "/a/list.md5" with "x" gives "/a/x_list.md5" at the head and "/a/list_x.md5"
// otherwise.
wxString ChecksumNames::InsertIntoName(const wxString& name, const wxString& text, bool atHead) {
  if (text.empty()) return name;
  const qolFileName file(name);
  const wxString directory = qolFileName::EnsureTrailingSeparator(file.GetPath());
  if (atHead) return directory + text + "_" + file.GetFullName();
  // A name without an extension, such as "/a/SUMS", takes the text at its end: "/a/SUMS_x".
  if (file.GetExt().empty()) return directory + file.GetFullName() + "_" + text;
  return directory + file.GetName() + "_" + text + "." + file.GetExt();
}

wxString ChecksumNames::ChangeCase(const wxString& name, bool upper) {
  const qolFileName file(name);
  const wxString fullName = file.GetFullName();
  return qolFileName::EnsureTrailingSeparator(file.GetPath()) + (upper ? fullName.Upper() : fullName.Lower());
}

wxString ChecksumNames::GetDirectoryName(const wxString& name) {
  return GetLastComponent(qolFileName(name).GetPath());
}

wxString ChecksumNames::GetLastComponent(const wxString& directory) {
  // An empty directory gives an empty result without building a file name.
  if (directory.empty()) return wxString();
  // The trailing separators are stripped first, so "/photos/2010/" gives "2010" rather than an
  // empty name.
  return qolFileName(qolFileName::StripTrailingSeparators(directory)).GetFullName();
}

wxString ChecksumNames::GetPlatformHostName() {
  return wxGetHostName();
}

wxString ChecksumNames::GetPlatformUserName() {
  return wxGetUserId();
}
