/*
 * Loads and saves a settings file for qolIniConfig, which is handed UTF-8 text. Decode chooses a
 * converter from the byte-order mark that DetectBom reports. The converters replace bad UTF-16 or
 * UTF-32 units with U+FFFD and take lines that aren't UTF-8 as Latin-1. Open records in fileState
 * whether the file was missing, read or refused, and Flush then declines to write over a refused
 * file.
 */
#include "qol/qolFileConfig.h"

#include <wx/file.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/log.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "qol/qolCharCode.h"
#include "qol/qolReplaceFile.h"

namespace {
const char32_t kReplacement = 0xFFFD;

// Every caller passes at most 0x10FFFF; for example, 0xE9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// Well-formed UTF-8 by RFC 3629: no overlong forms, no surrogates, at most
// U+10FFFF.
bool IsValidUtf8(const unsigned char* p, size_t n) {
  size_t i = 0;
  while (i < n) {
    const unsigned char b = p[i];
    size_t extra = 0;
    char32_t c = 0;
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      extra = 1;
      c = b & 0x1F;
    } else if (b >= 0xE0 && b <= 0xEF) {
      extra = 2;
      c = b & 0x0F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      extra = 3;
      c = b & 0x07;
    } else {
      return false;
    }
    // This rejects a sequence cut off by the end of the line; because i < n, the subtraction can't
    // wrap.
    if (n - i <= extra) return false;
    for (size_t k = 1; k <= extra; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) return false;
      c = (c << 6) | (p[i + k] & 0x3F);
    }
    // E0 80 80 (overlong), ED A0 80 (0xD800) and F4 90 80 80 (0x110000) all fail here.
    if ((extra == 2 && c < 0x800) || (extra == 3 && c < 0x10000) || c > 0x10FFFF ||
        (c >= 0xD800 && c <= 0xDFFF)) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

// Lines that are not valid UTF-8 are taken as Latin-1, so that one broken
// line does not cost the rest of the file.
std::string FromUtf8Lines(const unsigned char* p, size_t n) {
  std::string out;
  out.reserve(n);
  size_t start = 0;
  while (start < n) {
    size_t end = start;
    while (end < n && p[end] != '\n') ++end;
    if (end < n) ++end;  // the line feed belongs to the line
    if (IsValidUtf8(p + start, end - start)) {
      out.append(reinterpret_cast<const char*>(p + start), end - start);
    } else {
      // Each byte becomes the code point of the same value, so "caf" followed by E9 comes out as
      // café, with E9 turned into C3 A9.
      for (size_t i = start; i < end; ++i) AppendUtf8(out, p[i]);
    }
    start = end;
  }
  return out;
}

std::string FromUtf16(const unsigned char* p, size_t n, bool bigEndian) {
  const auto unit = [&](size_t i) -> char32_t {
    return bigEndian ? (char32_t(p[i]) << 8) | p[i + 1] : (char32_t(p[i + 1]) << 8) | p[i];
  };
  std::string out;
  size_t i = 0;
  while (i + 2 <= n) {
    char32_t c = unit(i);
    i += 2;
    if (c >= 0xD800 && c <= 0xDBFF && i + 2 <= n && unit(i) >= 0xDC00 && unit(i) <= 0xDFFF) {
      // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i) - 0xDC00);
      i += 2;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      // A lone half of either kind becomes U+FFFD, and the next unit is read afresh.
      c = kReplacement;
    }
    AppendUtf8(out, c);
  }
  // An odd last byte becomes one U+FFFD.
  if (i < n) AppendUtf8(out, kReplacement);
  return out;
}

std::string FromUtf32(const unsigned char* p, size_t n, bool bigEndian) {
  std::string out;
  size_t i = 0;
  for (; i + 4 <= n; i += 4) {
    char32_t c =
        bigEndian
            ? (char32_t(p[i]) << 24) | (char32_t(p[i + 1]) << 16) | (char32_t(p[i + 2]) << 8) | p[i + 3]
            : (char32_t(p[i + 3]) << 24) | (char32_t(p[i + 2]) << 16) | (char32_t(p[i + 1]) << 8) | p[i];
    if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = kReplacement;
    AppendUtf8(out, c);
  }
  // One to three left-over bytes make a single U+FFFD.
  if (i < n) AppendUtf8(out, kReplacement);
  return out;
}

}  // namespace

