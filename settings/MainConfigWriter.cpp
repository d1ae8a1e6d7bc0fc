#include "settings/MainConfigWriter.h"

#include "hash/HashMgr.h"
#include "qol/qolWindowInfo.h"
#include "settings/TypedSettings.h"

using namespace mainconfigkeys;

template <class Record>
bool MainConfigWriter::WriteRecords(const char* key, const std::vector<Record>& records) {
  if (!DeleteKey(store, key)) return false;
  for (size_t i = 0; i < records.size(); ++i) {
    if (!records[i].Write(store, MakeArrayKey(key, i + 1))) return false;
  }
  return true;
}

void MainConfigWriter::operator()(const char* key, const VersionKey&) {
  Step([&] { return WriteString(store, key, MainConfig::kVersion); });
}

void MainConfigWriter::operator()(const char* key, const LibraryKey&) {
  Step([&] { return SaveLibrarySettings(store, key); });
}

void MainConfigWriter::operator()(const char* key, int MainConfig::*member, const LongKey&) {
  Step([&] { return WriteLong(store, key, config.*member); });
}

void MainConfigWriter::operator()(const char* key, bool MainConfig::*member, const BoolKey&) {
  Step([&] { return WriteBool(store, key, config.*member); });
}

void MainConfigWriter::operator()(const char* key, wxString MainConfig::*member, const StringKey&) {
  Step([&] { return WriteString(store, key, config.*member); });
}

void MainConfigWriter::operator()(const char* key, int MainConfig::*member, const HashTypeKey&) {
  Step([&] { return WriteHashType(store, key, config.*member); });
}

void MainConfigWriter::operator()(const char* key, wxString MainConfig::*member, const CharCodeKey& kind) {
  Step([&] { return WriteCharCode(store, key, config.*member, kind.writeKeyName); });
}

void MainConfigWriter::operator()(const char* key, qolColour MainConfig::*member, const ColourKey&) {
  Step([&] { return WriteColour(store, key, config.*member); });
}

void MainConfigWriter::operator()(const char* key, qolFontInfo MainConfig::*member, const FontKey&) {
  Step([&] { return WriteFont(store, key, config.*member); });
}

void MainConfigWriter::operator()(const char* key, qolPoint MainConfig::*member, const PointKey&) {
  Step([&] { return WritePoint(store, key, config.*member); });
}

void MainConfigWriter::operator()(const char* key, qolSize MainConfig::*member, const SizeKey&) {
  Step([&] { return WriteSize(store, key, config.*member); });
}

void MainConfigWriter::operator()(const char* key, std::vector<wxString> MainConfig::*member, const StringArrayKey&) {
  Step([&] { return WriteStringArray(store, key, config.*member); });
}

void MainConfigWriter::operator()(const char* key, std::array<bool, HashTypeCount> MainConfig::*member,
                                  const CapitalLettersKey&) {
  Step([&] { return DeleteKey(store, key); });
  for (int id = 0; id < HashTypeCount; ++id) {
    Step([&] {
      return WriteBool(store, wxString(key) + "/" + wxString::FromUTF8(HashMgr::Get().GetName(id)),
                       (config.*member)[id]);
    });
  }
}

void MainConfigWriter::operator()(const char* key, std::vector<int> MainConfig::*member, const ColumnsKey&) {
  Step([&] { return WriteIntArray(store, key, config.*member); });
}

void MainConfigWriter::operator()(const char* key, std::array<int, MainConfig::kColumnCount> MainConfig::*member,
                                  const ColumnWidthsKey&) {
  const std::array<int, MainConfig::kColumnCount>& widths = config.*member;
  Step([&] { return WriteIntArray(store, key, std::vector<int>(widths.begin(), widths.end())); });
}

void MainConfigWriter::operator()(const char* key, ChecksumInfoList MainConfig::*member, const DefaultNamesKey&) {
  Step([&] { return WriteRecords(key, config.*member); });
}

void MainConfigWriter::operator()(const char* key, ChecksumInfoList MainConfig::*member, const PatternsKey&) {
  Step([&] { return WriteRecords(key, config.*member); });
  // An empty list is kept as an empty entry: a missing key would bring the
  // default names back on the next start.
  if ((config.*member).empty()) Step([&] { return WriteString(store, key, wxString()); });
}

void MainConfigWriter::operator()(const char* key, OpenDataList MainConfig::*member, const HistoryKey&) {
  Step([&] { return WriteRecords(key, config.*member); });
}

void MainConfigWriter::operator()(const char* key, OpenData MainConfig::*member, const RecordKey&) {
  Step([&] { return (config.*member).Write(store, key); });
}

void MainConfigWriter::operator()(const char* key, int MainConfig::*member, const ChoiceKey& kind) {
  Step([&] { return WriteString(store, key, kind.name(config.*member)); });
}

void MainConfigWriter::operator()(const char* key, TextFormat MainConfig::*member, const TextFormatKey&) {
  Step([&] { return (config.*member).Save(store, key); });
}
