/*
 * Keeps a file entry's full name and its parts in one byte buffer, inside the object when short
 * and on the heap otherwise, with each part a range into that buffer. Assign encodes the name and
 * its parts, points each part at its bytes in the full name where it can, and appends only the
 * parts found nowhere. Copying duplicates the buffer; moving takes it over and leaves the source
 * empty.
 */
#include "filelist/EntryName.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "filelist/StoredText.h"

EntryName::EntryName(const EntryName& other)
    : fullLength(other.fullLength),
      path(other.path),
      baseFileName(other.baseFileName),
      fileName(other.fileName),
      ext(other.ext) {
  Keep(other.Data(), other.used);
}

EntryName& EntryName::operator=(const EntryName& other) {
  // The copy is built before anything here changes, so a failed allocation leaves this name as it
  // was.
  if (this != &other) *this = EntryName(other);
  return *this;
}

EntryName::EntryName(EntryName&& other) noexcept {
  *this = std::move(other);
}

EntryName& EntryName::operator=(EntryName&& other) noexcept {
  if (this != &other) {
    Free();
    used = other.used;
    fullLength = other.fullLength;
    path = other.path;
    baseFileName = other.baseFileName;
    fileName = other.fileName;
    ext = other.ext;
    if (IsLocal()) {
      std::memcpy(local, other.local, used);
    } else {
      heap = other.heap;
    }
    // The source's length is zeroed first so that its Clear sees a local buffer and does not
    // delete the heap bytes now owned here.
    other.used = 0;
    other.Clear();
  }
  return *this;
}

EntryName::~EntryName() {
  Free();
}

void EntryName::Free() {
  if (!IsLocal()) delete[] heap;
  used = 0;
}

void EntryName::Keep(const char* bytes, size_t length) {
  Free();
  // The new length is set before IsLocal is asked, so the new length, not the old one, picks the
  // local or heap buffer.
  used = static_cast<uint32_t>(length);
  if (IsLocal()) {
    if (length != 0) std::memcpy(local, bytes, length);
  } else {
    heap = new char[length];
    std::memcpy(heap, bytes, length);
  }
}

void EntryName::Assign(const wxString& fullName, const wxString& pathPart, const wxString& baseFileNamePart,
                       const wxString& fileNamePart, const wxString& extPart) {
  std::string stored;
  StoredText::Append(stored, fullName);
  const size_t length = stored.size();
  auto encode = [](const wxString& part) {
    std::string text;
    StoredText::Append(text, part);
    return text;
  };
  // A part is looked for where it normally is, then anywhere in the full
  // name; only a part found nowhere takes bytes of its own.
  auto place = [&stored, length](const std::string& text, size_t usual) {
    if (text.empty()) return Range();
    const std::string_view name(stored.data(), length);
    size_t at = usual;
    if (at >= length || name.compare(at, text.size(), text) != 0) {
      at = name.find(text);
      if (at == std::string_view::npos) {
        at = stored.size();
        stored += text;
      }
    }
    return Range{static_cast<uint32_t>(at), static_cast<uint32_t>(text.size())};
  };
  // The min keeps a part longer than the full name from wrapping below zero; its usual place is
  // then 0.
  auto atEnd = [length](const std::string& text) { return length - std::min(length, text.size()); };
  const std::string baseText = encode(baseFileNamePart), extText = encode(extPart);
  const Range newPath = place(encode(pathPart), 0);
  const Range newBase = place(baseText, atEnd(baseText));
  const Range newFileName = place(encode(fileNamePart), newBase.start);
  const Range newExt = place(extText, atEnd(extText));

  Keep(stored.data(), stored.size());
  fullLength = static_cast<uint32_t>(length);
  path = newPath;
  baseFileName = newBase;
  fileName = newFileName;
  ext = newExt;
}

void EntryName::Clear() {
  Free();
  fullLength = 0;
  path = baseFileName = fileName = ext = Range();
}
