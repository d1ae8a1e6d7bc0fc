/*
 * Keeps an entry's value texts in one heap buffer of back-to-back records closed by an end byte,
 * and reads, rewrites and compares them. Find and GetExpectedSize scan from the start with
 * ReadRecord until they meet the wanted key, and TextOf turns a found record back into text. Set
 * rebuilds the whole buffer: it copies every record but the ones it replaces, appends the new ones
 * and the end mark, or frees the buffer when nothing is left. A null buffer means no values at
 * all, so every scan checks for it first.
 */
#include "filelist/HashTexts.h"

#include <cstring>
#include <string>
#include <string_view>

#include "filelist/StoredText.h"
#include "hash/HashBase.h"

// The values follow each other as records: a key byte (type id * 2 +
// kind), a form byte, the length (one byte, or 0xFF and four bytes), and the
// payload. An expected size is a record of the key 2 * HashTypeCount + type
// id whose payload is the size in 8 bytes, least significant first. A key
// byte of 0xFF ends the run.

namespace {
const uint8_t kEnd = 0xFF;
const uint8_t kLongLength = 0xFF;
const uint32_t kSizeBytes = 8;

enum Form : uint8_t { StoredForm = 0, LowerDigits = 1, UpperDigits = 2 };

// A packed record holds two digits per byte, so an odd count rounds up: 5 digits take 3 bytes. A
// stored text's length is already its byte count.
size_t PayloadSize(uint8_t form, uint32_t length) {
  return form == StoredForm ? length : (length + 1) / 2;
}

// Returns 0..15, or -1 for any other character, and sets a flag for each letter case it meets, so
// the caller can turn down a text that mixes a..f with A..F.
int DigitValue(wxChar c, bool* lower, bool* upper) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') {
    *lower = true;
    return c - 'a' + 10;
  }
  if (c >= 'A' && c <= 'F') {
    *upper = true;
    return c - 'A' + 10;
  }
  return -1;
}

// The record of a text: packed digits when it is a run of hexadecimal
// digits of one letter case, else the stored form.
void AppendRecord(std::string& out, uint8_t key, const wxString& text) {
  // Even digits fill the high half of a byte, odd ones the low half: "a3f" packs as 0xA3, 0xF0.
  // The loop stops at the first non-digit or once both cases have appeared; the packed bytes are
  // then dropped for the stored form.
  std::string payload;
  payload.reserve((text.length() + 1) / 2);
  bool lower = false, upper = false, digits = true;
  for (size_t i = 0; i < text.length() && digits; ++i) {
    const int v = DigitValue(text[i], &lower, &upper);
    if (v < 0 || (lower && upper)) {
      digits = false;
    } else if (i % 2 == 0) {
      payload.push_back(static_cast<char>(v << 4));
    } else {
      payload.back() = static_cast<char>(payload.back() | v);
    }
  }
  // A run of decimal digits alone sets neither flag and takes LowerDigits, which gives back the
  // same digits.
  uint8_t form = upper ? UpperDigits : LowerDigits;
  size_t length = text.length();
  if (!digits) {
    form = StoredForm;
    payload.clear();
    StoredText::Append(payload, text);
    length = payload.size();
  }
  out.push_back(static_cast<char>(key));
  out.push_back(static_cast<char>(form));
  // A length below 255 takes one byte; 255 or more takes the marker and four bytes, least
  // significant first, so 300 is written as FF 2C 01 00 00.
  if (length < kLongLength) {
    out.push_back(static_cast<char>(length));
  } else {
    out.push_back(static_cast<char>(kLongLength));
    for (int k = 0; k < 4; ++k) out.push_back(static_cast<char>(length >> (8 * k)));
  }
  out += payload;
}

// Reads the record at `p`; returns the first byte after it.
const uint8_t* ReadRecord(const uint8_t* p, uint8_t* key, uint8_t* form, uint32_t* length,
                          const uint8_t** payload) {
  *key = p[0];
  *form = p[1];
  p += 2;
  // A single length byte never equals the marker, because AppendRecord uses the long form for
  // every length of 255 or more.
  if (*p != kLongLength) {
    *length = *p++;
  } else {
    *length = static_cast<uint32_t>(p[1]) | static_cast<uint32_t>(p[2]) << 8 |
              static_cast<uint32_t>(p[3]) << 16 | static_cast<uint32_t>(p[4]) << 24;
    p += 5;
  }
  *payload = p;
  return p + PayloadSize(*form, *length);
}

// Type t keeps its computed value under key 2t and its expected value under 2t+1 (type 3 expected
// is 7), all below the size keys, which start at 2 * HashTypeCount.
uint8_t KeyOf(HashTexts::Kind kind, int type) {
  return static_cast<uint8_t>(type * 2 + kind);
}

uint8_t SizeKeyOf(int type) {
  return static_cast<uint8_t>(2 * HashTypeCount + type);
}
static_assert(3 * HashTypeCount <= kEnd, "every key fits in a byte below the end mark");

// The payload is always eight bytes, which is why GetExpectedSize reads eight without looking at
// the length.
void AppendSizeRecord(std::string& out, uint8_t key, uint64_t size) {
  out.push_back(static_cast<char>(key));
  out.push_back(static_cast<char>(StoredForm));
  out.push_back(static_cast<char>(kSizeBytes));
  for (uint32_t k = 0; k < kSizeBytes; ++k) out.push_back(static_cast<char>(size >> (8 * k)));
}

bool IsRealType(int type) {
  return type >= 0 && type < HashTypeCount;
}

