#pragma once

#include <wx/string.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>

/**
 * The value texts of one entry: a computed and an expected text per hash
 * type id 0..35. An entry holds a value for one or two types, so only the
 * values present are kept, all in one allocation: a run of hexadecimal
 * digits of one letter case (what engines and checksum files give) as
 * packed digits, any other text in the stored form of StoredText. Every
 * text comes back exactly as it was given, letter case included. An
 * expected value may come with the file size it was written for (the
 * POSIX cksum form gives one); the size goes with that value.
 */
class HashTexts {
 public:
  /** Which of the two values of a type. */
  enum Kind { Computed = 0, Expected = 1 };

  HashTexts() = default;
  HashTexts(const HashTexts& other);
  HashTexts& operator=(const HashTexts& other);
  HashTexts(HashTexts&&) noexcept = default;
  HashTexts& operator=(HashTexts&&) noexcept = default;

  /** Whether the value is there (not empty). */
  bool Has(Kind kind, int type) const;
  /** The text as it was set; empty when there is none. */
  wxString Get(Kind kind, int type) const;
  /** Keeps `text` as given; an empty text removes the value. Ignored for a
   *  type outside 0..35. An expected value replaces the expected size of
   *  its type with `expectedSize` (kept only with a value). */
  void Set(Kind kind, int type, const wxString& text, std::optional<uint64_t> expectedSize = std::nullopt);
  /** The size the expected value of `type` was given with; none without
   *  one. */
  std::optional<uint64_t> GetExpectedSize(int type) const;
  void Clear() { data.reset(); }

  /** The order of two values as wxString::CmpNoCase orders their texts
   *  (a missing value is an empty text): negative, 0 or positive. */
  static int CompareNoCase(const HashTexts& a, Kind kindA, int typeA, const HashTexts& b, Kind kindB,
                           int typeB);

 private:
  /** One kept value: its form and where its bytes are. */
  struct Value {
    uint8_t form = 0;
    /** Digits of a packed form, bytes of a stored text. */
    uint32_t length = 0;
    const uint8_t* payload = nullptr;
  };

  Value Find(Kind kind, int type) const;
  static wxString TextOf(const Value& value);
  /** The bytes of all values and the end mark. */
  size_t UsedLength() const;

  std::unique_ptr<uint8_t[]> data;
};
