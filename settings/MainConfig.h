#pragma once

#include <wx/config.h>
#include <wx/string.h>

#include <array>
#include <vector>

#include "checksum/ChecksumInfo.h"
#include "checksum/ChecksumRecognizer.h"
#include "filelist/ComputeThread.h"
#include "filelist/EntryOptions.h"
#include "filelist/FileCollector.h"
#include "filelist/FileColumn.h"
#include "filelist/OpenData.h"
#include "hash/HashBase.h"
#include "hash/HashFormat.h"
#include "qol/qolConfig.h"
#include "qol/qolTypes.h"
#include "textout/TextFormat.h"
#include "textout/TextSerializer.h"

/**
 * Every setting of the application, in memory, with its default. The keys,
 * their kinds, defaults and the rules by which stored values are accepted
 * are listed once, in settings/MainConfigKeys.h, in the order in which they
 * are written; SetDefaults, Load, Save and equality all walk that table.
 *
 * One instance serves the process (Get()). The preferences edit a copy
 * and assign it back. Workers read the instance while they run; it changes
 * only on the GUI thread while no worker runs.
 */
class MainConfig : public qolConfig {
 public:
  /** The settings version this program writes. */
  static const char* const kVersion;
  /** Number of file list columns (ids 0..14). */
  static constexpr int kColumnCount = ColumnCount;

  enum class LoadResult {
    /** The store was read (missing or unacceptable values kept defaults). */
    Read,
    /** The store is older than 0.9.1 and was not read at all: the user is to
     *  be told "The Preferences were initialized". */
    Initialized,
  };

  /** The process instance. Start-up sets it to the defaults and loads it. */
  static MainConfig& Get();

  /** An instance holding the defaults. */
  MainConfig();

  /** Every member to its default (the window geometry list, which the
   *  store also holds, is not touched). */
  void SetDefaults();
  /** Reads every key in table order, migrating older versions; ends with
   *  the support library's group "veriza". Call SetDefaults first. The
   *  frame position and size are fitted to the displays of GetDisplays(). */
  LoadResult Load(const wxConfigBase& store);
  /** Writes "Version" and every key in table order, then "veriza"; false
   *  at the first failed write. */
  bool Save(wxConfigBase& store) const;

  /** Every member equal; file names by the platform's identity, character
   *  code names by the code they name, fonts and colours by value. */
  bool operator==(const MainConfig& other) const;
  bool operator!=(const MainConfig& other) const { return !(*this == other); }

  /** Copies the history record of a checksum file; false when none. */
  bool FindOpenData(const wxString& fileName, OpenData& record) const;
  /** Puts the record first in the history, replacing one of the same file,
   *  and keeps at most openDatasMax records. */
  void AddOpenData(const OpenData& record);
  /** "Last" for 0, "Fixed" for 1, empty otherwise. */
  static wxString GetSaveFormatTypeName(int index);

  /** What the core's operations take from the settings, read once by the
   *  one who starts them, so that a run keeps the values it started with. */
  /** Letter case, cksum form, text quoting, pending mark and name order
   *  of entries. */
  EntryOptions GetEntryOptions() const;
  /** What the list as text follows: "TextUseChecksumFormat", "TextFormat",
   *  "TextUnixPath" and the entry options. */
  TextSerializer::Settings GetTextSettings() const;
  /** How the engines write values: letter case per type, cksum form. */
  HashFormat GetHashFormat() const;
  /** The walk's rules: subdirectories, hidden files, ignored names, order,
   *  progress interval. */
  FileCollector::Settings GetCollectSettings() const;
  /** A computation of the current hash type: files at a time, binary
   *  mode, value format, progress interval. */
  ComputeThread::Settings GetComputeSettings() const;
  /** The recognition of checksum files: the registered names and the
   *  history (referred to, not copied), the drop code and line feed. */
  ChecksumRecognizer::Rules GetRecognitionRules() const;

  bool IsCapitalLetterHash(int hashType) const;
  bool IsCksumConformPosix() const { return cksumConformPosix; }

