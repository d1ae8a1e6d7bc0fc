#include "checksum/ChecksumIO.h"

#include <wx/file.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/thread.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <thread>
#include <vector>

#include "checksum/ChecksumIOView.h"
#include "checksum/ChecksumLineParser.h"
#include "checksum/ChecksumMerge.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/FormatHelpers.h"
#include "filelist/OpenData.h"
#include "filelist/ResultData.h"
#include "qol/qolCharCode.h"
#include "qol/qolFileName.h"
#include "qol/qolLineFeed.h"
#include "qol/qolReplaceFile.h"
#include "settings/MainConfig.h"

namespace {
// Bytes asked of one read(2); it moves at most about 2 GB at a time.
const size_t kReadChunk = size_t{1} << 30;

// The whole file. A regular file must give as many bytes as its length;
// anything else (a pipe) is read to its end. False when it can't be opened
// or read.
bool ReadWholeFile(const wxString& path, std::string& bytes) {
  wxLogNull quiet;
  wxFile file;
  if (!file.Open(path, wxFile::read)) return false;
  if (file.GetKind() == wxFILE_KIND_DISK) {
    const wxFileOffset length = file.Length();
    if (length < 0 || static_cast<unsigned long long>(length) >= bytes.max_size()) return false;
    bytes.resize(static_cast<size_t>(length));
    for (size_t done = 0; done < bytes.size();) {
      const ssize_t n = file.Read(&bytes[done], std::min(bytes.size() - done, kReadChunk));
      if (n <= 0) return false;
      done += static_cast<size_t>(n);
    }
    return true;
  }
  // A directory opens as well, but reading it fails.
  char buffer[65536];
  for (;;) {
    const ssize_t n = file.Read(buffer, sizeof buffer);
    if (n < 0) return false;
    if (n == 0) return true;
    bytes.append(buffer, static_cast<size_t>(n));
  }
}

// The code a write uses: the one the record names; a record that asks for
// detection, or names no known code, writes in the default code.
CharCodeId WriteCode(const wxString& name) {
  const qolCharCode& service = qolCharCode::Get();
  const CharCodeId id = service.FindId(name);
  return id == CharCode::Auto || id == CharCode::None ? service.GetDefaultCode() : id;
}
}  // namespace

ChecksumIO::ChecksumIO(const EntryOptions& options) : options(options) {}

wxString ChecksumIO::GetConversionErrorMessage() {
  return _("There was a character which was not able to do the code conversion");
}

wxString ChecksumIO::GetBaseDirectory(const wxString& fileName) {
  qolFileName file(fileName);
  file.MakeAbsolute();
  return file.GetPath();
}

bool ChecksumIO::Read(ChecksumIOView& view, EntryList& entries, OpenData& data, ResultData& result) {
  const std::time_t start = std::time(nullptr);
  missingCount = 0;
  parsedCount = 0;
  conversionError = false;
  lines.clear();
  lineEntries.clear();
  view.ShowStatus(_("Reading checksum file"));

  std::string bytes;
  const bool ok = ReadWholeFile(data.fileName, bytes);
  if (ok && !bytes.empty()) {
    ChecksumMerge merge(data.hashType);
    {
      wxString text = Decode(bytes, data);
      std::string().swap(bytes);
      if (data.lfCode == LfCode::Auto) data.lfCode = DetectLineFeed(text);
      Parse(text, GetBaseDirectory(data.fileName), data, merge);
    }
    view.ShowStatus(wxString::Format(_("Found %d files"), static_cast<int>(parsedCount)));
    view.ShowStatus(_("Now adding. Please wait..."));
    view.BeginUpdate();
    size_t first = 0;
    const bool natural = !plainOrder && MainConfig::Get().sortVague;
    const size_t added = merge.MergeInto(entries, view, first, natural);
    view.EndUpdate();
    result.count = static_cast<uint32_t>(added);
    if (added != 0) result.result = static_cast<int32_t>(first);
    for (size_t k = 0; k < lines.size(); ++k) {
      if (lineEntries[k] != std::string::npos) lines[k].entry = merge.GetTarget(lineEntries[k]);
    }
  }
  result.errors = static_cast<uint32_t>(missingCount);
  result.time = FormatHelpers::FormatSeconds(static_cast<int64_t>(std::time(nullptr) - start), false);
  return ok;
}

