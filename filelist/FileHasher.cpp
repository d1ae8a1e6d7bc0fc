#include "filelist/FileHasher.h"

#include <wx/file.h>
#include <wx/intl.h>
#include <wx/log.h>

#include <cerrno>
#include <cstring>

#include "hash/HashBase.h"

/** Cuts the stream into the engine's blocks: whole blocks go straight from
 *  the read buffer, a block split across reads is gathered first. */
class FileHasher::Feeder {
 public:
  explicit Feeder(HashBase& engine) : engine(engine), n(engine.GetBlockSize()), tail(2 * n) {}

  void Feed(const uint8_t* data, size_t length) {
    total += length;
    if (tailLength > 0) {
      const size_t take = std::min(length, n - tailLength);
      std::memcpy(tail.data() + tailLength, data, take);
      tailLength += take;
      data += take;
      length -= take;
      if (tailLength < n) return;
      engine.Update(tail.data(), n);
      tailLength = 0;
    }
    const size_t blocks = length / n;
    if (blocks > 0) engine.UpdateBlocks(data, blocks);
    const size_t rest = length - blocks * n;
    std::memcpy(tail.data(), data + blocks * n, rest);
    tailLength = rest;
  }

  std::string Finish() { return FinishMessage(engine, tail.data(), tailLength, total); }

 private:
  HashBase& engine;
  const size_t n;
  std::vector<uint8_t> tail;
  size_t tailLength = 0;
  uint64_t total = 0;
};

FileHasher::FileHasher(size_t chunkSize) : chunk(chunkSize) {}

FileHasher::Outcome FileHasher::Compute(HashBase& engine, const wxString& path, bool binaryMode,
                                        std::string* value, FileHashProgress* progress) {
  wxFile file;
  {
    // A missing or unreadable file is an outcome, not a logged error.
    wxLogNull quiet;
    if (!file.Open(path, wxFile::read)) {
      systemError = errno;
      return Outcome::CantOpen;
    }
  }
  return Compute(engine, file, binaryMode, value, progress);
}

FileHasher::Outcome FileHasher::Compute(HashBase& engine, wxFile& file, bool binaryMode, std::string* value,
                                        FileHashProgress* progress, uint64_t knownSize) {
  engine.Init();
  bytesRead = 0;
  systemError = 0;
  Feeder feeder(engine);
  bool pendingCr = false;  // text mode: a CR at the end of the previous read
  bool ended = false;      // text mode: 0x1A reached
  if (!binaryMode) textChunk.resize(chunk.size() + 1);
  wxLogNull quiet;
  while (!ended) {
    if (progress != nullptr && !progress->Continue()) return Outcome::Stopped;
    const ssize_t got = file.Read(chunk.data(), chunk.size());
    if (got == wxInvalidOffset) {
      systemError = errno;
      return Outcome::ReadError;
    }
    if (got == 0) break;
    bytesRead += static_cast<uint64_t>(got);
    if (progress != nullptr) progress->BytesRead(static_cast<uint64_t>(got));
    // A short read that has reached the size just read is the end: the
    // read that would give 0 is saved. A short read before that size (some
    // network file systems give them) doesn't end anything.
    const bool atEnd = static_cast<size_t>(got) < chunk.size() && bytesRead >= knownSize;
    if (binaryMode) {
      feeder.Feed(chunk.data(), static_cast<size_t>(got));
      if (atEnd) break;
      continue;
    }
    size_t out = 0;
    for (ssize_t i = 0; i < got; ++i) {
      const uint8_t c = chunk[i];
      if (pendingCr) {
        pendingCr = false;
        if (c != '\n') textChunk[out++] = '\r';
      }
      if (c == 0x1A) {
        ended = true;
        break;
      }
      if (c == '\r') {
        pendingCr = true;
      } else {
        textChunk[out++] = c;
      }
    }
    feeder.Feed(textChunk.data(), out);
    if (atEnd) break;
  }
  if (pendingCr) {
    const uint8_t cr = '\r';
    feeder.Feed(&cr, 1);
  }
  *value = feeder.Finish();
  return Outcome::Done;
}

wxString FileHasher::ErrorText(Outcome outcome) {
  switch (outcome) {
    case Outcome::CantOpen:
      return _("NG: can't open");
    case Outcome::ReadError:
      return _("NG: file read error");
    default:
      return wxString();
  }
}