  /** The platform's list and text fonts, which the window code knows; until
   *  it sets them the defaults are unset fonts (the platform default). */
  static void SetDefaultFonts(const qolFontInfo& listFont, const qolFontInfo& textFont);
  static qolFontInfo GetDefaultListFont();
  static qolFontInfo GetDefaultTextFont();
  /** The list font at point size 12. */
  static qolFontInfo GetDefaultToolbarHashFont();
  /** The system's open command for plain text with "%FILE%" in it, as
   *  set with SetDefaultTextExternalCommand; without one, "xdg-open %FILE%"
   *  ("notepad.exe" on Windows). */
  static wxString GetDefaultTextExternalCommand();
  /** The command that opens plain text: "xdg-open %FILE%" where xdg-open
   *  is on PATH, empty where it isn't; on Windows what the system's file
   *  types say, empty when it knows none. Reading the file type database
   *  takes a while, so only the window program asks, at start-up. */
  static wxString FindTextOpenCommand();
  /** The command GetDefaultTextExternalCommand gives from now on (empty:
   *  the fallback). */
  static void SetDefaultTextExternalCommand(const wxString& command);

  // The members, in the order of the keys (the key name in CamelCase).
  int progressInterval;
  int hashType;
  int prefPageNo;
  wxString selectedDir;
  qolPoint framePosition;
  qolSize frameSize;
  bool frameMaximize;
  qolSize infoSize;
  /** Indexed by real hash type id. */
  std::array<bool, HashTypeCount> capitalLetterHash;
  /** The shown columns ("Items"), each id 0..14 at most once. */
  std::vector<int> items;
  /** Column widths ("ItemWidths") indexed by column id. */
  std::array<int, kColumnCount> itemWidths;
  int findsMax;
  std::vector<wxString> findStrings;
  bool findIgnoreCase;
  bool findUseEsc;
  bool enableListFreeze;
  qolFontInfo listFont;
  qolColour listOddTextColor;
  qolColour listOddBackColor;
  qolColour listEvenTextColor;
  qolColour listEvenBackColor;
  qolColour listErrorTextColor;
  qolColour listErrorBackColor;
  qolColour listHashErrorTextColor;
  qolColour listHashErrorBackColor;
  qolFontInfo textFont;
  qolColour textTextColor;
  qolColour textBackColor;
  qolColour textErrorTextColor;
  qolColour textErrorBackColor;
  bool alwaysComputeBinary;
  /** Files computed at a time: 0 for as many as suit the machine (the
   *  processors, at most 4), else 1..64. */
  int computeJobs;
  bool sortVague;
  bool autoStartCompute;
  bool showChecksumAcceptDialog;
  bool showChecksumConfirmDialog;
  bool enableDropChecksum;
  bool cksumConformPosix;
  /** Default checksum file name templates, one per primary short name. */
  ChecksumInfoList defaultChecksumNames;
  /** Registered checksum file names, first match wins. */
  ChecksumInfoList checksumInfos;
  bool judgeChecksumFromHistory;
  bool addSubDir;
  bool ignoreHiddenFile;
  bool ignoreHiddenDir;
  /** File name patterns the file adding skips. */
  std::vector<wxString> ignoreFiles;
  bool autoChangeCksumName;
  int openDatasMax;
  /** History of opened checksum files, most recent first. */
  OpenDataList openDatas;
  /** 0 "Last", 1 "Fixed". */
  int checksumSaveFormatType;
  OpenData checksumSaveFixFormat;
  OpenData checksumLastReadData;
  OpenData checksumLastWriteData;
  wxString dropCharCode;
  int dropLfCode;
  bool wrapText;
  bool useTextExternalCommand;
  wxString textExternalCommand;
  bool textUseChecksumFormat;
  TextFormat textFormat;
  bool textUnixPath;
  wxString textCharCode;
  bool textBom;
  int textLfCode;
  qolFontInfo toolbarHashFont;
  bool showStatusbar;
  bool showTextStatusbar;
  int computeStringHashType;
  wxString computeStringText;
  wxString computeStringCharCode;
  int convertDirMax;
  std::vector<wxString> convertDirBefores;
  std::vector<wxString> convertDirAfters;
  bool convertDirCheckExist;
};
