// The application settings: defaults, reading with its acceptance rules and
// the migration of older versions, writing, equality and the history.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <wx/utils.h>

#include <functional>
#include <string>

#include "hash/HashMgr.h"
#include "qol/qolCharCode.h"
#include "qol/qolDisplayFit.h"
#include "qol/qolFileConfig.h"
#include "qol/qolWindowInfo.h"
#include "settings/MainConfig.h"
#include "support/TestPaths.h"

namespace {
// Hash type ids as the settings store them: 24 is the type that MD5 names and the type that
// HashType falls back to when a stored name is refused, and 29 is the type named "SHA-1" in the
// stored files below.
const int kMd5 = 24;
const int kSha1 = 29;

// Every test loads or saves through an in-memory qolFileConfig, so no settings file on disk is
// read or written.
class MainConfigTest : public ::testing::Test {
 protected:
  // The hash table is built once for the suite, before any test runs; the settings look up hash
  // names such as "SHA-1" and "MD5" in it while reading and writing.
  static void SetUpTestSuite() { HashMgr::Get().Build(); }
  // The window geometry list is a process-wide singleton that loading fills and saving writes out;
  // clearing it after each test keeps a "Find" entry from one test out of the text or the checks
  // of the next.
  void TearDown() override { qolWindowInfoList::Get().Clear(); }

  // Resets the config to its defaults before reading, so every key the text leaves out, or that a
  // rule refuses, keeps its default value and nothing is left over from an earlier load.
  static MainConfig::LoadResult Load(const std::string& ini, MainConfig& config) {
    auto store = qolFileConfig::FromBytes(ini.data(), ini.size());
    config.SetDefaults();
    return config.Load(*store);
  }
  // For cases that only inspect the result; the LoadResult is dropped here, so cases that check it
  // call Load instead.
  static MainConfig Loaded(const std::string& ini) {
    MainConfig config;
    Load(ini, config);
    return config;
  }
  // Writes into an empty store and returns its text; a failed Save is reported but still returns
  // whatever text was written.
  static std::string Saved(const MainConfig& config) {
    auto store = qolFileConfig::FromBytes("", 0);
    EXPECT_TRUE(config.Save(*store));
    return store->GetText();
  }

  // Fills only the four fields the tests vary; the other OpenData fields keep the values its
  // constructor gives them.
  static OpenData Record(const wxString& name, int hashType, const wxString& charCode, int lfCode) {
    OpenData record;
    record.fileName = name;
    record.hashType = hashType;
    record.charCode = charCode;
    record.lfCode = lfCode;
    return record;
  }