wxString ChecksumIO::Decode(const std::string& bytes, OpenData& data) {
  const qolCharCode& service = qolCharCode::Get();
  size_t markLength = 0;
  CharCodeId id = qolCharCode::DetectBom(bytes.data(), bytes.size(), &markLength);
  if (id != CharCode::None) {
    data.writeBom = true;
    data.charCode = service.GetDisplayName(id);
  } else {
    data.writeBom = false;
    id = service.FindId(data.charCode);
    if (id == CharCode::Auto) {
      id = service.Detect(bytes.data(), bytes.size());
      // Plain 7-bit text says nothing about its code: it takes the default.
      if (id == CharCode::Ascii) id = service.GetDefaultCode();
      data.charCode = service.GetDisplayName(id);
    } else if (id == CharCode::None) {
      id = service.GetDefaultCode();
    }
  }
  wxString text;
  conversionError = !qolCharCode::Decode(id, bytes.data() + markLength, bytes.size() - markLength, text);
  return text;
}

namespace {
// Below this many characters a text is parsed on the calling thread alone.
const size_t kCharsPerThread = 256 * 1024;

// Cuts [0, length) into at most `count` pieces that end after a line
// break, never between the CR and the LF of a pair; returns the piece ends.
std::vector<size_t> SplitAtLineBreaks(const wxChar* text, size_t length, size_t count) {
  std::vector<size_t> ends;
  size_t pos = 0;
  for (size_t k = 1; k < count; ++k) {
    pos = std::max(pos, length / count * k);
    while (pos < length) {
      const wxChar before = text[pos - 1];
      const bool afterBreak = before == wxT('\n') || before == wxT('\r');
      if (afterBreak && !(before == wxT('\r') && text[pos] == wxT('\n'))) break;
      ++pos;
    }
    if (pos >= length) break;
    ends.push_back(pos);
  }
  ends.push_back(length);
  return ends;
}
}  // namespace

struct ChecksumIO::Parsing {
  ChecksumLineParser parser;
  const EntryOptions& options;
  int hashType;
  wxString baseDir;
  bool keepLines;
  bool readFileStatus;
};

// What one piece of the text gave, in the order of its lines.
struct ChecksumIO::Piece {
  std::vector<Line> lines;
  /** Per kept line: the index of its entry in `entries`, or npos. */
  std::vector<size_t> lineEntries;
  std::vector<std::unique_ptr<FileEntry>> entries;
  size_t breaks = 0;
  size_t parsedCount = 0;
  int missingCount = 0;
  bool allAbsolute = true;
  bool anyBackslash = false;
};

void ChecksumIO::Parse(const wxString& text, const wxString& baseDir, OpenData& data, ChecksumMerge& merge) {
  const Parsing parsing{ChecksumLineParser(data.hashType, options.cksumConformPosix), options, data.hashType,
                        baseDir, keepLines, readFileStatus};
  const wxChar* begin = text.wx_str();
  const size_t length = text.length();

  // A large file is cut into pieces parsed side by side: every line is
  // resolved and its file's status read on its own. The pieces are then
  // taken in order, so the result is the same as from one piece.
  const size_t hardware = std::max(1u, std::thread::hardware_concurrency());
  const size_t wanted = std::min<size_t>({hardware, 8, length / kCharsPerThread + 1});
  const std::vector<size_t> ends = SplitAtLineBreaks(begin, length, wanted);
  std::vector<Piece> pieces(ends.size());
  auto parsePiece = [&](size_t k) {
    // A name climbing above the root is logged by the name resolution; here
    // it is just a line that names no file.
    wxLogNull quiet;
    const size_t from = k == 0 ? 0 : ends[k - 1];
    Piece& piece = pieces[k];
    if (parsing.keepLines) {
      // Room for every line at once: a Line can't move without copying
      // its texts, so growing the vector would copy them again and again.
      const size_t room = 1 + static_cast<size_t>(std::count_if(
                                  begin + from, begin + ends[k], [](wxChar c) { return c == '\n' || c == '\r'; }));
      piece.lines.reserve(room);
      piece.lineEntries.reserve(room);
    }
    piece.breaks = ChecksumLineParser::ForEachLine(
        begin + from, begin + ends[k],
        [&](const wxChar* b, const wxChar* e, size_t number) { TakeLine(parsing, piece, b, e, number); });
  };
  {
    std::vector<std::thread> helpers;
    for (size_t k = 1; k < pieces.size(); ++k) helpers.emplace_back(parsePiece, k);
    parsePiece(0);
    for (std::thread& helper : helpers) helper.join();
  }

  size_t lineCount = 0;
  for (const Piece& piece : pieces) lineCount += piece.lines.size();
  lines.reserve(lineCount);
  lineEntries.reserve(lineCount);
  bool allAbsolute = true;
  bool anyBackslash = false;
  size_t numberBase = 0;
  for (Piece& piece : pieces) {
    parsedCount += piece.parsedCount;
    missingCount += piece.missingCount;
    allAbsolute = allAbsolute && piece.allAbsolute;
    anyBackslash = anyBackslash || piece.anyBackslash;
    std::vector<size_t> added(piece.entries.size());
    for (size_t i = 0; i < piece.entries.size(); ++i) added[i] = merge.Add(std::move(piece.entries[i]));
    for (size_t k = 0; k < piece.lines.size(); ++k) {
      // Swapped over, not copied: the texts stay where they are.
      Line& from = piece.lines[k];
      lines.emplace_back();
      Line& to = lines.back();
      to.number = from.number + numberBase;
      to.parsed = from.parsed;
      to.rawName.swap(from.rawName);
      to.value.swap(from.value);
      to.binaryMode = from.binaryMode;
      const size_t local = piece.lineEntries[k];
      lineEntries.push_back(local == std::string::npos ? std::string::npos : added[local]);
    }
    numberBase += piece.breaks;
    std::vector<Line>().swap(piece.lines);
  }
  if (!data.written && parsedCount != 0) {
    data.writeAbsolutePath = allAbsolute;
    data.writeUnixPath = !anyBackslash;
  }
}

