/*
 * Writes a MainConfig to a wxConfigBase store as the key table visits it, with each write wrapped
 * in Step so that once one fails the rest are skipped. The version written is always
 * MainConfig::kVersion rather than a member's value.
 */
#include "settings/MainConfigWriter.h"

#include "hash/HashMgr.h"
#include "qol/qolWindowInfo.h"
#include "qol/qolTypedSettings.h"

using namespace mainconfigkeys;

void MainConfigWriter::operator()(const char* key, const VersionKey&) {
  Step([&] { return WriteString(store, key, MainConfig::kVersion); });
}

void MainConfigWriter::operator()(const char* key, const LibraryKey&) {
  Step([&] { return SaveLibrarySettings(store, key); });
}

void MainConfigWriter::operator()(const char* key, int MainConfig::*member, const HashTypeKey&) {
  Step([&] { return WriteHashType(store, key, config.*member); });
}

void MainConfigWriter::operator()(const char* key, wxString MainConfig::*member, const CharCodeKey& kind) {
  Step([&] { return WriteCharCode(store, key, config.*member, kind.writeKeyName); });
}

void MainConfigWriter::operator()(const char* key, std::array<bool, HashTypeCount> MainConfig::*member,
                                  const CapitalLettersKey&) {
  // The group is deleted first so that entries not written this time don't stay behind.
  Step([&] { return DeleteKey(store, key); });
  for (int id = 0; id < HashTypeCount; ++id) {
    Step([&] {
      return WriteBool(store, wxString(key) + "/" + wxString::FromUTF8(HashMgr::Get().GetName(id)),
                       (config.*member)[id]);
    });
  }
}

void MainConfigWriter::operator()(const char* key, ChecksumInfoList MainConfig::*member, const PatternsKey&) {
  // Goes through the record-array WriteValue, which deletes the group and then writes entries
  // numbered from 1.
  Step([&] { return WriteValue(key, config.*member); });
  // An empty list is kept as an empty entry: a missing key would bring the
  // default names back on the next start.
  if ((config.*member).empty()) Step([&] { return WriteString(store, key, wxString()); });
}

void MainConfigWriter::operator()(const char* key, int MainConfig::*member, const ChoiceKey& kind) {
  // Stored as the kind's name for the index; the reader maps the name back to an index.
  Step([&] { return WriteString(store, key, kind.name(config.*member)); });
}
