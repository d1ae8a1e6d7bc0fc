/*
 * Holds the process-wide settings instance and derives from it the settings bundles each operation
 * takes. Defaults and equality are visitors over the key table, and loading and saving hand that
 * table to a reader and a writer. The default fonts live in file-level variables behind a mutex.
 * The plain-text open command lives in a file-level string that SetDefaultTextExternalCommand
 * fills.
 */
#include "settings/MainConfig.h"

#include <wx/log.h>
#include <wx/mimetype.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "qol/qolCharCode.h"
#include "qol/qolDisplayFit.h"
#include "qol/qolSameFileName.h"
#include "settings/MainConfigKeys.h"
#include "settings/MainConfigReader.h"
#include "settings/MainConfigWriter.h"
#include "textout/TextExternalCommand.h"

using namespace mainconfigkeys;

namespace {
// Every read and write of g_listFont and g_textFont goes through this lock.
std::mutex g_fontLock;
qolFontInfo g_listFont;
qolFontInfo g_textFont;

class DefaultsVisitor {
 public:
  explicit DefaultsVisitor(MainConfig& config) : config(config) {}
  // Keys without a member, such as "Version" and "veriza", have nothing to reset and are ignored.
  template <class Kind>
  void operator()(const char*, const Kind&) {}
  template <class Member, class Kind>
  void operator()(const char*, Member MainConfig::*member, const Kind& kind) {
    config.*member = kind.Default();
  }

 private:
  MainConfig& config;
};

class EqualVisitor {
 public:
  EqualVisitor(const MainConfig& a, const MainConfig& b) : a(a), b(b) {}
  template <class Kind>
  void operator()(const char*, const Kind&) {}
  template <class Member, class Kind>
  void operator()(const char*, Member MainConfig::*member, const Kind&) {
    // Once a member differs, the result stays false, and && skips the remaining comparisons.
    equal = equal && a.*member == b.*member;
  }
  // Two names of one character code are the same setting.
  void operator()(const char*, wxString MainConfig::*member, const CharCodeKey&) {
    // For CharCodeKey entries this exact non-template overload wins over the template, so names
    // are compared by the code they denote.
    equal = equal && qolCharCode::Get().NamesEqual(a.*member, b.*member);
  }
  bool equal = true;

 private:
  const MainConfig& a;
  const MainConfig& b;
};
}  // namespace

const char* const MainConfig::kVersion = VELLUMIX_VERSION;

MainConfig& MainConfig::Get() {
  // A function-local static, constructed on the first call to Get.
  static MainConfig instance;
  return instance;
}

MainConfig::MainConfig() {
  SetDefaults();
}

void MainConfig::SetDefaults() {
  DefaultsVisitor visitor(*this);
  VisitMainConfigKeys(visitor);
}

MainConfig::LoadResult MainConfig::Load(const wxConfigBase& store) {
  MainConfigReader reader(*this, store);
  // When the version check fails, no key is read and the members keep the values they held, which
  // are the defaults if SetDefaults ran first.
  if (!reader.ReadVersion()) return LoadResult::Initialized;
  VisitMainConfigKeys(reader);
  // The window is to come back where it can be seen on today's displays.
  const qolDisplayList displays = GetDisplays();
  // Position and size are fitted together after every key has been read, because both take part in
  // the fit.
  FitToDisplays(framePosition, frameSize, displays);
  // The info window stores only a size, so it is only clamped to the desktop.
  infoSize = ClampSizeToDesktop(infoSize, displays);
  return LoadResult::Read;
}

bool MainConfig::Save(wxConfigBase& store) const {
  MainConfigWriter writer(*this, store);
  VisitMainConfigKeys(writer);
  return writer.Succeeded();
}

bool MainConfig::operator==(const MainConfig& other) const {
  EqualVisitor visitor(*this, other);
  VisitMainConfigKeys(visitor);
  return visitor.equal;
}

bool MainConfig::FindOpenData(const wxString& fileName, OpenData& record) const {
  return ::FindOpenData(openDatas, fileName, record);
}

EntryOptions MainConfig::GetEntryOptions() const {
  EntryOptions options;
  // Assigning through the base reference replaces only the HashFormat part of the options.
  static_cast<HashFormat&>(options) = GetHashFormat();
  options.autoStartCompute = autoStartCompute;
  options.sortVague = sortVague;
  // The delimiters are carried over only for the free-form text format; the checksum format and
  // the fixed-width format keep the option defaults.
  if (!textUseChecksumFormat && !textFormat.fixedWidth) {
    options.textDelimiter = textFormat.textDelimiter;
    options.itemDelimiter = textFormat.itemDelimiter;
  }
  return options;
}

TextSerializer::Settings MainConfig::GetTextSettings() const {
  TextSerializer::Settings s;
  s.useChecksumFormat = textUseChecksumFormat;
  s.format = textFormat;
  s.unixPath = textUnixPath;
  s.options = GetEntryOptions();
  return s;
}