std::string qolFileConfig::DecodeText(const void* data, size_t size) {
  std::string text = Decode(data, size);
  // A zero character would end the parser's text early.
  text.erase(std::remove(text.begin(), text.end(), '\0'), text.end());
  return text;
}

std::string qolFileConfig::Decode(const void* data, size_t size) {
  const auto* p = static_cast<const unsigned char*>(data);
  std::string text;
  size_t mark = 0;
  switch (qolCharCode::DetectBom(static_cast<const char*>(data), size, &mark)) {
    case CharCode::Utf32BE:
      text = FromUtf32(p + mark, size - mark, true);
      break;
    case CharCode::Utf32LE:
      text = FromUtf32(p + mark, size - mark, false);
      break;
    case CharCode::Utf16BE:
      text = FromUtf16(p + mark, size - mark, true);
      break;
    case CharCode::Utf16LE:
      text = FromUtf16(p + mark, size - mark, false);
      break;
    default:
      // Any other result is read as UTF-8 lines after the mark.
      text = FromUtf8Lines(p + mark, size - mark);
      break;
  }
  return text;
}

qolFileConfig::qolFileConfig(std::string utf8Text, const wxString& path, bool readOnly)
    : qolIniConfig(std::move(utf8Text)), filePath(path), readOnly(readOnly) {
  // Values are kept as written: "$HOME" or "%FILE%" must not be expanded.
  SetExpandEnvVars(false);
}

qolFileConfig::~qolFileConfig() = default;

std::unique_ptr<qolFileConfig> qolFileConfig::FromBytes(const void* data, size_t size) {
  // The store is read-only with an empty path, so Flush never writes it.
  return std::unique_ptr<qolFileConfig>(new qolFileConfig(DecodeText(data, size), wxString(), true));
}

std::unique_ptr<qolFileConfig> qolFileConfig::Open(const wxString& path, bool readOnly) {
  // wxLogNull silences wx log messages for this scope, so failures show only in fileState.
  wxLogNull quiet;
  std::string text;
  FileState state = FileState::Missing;
  if (wxFileName::Exists(path)) {
    // Only a regular file is read (a directory would open, but has no
    // length). Its length is known before a byte is read, so a huge file
    // costs nothing.
    wxFile file;
    const wxFileOffset length =
        wxFileName::FileExists(path) && file.Open(path) ? file.Length() : wxInvalidOffset;
    if (length < 0) {
      state = FileState::Unreadable;
    } else if (static_cast<unsigned long long>(length) > kMaxFileBytes) {
      state = FileState::TooLarge;
    } else {
      std::vector<char> bytes(static_cast<size_t>(length));
      // An empty file skips Read, and a short read counts as Unreadable.
      if (!bytes.empty() && file.Read(bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
        state = FileState::Unreadable;
      } else {
        // The bytes go as soon as they are decoded: the file is held once.
        text = Decode(bytes.data(), bytes.size());
        // Unlike DecodeText, Decode keeps zero characters; ASCII text in UTF-16 with no mark, read
        // as UTF-8, keeps its zero bytes and so is NotText.
        state = text.find('\0') == std::string::npos ? FileState::Read : FileState::NotText;
      }
    }
    // A refused file leaves an empty store, never part of its text.
    if (state != FileState::Read) text.clear();
  }
  std::unique_ptr<qolFileConfig> store(new qolFileConfig(std::move(text), path, readOnly));
  store->fileState = state;
  return store;
}

bool qolFileConfig::IsFileRefused() const {
  return fileState != FileState::Missing && fileState != FileState::Read;
}

bool qolFileConfig::Flush(bool) {
  keptCopy.clear();
  const bool changed = ContentChanged();
  // Unchanged content writes nothing and succeeds, except that a writable store with a path whose
  // file was missing still creates the file.
  if (!changed && (fileState != FileState::Missing || readOnly || filePath.empty())) return true;
  // A file that exists but was refused is never written over.
  if (readOnly || filePath.empty() || IsFileRefused()) return false;
  const std::string bytes = GetText();
  // This uses the same limit as Open, so the file written can be opened again.
  if (bytes.size() > kMaxFileBytes) return false;
  // A new settings file is for its owner's eyes only.
  if (!qolReplaceFile(filePath, {bytes}, wxPOSIX_USER_READ | wxPOSIX_USER_WRITE, &keptCopy)) return false;
  MarkSaved();
  // The file now exists as saved, so the next unchanged Flush returns true without writing.
  fileState = FileState::Read;
  return true;
}
