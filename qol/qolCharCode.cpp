/*
 * Implements the character-code service: Init builds the table from kRows with translated display
 * names and parallel upper-case match forms, then picks the internal code from the width of
 * wchar_t and the default code from the locale. Name lookups all scan that table and take the
 * first row that matches. Detect tries a byte order mark, then one qolCharCodeDetector whose
 * Japanese or plain reading depends on the locale, and falls back to the default code. Decode and
 * Encode make a new codec for each call through CreateCodec. Every member that reads the table or
 * the internal codec needs Init to have run, which the constructor does.
 */
#include "qol/qolCharCode.h"

#include <wx/intl.h>

#include <algorithm>

#include "qol/qolCharCodeDetector.h"
#include "qol/qolCodeAscii.h"
#include "qol/qolCodeEucJp.h"
#include "qol/qolCodeJis.h"
#include "qol/qolCodeShiftJis.h"
#include "qol/qolCodeUtf16Base.h"
#include "qol/qolCodeUtf32Base.h"
#include "qol/qolCodeUtf8.h"

namespace {

// A static table row: `display` is the untranslated catalogue key, since wxTRANSLATE only marks
// it, and Init translates it.
struct Row {
  CharCodeId id;
  const char* key;
  const char* display;
  bool enabled;
};

// Two rows carry id 6: lookups by id find the first ("JIS"). Disabled rows
// are aliases whose names are recognised but never offered or detected.
const Row kRows[] = {
    {0, "ASCII", wxTRANSLATE("English (ASCII)"), true},
    {1, "EUC-JP", wxTRANSLATE("Japanese (EUC-JP)"), true},
    {2, "SHIFT_JIS", wxTRANSLATE("Japanese (SHIFT_JIS)"), true},
    {3, "CP932", wxTRANSLATE("Japanese (CP932)"), false},
    {4, "ISO-2022-JP", wxTRANSLATE("Japanese (ISO-2022-JP)"), false},
    {5, "ISO-2022-JP-2", wxTRANSLATE("Japanese (ISO-2022-JP-2)"), false},
    {6, "JIS", wxTRANSLATE("Japanese (JIS)"), true},
    {6, "ISO-2022-JP-1", wxTRANSLATE("Japanese (ISO-2022-JP-1)"), false},
    {7, "UTF-8", wxTRANSLATE("Unicode (UTF-8)"), true},
    {8, "UCS-2", wxTRANSLATE("Unicode (UCS-2)"), false},
    {9, "UCS-2BE", wxTRANSLATE("Unicode (UCS-2BE)"), false},
    {10, "UCS-2LE", wxTRANSLATE("Unicode (UCS-2LE)"), false},
    {11, "UCS-4", wxTRANSLATE("Unicode (UCS-4)"), false},
    {12, "UCS-4BE", wxTRANSLATE("Unicode (UCS-4BE)"), false},
    {13, "UCS-4LE", wxTRANSLATE("Unicode (UCS-4LE)"), false},
    {14, "UTF-16", wxTRANSLATE("Unicode (UTF-16)"), true},
    {15, "UTF-16BE", wxTRANSLATE("Unicode (UTF-16BE)"), true},
    {16, "UTF-16LE", wxTRANSLATE("Unicode (UTF-16LE)"), true},
    {17, "UTF-32", wxTRANSLATE("Unicode (UTF-32)"), true},
    {18, "UTF-32BE", wxTRANSLATE("Unicode (UTF-32BE)"), true},
    {19, "UTF-32LE", wxTRANSLATE("Unicode (UTF-32LE)"), true},
    {20, "AUTO", wxTRANSLATE("Auto Detect"), true},
};

// Byte order marks in the order they are tested: the UTF-32 marks first, so
// that FF FE 00 00 is UTF-32LE and not UTF-16LE.
struct Bom {
  const char* bytes;
  size_t length;
  CharCodeId id;
};
// The marks contain zero bytes, so each length is given explicitly instead of being measured as a
// C string.
const Bom kBoms[] = {
    {"\x00\x00\xFE\xFF", 4, CharCode::Utf32BE}, {"\xFF\xFE\x00\x00", 4, CharCode::Utf32LE},
    {"\xEF\xBB\xBF", 3, CharCode::Utf8},        {"\xFE\xFF", 2, CharCode::Utf16BE},
    {"\xFF\xFE", 2, CharCode::Utf16LE},
};

// A name as FindId compares it: without "-" and "_", in upper case.
wxString MatchForm(const wxString& name) {
  // Only "-" and "_" are dropped: "Unicode (UTF-8)" becomes "UNICODE (UTF8)", and its blanks and
  // parentheses stay.
  wxString form;
  form.reserve(name.length());
  for (wxUniChar c : name)
    if (c != '-' && c != '_') form += c;
  return form.Upper();
}

}  // namespace

