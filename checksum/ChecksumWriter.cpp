#include "checksum/ChecksumWriter.h"

#include "checksum/ChecksumIO.h"
#include "filelist/FileEntry.h"
#include "filelist/OpenData.h"
#include "qol/qolCharCode.h"
#include "qol/qolLineFeed.h"
#include "qol/qolReplaceFile.h"

namespace {
// The code a write uses: the one the record names; a record that asks for
// detection, or names no known code, writes in the default code.
CharCodeId WriteCode(const wxString& name) {
  const qolCharCode& service = qolCharCode::Get();
  const CharCodeId id = service.FindId(name);
  return id == CharCode::Auto || id == CharCode::None ? service.GetDefaultCode() : id;
}
}  // namespace

ChecksumWriter::ChecksumWriter(const OpenData& data, const EntryOptions& options)
    : fileName(data.fileName),
      hashType(data.hashType),
      unixPath(data.writeUnixPath),
      absolute(data.writeAbsolutePath),
      baseDir(ChecksumIO::GetBaseDirectory(data.fileName)),
      lineFeed(GetLineFeedText(data.lfCode)),
      options(options) {
  // A record that still asks to detect the line feed has none to write, yet
  // every line needs one.
  if (lineFeed.empty()) lineFeed = GetDefaultLineFeedText();
  const CharCodeId id = WriteCode(data.charCode);
  codec = qolCharCode::CreateCodec(id);
  if (data.writeBom) mark = qolCharCode::GetBom(id);
}

ChecksumWriter::~ChecksumWriter() = default;

bool ChecksumWriter::IsSfvName(const wxString& name) {
  if (name.empty() || name[0] == ';') return false;
  const auto blank = [](wxUniChar c) { return c == ' ' || c == '\t'; };
  if (blank(name[0]) || blank(name.Last())) return false;
  return name.find_first_of("\r\n") == wxString::npos;
}

bool ChecksumWriter::Add(const FileEntry& entry) {
  if (!entry.HasNewHash(hashType) && !entry.HasPreHash(hashType)) {
    ++leftOutCount;
    return true;
  }
  if (sfv) {
    const wxString value =
        entry.HasNewHash(hashType) ? entry.GetNewHash(hashType) : entry.GetPreHash(hashType);
    line = entry.GetWrittenName(unixPath, absolute, baseDir);
    if (!IsSfvName(line)) return false;
    line << ' ' << value;
  } else {
    line = entry.GetChecksumLine(hashType, unixPath, absolute, baseDir, options);
  }
  line += lineFeed;
  if (!codec->Encode(line, lineBytes) && !conversionError) {
    conversionError = true;
    unencodableName = entry.GetFullName();
  }
  bytes += lineBytes;
  ++lineCount;
  return true;
}

bool ChecksumWriter::Commit() {
  return qolReplaceFile(fileName, {mark, bytes}, wxS_DEFAULT, &keptCopy);
}
