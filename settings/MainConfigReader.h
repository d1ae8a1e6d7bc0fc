#pragma once

#include <wx/config.h>
#include <wx/string.h>

#include "settings/MainConfig.h"
#include "settings/MainConfigKeys.h"

/**
 * Reads the application settings from a store, walking the key table: each
 * stored value is taken when its key's rule accepts it, otherwise the
 * member keeps its value. Values written by older versions are migrated.
 */
class MainConfigReader {
 public:
  /** The oldest version whose settings are read at all. */
  static constexpr const char* kOldestReadable = "0.9.1";
  /** From this version on odd and even list rows have their current names. */
  static constexpr const char* kRowColoursRenamed = "0.12.6";

  MainConfigReader(MainConfig& config, const wxConfigBase& store) : config(config), store(store) {}

  /** Reads "Version" (a missing one counts as the current version); false
   *  when it is older than kOldestReadable and nothing is to be read. */
  bool ReadVersion();

  // The visitor of the key table. Kinds without a rule of their own are
  // read by the general read of their type; the others have their own.
  template <class Member, class Kind>
  void operator()(const char* key, Member MainConfig::*member, const Kind&) {
    ReadValue(key, config.*member);
  }
  void operator()(const char*, const mainconfigkeys::VersionKey&) {}
  void operator()(const char* key, const mainconfigkeys::LibraryKey&);
  void operator()(const char* key, int MainConfig::*member, const mainconfigkeys::LongKey& kind);
  void operator()(const char* key, int MainConfig::*member, const mainconfigkeys::HashTypeKey&);
  void operator()(const char* key, wxString MainConfig::*member, const mainconfigkeys::CharCodeKey&);
  void operator()(const char* key, qolColour MainConfig::*member, const mainconfigkeys::ColourKey& kind);
  void operator()(const char* key, std::vector<wxString> MainConfig::*member,
                  const mainconfigkeys::StringArrayKey& kind);
  void operator()(const char* key, std::array<bool, HashTypeCount> MainConfig::*member,
                  const mainconfigkeys::CapitalLettersKey&);
  void operator()(const char* key, std::vector<int> MainConfig::*member, const mainconfigkeys::ColumnsKey&);
  void operator()(const char* key, std::array<int, MainConfig::kColumnCount> MainConfig::*member,
                  const mainconfigkeys::ColumnWidthsKey&);
  void operator()(const char* key, ChecksumInfoList MainConfig::*member, const mainconfigkeys::DefaultNamesKey&);
  void operator()(const char* key, ChecksumInfoList MainConfig::*member, const mainconfigkeys::PatternsKey& kind);
  void operator()(const char* key, OpenDataList MainConfig::*member, const mainconfigkeys::HistoryKey&);
  void operator()(const char* key, int MainConfig::*member, const mainconfigkeys::ChoiceKey& kind);

 private:
  bool IsOlderThan(const char* other) const { return CompareVersion(version, other) < 0; }
  // Only the types whose every stored value of the right kind is taken.
  void ReadValue(const char* key, bool& value) { ReadBool(store, key, value); }
  void ReadValue(const char* key, wxString& value) { ReadString(store, key, value); }
  void ReadValue(const char* key, qolFontInfo& value) { ReadFont(store, key, value); }
  void ReadValue(const char* key, qolPoint& value) { ReadPoint(store, key, value); }
  void ReadValue(const char* key, qolSize& value) { ReadSize(store, key, value); }
  void ReadValue(const char* key, OpenData& value) { value.Read(store, key); }
  void ReadValue(const char* key, TextFormat& value) { value.Load(store, key); }

  MainConfig& config;
  const wxConfigBase& store;
  wxString version = MainConfig::kVersion;
};
