#include "checksum/ChecksumIO.h"

#include <wx/filefn.h>
#include <wx/intl.h>
#include <wx/log.h>
#include <wx/thread.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "checksum/ChecksumByteLines.h"
#include "checksum/ChecksumFileBytes.h"
#include "checksum/ChecksumIOView.h"
#include "checksum/ChecksumLineParser.h"
#include "checksum/ChecksumMerge.h"
#include "checksum/ChecksumWriter.h"
#include "filelist/EntryList.h"
#include "filelist/FileEntry.h"
#include "filelist/FormatHelpers.h"
#include "filelist/OpenData.h"
#include "filelist/ResultData.h"
#include "hash/HashMgr.h"
#include "qol/qolCharCode.h"
#include "qol/qolCodeUtf8.h"
#include "qol/qolFileName.h"
#include "qol/qolLineFeed.h"
#include "qol/qolNameEscape.h"
#include "qol/qolPathResolver.h"
#include "qol/qolThreadStarter.h"

namespace {
// Below this many bytes a file is parsed on the calling thread alone.
const size_t kBytesPerThread = 256 * 1024;
// Bytes decoded to detect the line feed: the detection looks at the first
// 32768 characters.
const size_t kLineFeedHead = 256 * 1024;
// How long the wait for the helper threads lasts before the view is asked
// again.
const std::chrono::milliseconds kWaitSlice(100);

bool IsSfvFile(const wxString& fileName) {
  return qolFileName(fileName).GetExt().IsSameAs(wxT("sfv"), false);
}

// How a line's name reads.
enum class Reading {
  AsItStands,
  /** Its "\" separate. */
  Separated,
  /** As it stands and separated, both name a file: the line names neither
   *  for sure. */
  Ambiguous
};

// Whether a name read as `name` exists; the system resolves it, ".." steps
// included, and a link counts even when it leads nowhere.
bool Exists(const wxString& name, const wxString& baseDir) {
  wxStructStat status;
  return wxLstat(qolFileName::IsAbsolutePath(name) ? name : baseDir + wxT('/') + name, &status) == 0;
}

// The name a line means, into `name`. In the escaped form every "\" is a
// character of the name. Otherwise, where "/" is the only separator, a name
// holding "\" is taken as it stands when a file of exactly that name exists,
// and else its "\" separate, as in a list made on Windows. When both
// readings name a file, picking one would let a file planted beside the
// other pass for it: the name is ambiguous (taken as it stands).
Reading ReadingOfLine(const wxString& raw, bool escaped, const wxString& baseDir, wxString& name) {
  name = raw;
  if (escaped || !qolFileName::ContainsBackslash(raw)) return Reading::AsItStands;
  if (qolFileName::GetSeparator() != wxT('/')) return Reading::Separated;
  const wxString separated = qolFileName::ConvertSeparators(raw, wxT('/'));
  if (!Exists(raw, baseDir)) {
    name = separated;
    return Reading::Separated;
  }
  return Exists(separated, baseDir) ? Reading::Ambiguous : Reading::AsItStands;
}

// Whether the bytes are all valid UTF-8. The UTF-8 codec keeps any other
// byte as a character of its own and calls that no error: right for a list
// detected as UTF-8 with some names in bytes, but a code the user chose
// for a list that is not UTF-8 at all gives names of no file.
bool IsValidUtf8(const char* bytes, size_t length) {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  for (size_t i = 0; i < length;) {
    if (s[i] < 0x80) {
      ++i;
      continue;
    }
    uint32_t value = 0;
    const int n = qolCodeUtf8::ReadSequence(s + i, length - i, &value);
    if (n == 0) return false;
    i += static_cast<size_t>(n);
  }
  return true;
}
}  // namespace

ChecksumIO::ChecksumIO(const EntryOptions& options) : options(options) {}

wxString ChecksumIO::GetConversionErrorMessage() {
  return _("There was a character which was not able to do the code conversion");
}

wxString ChecksumIO::GetBaseDirectory(const wxString& fileName) {
  // The directory of the file the system opened, ".." steps included.
  wxString opened;
  qolPathResolver().Resolve(fileName, wxString(), opened);
  return qolFileName(opened).GetPath();
}