  // A configuration in which every key differs from its default.
  static MainConfig NonDefault() {
    // Starts from the defaults and changes every key; WhatIsWrittenReadsBackEqual asserts that the
    // result differs from MainConfig(), and EveryKeyIsWrittenInTableOrder needs each key present
    // in the saved text.
    MainConfig c;
    // A negative interval is accepted: the range bounds case below reads -5 as it stands, while 0
    // is refused.
    c.progressInterval = -7;
    c.hashType = kSha1;
    c.prefPageNo = 3;
    // A non-ASCII folder name checks that the path is written and read back as UTF-8.
    c.selectedDir = wxString::FromUTF8("/data/na\xC3\xAFve dir");
    c.framePosition = {40, 50};
    c.frameSize = {700, 500};
    c.frameMaximize = true;
    c.infoSize = {300, 200};
    c.capitalLetterHash[0] = false;
    c.capitalLetterHash[kMd5] = true;
    c.items = {0, 14, 3};
    c.itemWidths[0] = 0;
    c.itemWidths[7] = 55;
    // 9999 must survive the round trip, while 10000 is refused in the column widths case below, so
    // the upper limit of a width lies between the two.
    c.itemWidths[14] = 9999;
    c.findsMax = 3;
    // Leading and trailing blanks in " b " must survive the write and the read.
    c.findStrings = {"a", " b ", "c"};
    c.findIgnoreCase = c.findUseEsc = c.enableListFreeze = true;
    c.listFont = qolFontInfo{10, 75, 93, 92, true, "Mono", 0};
    c.listOddTextColor = {1, 2, 3};
    c.listOddBackColor = {4, 5, 6};
    c.listEvenTextColor = {7, 8, 9};
    c.listEvenBackColor = {10, 11, 12};
    c.listErrorTextColor = {13, 14, 15};
    c.listErrorBackColor = {16, 17, 18};
    c.listHashErrorTextColor = {19, 20, 21};
    c.listHashErrorBackColor = {22, 23, 24};
    c.textFont = qolFontInfo{9, 76, 90, 91, false, "Courier", -1};
    c.textTextColor = {25, 26, 27};
    c.textBackColor = {28, 29, 30};
    c.textErrorTextColor = {31, 32, 33};
    c.textErrorBackColor = {34, 35, 36};
    c.alwaysComputeBinary = c.sortVague = false;
    c.computeJobs = 3;
    c.autoStartCompute = true;
    c.showChecksumAcceptDialog = c.showChecksumConfirmDialog = c.enableDropChecksum = false;
    c.cksumConformPosix = false;
    c.defaultChecksumNames[kMd5] = ChecksumInfo(kMd5, "%DIR%.md5", -1);
    c.checksumInfos = {ChecksumInfo(HashTypeGeneral, "*.txt", -1), ChecksumInfo(kSha1, "SHA1SUMS", kSha1)};
    c.judgeChecksumFromHistory = c.addSubDir = c.ignoreHiddenFile = c.ignoreHiddenDir = false;
    c.ignoreFiles = {"*.tmp", "Thumbs.db"};
    c.autoChangeCksumName = false;
    c.openDatasMax = 5;
    c.openDatas = {Record("/sums/a.md5", kMd5, "UTF-8", 3), Record("/sums/b.sha1", kSha1, "AUTO", 0)};
    // Only the second record is marked written and given a BOM, so the flags can't be swapped
    // between records unnoticed.
    c.openDatas[1].written = true;
    c.openDatas[1].writeBom = true;
    c.checksumSaveFormatType = 1;
    // Its file name and hash type 0 are kept as given here; RecordsAreTakenOnlyWhenComplete shows
    // that a loaded fixed format that fails the rules gets the name "<Checksum Save Fix Format>".
    c.checksumSaveFixFormat = Record("<fixed>", 0, "UTF-16LE", 2);
    c.checksumSaveFixFormat.writeAbsolutePath = true;
    c.checksumLastReadData = Record("/sums/last.md5", kMd5, "EUC-JP", 3);
    c.checksumLastReadData.writeUnixPath = false;
    c.checksumLastWriteData = Record("/sums/written.md5", 35, "SHIFT_JIS", 1);
    c.dropCharCode = "UTF-16LE";
    c.dropLfCode = 3;
    c.wrapText = c.useTextExternalCommand = true;
    c.textExternalCommand = "gedit '%FILE%'";
    c.textUseChecksumFormat = false;
    c.textFormat.fixedWidth = false;
    c.textFormat.itemDelimiter = ';';
    // A text delimiter of 0 must round-trip as a value, not be read back as a missing key.
    c.textFormat.textDelimiter = 0;
    // A repeated item in the text format is kept, unlike the list columns, where a repeat is
    // dropped on reading.
    c.textFormat.items = {3, 3, 1};
    c.textUnixPath = true;
    c.textCharCode = "EUC-JP";
    c.textBom = true;
    c.textLfCode = 2;
    c.toolbarHashFont = qolFontInfo{14, 74, 90, 90, false, "Sans", 0};
    c.showStatusbar = c.showTextStatusbar = false;
    c.computeStringHashType = 0;
    // A tab inside a value checks that control characters are escaped or kept by the file store.
    c.computeStringText = "hello\tworld";
    c.computeStringCharCode = "SHIFT_JIS";
    c.convertDirMax = 2;
    c.convertDirBefores = {"/a", "/b"};
    c.convertDirAfters = {"/c", "/d"};
    c.convertDirCheckExist = true;
    return c;
  }
};

// One entry per hash type, indexed by type id, each naming its own type as both the type and the
// default type.
TEST_F(MainConfigTest, DefaultChecksumNamesHaveOneNamePerPrimaryShortName) {
  const MainConfig config;
  ASSERT_EQ(config.defaultChecksumNames.size(), static_cast<size_t>(HashTypeCount));
  for (int id = 0; id < HashTypeCount; ++id) {
    const ChecksumInfo& name = config.defaultChecksumNames[id];
    EXPECT_EQ(name.hashType, id);
    EXPECT_EQ(name.defaultHashType, id);
  }
  EXPECT_EQ(config.defaultChecksumNames[kMd5].fileName, "MD5.SUM");
  EXPECT_EQ(config.defaultChecksumNames[2].fileName, "CRC16CCITT.SUM");
  EXPECT_EQ(config.defaultChecksumNames[35].fileName, "WHIRLPOOL.SUM");
}

// Every registered pattern asks for confirmation, and each type gets its four name forms; types
// with a second short name list that name's four forms after the first ones.
TEST_F(MainConfigTest, DefaultRegisteredNamesFollowTheShortNames) {
  const ChecksumInfoList& list = MainConfig().checksumInfos;
  const auto names = [&](int id) {
    std::vector<wxString> found;
    for (const ChecksumInfo& info : list) {
      EXPECT_EQ(info.hashType, HashTypeConfirm) << info.fileName;
      if (info.defaultHashType == id) found.push_back(info.fileName);
    }
    return found;
  };
  EXPECT_EQ(names(kMd5), (std::vector<wxString>{"*.MD5", "MD5.SUM", "MD5SUM", "*.MD5SUM"}));
  EXPECT_EQ(names(1), (std::vector<wxString>{"*.CKSUM", "CKSUM.SUM"}));
  EXPECT_EQ(names(35), (std::vector<wxString>{"*.WHIRLPOOL2003", "WHIRLPOOL2003.SUM", "WHIRLPOOL2003SUM",
                                              "*.WHIRLPOOL2003SUM", "*.WHIRLPOOL", "WHIRLPOOL.SUM",
                                              "WHIRLPOOLSUM", "*.WHIRLPOOLSUM"}));
  EXPECT_EQ(names(2),
            (std::vector<wxString>{"*.CRC16CCITT", "CRC16CCITT.SUM", "CRC16CCITTSUM", "*.CRC16CCITTSUM",
                                   "*.CRC16C", "CRC16C.SUM", "CRC16CSUM", "*.CRC16CSUM"}));
}

TEST_F(MainConfigTest, EveryKeyIsWrittenInTableOrder) {
  const char* const keys[] = {"Version",
                              "ProgressInterval",
                              "HashType",
                              "PrefPageNo",
                              "SelectedDir",
                              "FramePosition",
                              "FrameSize",
                              "FrameMaximize",
                              "InfoSize",
                              "CapitalLetterHash",
                              "Items",
                              "ItemWidths",
                              "FindsMax",
                              "FindStrings",
                              "FindIgnoreCase",
                              "FindUseEsc",
                              "EnableListFreeze",
                              "ListFont",
                              "ListOddTextColor",
                              "ListOddBackColor",
                              "ListEvenTextColor",
                              "ListEvenBackColor",
                              "ListErrorTextColor",
                              "ListErrorBackColor",
                              "ListHashErrorTextColor",
                              "ListHashErrorBackColor",
                              "TextFont",
                              "TextTextColor",
                              "TextBackColor",
                              "TextErrorTextColor",
                              "TextErrorBackColor",
                              "AlwaysComputeBinary",
                              "ComputeJobs",
                              "SortVague",
                              "AutoStartCompute",
                              "ShowChecksumAcceptDialog",
                              "ShowChecksumConfirmDialog",
                              "EnableDropChecksum",
                              "CksumConformPosix",
                              "DefaultChecksumNames",
                              "ChecksumInfos",
                              "JudgeChecksumFromHistory",
                              "AddSubDir",
                              "IgnoreHiddenFile",
                              "IgnoreHiddenDir",
                              "IgnoreFiles",
                              "AutoChangeCksumName",
                              "OpenDatasMax",
                              "OpenDatas",
                              "ChecksumSaveFormatType",
                              "ChecksumSaveFixFormat",
                              "ChecksumLastReadData",
                              "ChecksumLastWriteData",
                              "DropCharCode",
                              "DropLfCode",
                              "WrapText",
                              "UseTextExternalCommand",
                              "TextExternalCommand",
                              "TextUseChecksumFormat",
                              "TextFormat",
                              "TextUnixPath",
                              "TextCharCode",
                              "TextBom",
                              "TextLfCode",
                              "ToolbarHashFont",
                              "ShowStatusbar",
                              "ShowTextStatusbar",
                              "ComputeStringHashType",
                              "ComputeStringText",
                              "ComputeStringCharCode",
                              "ConvertDirMax",
                              "ConvertDirBefores",
                              "ConvertDirAfters",
                              "ConvertDirCheckExist",
                              "veriza"};
  // Puts a window geometry entry in place so that Save writes the group named "veriza", the last
  // key in the table above.
  qolWindowInfoList::Get().FindOrAdd("Find");
  // The leading newline lets the first key, like every other, be found by searching for a newline
  // followed by the key.
  const std::string text = "\n" + Saved(NonDefault());
  // rfind with position 0 only matches at the very start, so the check passes only when the text
  // begins with the Version line.
  EXPECT_EQ(text.rfind("\nVersion=" VELLUMIX_VERSION "\n", 0), 0u) << "Version is not written first";
  // Root entries follow each other, and so do the groups, in table order.
  size_t lastEntry = 0, lastGroup = 0;
  // Root entries ("Key=value") are written before any group, so their order and the order of the
  // groups are tracked apart; a key may appear as either.
  for (const char* key : keys) {
    const size_t entry = text.find("\n" + std::string(key) + "=");
    const size_t group = text.find("\n[" + std::string(key));
    ASSERT_TRUE(entry != std::string::npos || group != std::string::npos) << key << " is not written";
    if (entry != std::string::npos) {
      // Comparing entry + 1 with a start of 0 lets the first key found at offset 0 pass, and after
      // that each key must lie strictly after the one before it.
      EXPECT_GT(entry + 1, lastEntry) << key;
      lastEntry = entry + 1;
    } else {
      EXPECT_GT(group + 1, lastGroup) << key;
      lastGroup = group + 1;
    }
  }
}

TEST_F(MainConfigTest, WhatIsWrittenReadsBackEqual) {
  const MainConfig written = NonDefault();
  // Without this check an equality that ignored every field would make the round trip below pass
  // vacuously.
  ASSERT_NE(written, MainConfig());
  MainConfig read;
  // LoadResult::Read is what a file of the current version gives; the text written by Save carries
  // that version.
  ASSERT_EQ(Load(Saved(written), read), MainConfig::LoadResult::Read);
  EXPECT_EQ(read, written);
  EXPECT_EQ(read.textFormat.items, (std::vector<int>{3, 3, 1}));
  EXPECT_EQ(read.openDatas[1].fileName, "/sums/b.sha1");

  // Defaults survive the trip too.
  MainConfig defaults;
  // The defaults reload equal to MainConfig(), so nothing is written that reads back as a
  // different value.
  Load(Saved(MainConfig()), defaults);
  EXPECT_EQ(defaults, MainConfig());
}

TEST_F(MainConfigTest, AnEmptiedRegisteredListStaysEmpty) {
  MainConfig written;
  written.checksumInfos.clear();
  // An empty list must not be taken as absent and refilled with the default patterns when read.
  EXPECT_TRUE(Loaded(Saved(written)).checksumInfos.empty());
}

TEST_F(MainConfigTest, VersionsDecideWhatIsReadAndHowColoursAreNamed) {
  struct Case {
    const char* name;
    std::string ini;
    MainConfig::LoadResult result;
    std::function<void(const MainConfig&)> check;
  };
  // Cases in a table: each loads its text from the defaults and checks only the fields its name is
  // about.
  const auto read = MainConfig::LoadResult::Read;
  const Case cases[] = {
      {"no version counts as current", "HashType=SHA-1\nFindsMax=50\n", read,
       [](const MainConfig& c) {
         EXPECT_EQ(c.hashType, kSha1);
         EXPECT_EQ(c.findsMax, 50);
       }},
      {"0.9.0 is not read at all", "Version=0.9.0\nHashType=SHA-1\n", MainConfig::LoadResult::Initialized,
       [](const MainConfig& c) { EXPECT_EQ(c, MainConfig()); }},
      {"0.9.2 keeps the limits", "Version=0.9.2\nFindsMax=50\nOpenDatasMax=50\nHashType=SHA-1\n", read,
       [](const MainConfig& c) {
         // Before 0.9.3 the two limits are not read and stay at 20, though HashType from the same
         // file is taken.
         EXPECT_EQ(c.findsMax, 20);
         EXPECT_EQ(c.openDatasMax, 20);
         EXPECT_EQ(c.hashType, kSha1);
       }},
      {"0.9.3 reads the limits", "Version=0.9.3\nFindsMax=50\nOpenDatasMax=50\n", read,
       [](const MainConfig& c) {
         EXPECT_EQ(c.findsMax, 50);
         EXPECT_EQ(c.openDatasMax, 50);
       }},
      {"0.12.5 swaps odd and even rows", "Version=0.12.5\nListOddBackColor=255\nListEvenTextColor=65280\n",
       read,
       [](const MainConfig& c) {
         EXPECT_EQ(c.listEvenBackColor, qolColour(0, 0, 255));
         EXPECT_EQ(c.listOddBackColor, qolColour(255, 255, 255));
         EXPECT_EQ(c.listOddTextColor, qolColour(0, 255, 0));
       }},
      // The light green an older default gave a differing value stays
      // when it was stored; where nothing was stored the red default holds.
      {"a stored mismatch colour is kept", "ListHashErrorBackColor=8454016\n", read,
       [](const MainConfig& c) {
         EXPECT_EQ(c.listHashErrorBackColor, qolColour(128, 255, 128));
         EXPECT_EQ(c.listErrorBackColor, qolColour(255, 128, 128));
       }},
      {"stored column widths are kept",
       "[ItemWidths]\n001=200\n002=200\n003=100\n004=100\n005=100\n006=100\n007=100\n008=100\n"
       "009=100\n010=100\n",
       read,
       [](const MainConfig& c) {
         EXPECT_EQ(c.itemWidths[ColumnBaseFileName], 100);
         EXPECT_EQ(c.itemWidths[ColumnNewHashValue], 100);
         EXPECT_EQ(c.itemWidths[ColumnPreHashValue], 300);
       }},
      {"0.12.6 reads rows as named", "Version=0.12.6\nListOddBackColor=255\n", read,
       [](const MainConfig& c) {
         EXPECT_EQ(c.listOddBackColor, qolColour(0, 0, 255));
         EXPECT_EQ(c.listEvenBackColor, qolColour(240, 240, 255));
       }},
  };
  // SCOPED_TRACE names the case in every failure message from the check lambda.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainConfig config;
    EXPECT_EQ(Load(c.ini, config), c.result);
    c.check(config);
  }
}