// Digit k sits in byte k/2, in the high half for even k: in 0xA3, digit 0 is A and digit 1 is 3.
unsigned DigitAt(const uint8_t* payload, uint32_t k) {
  return k % 2 == 0 ? payload[k / 2] >> 4 : payload[k / 2] & 0x0F;
}
}  // namespace

// Only the bytes up to and including the end mark are copied; UsedLength finds them by walking the
// records.
HashTexts::HashTexts(const HashTexts& other) {
  const size_t used = other.UsedLength();
  if (used != 0) {
    data.reset(new uint8_t[used]);
    std::memcpy(data.get(), other.data.get(), used);
  }
}

HashTexts& HashTexts::operator=(const HashTexts& other) {
  // Builds the copy, then move-assigns it, so the old buffer is released by the move.
  if (this != &other) *this = HashTexts(other);
  return *this;
}

size_t HashTexts::UsedLength() const {
  if (!data) return 0;
  const uint8_t* p = data.get();
  while (*p != kEnd) {
    uint8_t key, form;
    uint32_t length;
    const uint8_t* payload;
    p = ReadRecord(p, &key, &form, &length, &payload);
  }
  // The 1 counts the end mark itself.
  return static_cast<size_t>(p - data.get()) + 1;
}

HashTexts::Value HashTexts::Find(Kind kind, int type) const {
  if (!data || !IsRealType(type)) return Value();
  const uint8_t wanted = KeyOf(kind, type);
  for (const uint8_t* p = data.get(); *p != kEnd;) {
    Value value;
    uint8_t key;
    p = ReadRecord(p, &key, &value.form, &value.length, &value.payload);
    if (key == wanted) return value;
  }
  return Value();
}

bool HashTexts::Has(Kind kind, int type) const {
  // A missing value reads as length 0, and Set never keeps an empty text, so length 0 means
  // absent.
  return Find(kind, type).length != 0;
}

wxString HashTexts::TextOf(const Value& value) {
  if (value.form == StoredForm) {
    return StoredText::ToString(std::string_view(reinterpret_cast<const char*>(value.payload), value.length));
  }
  const char* digits = value.form == UpperDigits ? "0123456789ABCDEF" : "0123456789abcdef";
  // The digits are rebuilt from the halves of each byte, in the letter case the form recorded, so
  // the text comes back as it was set.
  std::string text(value.length, '0');
  for (uint32_t k = 0; k < value.length; ++k) text[k] = digits[DigitAt(value.payload, k)];
  return wxString::FromAscii(text.data(), text.size());
}

wxString HashTexts::Get(Kind kind, int type) const {
  return TextOf(Find(kind, type));
}

std::optional<uint64_t> HashTexts::GetExpectedSize(int type) const {
  if (!data || !IsRealType(type)) return std::nullopt;
  const uint8_t wanted = SizeKeyOf(type);
  for (const uint8_t* p = data.get(); *p != kEnd;) {
    uint8_t key, form;
    uint32_t length;
    const uint8_t* payload;
    p = ReadRecord(p, &key, &form, &length, &payload);
    if (key != wanted) continue;
    uint64_t size = 0;
    for (uint32_t k = 0; k < kSizeBytes; ++k) size |= static_cast<uint64_t>(payload[k]) << (8 * k);
    return size;
  }
  return std::nullopt;
}

void HashTexts::Set(Kind kind, int type, const wxString& text, std::optional<uint64_t> expectedSize) {
  if (!IsRealType(type)) return;
  const uint8_t wanted = KeyOf(kind, type);
  // An expected value takes its size along: an old size stays with no
  // other value.
  const uint8_t sizeKey = kind == Expected ? SizeKeyOf(type) : kEnd;
  // For a computed value sizeKey is the end byte, which no record key equals, so only the old
  // value is dropped; the records kept are copied byte for byte.
  std::string records;
  if (data) {
    for (const uint8_t* p = data.get(); *p != kEnd;) {
      const uint8_t* start = p;
      uint8_t key, form;
      uint32_t length;
      const uint8_t* payload;
      p = ReadRecord(p, &key, &form, &length, &payload);
      if (key != wanted && key != sizeKey) {
        records.append(reinterpret_cast<const char*>(start), static_cast<size_t>(p - start));
      }
    }
  }
  if (!text.empty()) {
    AppendRecord(records, wanted, text);
    // A size is written only together with a value; an empty text removes both.
    if (kind == Expected && expectedSize) AppendSizeRecord(records, sizeKey, *expectedSize);
  }
  data.reset();
  // With nothing left the buffer stays null rather than holding a lone end mark.
  if (records.empty()) return;
  records.push_back(static_cast<char>(kEnd));
  data.reset(new uint8_t[records.size()]);
  std::memcpy(data.get(), records.data(), records.size());
}

int HashTexts::CompareNoCase(const HashTexts& a, Kind kindA, int typeA, const HashTexts& b, Kind kindB,
                             int typeB) {
  const Value x = a.Find(kindA, typeA), y = b.Find(kindB, typeB);
  if (x.form == StoredForm || y.form == StoredForm) {
    // Not two runs of digits (or an empty one): the texts themselves.
    const int r = TextOf(x).CmpNoCase(TextOf(y));
    return (r > 0) - (r < 0);
  }
  // Lowered, digits order as their values: 0-9 come before a-f.
  const uint32_t n = std::min(x.length, y.length);
  // Both values are packed: digit values order as their lowered characters do, and with a common
  // prefix the shorter run comes first, as CmpNoCase would order the texts.
  for (uint32_t k = 0; k < n; ++k) {
    const unsigned dx = DigitAt(x.payload, k), dy = DigitAt(y.payload, k);
    if (dx != dy) return dx < dy ? -1 : 1;
  }
  if (x.length == y.length) return 0;
  return x.length < y.length ? -1 : 1;
}