HashFormat MainConfig::GetHashFormat() const {
  HashFormat format;
  for (int t = 0; t < HashTypeCount; ++t) format.capitalLetterHash[t] = IsCapitalLetterHash(t);
  format.cksumConformPosix = cksumConformPosix;
  return format;
}

FileCollector::Settings MainConfig::GetCollectSettings() const {
  FileCollector::Settings s;
  s.addSubDir = addSubDir;
  s.ignoreHiddenFile = ignoreHiddenFile;
  s.ignoreHiddenDir = ignoreHiddenDir;
  s.ignoreFiles = ignoreFiles;
  s.sortVague = sortVague;
  s.progressInterval = progressInterval;
  s.autoStartCompute = autoStartCompute;
  return s;
}

ComputeThread::Settings MainConfig::GetComputeSettings() const {
  ComputeThread::Settings s;
  s.hashType = hashType;
  s.jobs = computeJobs;
  s.alwaysBinary = alwaysComputeBinary;
  s.format = GetHashFormat();
  s.progressInterval = progressInterval;
  return s;
}

ChecksumRecognizer::Rules MainConfig::GetRecognitionRules() const {
  ChecksumRecognizer::Rules rules;
  rules.enableDropChecksum = enableDropChecksum;
  rules.judgeFromHistory = judgeChecksumFromHistory;
  rules.showConfirmDialog = showChecksumConfirmDialog;
  // These are pointers into this instance, so the rules are valid only while it lives and its
  // lists stay unchanged.
  rules.checksumInfos = &checksumInfos;
  rules.history = &openDatas;
  rules.dropCharCode = dropCharCode;
  rules.dropLfCode = dropLfCode;
  return rules;
}

void MainConfig::AddOpenData(const OpenData& record) {
  // Every record naming the same file by the platform's file-name identity is removed before the
  // new record goes to the front.
  openDatas.erase(
      std::remove_if(openDatas.begin(), openDatas.end(),
                     [&](const OpenData& data) { return qolIsSameFileName(data.fileName, record.fileName); }),
      openDatas.end());
  openDatas.insert(openDatas.begin(), record);
  // A negative maximum counts as 0 and empties the history; with a maximum of 20 and 21 records,
  // the oldest record is dropped.
  if (openDatas.size() > static_cast<size_t>(std::max(openDatasMax, 0)))
    openDatas.resize(std::max(openDatasMax, 0));
}

wxString MainConfig::GetSaveFormatTypeName(int index) {
  switch (index) {
    case 0:
      return "Last";
    case 1:
      return "Fixed";
    default:
      return wxString();
  }
}

bool MainConfig::IsCapitalLetterHash(int type) const {
  // A type outside 0..HashTypeCount-1 reads as false rather than indexing past the array.
  return type >= 0 && type < HashTypeCount && capitalLetterHash[type];
}

void MainConfig::SetDefaultFonts(const qolFontInfo& listFont, const qolFontInfo& textFont) {
  std::lock_guard<std::mutex> lock(g_fontLock);
  g_listFont = listFont;
  g_textFont = textFont;
}

qolFontInfo MainConfig::GetDefaultListFont() {
  std::lock_guard<std::mutex> lock(g_fontLock);
  return g_listFont;
}

qolFontInfo MainConfig::GetDefaultTextFont() {
  std::lock_guard<std::mutex> lock(g_fontLock);
  return g_textFont;
}

qolFontInfo MainConfig::GetDefaultToolbarHashFont() {
  qolFontInfo font = GetDefaultListFont();
  font.pointSize = 12;
  return font;
}

namespace {
// The program that opens plain text, once the window program has asked the
// system; empty until then.
wxString g_textOpenCommand;
}  // namespace

wxString MainConfig::FindTextOpenCommand() {
#ifndef __WINDOWS__
  // xdg-open follows the desktop's own choice for plain text. The file type
  // database is not asked: it often names a terminal editor, which started
  // from a window shows nothing and says nothing. Without xdg-open there is
  // no command of the system's, and Show Text tells so and uses its own
  // window.
  if (!TextExternalCommand::FindProgram("xdg-open").empty()) return wxString("xdg-open %FILE%");
  return wxString();
#else
  // Log messages from the file type query are suppressed while this object lives.
  wxLogNull quiet;
  std::unique_ptr<wxFileType> type(wxTheMimeTypesManager->GetFileTypeFromMimeType("text/plain"));
  wxString open;
  // A command without the "%FILE%" placeholder could not be given the file, so it counts as none.
  if (type && type->GetOpenCommand(&open, wxFileType::MessageParameters("%FILE%", "text/plain")) &&
      open.Contains("%FILE%")) {
    return open;
  }
  return wxString();
#endif
}

void MainConfig::SetDefaultTextExternalCommand(const wxString& command) {
  g_textOpenCommand = command;
}

wxString MainConfig::GetDefaultTextExternalCommand() {
  // A command set at start-up takes precedence; otherwise the platform fallback is returned.
  if (!g_textOpenCommand.empty()) return g_textOpenCommand;
#ifdef __WINDOWS__
  return wxString("notepad.exe");
#else
  return wxString("xdg-open %FILE%");
#endif
}