// A differing value is painted red by default (green reads as "passed"),
// and in another red than the rows that can't be read.
TEST_F(MainConfigTest, TheDefaultMismatchColourIsARedOfItsOwn) {
  const MainConfig c;
  const qolColour mismatch = c.listHashErrorBackColor;
  // Red must dominate: at least 200, with green and blue each at most half the red value.
  EXPECT_GE(mismatch.red, 200);
  EXPECT_LE(mismatch.green, mismatch.red / 2);
  EXPECT_LE(mismatch.blue, mismatch.red / 2);
  EXPECT_NE(mismatch, c.listErrorBackColor);
  EXPECT_NE(mismatch, c.listOddBackColor);
  EXPECT_NE(mismatch, c.listEvenBackColor);
}

TEST_F(MainConfigTest, StoredValuesOutsideTheirRulesAreIgnored) {
  struct Case {
    const char* name;
    std::string ini;
    std::function<void(const MainConfig&)> check;
  };
  const Case cases[] = {
      {"columns: repeats and unknown ids dropped", "[Items]\n001=3\n002=3\n003=15\n004=-1\n005=0\n",
       [](const MainConfig& c) {
         EXPECT_EQ(c.items, (std::vector<int>{3, 0}));
       }},
      {"column widths one by one", "[ItemWidths]\n001=50\n002=10000\n003=70\n",
       [](const MainConfig& c) {
         EXPECT_EQ(c.itemWidths[0], 50);
         EXPECT_EQ(c.itemWidths[1], 200);
         EXPECT_EQ(c.itemWidths[2], 70);
         EXPECT_EQ(c.itemWidths[3], 100);
       }},
      {"pseudo hash type", "HashType=(Confirm)\nComputeStringHashType=(General)\n",
       [](const MainConfig& c) {
         EXPECT_EQ(c.hashType, kMd5);
         EXPECT_EQ(c.computeStringHashType, kMd5);
       }},
      {"hash names are case-sensitive", "HashType=sha-1\n",
       [](const MainConfig& c) { EXPECT_EQ(c.hashType, kMd5); }},
      {"integer ranges",
       "ConvertDirMax=100\nProgressInterval=0\nPrefPageNo=-1\nDropLfCode=4\nTextLfCode=-1\n"
       "ComputeJobs=65\n",
       [](const MainConfig& c) {
         EXPECT_EQ(c.convertDirMax, 20);
         EXPECT_EQ(c.computeJobs, 0);
         EXPECT_EQ(c.progressInterval, 250);
         EXPECT_EQ(c.prefPageNo, 0);
         EXPECT_EQ(c.dropLfCode, 0);
         EXPECT_EQ(c.textLfCode, kDefaultLfCode);
       }},
      {"range bounds", "ConvertDirMax=99\nProgressInterval=-5\nDropLfCode=3\nComputeJobs=64\n",
       [](const MainConfig& c) {
         EXPECT_EQ(c.convertDirMax, 99);
         EXPECT_EQ(c.computeJobs, 64);
         EXPECT_EQ(c.progressInterval, -5);
         EXPECT_EQ(c.dropLfCode, 3);
       }},
      {"save format names are exact", "ChecksumSaveFormatType=fixed\n",
       [](const MainConfig& c) { EXPECT_EQ(c.checksumSaveFormatType, 0); }},
      {"save format", "ChecksumSaveFormatType=Fixed\n",
       [](const MainConfig& c) { EXPECT_EQ(c.checksumSaveFormatType, 1); }},
      {"character codes by any name, kept as key name",
       "DropCharCode=utf_8\nTextCharCode=Unicode (UTF-16LE)\nComputeStringCharCode=bogus\n",
       [](const MainConfig& c) {
         EXPECT_EQ(c.dropCharCode, "UTF-8");
         EXPECT_EQ(c.textCharCode, "UTF-16LE");
         EXPECT_EQ(c.computeStringCharCode, qolCharCode::Get().GetDefaultKeyName());
       }},
      {"lists cut to their limits, empty patterns dropped",
       "[FindStrings]\n001=a\n002=b\n003=c\n[IgnoreFiles]\n001=*.tmp\n002=\n003=*.bak\n"
       "[ConvertDirBefores]\n001=/a\n002=/b\n",
       [](const MainConfig& c) {
         EXPECT_EQ(c.findStrings.size(), 3u);
         EXPECT_EQ(c.ignoreFiles, (std::vector<wxString>{"*.tmp", "*.bak"}));
         EXPECT_EQ(c.convertDirBefores.size(), 2u);
       }},
      {"limits read before their lists", "FindsMax=2\n[FindStrings]\n001=a\n002=b\n003=c\n",
       [](const MainConfig& c) {
         EXPECT_EQ(c.findStrings, (std::vector<wxString>{"a", "b"}));
       }},
      {"letter case per type", "[CapitalLetterHash]\nMD5=1\nAdler-32=0\nSHA-1=x\n",
       [](const MainConfig& c) {
         EXPECT_TRUE(c.capitalLetterHash[kMd5]);
         EXPECT_FALSE(c.capitalLetterHash[0]);
         EXPECT_TRUE(c.capitalLetterHash[1]);
         EXPECT_FALSE(c.capitalLetterHash[kSha1]);
       }},
      {"default names replace by hash type",
       "[DefaultChecksumNames/001]\nHashType=MD5\nFileName=%DIR%.md5\n"
       "[DefaultChecksumNames/002]\nHashType=(Confirm)\nFileName=x\n"
       "[DefaultChecksumNames/003]\nHashType=SHA-1\nFileName=sums.sha1\nDefaultHashType=MD5\n",
       [](const MainConfig& c) {
         ASSERT_EQ(c.defaultChecksumNames.size(), static_cast<size_t>(HashTypeCount));
         EXPECT_EQ(c.defaultChecksumNames[kMd5], ChecksumInfo(kMd5, "%DIR%.md5", -1));
         EXPECT_EQ(c.defaultChecksumNames[kSha1], ChecksumInfo(kSha1, "sums.sha1", kMd5));
         EXPECT_EQ(c.defaultChecksumNames[0].fileName, "ADLER32.SUM");
       }},
      {"registered names: bad records skipped, repeats dropped",
       "[ChecksumInfos/001]\nHashType=(General)\nFileName=*.txt\n"
       "[ChecksumInfos/002]\nHashType=MD5\nFileName=\n"
       "[ChecksumInfos/003]\nHashType=MD5\nFileName=*.txt\n"
       "[ChecksumInfos/004]\nHashType=SHA-1\nFileName=*.TXT\nDefaultHashType=(Confirm)\n"
       "[ChecksumInfos/006]\nHashType=MD5\nFileName=after a gap\n",
       [](const MainConfig& c) {
         EXPECT_EQ(c.checksumInfos, (ChecksumInfoList{ChecksumInfo(HashTypeGeneral, "*.txt", -1),
                                                      ChecksumInfo(kSha1, "*.TXT", -1)}));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.check(Loaded(c.ini));
  }
}

// A file of 0.12.4 gets every default pattern starting with "*" appended after its own; from
// 0.12.5 on the stored list is taken as it stands.
TEST_F(MainConfigTest, Version0124MergesTheDefaultWildcardPatterns) {
  const std::string stored = "[ChecksumInfos/001]\nHashType=MD5\nFileName=*.md5\n";
  ChecksumInfoList expected{ChecksumInfo(kMd5, "*.md5", -1)};
  for (const ChecksumInfo& info : MainConfig().checksumInfos) {
    if (info.fileName.StartsWith("*")) expected.push_back(info);
  }
  EXPECT_EQ(Loaded("Version=0.12.4\n" + stored).checksumInfos, expected);
  EXPECT_EQ(Loaded("Version=0.12.5\n" + stored).checksumInfos, ChecksumInfoList{expected[0]});
}

TEST_F(MainConfigTest, RecordsAreTakenOnlyWhenComplete) {
  // A record group; a null `written` leaves out "/Writed".
  const auto group = [](const std::string& key, const std::string& name, const std::string& code, int lf,
                        const char* written) {
    // Builds a full record group; the key "Writed" is spelled as the file format has it.
    return "[" + key + "]\nHashType=SHA-1\nFileName=" + name +
           "\nWriteAbsolutePath=1\nWriteUnixPath=0\nCharCode=" + code +
           "\nWriteBom=1\nLfCode=" + std::to_string(lf) + "\n" +
           (written != nullptr ? "Writed=" + std::string(written) + "\n" : "");
  };
  // Of the three history records only /a.sha1, complete with Writed=1, is taken. For the single
  // records, an empty file name or line feed code 4 leaves the record at its placeholder name.
  const MainConfig c = Loaded(group("OpenDatas/001", "/a.sha1", "utf-8", 3, "1") +
                              group("OpenDatas/002", "/b.sha1", "utf-8", 3, nullptr) +
                              group("OpenDatas/003", "/c.sha1", "utf-8", 3, "0") +
                              group("ChecksumLastReadData", "/last.sha1", "AUTO", 0, "0") +
                              group("ChecksumLastWriteData", "", "UTF-8", 1, "0") +
                              group("ChecksumSaveFixFormat", "/fix.sha1", "UTF-8", 4, "0"));
  ASSERT_EQ(c.openDatas.size(), 1u);
  const OpenData& first = c.openDatas[0];
  EXPECT_EQ(first.fileName, "/a.sha1");
  EXPECT_EQ(first.hashType, kSha1);
  // The record's "utf-8" is stored as the key name "UTF-8".
  EXPECT_EQ(first.charCode, "UTF-8");
  EXPECT_TRUE(first.writeAbsolutePath && !first.writeUnixPath && first.writeBom && first.written);
  EXPECT_EQ(first.lfCode, 3);
  EXPECT_EQ(c.checksumLastReadData.fileName, "/last.sha1");
  EXPECT_EQ(c.checksumLastWriteData.fileName, "<Checksum Last Write Data>");
  EXPECT_EQ(c.checksumSaveFixFormat.fileName, "<Checksum Save Fix Format>");

  // Disabled aliases and unknown names are no codes for a record.
  for (const char* code : {"CP932", "KOI8-R"}) {
    const MainConfig other = Loaded(group("ChecksumLastReadData", "/x", code, 1, "0"));
    EXPECT_EQ(other.checksumLastReadData.fileName, "<Checksum Last Read Data>") << code;
  }
}

TEST_F(MainConfigTest, DamagedFilesLoadWhatIsReadable) {
  std::string hugeList = "HashType=SHA-1\n[IgnoreFiles]\n";
  std::string hugePatterns = "[ChecksumInfos]\n";
  for (int i = 1; i <= 5000; ++i) {
    // MakeArrayKey's first character is dropped, leaving the bare index for an entry inside the
    // group.
    const std::string index = MakeArrayKey("", i).Mid(1).utf8_string();
    hugeList += index + "=*.x" + std::to_string(i) + "\n";
    hugePatterns +=
        "[ChecksumInfos/" + index + "]\nHashType=MD5\nFileName=*.y" + std::to_string(i % 2500) + "\n";
  }
  struct Case {
    const char* name;
    std::string ini;
    std::function<void(const MainConfig&)> check;
  };
  const auto unchanged = [](const MainConfig& c) { EXPECT_EQ(c, MainConfig()); };
  const Case cases[] = {
      {"garbage", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR\xFF\xFE[[[=]]]\n==\n[", 30), unchanged},
      {"wrong kinds", "HashType=24\nProgressInterval=abc\nFrameMaximize=yes\nListOddTextColor=red\n",
       unchanged},
      {"groups where entries belong", "[HashType]\nx=1\n[Version]\nx=0.9.0\n[SortVague]\n1=0\n", unchanged},
      {"entries where groups belong", "FramePosition=5\nListFont=Arial\nTextFormat=1\nOpenDatas=x\n",
       [](const MainConfig& c) {
         EXPECT_TRUE(c.openDatas.empty());
         EXPECT_EQ(c.textFormat, TextFormat());
         EXPECT_EQ(c.framePosition, qolPoint());
       }},
      {"truncated in the middle", "SortVague=0\nHashType=SHA-",
       [](const MainConfig& c) {
         EXPECT_FALSE(c.sortVague);
         EXPECT_EQ(c.hashType, kMd5);
       }},
      {"huge arrays", hugeList + hugePatterns,
       [](const MainConfig& c) {
         EXPECT_EQ(c.hashType, kSha1);
         EXPECT_EQ(c.ignoreFiles.size(), 5000u);
         EXPECT_EQ(c.checksumInfos.size(), 2500u);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    MainConfig config;
    // Every damaged text still counts as read: whatever can be parsed is taken and the rest keeps
    // its defaults.
    EXPECT_EQ(Load(c.ini, config), MainConfig::LoadResult::Read);
    c.check(config);
  }
}

TEST_F(MainConfigTest, TheFrameIsFittedToTheDisplaysOnLoading) {
  // One 1920 by 1080 display; the provider is reset to nullptr straight after loading so later
  // tests see the real displays.
  SetDisplayProvider([] { return qolDisplayList{{0, 0, 1920, 1080}}; });
  const MainConfig c = Loaded(
      "[FramePosition]\nX=5000\nY=10\n[FrameSize]\nWidth=800\nHeight=600\n[InfoSize]\nWidth=5000\nHeight="
      "0\n");
  SetDisplayProvider(nullptr);
  // The 800 wide frame at X=5000 lies off the display, so it is moved left until its right edge
  // meets the display's: 1920 - 800 = 1120; Y=10 already fits.
  EXPECT_EQ(c.framePosition, (qolPoint{1120, 10}));
  EXPECT_EQ(c.frameSize, (qolSize{800, 600}));
  // A height of 0 is no usable size, so the whole info size returns to the empty default, its 5000
  // width included.
  EXPECT_EQ(c.infoSize, qolSize());
}

TEST_F(MainConfigTest, LoadingEndsWithTheWindowGeometryList) {
  // The window group fills the geometry singleton while loading but leaves every application
  // setting at its default.
  const MainConfig c = Loaded("[veriza/qolTopLevelWindow/001]\nKeyword=Find\n");
  ASSERT_NE(qolWindowInfoList::Get().Find("Find"), nullptr);
  EXPECT_EQ(c, MainConfig());  // not part of the application settings
}

TEST_F(MainConfigTest, HistoryKeepsTheNewestFirstWithoutRepeats) {
  MainConfig c;
  c.openDatasMax = 3;
  // With a limit of 3: a, then b a, then c b a; the second b moves to the front (b c a), and d
  // pushes a out (d b c).
  for (const char* name : {"/a.md5", "/b.md5", "/c.md5", "/b.md5", "/d.md5"}) {
    c.AddOpenData(Record(name, kMd5, "AUTO", 0));
  }
  std::vector<wxString> names;
  for (const OpenData& d : c.openDatas) names.push_back(d.fileName);
  EXPECT_EQ(names, (std::vector<wxString>{"/d.md5", "/b.md5", "/c.md5"}));

  // A name already in the history is replaced with the new record, so the size stays 3 and the
  // lookup sees SHA-1.
  c.AddOpenData(Record("/c.md5", kSha1, "UTF-8", 3));
  OpenData found;
  ASSERT_TRUE(c.FindOpenData("/c.md5", found));
  EXPECT_EQ(found.hashType, kSha1);
  EXPECT_EQ(c.openDatas.size(), 3u);
  // Linux file names differ by case.
  EXPECT_FALSE(c.FindOpenData("/C.MD5", found));
}

// Character codes compare by the code the name resolves to, so "Unicode (UTF-8)" equals "UTF-8"
// and "utf8" matches too, while file names compare exactly.
TEST_F(MainConfigTest, EqualityComparesCodesByCodeAndNamesByIdentity) {
  MainConfig a, b;
  a.dropCharCode = "UTF-8";
  b.dropCharCode = "Unicode (UTF-8)";
  EXPECT_EQ(a, b);
  b.dropCharCode = "UTF-16";
  EXPECT_NE(a, b);

  MainConfig c, d;
  c.openDatas = {Record("/a.md5", kMd5, "utf8", 1)};
  d.openDatas = {Record("/a.md5", kMd5, "UTF-8", 1)};
  EXPECT_EQ(c, d);
  d.openDatas[0].fileName = "/A.md5";
  EXPECT_NE(c, d);
}

TEST_F(MainConfigTest, SaveFormatTypeNames) {
  EXPECT_EQ(MainConfig::GetSaveFormatTypeName(0), "Last");
  EXPECT_EQ(MainConfig::GetSaveFormatTypeName(1), "Fixed");
  // Ids outside 0 and 1 have no name and give an empty string.
  EXPECT_EQ(MainConfig::GetSaveFormatTypeName(2), "");
  EXPECT_EQ(MainConfig::GetSaveFormatTypeName(-1), "");
}

TEST_F(MainConfigTest, HashFormatFollowsTheLetterCaseAndCksumForm) {
  // The defaults of the settings are the engines' built-in defaults.
  EXPECT_EQ(MainConfig().GetHashFormat(), HashFormat());
  MainConfig config;
  config.capitalLetterHash[kMd5] = true;
  config.capitalLetterHash[0] = false;
  config.cksumConformPosix = false;
  const HashFormat format = config.GetHashFormat();
  // The flag is checked for every type id, not only the two changed, so each stored flag reaches
  // the format under its own id.
  for (int id = 0; id < HashTypeCount; ++id) {
    EXPECT_EQ(format.IsCapitalLetterHash(id), config.capitalLetterHash[id]) << id;
  }
  EXPECT_FALSE(format.cksumConformPosix);
  // The entries are told the same.
  const EntryOptions options = config.GetEntryOptions();
  // The entry options carry the same letter case table and cksum form as the hash format.
  EXPECT_EQ(options.capitalLetterHash, format.capitalLetterHash);
  EXPECT_FALSE(options.cksumConformPosix);
}

// A computation takes the current type, the files at a time, the binary
// mode, the values' format and the progress interval.
TEST_F(MainConfigTest, ComputeSettingsFollowTheSettings) {
  const ComputeThread::Settings defaults = MainConfig().GetComputeSettings();
  // A job count of 0 is the default; ComputeJobs=65 is refused back to 0 in the ranges case above.
  EXPECT_EQ(defaults.hashType, kMd5);
  EXPECT_EQ(defaults.jobs, 0);
  EXPECT_TRUE(defaults.alwaysBinary);
  EXPECT_EQ(defaults.progressInterval, 250);
  MainConfig config;
  config.hashType = kSha1;
  config.computeJobs = 1;
  config.alwaysComputeBinary = false;
  config.capitalLetterHash[kSha1] = true;
  config.progressInterval = 40;
  const ComputeThread::Settings s = config.GetComputeSettings();
  EXPECT_EQ(s.hashType, kSha1);
  EXPECT_EQ(s.jobs, 1);
  EXPECT_FALSE(s.alwaysBinary);
  // The format comes from GetHashFormat, so the capital letters set for SHA-1 reach the
  // computation.
  EXPECT_EQ(s.format, config.GetHashFormat());
  EXPECT_EQ(s.progressInterval, 40);
}

TEST_F(MainConfigTest, TheDefaultTextCommandCarriesTheFilePlaceholder) {
  EXPECT_TRUE(MainConfig().textExternalCommand.Contains("%FILE%"));
}

// Without xdg-open the file type database is not asked: it may name a
// terminal editor that shows nothing from a window.
TEST_F(MainConfigTest, WithoutXdgOpenThereIsNoTextOpenCommand) {
  // PATH is pointed at an empty temporary folder so that no xdg-open can be found while the
  // command is looked up.
  const std::string dir = testsupport::MakeTempDir("noxdg");
  wxString savedPath;
  const bool hadPath = wxGetEnv("PATH", &savedPath);
  wxSetEnv("PATH", wxString::FromUTF8(dir));
  const wxString command = MainConfig::FindTextOpenCommand();
  // PATH is put back before the check, so a failed expectation can't leave it changed for later
  // tests.
  if (hadPath) wxSetEnv("PATH", savedPath);
  EXPECT_EQ(command, "");
}

TEST_F(MainConfigTest, TheTextOpenCommandIsXdgOpenWhereItExists) {
  // A PATH with only a stand-in xdg-open: it wins over the file type
  // database, which may name a terminal editor.
  const std::string dir = testsupport::MakeTempDir("xdg");
  ASSERT_TRUE(testsupport::WriteFile(dir + "/xdg-open", "#!/bin/sh\n"));
  // The script must be executable for the PATH lookup to take it.
  chmod((dir + "/xdg-open").c_str(), 0700);
  wxString savedPath;
  const bool hadPath = wxGetEnv("PATH", &savedPath);
  wxSetEnv("PATH", wxString::FromUTF8(dir));
  const wxString command = MainConfig::FindTextOpenCommand();
  if (hadPath) wxSetEnv("PATH", savedPath);
  // The command is xdg-open followed by the %FILE% placeholder, which the default text command
  // above also carries.
  EXPECT_EQ(command, "xdg-open %FILE%");
}
}  // namespace
