// Reads arbitrary bytes as a checksum file. The first three bytes choose
// the read: the character code the record names (every enabled code and
// "Auto Detect"), the hash type and the cksum form, the line feed code, the
// written flag and the name order; the rest is the file. A read must succeed,
// end with one entry per file, and never lose or duplicate a listed entry.
#include <wx/init.h>
#include <wx/log.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "checksum/ChecksumIO.h"
#include "checksum/ChecksumIOView.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/OpenData.h"
#include "filelist/ResultData.h"
#include "hash/HashMgr.h"
#include "qol/qolCharCode.h"
#include "qol/qolFileName.h"
#include "settings/MainConfig.h"

namespace {
std::string g_dir;
std::vector<wxString> g_codes;

// Hash types of every hex length class: cksum, CRC16, CRC32, MD5, SHA-512.
const int kTypes[] = {1, 2, 4, 24, 32};

[[noreturn]] void Fail(const char* what) {
  std::fprintf(stderr, "%s\n", what);
  std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  wxInitialize();
  wxLog::EnableLogging(false);
  HashMgr::Get().Build();
  char pattern[] = "/tmp/vellumix-fuzz-XXXXXX";
  if (mkdtemp(pattern) == nullptr) Fail("no temporary directory");
  g_dir = pattern;
  for (CharCodeId id = 0; id <= CharCode::Auto; ++id) {
    if (qolCharCode::Get().IsEnabled(id)) g_codes.push_back(qolCharCode::Get().GetKeyName(id));
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 3) return 0;
  const std::string path = g_dir + "/list.sum";
  FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) Fail("can't write the checksum file");
  std::fwrite(data + 3, 1, size - 3, file);
  std::fclose(file);

  MainConfig& config = MainConfig::Get();
  config.cksumConformPosix = (data[1] & 0x80) != 0;
  config.sortVague = (data[2] & 0x80) != 0;
  OpenData record;
  record.fileName = wxString::FromUTF8(path);
  record.charCode = g_codes[data[0] % g_codes.size()];
  record.hashType = kTypes[(data[1] & 0x7F) % (sizeof kTypes / sizeof kTypes[0])];
  record.lfCode = data[2] & 3;
  record.written = (data[2] & 4) != 0;

  // Two listed files, one of which a line may name.
  EntryList entries;
  const wxString dir = wxString::FromUTF8(g_dir);
  FileEntry* a = entries.Lock().Add(FileEntry("a", dir));
  FileEntry* b = entries.Lock().Add(FileEntry("b/c", dir));

  ChecksumIOView view;
  ChecksumIO io(config.GetEntryOptions());
  io.SetKeepLines(true);
  ResultData result;
  if (!io.Read(view, entries, record, result)) Fail("the read failed");
  EntryList::Locked locked = entries.Lock();
  if (locked.GetCount() != 2 + result.count) Fail("the count of added entries is wrong");
  if (!locked.Contains(a) || !locked.Contains(b)) Fail("a listed entry was lost");
  if (result.count > io.GetParsedCount()) Fail("more entries than lines");
  std::set<wxString> names;
  for (size_t i = 0; i < locked.GetCount(); ++i) {
    const wxString name = locked.GetEntry(i)->GetFullName();
    if (!names.insert(name).second) Fail("a file is listed twice");
    if (!qolFileName::IsAbsolutePath(name)) Fail("a name was not resolved");
  }
  size_t parsed = 0;
  for (const ChecksumIO::Line& line : io.GetLines()) {
    ++parsed;
    if (line.entry == nullptr || !locked.Contains(line.entry)) Fail("a line lost its entry");
  }
  if (parsed != io.GetParsedCount()) Fail("the line records disagree with the count");
  return 0;
}
