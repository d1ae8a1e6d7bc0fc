#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include <wx/string.h>

/**
 * The name of a file entry and its parts (directory, name with extension,
 * name, extension), kept once in the stored form of StoredText in one
 * allocation. The parts are pieces of the full name; a part that isn't (a
 * URL's name cut at its query, say) is kept after the full name in the same
 * allocation. A million entries hold their names in about 60 bytes each.
 */
class EntryName {
 public:
  EntryName() = default;
  EntryName(const EntryName& other);
  EntryName& operator=(const EntryName& other);
  EntryName(EntryName&&) noexcept = default;
  EntryName& operator=(EntryName&&) noexcept = default;

  /** Keeps the full name and its parts. */
  void Assign(const wxString& fullName, const wxString& path, const wxString& baseFileName,
              const wxString& fileName, const wxString& ext);
  void Clear();

  bool IsEmpty() const { return full.length == 0; }

  /** The parts in the stored form, valid until the name changes. */
  std::string_view Full() const { return View(full); }
  std::string_view Path() const { return View(path); }
  std::string_view BaseFileName() const { return View(baseFileName); }
  std::string_view FileName() const { return View(fileName); }
  std::string_view Ext() const { return View(ext); }

 private:
  struct Range {
    uint32_t start = 0;
    uint32_t length = 0;
  };

  std::string_view View(Range r) const { return std::string_view(bytes.get() + r.start, r.length); }
  /** The bytes in use: the full name and the parts kept after it. */
  size_t UsedLength() const;

  std::unique_ptr<char[]> bytes;
  Range full;
  Range path;
  Range baseFileName;
  Range fileName;
  Range ext;
};