bool ChecksumIO::Read(ChecksumIOView& view, EntryList& entries, OpenData& data, ResultData& result) {
  const auto start = std::chrono::steady_clock::now();
  missingCount = 0;
  parsedCount = 0;
  unreadCount = 0;
  unreadNumbers.clear();
  conversionError = false;
  lines.clear();
  lineEntries.clear();
  view.ShowProgress(WorkProgress(WorkProgress::Stage::ReadingChecksumFile));

  cancelled = false;

  ChecksumFileBytes file;
  file.SetCancelTest([&view] { return view.TestCancel(); });
  bool ok =
      readStandardInput ? file.ReadStandardInput(maxFileBytes) : file.ReadFile(data.fileName, maxFileBytes);
  readError = file.GetError();
  if (ok && file.Size() != 0) {
    const OpenData before = data;
    try {
      ok = ReadBytes(file, view, entries, data, result);
    } catch (const std::bad_alloc&) {
      ok = false;
    }
    // What fails once the bytes are in is memory, or a stop.
    if (!ok) readError = cancelled ? ECANCELED : ENOMEM;
    if (!ok) {
      // A read that failed read nothing: the merge is its last step, and
      // neither a stop nor a lack of memory comes after it.
      data = before;
      missingCount = 0;
      parsedCount = 0;
      unreadCount = 0;
      std::vector<size_t>().swap(unreadNumbers);
      std::vector<Line>().swap(lines);
      std::vector<size_t>().swap(lineEntries);
    }
  }
  result.errors = static_cast<uint32_t>(missingCount);
  result.unread = static_cast<uint32_t>(std::min<size_t>(unreadCount, UINT32_MAX));
  result.elapsedMilliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
  return ok;
}

bool ChecksumIO::ReadBytes(ChecksumFileBytes& file, ChecksumIOView& view, EntryList& entries, OpenData& data,
                           ResultData& result) {
  size_t markLength = 0;
  const bool codeChosen = qolCharCode::Get().FindId(data.charCode) != CharCode::Auto;
  const CharCodeId id = ChooseCode(file.Data(), file.Size(), data, markLength);
  // Bytes that are not of the code chosen are reported like bytes that
  // can't be decoded, however the codec carried them.
  if (codeChosen && markLength == 0 && id == CharCode::Utf8 && !IsValidUtf8(file.Data(), file.Size()))
    conversionError = true;
  const ChecksumByteLines text(file.Data() + markLength, file.Size() - markLength, id);
  if (data.lfCode == LfCode::Auto) data.lfCode = DetectLineFeed(text.DecodeHead(kLineFeedHead));
  if (typeFromTag && !HashMgr::IsValid(data.hashType, true)) {
    const int type = FindFirstTagType(text);
    if (type >= 0) data.hashType = type;
  }
  ChecksumMerge merge(data.hashType);
  if (!Parse(text, GetBaseDirectory(data.fileName), view, data, merge)) return false;
  file.Clear();
  // The last moment a stop leaves the list as it was.
  if (view.TestCancel()) {
    cancelled = true;
    return false;
  }

  WorkProgress found(WorkProgress::Stage::FilesFound);
  found.files = parsedCount;
  view.ShowProgress(found);
  view.ShowProgress(WorkProgress(WorkProgress::Stage::Adding));
  view.BeginUpdate();
  size_t first = 0;
  const bool natural = !plainOrder && options.sortVague;
  const size_t added = merge.MergeInto(entries, view, first, natural);
  view.EndUpdate();
  result.count = static_cast<uint32_t>(added);
  if (added != 0) result.result = static_cast<int32_t>(first);
  for (size_t k = 0; k < lines.size(); ++k) lines[k].entry = merge.GetTarget(lineEntries[k]);
  return true;
}

CharCodeId ChecksumIO::ChooseCode(const char* bytes, size_t length, OpenData& data, size_t& markLength) {
  const qolCharCode& service = qolCharCode::Get();
  CharCodeId id = qolCharCode::DetectBom(bytes, length, &markLength);
  if (id != CharCode::None) {
    data.writeBom = true;
    data.charCode = service.GetDisplayName(id);
    return id;
  }
  data.writeBom = false;
  id = service.FindId(data.charCode);
  if (id == CharCode::Auto) {
    id = service.Detect(bytes, length);
    // Plain 7-bit text says nothing about its code: it takes the default.
    if (id == CharCode::Ascii) id = service.GetDefaultCode();
    data.charCode = service.GetDisplayName(id);
  } else if (id == CharCode::None) {
    id = service.GetDefaultCode();
  }
  return id;
}

wxString ChecksumIO::GetReadErrorText() const {
  if (readError == 0) return wxString();
  // More than a read takes is the program's limit, not the system's.
  if (readError == EFBIG)
    return wxString::Format(_("larger than %s bytes"), FormatHelpers::FormatNumber(maxFileBytes));
  return wxSysErrorMsgStr(static_cast<unsigned long>(readError));
}

int ChecksumIO::FindFirstTagType(const ChecksumByteLines& text) {
  int type = -1;
  bool conversion = false;
  text.Walk(
      0, text.GetLength(),
      [&type](const wxString& run, size_t) {
        const wxChar* begin = run.wx_str();
        ChecksumLineParser::ForEachLine(begin, begin + run.length(),
                                        [&type](const wxChar* b, const wxChar* e, size_t) {
                                          if (type < 0) type = ChecksumLineParser::FindTagType(b, e);
                                        });
        return type < 0;
      },
      [](size_t) {}, conversion);
  return type;
}