// With the default arguments the locale is not Japanese and the charset is not UTF-8, so the
// default code is ASCII.
qolCharCode::qolCharCode(const wxString& localeName, const wxString& charset) {
  Init(localeName, charset);
}

qolCharCode& qolCharCode::Get() {
  // A function-local static, built on the first call from the locale the process has at that
  // moment.
  static qolCharCode instance(SystemLocaleName(), SystemCharset());
  return instance;
}

wxString qolCharCode::SystemLocaleName() {
  return wxLocale::GetLanguageName(wxLocale::GetSystemLanguage());
}

wxString qolCharCode::SystemCharset() {
  return wxLocale::GetSystemEncodingName();
}

void qolCharCode::Init(const wxString& localeName, const wxString& charset) {
  m_localeName = localeName;
  m_japanese = localeName.IsSameAs("japanese", false);
  // Clearing lets Init run again; the three vectors grow together, so index i means the same row
  // in each of them, which FindId relies on.
  m_table.clear();
  m_matchKeys.clear();
  m_matchDisplays.clear();
  for (const Row& row : kRows) {
    // Display names are translated with the catalogue active now, so a later change of language
    // needs another Init.
    m_table.push_back({row.id, row.key, wxGetTranslation(row.display), row.enabled});
    m_matchKeys.push_back(MatchForm(m_table.back().keyName));
    m_matchDisplays.push_back(MatchForm(m_table.back().displayName));
  }
  m_internalCode = sizeof(wchar_t) == 4 ? CharCode::Utf32 : CharCode::Utf16;
  // "utf-8", "UTF_8" and "utf8" all reduce to "UTF8".
  if (MatchForm(charset) == "UTF8")
    m_defaultCode = CharCode::Utf8;
  else
    m_defaultCode = m_japanese ? CharCode::ShiftJis : CharCode::Ascii;
  // Ids 0, 2 and 7 are all enabled rows, so with this table the choice above always stands.
  if (!IsEnabled(m_defaultCode)) m_defaultCode = m_internalCode;
  // GetInternalCodec dereferences this pointer, so it has to be set here.
  m_internalCodec = CreateCodec(m_internalCode);
}

// Example: "shift-jis" becomes "SHIFTJIS", which equals the key form of row 2, so the result is 2.
// Display names match only in their translated form.
CharCodeId qolCharCode::FindId(const wxString& name) const {
  const wxString form = MatchForm(name);
  for (size_t i = 0; i < m_table.size(); ++i)
    if (m_matchKeys[i] == form || m_matchDisplays[i] == form) return m_table[i].id;
  return CharCode::None;
}

// For id 6 this gives "JIS", because the ISO-2022-JP-1 row comes later.
wxString qolCharCode::GetKeyName(CharCodeId id) const {
  for (const qolCharCodeData& row : m_table)
    if (row.id == id) return row.keyName;
  return wxString();
}

wxString qolCharCode::GetDisplayName(CharCodeId id) const {
  for (const qolCharCodeData& row : m_table)
    if (row.id == id) return row.displayName;
  return wxString();
}