void ChecksumIO::TakeLine(const Parsing& parsing, Piece& piece, const wxChar* begin, const wxChar* end,
                          size_t number) {
  ChecksumLineParser::Fields fields;
  std::unique_ptr<FileEntry> entry;
  wxString rawName;
  bool parsed = parsing.parser.Parse(begin, end, fields);
  if (parsed) {
    rawName.assign(fields.name, fields.nameLength);
    const bool backslash = qolFileName::ContainsBackslash(rawName);
    // Checksum files made on Windows separate with "\". Where "/" is the
    // only separator it takes the place of every "\" before the name is
    // resolved, so a file whose name holds a literal "\" can't be verified
    // through a checksum file on such a system.
    const bool convert = backslash && qolFileName::GetSeparator() == wxT('/');
    const wxString name = convert ? qolFileName::ConvertSeparators(rawName, '/') : rawName;
    entry = std::make_unique<FileEntry>();
    // A name the directory can't resolve (".." above the root) names no file.
    parsed = entry->SetFileName(name, parsing.baseDir);
    if (parsed) {
      piece.allAbsolute = piece.allAbsolute && qolFileName::IsAbsolutePath(name);
      piece.anyBackslash = piece.anyBackslash || backslash;
    }
  }
  if (parsing.keepLines) {
    Line line;
    line.number = number;
    line.parsed = parsed;
    if (parsed) {
      line.rawName = std::move(rawName);
      line.value.assign(fields.value, fields.valueLength);
      line.binaryMode = fields.binaryMode;
    }
    piece.lines.push_back(std::move(line));
    piece.lineEntries.push_back(parsed ? piece.entries.size() : std::string::npos);
  }
  if (!parsed) return;
  ++piece.parsedCount;
  if (parsing.readFileStatus && !entry->RefreshFileStatus()) ++piece.missingCount;
  entry->binaryMode = fields.binaryMode;
  entry->pending = parsing.options.autoStartCompute;
  if (fields.valueLength != 0)
    entry->SetPreHash(parsing.hashType, wxString(fields.value, fields.valueLength), parsing.options);
  piece.entries.push_back(std::move(entry));
}

bool ChecksumIO::Write(EntryList& entries, const OpenData& data) {
  conversionError = false;
  const wxString baseDir = GetBaseDirectory(data.fileName);
  wxString lineFeed = GetLineFeedText(data.lfCode);
  // A record that still asks to detect the line feed has none to write, yet
  // every line needs one.
  if (lineFeed.empty()) lineFeed = GetDefaultLineFeedText();
  wxString text;
  {
    wxCriticalSectionLocker locker(entries.GetLock());
    const size_t count = entries.GetEntryCount(false);
    for (size_t i = 0; i < count; ++i) {
      text += entries.GetEntry(i)->GetChecksumLine(data.hashType, data.writeUnixPath, data.writeAbsolutePath,
                                                   baseDir, options);
      text += lineFeed;
    }
  }
  const CharCodeId id = WriteCode(data.charCode);
  const std::string mark = data.writeBom ? qolCharCode::GetBom(id) : std::string();
  std::string bytes;
  if (!qolCharCode::Encode(text, id, bytes)) conversionError = true;
  wxString().swap(text);
  return qolReplaceFile(data.fileName, {mark, bytes});
}