struct ChecksumIO::Parsing {
  ChecksumLineParser parser;
  const EntryOptions& options;
  int hashType;
  wxString baseDir;
  bool keepLines;
  bool readFileStatus;
};

// What one piece of the file gave, in the order of its lines; line numbers
// count from the piece's start.
struct ChecksumIO::Piece {
  /** A deque: a Line can't move without copying its texts. */
  std::deque<Line> lines;
  /** Per kept line: the index of its entry in `entries`. */
  std::vector<size_t> lineEntries;
  std::vector<std::unique_ptr<FileEntry>> entries;
  std::vector<size_t> unreadNumbers;
  size_t unreadCount = 0;
  size_t breaks = 0;
  size_t parsedCount = 0;
  int missingCount = 0;
  bool allAbsolute = true;
  bool anyBackslash = false;
  bool conversionError = false;
  bool outOfMemory = false;
  qolPathResolver resolver;

  void NoteUnread(size_t number) {
    ++unreadCount;
    if (unreadNumbers.size() < kUnreadNumbersKept) unreadNumbers.push_back(number);
  }
};

bool ChecksumIO::Parse(const ChecksumByteLines& text, const wxString& baseDir, ChecksumIOView& view,
                       OpenData& data, ChecksumMerge& merge) {
  const Parsing parsing{
      ChecksumLineParser(data.hashType, options.cksumConformPosix, IsSfvFile(data.fileName)),
      options,
      data.hashType,
      baseDir,
      keepLines,
      readFileStatus};

  // A large file is cut into pieces parsed side by side: every line is
  // resolved and its file's status read on its own. The pieces are then
  // taken in order, so the result is the same as from one piece.
  const size_t hardware = std::max(1u, std::thread::hardware_concurrency());
  const size_t wanted = std::min<size_t>({hardware, 8, text.GetLength() / kBytesPerThread + 1});
  const std::vector<size_t> ends = text.Split(wanted);
  std::vector<Piece> pieces(ends.size());
  // Lines walked by all pieces, and the stop every piece looks at after
  // each run of lines.
  std::atomic<size_t> linesWalked{0};
  std::atomic<bool> stop{false};
  const std::thread::id caller = std::this_thread::get_id();
  // The view hears of the lines and is asked for a stop on this thread
  // only: after each run this thread parses, and while it waits for the
  // helpers.
  auto askView = [&] {
    view.ShowLineCount(linesWalked.load());
    if (view.TestCancel()) stop.store(true);
  };
  auto parsePiece = [&](size_t k) {
    // A name the directory can't resolve is logged by the name resolution;
    // here it is just a line that names no file.
    wxLogNull quiet;
    Piece& piece = pieces[k];
    try {
      piece.breaks = text.Walk(
          k == 0 ? 0 : ends[k - 1], ends[k],
          [&](const wxString& run, size_t numberBase) {
            const wxChar* begin = run.wx_str();
            size_t walked = 0;
            ChecksumLineParser::ForEachLine(begin, begin + run.length(),
                                            [&](const wxChar* b, const wxChar* e, size_t number) {
                                              TakeLine(parsing, piece, b, e, number + numberBase);
                                              ++walked;
                                            });
            linesWalked.fetch_add(walked);
            if (std::this_thread::get_id() == caller) askView();
            return !stop.load();
          },
          [&piece](size_t number) { piece.NoteUnread(number); }, piece.conversionError);
    } catch (const std::bad_alloc&) {
      // An exception may not leave a helper thread.
      piece.outOfMemory = true;
    }
  };
  {
    // A piece whose thread the system refuses is parsed here, after the
    // first: the pieces are independent, so only the time changes.
    std::vector<std::thread> helpers;
    helpers.reserve(pieces.size());
    std::vector<size_t> own{0};
    own.reserve(pieces.size());
    std::mutex doneMutex;
    std::condition_variable doneChanged;
    size_t helpersDone = 0;
    for (size_t k = 1; k < pieces.size(); ++k) {
      std::thread helper = qolThreadStarter::Start([&, k] {
        parsePiece(k);
        std::lock_guard<std::mutex> lock(doneMutex);
        ++helpersDone;
        doneChanged.notify_all();
      });
      if (helper.joinable()) {
        helpers.push_back(std::move(helper));
      } else {
        own.push_back(k);
      }
    }
    for (size_t k : own) {
      if (!stop.load()) parsePiece(k);
    }
    // The helpers are waited for in slices, so that the view keeps hearing
    // of the lines and may stop them all.
    for (;;) {
      askView();
      std::unique_lock<std::mutex> lock(doneMutex);
      if (doneChanged.wait_for(lock, kWaitSlice, [&] { return helpersDone == helpers.size(); })) break;
    }
    for (std::thread& helper : helpers) helper.join();
    if (stop.load()) {
      cancelled = true;
      return false;
    }
    // A thread that was made may still find no memory where this one does
    // (under an address-space limit the system can give it no heap of its
    // own): what it could not parse is parsed again here.
    for (size_t k = 1; k < pieces.size(); ++k) {
      if (!pieces[k].outOfMemory || std::find(own.begin(), own.end(), k) != own.end()) continue;
      pieces[k] = Piece();
      parsePiece(k);
    }
  }
  for (const Piece& piece : pieces) {
    if (piece.outOfMemory) return false;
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
    unreadCount += piece.unreadCount;
    for (size_t number : piece.unreadNumbers) {
      if (unreadNumbers.size() < kUnreadNumbersKept) unreadNumbers.push_back(number + numberBase);
    }
    conversionError = conversionError || piece.conversionError;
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
      to.rawName.swap(from.rawName);
      to.value.swap(from.value);
      to.size = from.size;
      to.binaryMode = from.binaryMode;
      to.escaped = from.escaped;
      lineEntries.push_back(added[piece.lineEntries[k]]);
    }
    numberBase += piece.breaks;
    std::deque<Line>().swap(piece.lines);
  }
  if (!data.written && parsedCount != 0) {
    data.writeAbsolutePath = allAbsolute;
    data.writeUnixPath = !anyBackslash;
  }
  return true;
}