// Turns any spelling into the stored key: "utf8" gives "UTF-8".
wxString qolCharCode::GetKeyNameOf(const wxString& name) const {
  const CharCodeId id = FindId(name);
  return id == CharCode::None ? name : GetKeyName(id);
}

// Goes by id, so the disabled ISO-2022-JP-1 row reports the flag of the first id-6 row:
// IsEnabledName("ISO-2022-JP-1") is true.
bool qolCharCode::IsEnabled(CharCodeId id) const {
  for (const qolCharCodeData& row : m_table)
    if (row.id == id) return row.enabled;
  return false;
}

// If `a` is known and `b` is not, FindId(b) is -1 and the result is false. "UTF-8" and "utf_8"
// both give 7, so they are equal.
bool qolCharCode::NamesEqual(const wxString& a, const wxString& b) const {
  const CharCodeId id = FindId(a);
  if (id == CharCode::None) return a.IsSameAs(b, false);
  return id == FindId(b);
}

CharCodeId qolCharCode::ToNativeId(CharCodeId id) {
  switch (id) {
    case CharCode::Ucs2:
      return CharCode::Ucs2LE;
    case CharCode::Ucs4:
      return CharCode::Ucs4LE;
    case CharCode::Utf16:
      return CharCode::Utf16LE;
    case CharCode::Utf32:
      return CharCode::Utf32LE;
    default:
      return id;
  }
}

// The codec keeps the id it was asked for, so UCS-2 and UTF-16 share one class but report
// different ids. The unmarked Unicode codes get the little-endian classes, matching ToNativeId and
// GetBom.
std::unique_ptr<qolCodeBase> qolCharCode::CreateCodec(CharCodeId id) {
  switch (id) {
    case CharCode::EucJp:
      return std::make_unique<qolCodeEucJp>(id);
    case CharCode::ShiftJis:
    case CharCode::Cp932:
      return std::make_unique<qolCodeShiftJis>(id);
    case CharCode::Iso2022Jp:
    case CharCode::Iso2022Jp2:
    case CharCode::Jis:
      return std::make_unique<qolCodeJis>(id);
    case CharCode::Utf8:
      return std::make_unique<qolCodeUtf8>(id);
    case CharCode::Ucs2:
    case CharCode::Ucs2LE:
    case CharCode::Utf16:
    case CharCode::Utf16LE:
      return std::make_unique<qolCodeUtf16LE>(id);
    case CharCode::Ucs2BE:
    case CharCode::Utf16BE:
      return std::make_unique<qolCodeUtf16BE>(id);
    case CharCode::Ucs4:
    case CharCode::Ucs4LE:
    case CharCode::Utf32:
    case CharCode::Utf32LE:
      return std::make_unique<qolCodeUtf32LE>(id);
    case CharCode::Ucs4BE:
    case CharCode::Utf32BE:
      return std::make_unique<qolCodeUtf32BE>(id);
    default:
      return std::make_unique<qolCodeAscii>(id);
  }
}

// The length test comes before std::equal, so no byte past `length` is read. Example: FF FE 00 00
// 41 fails the first mark and matches the second, giving UTF-32LE and 4. FF FE 41 00 goes on to
// UTF-16LE and 2.
CharCodeId qolCharCode::DetectBom(const char* bytes, size_t length, size_t* markLength) {
  for (const Bom& bom : kBoms) {
    if (length >= bom.length && std::equal(bom.bytes, bom.bytes + bom.length, bytes)) {
      if (markLength) *markLength = bom.length;
      return bom.id;
    }
  }
  if (markLength) *markLength = 0;
  return CharCode::None;
}

