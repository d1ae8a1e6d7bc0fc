#pragma once

#include <wx/config.h>

#include "settings/MainConfig.h"
#include "settings/MainConfigKeys.h"

/**
 * Writes the application settings to a store, walking the key table; each
 * array or record replaces the whole group it had. After the first failed
 * write nothing more is written and Succeeded() is false.
 */
class MainConfigWriter {
 public:
  MainConfigWriter(const MainConfig& config, wxConfigBase& store) : config(config), store(store) {}

  bool Succeeded() const { return ok; }

  // The visitor of the key table. Plain kinds are written by the general
  // write of their type; the others have their own.
  template <class Member, class Kind>
  void operator()(const char* key, Member MainConfig::*member, const Kind&) {
    Step([&] { return WriteValue(key, config.*member); });
  }
  void operator()(const char* key, const mainconfigkeys::VersionKey&);
  void operator()(const char* key, const mainconfigkeys::LibraryKey&);
  void operator()(const char* key, int MainConfig::*member, const mainconfigkeys::HashTypeKey&);
  void operator()(const char* key, wxString MainConfig::*member, const mainconfigkeys::CharCodeKey& kind);
  void operator()(const char* key, std::array<bool, HashTypeCount> MainConfig::*member,
                  const mainconfigkeys::CapitalLettersKey&);
  void operator()(const char* key, ChecksumInfoList MainConfig::*member, const mainconfigkeys::PatternsKey&);
  void operator()(const char* key, int MainConfig::*member, const mainconfigkeys::ChoiceKey& kind);

 private:
  /** Runs one write unless an earlier one failed. */
  template <class Write>
  void Step(Write write) {
    if (ok) ok = write();
  }
  bool WriteValue(const char* key, int value) { return WriteLong(store, key, value); }
  bool WriteValue(const char* key, bool value) { return WriteBool(store, key, value); }
  bool WriteValue(const char* key, const wxString& value) { return WriteString(store, key, value); }
  bool WriteValue(const char* key, const qolColour& value) { return WriteColour(store, key, value); }
  bool WriteValue(const char* key, const qolFontInfo& value) { return WriteFont(store, key, value); }
  bool WriteValue(const char* key, const qolPoint& value) { return WritePoint(store, key, value); }
  bool WriteValue(const char* key, const qolSize& value) { return WriteSize(store, key, value); }
  bool WriteValue(const char* key, const std::vector<wxString>& value) { return WriteStringArray(store, key, value); }
  bool WriteValue(const char* key, const std::vector<int>& value) { return WriteIntArray(store, key, value); }
  bool WriteValue(const char* key, const std::array<int, MainConfig::kColumnCount>& value) {
    return WriteIntArray(store, key, std::vector<int>(value.begin(), value.end()));
  }
  bool WriteValue(const char* key, const OpenData& value) { return value.Write(store, key); }
  bool WriteValue(const char* key, const TextFormat& value) { return value.Save(store, key); }
  /** Arrays of records replace the whole group. */
  template <class Record>
  bool WriteValue(const char* key, const std::vector<Record>& records) {
    if (!DeleteKey(store, key)) return false;
    for (size_t i = 0; i < records.size(); ++i) {
      if (!records[i].Write(store, MakeArrayKey(key, i + 1))) return false;
    }
    return true;
  }

  const MainConfig& config;
  wxConfigBase& store;
  bool ok = true;
};