void ChecksumIO::TakeLine(const Parsing& parsing, Piece& piece, const wxChar* begin, const wxChar* end,
                          size_t number) {
  ChecksumLineParser::Fields fields;
  if (!parsing.parser.Parse(begin, end, fields)) {
    if (!parsing.parser.IsIgnored(begin, end)) piece.NoteUnread(number);
    return;
  }
  wxString rawName;
  if (fields.escaped) {
    qolNameEscape::Unescape(fields.name, fields.name + fields.nameLength, rawName);
  } else {
    rawName.assign(fields.name, fields.nameLength);
  }
  wxString name;
  const Reading reading = ReadingOfLine(rawName, fields.escaped, parsing.baseDir, name);
  auto entry = std::make_unique<FileEntry>();
  // The entry names the file the system opens: a ".." after a symbolic link
  // leads to the parent of the link's target, and one after a name that is
  // no directory leaves a name that opens nothing, its status an error.
  int systemError = 0;
  if (!entry->SetFileNameAsOpened(name, parsing.baseDir, piece.resolver, &systemError) && systemError == 0) {
    // A name that names no file (".." above the root of a drive or server).
    piece.NoteUnread(number);
    return;
  }
  piece.allAbsolute = piece.allAbsolute && qolFileName::IsAbsolutePath(name);
  piece.anyBackslash = piece.anyBackslash || reading == Reading::Separated;
  if (parsing.keepLines) {
    piece.lines.emplace_back();
    Line& line = piece.lines.back();
    line.number = number;
    line.rawName = std::move(rawName);
    line.value.assign(fields.value, fields.valueLength);
    if (fields.hasSize) line.size = fields.size;
    line.binaryMode = fields.binaryMode;
    line.escaped = fields.escaped;
    piece.lineEntries.push_back(piece.entries.size());
  }
  ++piece.parsedCount;
  const bool statusRead = !parsing.readFileStatus || entry->RefreshFileStatus();
  const bool ambiguous = reading == Reading::Ambiguous;
  if (ambiguous) entry->SetAmbiguousName(rawName);
  if (parsing.readFileStatus && (!statusRead || ambiguous)) ++piece.missingCount;
  entry->binaryMode = fields.binaryMode;
  entry->pending = parsing.options.autoStartCompute;
  if (fields.valueLength != 0) {
    const std::optional<uint64_t> size = fields.hasSize ? std::optional<uint64_t>(fields.size) : std::nullopt;
    entry->SetPreHash(parsing.hashType, wxString(fields.value, fields.valueLength), parsing.options, size);
  }
  piece.entries.push_back(std::move(entry));
}

bool ChecksumIO::Write(EntryList& entries, const OpenData& data) {
  ChecksumWriter writer(data, options);
  {
    EntryList::Locked locked = entries.Lock();
    const size_t count = locked.GetCount();
    for (size_t i = 0; i < count; ++i) writer.Add(*locked.GetEntry(i));
  }
  conversionError = writer.HadConversionError();
  unencodableName = writer.GetUnencodableName();
  keptCopy.clear();
  leftOutCount = writer.GetLeftOutCount();
  nothingToWrite = writer.GetLineCount() == 0 && leftOutCount > 0;
  if (nothingToWrite) return false;
  if (conversionError && refuseUnencodable) return false;
  const bool written = writer.Commit();
  keptCopy = writer.GetKeptCopy();
  return written;
}
