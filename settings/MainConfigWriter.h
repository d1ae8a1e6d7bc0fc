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

  // The visitor of the key table.
  void operator()(const char* key, const mainconfigkeys::VersionKey&);
  void operator()(const char* key, const mainconfigkeys::LibraryKey&);
  void operator()(const char* key, int MainConfig::*member, const mainconfigkeys::LongKey&);
  void operator()(const char* key, bool MainConfig::*member, const mainconfigkeys::BoolKey&);
  void operator()(const char* key, wxString MainConfig::*member, const mainconfigkeys::StringKey&);
  void operator()(const char* key, int MainConfig::*member, const mainconfigkeys::HashTypeKey&);
  void operator()(const char* key, wxString MainConfig::*member, const mainconfigkeys::CharCodeKey& kind);
  void operator()(const char* key, qolColour MainConfig::*member, const mainconfigkeys::ColourKey&);
  void operator()(const char* key, qolFontInfo MainConfig::*member, const mainconfigkeys::FontKey&);
  void operator()(const char* key, qolPoint MainConfig::*member, const mainconfigkeys::PointKey&);
  void operator()(const char* key, qolSize MainConfig::*member, const mainconfigkeys::SizeKey&);
  void operator()(const char* key, std::vector<wxString> MainConfig::*member, const mainconfigkeys::StringArrayKey&);
  void operator()(const char* key, std::array<bool, HashTypeCount> MainConfig::*member,
                  const mainconfigkeys::CapitalLettersKey&);
  void operator()(const char* key, std::vector<int> MainConfig::*member, const mainconfigkeys::ColumnsKey&);
  void operator()(const char* key, std::array<int, MainConfig::kColumnCount> MainConfig::*member,
                  const mainconfigkeys::ColumnWidthsKey&);
  void operator()(const char* key, ChecksumInfoList MainConfig::*member, const mainconfigkeys::DefaultNamesKey&);
  void operator()(const char* key, ChecksumInfoList MainConfig::*member, const mainconfigkeys::PatternsKey&);
  void operator()(const char* key, OpenDataList MainConfig::*member, const mainconfigkeys::HistoryKey&);
  void operator()(const char* key, OpenData MainConfig::*member, const mainconfigkeys::RecordKey&);
  void operator()(const char* key, int MainConfig::*member, const mainconfigkeys::ChoiceKey& kind);
  void operator()(const char* key, TextFormat MainConfig::*member, const mainconfigkeys::TextFormatKey&);

 private:
  /** Runs one write unless an earlier one failed. */
  template <class Write>
  void Step(Write write) {
    if (ok) ok = write();
  }
  template <class Record>
  bool WriteRecords(const char* key, const std::vector<Record>& records);

  const MainConfig& config;
  wxConfigBase& store;
  bool ok = true;
};
