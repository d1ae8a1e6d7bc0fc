#pragma once

// The table of the application's settings keys: name, member, kind, default
// and the rule by which a stored value is accepted, in the order the keys
// are written. SetDefaults, Load, Save and equality are visitors over it.
//
// A visitor is called as v(key, kind) for keys without a member and as
// v(key, member, kind) for the others; the kind is one of the structs below
// and carries the default (Default()) and the acceptance rule.

#include <climits>

#include "checksum/ChecksumInfo.h"
#include "hash/HashFormat.h"
#include "qol/qolCharCode.h"
#include "qol/qolTypedSettings.h"
#include "settings/MainConfig.h"

namespace mainconfigkeys {

/** "Version": read first and decides the migration; written as kVersion. */
struct VersionKey {};
/** The support library's group ("veriza"), read and written last. */
struct LibraryKey {};

struct LongKey {
  int value;
  long minimum = LONG_MIN;
  long maximum = LONG_MAX;
  bool nonZero = false;
  /** Read only from this version on; null for always. */
  const char* since = nullptr;
  int Default() const { return value; }
  bool Accepts(long v) const { return v >= minimum && v <= maximum && !(nonZero && v == 0); }
};
inline LongKey AnyButZero(int value) {
  return LongKey{value, LONG_MIN, LONG_MAX, true};
}
inline LongKey InRange(int value, long minimum, long maximum, const char* since = nullptr) {
  return LongKey{value, minimum, maximum, false, since};
}
/** A line feed code, kMinLfCode..kMaxLfCode. */
inline LongKey LfCode(int value) {
  return InRange(value, kMinLfCode, kMaxLfCode);
}

struct BoolKey {
  bool value;
  bool Default() const { return value; }
};

struct StringKey {
  const char* value;
  wxString (*make)() = nullptr;
  wxString Default() const { return make != nullptr ? make() : wxString(value); }
};

/** A hash type stored by registry name; real types only. */
struct HashTypeKey {
  int value;
  int Default() const { return value; }
};

/** A character code name; unknown names are refused, known ones kept as the
 *  key name. Written by key name, or as held when `writeKeyName` is false. */
struct CharCodeKey {
  /** Null for the default code of the locale. */
  const char* value;
  bool writeKeyName = true;
  wxString Default() const {
    return value != nullptr ? wxString(value) : qolCharCode::Get().GetDefaultKeyName();
  }
};

/** A colour; stores older than 0.12.6 held it under `legacyKey` (odd and
 *  even rows had the reversed meaning). */
struct ColourKey {
  qolColour value;
  const char* legacyKey = nullptr;
  qolColour Default() const { return value; }
};

struct FontKey {
  qolFontInfo (*make)();
  qolFontInfo Default() const { return make(); }
};

struct PointKey {
  qolPoint Default() const { return qolPoint(); }
};

struct SizeKey {
  qolSize Default() const { return qolSize(); }
};

/** A string array, cut to the value of `limit` when set; empty strings are
 *  dropped when `dropEmpty`. */
struct StringArrayKey {
  int MainConfig::*limit = nullptr;
  bool dropEmpty = false;
  std::vector<wxString> Default() const { return {}; }
};

/** A group of one boolean per real hash type, keyed by its registry name. */
struct CapitalLettersKey {
  std::array<bool, HashTypeCount> Default() const {
    std::array<bool, HashTypeCount> flags{};
    for (int id = 0; id < HashTypeCount; ++id) flags[id] = HashFormat::DefaultCapitalLetterHash(id);
    return flags;
  }
};

/** The shown columns: ids 0..14, each once (later repeats dropped). */
struct ColumnsKey {
  std::vector<int> Default() const {
    return {ColumnPath, ColumnBaseFileName, ColumnNewHashValue, ColumnPreHashValue, ColumnStatus};
  }
};

/** The column widths: the first 15 stored elements, each when 0..9999. */
struct ColumnWidthsKey {
  static constexpr int kMaxWidth = 9999;
  std::array<int, MainConfig::kColumnCount> Default() const {
    std::array<int, MainConfig::kColumnCount> widths{};
    widths.fill(100);
    widths[ColumnFullFileName] = widths[ColumnPath] = 200;
    // Room for the header "Base File Name" and for a whole MD5 value (the
    // default hash type) at the default font.
    widths[ColumnBaseFileName] = 150;
    widths[ColumnHashValue] = widths[ColumnNewHashValue] = widths[ColumnPreHashValue] = 300;
    return widths;
  }
};

/** "DefaultChecksumNames": stored records replace the name of the default
 *  record of their hash type; the list keeps its length and order. */
struct DefaultNamesKey {
  ChecksumInfoList Default() const { return MakeDefaultChecksumNames(); }
};

/** "ChecksumInfos": the registered names, replaced by the stored ones when
 *  the key exists; pseudo hash types allowed; the first of a name wins. */
struct PatternsKey {
  /** Before this version the default wildcard patterns are merged in. */
  static constexpr const char* kMergeBefore = "0.12.5";
  ChecksumInfoList Default() const { return MakeDefaultChecksumInfos(); }
};

/** "OpenDatas": the history, records up to the first one not taken. */
struct HistoryKey {
  OpenDataList Default() const { return {}; }
};

/** One OpenData record; taken only when complete. */
struct RecordKey {
  const char* defaultFileName;
  /** The code of the default record; null for the default code. */
  const char* defaultCharCode = nullptr;
  OpenData Default() const {
    OpenData record;
    record.fileName = defaultFileName;
    if (defaultCharCode != nullptr) record.charCode = defaultCharCode;
    return record;
  }
};

/** An index stored as one of the names `name(0)`, `name(1)`, ... (exact). */
struct ChoiceKey {
  int value;
  wxString (*name)(int);
  int Default() const { return value; }
};

struct TextFormatKey {
  TextFormat Default() const { return TextFormat(); }
};

const qolColour kBlack(0, 0, 0);
const qolColour kWhite(255, 255, 255);
const qolColour kErrorBack(255, 128, 128);
// A value that differs is the finding a check is made for: a deep red,
// apart from the lighter red of the rows that can't be read. (Green would
// read as "passed".)
const qolColour kHashErrorBack(232, 80, 80);

template <class Visitor>
void VisitMainConfigKeys(Visitor& v) {
  using C = MainConfig;
  v("Version", VersionKey{});
  v("ProgressInterval", &C::progressInterval, AnyButZero(250));
  v("HashType", &C::hashType, HashTypeKey{HashTypeMd5});
  v("PrefPageNo", &C::prefPageNo, InRange(0, 0, INT_MAX));
  v("SelectedDir", &C::selectedDir, StringKey{""});
  v("FramePosition", &C::framePosition, PointKey{});
  v("FrameSize", &C::frameSize, SizeKey{});
  v("FrameMaximize", &C::frameMaximize, BoolKey{false});
  v("InfoSize", &C::infoSize, SizeKey{});
  v("CapitalLetterHash", &C::capitalLetterHash, CapitalLettersKey{});
  v("Items", &C::items, ColumnsKey{});
  v("ItemWidths", &C::itemWidths, ColumnWidthsKey{});
  v("FindsMax", &C::findsMax, InRange(20, 1, 100, "0.9.3"));
  v("FindStrings", &C::findStrings, StringArrayKey{&C::findsMax});
  v("FindIgnoreCase", &C::findIgnoreCase, BoolKey{false});
  v("FindUseEsc", &C::findUseEsc, BoolKey{false});
  v("EnableListFreeze", &C::enableListFreeze, BoolKey{false});
  v("ListFont", &C::listFont, FontKey{&C::GetDefaultListFont});
  v("ListOddTextColor", &C::listOddTextColor, ColourKey{kBlack, "ListEvenTextColor"});
  v("ListOddBackColor", &C::listOddBackColor, ColourKey{kWhite, "ListEvenBackColor"});
  v("ListEvenTextColor", &C::listEvenTextColor, ColourKey{kBlack, "ListOddTextColor"});
  v("ListEvenBackColor", &C::listEvenBackColor, ColourKey{qolColour(240, 240, 255), "ListOddBackColor"});
  v("ListErrorTextColor", &C::listErrorTextColor, ColourKey{kBlack});
  v("ListErrorBackColor", &C::listErrorBackColor, ColourKey{kErrorBack});
  v("ListHashErrorTextColor", &C::listHashErrorTextColor, ColourKey{kBlack});
  v("ListHashErrorBackColor", &C::listHashErrorBackColor, ColourKey{kHashErrorBack});
  v("TextFont", &C::textFont, FontKey{&C::GetDefaultTextFont});
  v("TextTextColor", &C::textTextColor, ColourKey{kBlack});
  v("TextBackColor", &C::textBackColor, ColourKey{kWhite});
  v("TextErrorTextColor", &C::textErrorTextColor, ColourKey{kBlack});
  v("TextErrorBackColor", &C::textErrorBackColor, ColourKey{kErrorBack});
  v("AlwaysComputeBinary", &C::alwaysComputeBinary, BoolKey{true});
  v("ComputeJobs", &C::computeJobs, InRange(0, 0, 64));
  v("SortVague", &C::sortVague, BoolKey{true});
  v("AutoStartCompute", &C::autoStartCompute, BoolKey{false});
  v("ShowChecksumAcceptDialog", &C::showChecksumAcceptDialog, BoolKey{true});
  v("ShowChecksumConfirmDialog", &C::showChecksumConfirmDialog, BoolKey{true});
  v("EnableDropChecksum", &C::enableDropChecksum, BoolKey{true});
  v("CksumConformPosix", &C::cksumConformPosix, BoolKey{true});
  v("DefaultChecksumNames", &C::defaultChecksumNames, DefaultNamesKey{});
  v("ChecksumInfos", &C::checksumInfos, PatternsKey{});
  v("JudgeChecksumFromHistory", &C::judgeChecksumFromHistory, BoolKey{true});
  v("AddSubDir", &C::addSubDir, BoolKey{true});
  v("IgnoreHiddenFile", &C::ignoreHiddenFile, BoolKey{true});
  v("IgnoreHiddenDir", &C::ignoreHiddenDir, BoolKey{true});
  v("IgnoreFiles", &C::ignoreFiles, StringArrayKey{nullptr, true});
  v("AutoChangeCksumName", &C::autoChangeCksumName, BoolKey{true});
  v("OpenDatasMax", &C::openDatasMax, InRange(20, 1, 100, "0.9.3"));
  v("OpenDatas", &C::openDatas, HistoryKey{});
  v("ChecksumSaveFormatType", &C::checksumSaveFormatType, ChoiceKey{0, &C::GetSaveFormatTypeName});
  v("ChecksumSaveFixFormat", &C::checksumSaveFixFormat, RecordKey{"<Checksum Save Fix Format>"});
  // A list made elsewhere (Shift_JIS from Windows) is read right only when
  // its code is detected: opening detects until the user chooses a code.
  v("ChecksumLastReadData", &C::checksumLastReadData, RecordKey{"<Checksum Last Read Data>", "AUTO"});
  v("ChecksumLastWriteData", &C::checksumLastWriteData, RecordKey{"<Checksum Last Write Data>"});
  v("DropCharCode", &C::dropCharCode, CharCodeKey{"AUTO"});
  v("DropLfCode", &C::dropLfCode, LfCode(0));
  v("WrapText", &C::wrapText, BoolKey{false});
  v("UseTextExternalCommand", &C::useTextExternalCommand, BoolKey{false});
  v("TextExternalCommand", &C::textExternalCommand, StringKey{"", &C::GetDefaultTextExternalCommand});
  v("TextUseChecksumFormat", &C::textUseChecksumFormat, BoolKey{true});
  v("TextFormat", &C::textFormat, TextFormatKey{});
  v("TextUnixPath", &C::textUnixPath, BoolKey{false});
  v("TextCharCode", &C::textCharCode, CharCodeKey{nullptr});
  v("TextBom", &C::textBom, BoolKey{false});
  v("TextLfCode", &C::textLfCode, LfCode(kDefaultLfCode));
  v("ToolbarHashFont", &C::toolbarHashFont, FontKey{&C::GetDefaultToolbarHashFont});
  v("ShowStatusbar", &C::showStatusbar, BoolKey{true});
  v("ShowTextStatusbar", &C::showTextStatusbar, BoolKey{true});
  v("ComputeStringHashType", &C::computeStringHashType, HashTypeKey{HashTypeMd5});
  v("ComputeStringText", &C::computeStringText, StringKey{""});
  v("ComputeStringCharCode", &C::computeStringCharCode, CharCodeKey{nullptr, false});
  v("ConvertDirMax", &C::convertDirMax, InRange(20, 1, 99));
  v("ConvertDirBefores", &C::convertDirBefores, StringArrayKey{&C::convertDirMax});
  v("ConvertDirAfters", &C::convertDirAfters, StringArrayKey{&C::convertDirMax});
  v("ConvertDirCheckExist", &C::convertDirCheckExist, BoolKey{false});
  v("veriza", LibraryKey{});
}

}  // namespace mainconfigkeys