// An unmarked code gets the little-endian mark, so DetectBom(GetBom(Utf16)) gives 16, not 14.
std::string qolCharCode::GetBom(CharCodeId id) {
  switch (id) {
    case CharCode::Utf8:
      return std::string("\xEF\xBB\xBF", 3);
    case CharCode::Ucs2:
    case CharCode::Ucs2LE:
    case CharCode::Utf16:
    case CharCode::Utf16LE:
      return std::string("\xFF\xFE", 2);
    case CharCode::Ucs2BE:
    case CharCode::Utf16BE:
      return std::string("\xFE\xFF", 2);
    case CharCode::Ucs4:
    case CharCode::Ucs4LE:
    case CharCode::Utf32:
    case CharCode::Utf32LE:
      return std::string("\xFF\xFE\x00\x00", 4);
    case CharCode::Ucs4BE:
    case CharCode::Utf32BE:
      return std::string("\x00\x00\xFE\xFF", 4);
    default:
      return std::string();
  }
}

// Each call builds its own detector. Detect builds one and uses it for both readings.
CharCodeId qolCharCode::DetectPlain(const char* bytes, size_t length) {
  return qolCharCodeDetector(bytes, length, scanLimit).Plain();
}

CharCodeId qolCharCode::DetectJapanese(const char* bytes, size_t length) {
  return qolCharCodeDetector(bytes, length, scanLimit).Japanese();
}

CharCodeId qolCharCode::Detect(const char* bytes, size_t length) const {
  // An empty buffer has nothing to read, so it takes the default code.
  if (length == 0) return m_defaultCode;
  const CharCodeId bom = DetectBom(bytes, length);
  // A mark wins over any reading of the content.
  if (bom != CharCode::None && IsEnabled(bom)) return bom;
  qolCharCodeDetector detector(bytes, length, scanLimit);
  if (m_japanese) {
    // ASCII is no answer here: such text takes the default code.
    const CharCodeId id = detector.Japanese();
    // `id > Ascii` rules out both 0 and -1: in the Japanese locale 7-bit text takes the default
    // code, for example Shift_JIS.
    return id > CharCode::Ascii && IsEnabled(id) ? id : m_defaultCode;
  }
  const CharCodeId plain = detector.Plain();
  if (plain == CharCode::Ascii || plain == CharCode::None) {
    // Checksum files made on Japanese systems read right in any locale:
    // 7-bit text with JIS escapes, or 8-bit text that isn't UTF-8. What no
    // Japanese code reads either may still be UTF-8 with foreign bytes.
    const CharCodeId japanese = detector.Japanese();
    // These four ids are enabled rows, so no IsEnabled test is needed. A Japanese reading of 0 or
    // -1 falls through to the plain result.
    if (japanese == CharCode::Jis || japanese == CharCode::ShiftJis || japanese == CharCode::EucJp ||
        japanese == CharCode::Utf8)
      return japanese;
  }
  // Reached with 7 or UTF-16 from the plain reading, or with 0 or -1 when no Japanese code
  // applied: -1 takes the default code.
  return plain != CharCode::None && IsEnabled(plain) ? plain : m_defaultCode;
}

// Returning early on empty input skips building a codec.
bool qolCharCode::Decode(CharCodeId id, const char* bytes, size_t length, wxString& text) {
  if (length == 0) {
    text.clear();
    return true;
  }
  return CreateCodec(id)->Decode(bytes, length, text);
}

// No mark is written here; a mark comes from GetBom.
bool qolCharCode::Encode(const wxString& text, CharCodeId id, std::string& bytes) {
  if (text.empty()) {
    bytes.clear();
    return true;
  }
  return CreateCodec(id)->Encode(text, bytes);
}

int qolCharCode::GetDisplayWidth(const wxString& text) {
  int width = 0;
  for (wxUniChar ch : text) {
    const uint32_t c = ch.GetValue();
    // The subtraction is unsigned, so a value below 0xFF61 wraps to a large number and one
    // comparison tests U+FF61 to U+FF9F. Example: "aｱ漢" has width 1 + 1 + 2 = 4.
    width += (c < 0x80 || c == 0xA5 || c == 0x203E || c - 0xFF61u < 0x3Fu) ? 1 : 2;
  }
  return width;
}
