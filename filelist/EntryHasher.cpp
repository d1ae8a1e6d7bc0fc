#include "filelist/EntryHasher.h"

#include "filelist/FileEntry.h"
#include "hash/HashMgr.h"
#include "settings/MainConfig.h"

EntryHasher::EntryHasher(int hashType) : hashType(hashType), engine(HashMgr::CreateHash(hashType)) {}

EntryHasher::~EntryHasher() = default;

unsigned EntryHasher::GetBlockSize() const { return engine ? engine->GetBlockSize() : 1; }

EntryHasher::Result EntryHasher::Compute(FileEntry& entry, FileHashProgress* progress) {
  // A stale error of an earlier run goes with the new status.
  if (!entry.RefreshFileStatus()) return Result::StatusError;
  if (!engine) return Result::Stopped;
  const bool binary = entry.binaryMode || (!entryModeDecides && MainConfig::Get().alwaysComputeBinary);
  std::string value;
  const FileHasher::Outcome outcome = hasher.Compute(*engine, entry.fullName, binary, &value, progress);
  switch (outcome) {
    case FileHasher::Outcome::Done:
      // As the engine gave it: it has applied the letter case already.
      entry.newHash[hashType] = wxString::FromUTF8(value);
      return Result::Computed;
    case FileHasher::Outcome::Stopped:
      return Result::Stopped;
    default:
      entry.errorText = FileHasher::ErrorText(outcome);
      return Result::FileError;
  }
}
