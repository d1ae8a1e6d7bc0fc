#include "filelist/EntryName.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "filelist/StoredText.h"

EntryName::EntryName(const EntryName& other)
    : full(other.full), path(other.path), baseFileName(other.baseFileName), fileName(other.fileName), ext(other.ext) {
  const size_t used = other.UsedLength();
  if (used != 0) {
    bytes.reset(new char[used]);
    std::memcpy(bytes.get(), other.bytes.get(), used);
  }
}

EntryName& EntryName::operator=(const EntryName& other) {
  if (this != &other) *this = EntryName(other);
  return *this;
}

size_t EntryName::UsedLength() const {
  size_t used = full.length;
  for (const Range& r : {path, baseFileName, fileName, ext}) used = std::max<size_t>(used, r.start + r.length);
  return used;
}

void EntryName::Assign(const wxString& fullName, const wxString& pathPart, const wxString& baseFileNamePart,
                       const wxString& fileNamePart, const wxString& extPart) {
  std::string stored;
  StoredText::Append(stored, fullName);
  const size_t fullLength = stored.size();
  auto encode = [](const wxString& part) {
    std::string text;
    StoredText::Append(text, part);
    return text;
  };
  // A part is looked for where it normally is, then anywhere in the full
  // name; only a part found nowhere takes bytes of its own.
  auto place = [&stored, fullLength](const std::string& text, size_t usual) {
    if (text.empty()) return Range();
    const std::string_view name(stored.data(), fullLength);
    size_t at = usual;
    if (at >= fullLength || name.compare(at, text.size(), text) != 0) {
      at = name.find(text);
      if (at == std::string_view::npos) {
        at = stored.size();
        stored += text;
      }
    }
    return Range{static_cast<uint32_t>(at), static_cast<uint32_t>(text.size())};
  };
  auto atEnd = [fullLength](const std::string& text) { return fullLength - std::min(fullLength, text.size()); };
  const std::string baseText = encode(baseFileNamePart), extText = encode(extPart);
  const Range newPath = place(encode(pathPart), 0);
  const Range newBase = place(baseText, atEnd(baseText));
  const Range newFileName = place(encode(fileNamePart), newBase.start);
  const Range newExt = place(extText, atEnd(extText));

  bytes.reset();
  if (!stored.empty()) {
    bytes.reset(new char[stored.size()]);
    std::memcpy(bytes.get(), stored.data(), stored.size());
  }
  full = Range{0, static_cast<uint32_t>(fullLength)};
  path = newPath;
  baseFileName = newBase;
  fileName = newFileName;
  ext = newExt;
}

void EntryName::Clear() { *this = EntryName(); }
