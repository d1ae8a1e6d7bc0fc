#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <string_view>

/**
 * The name of a file entry and its parts (directory, name with extension,
 * name, extension), kept once in the stored form of StoredText. The parts
 * are pieces of the full name; a part that isn't is kept after the full
 * name. A name of up to kLocalBytes bytes is kept in the object itself, a
 * longer one in one allocation: the sort of a long list by name then
 * touches one place in memory per entry, not two.
 */
class EntryName {
 public:
  /** The bytes kept without an allocation. */
  static constexpr size_t kLocalBytes = 80;

  EntryName() = default;
  EntryName(const EntryName& other);
  EntryName& operator=(const EntryName& other);
  EntryName(EntryName&& other) noexcept;
  EntryName& operator=(EntryName&& other) noexcept;
  ~EntryName();

  /** Keeps the full name and its parts. */
  void Assign(const wxString& fullName, const wxString& path, const wxString& baseFileName,
              const wxString& fileName, const wxString& ext);
  void Clear();

  bool IsEmpty() const { return fullLength == 0; }

  /** The parts in the stored form, valid until the name changes. */
  std::string_view Full() const { return std::string_view(Data(), fullLength); }
  std::string_view Path() const { return View(path); }
  std::string_view BaseFileName() const { return View(baseFileName); }
  std::string_view FileName() const { return View(fileName); }
  std::string_view Ext() const { return View(ext); }

 private:
  struct Range {
    uint32_t start = 0;
    uint32_t length = 0;
  };

  std::string_view View(Range r) const { return std::string_view(Data() + r.start, r.length); }
  bool IsLocal() const { return used <= kLocalBytes; }
  const char* Data() const { return IsLocal() ? local : heap; }
  /** Takes `bytes` as the kept bytes. */
  void Keep(const char* bytes, size_t length);
  void Free();

  /** The bytes kept: the full name and the parts kept after it. */
  uint32_t used = 0;
  uint32_t fullLength = 0;
  Range path;
  Range baseFileName;
  Range fileName;
  Range ext;
  union {
    char local[kLocalBytes];
    char* heap;
  };
};
