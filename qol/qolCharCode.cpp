#include "qol/qolCharCode.h"

#include <wx/intl.h>

#include <algorithm>
#include <cstring>

#include "qol/qolCodeAscii.h"
#include "qol/qolCodeEucJp.h"
#include "qol/qolCodeJis.h"
#include "qol/qolCodeShiftJis.h"
#include "qol/qolCodeUtf16Base.h"
#include "qol/qolCodeUtf32Base.h"
#include "qol/qolCodeUtf8.h"

namespace {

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
const Bom kBoms[] = {
    {"\x00\x00\xFE\xFF", 4, CharCode::Utf32BE}, {"\xFF\xFE\x00\x00", 4, CharCode::Utf32LE},
    {"\xEF\xBB\xBF", 3, CharCode::Utf8},        {"\xFE\xFF", 2, CharCode::Utf16BE},
    {"\xFF\xFE", 2, CharCode::Utf16LE},
};

// A name as FindId compares it: without "-" and "_", in upper case.
wxString MatchForm(const wxString& name) {
  wxString form;
  form.reserve(name.length());
  for (wxUniChar c : name)
    if (c != '-' && c != '_') form += c;
  return form.Upper();
}

// The UTF-16 code that the zero bytes of the scanned bytes point to, or
// None. UTF-16 text of mostly ASCII characters has a zero byte in nearly
// every unit, all at one parity (odd offsets little-endian, even ones
// big-endian); one stray zero byte in other text says nothing. So it takes
// two zero bytes at the same parity, and one for every eight units scanned.
CharCodeId ZeroByteCode(const uint8_t* s, size_t n) {
  const void* first = std::memchr(s, 0, n);
  if (first == nullptr) return CharCode::None;
  size_t even = 0, odd = 0;
  size_t i = 0;
  for (; i + 1 < n; i += 2) {
    even += s[i] == 0;
    odd += s[i + 1] == 0;
  }
  if (i < n) even += s[i] == 0;
  const bool firstOdd = (static_cast<const uint8_t*>(first) - s) & 1;
  const bool little = odd > even || (odd == even && firstOdd);
  const size_t zeros = little ? odd : even;
  if (zeros < 2 || zeros * 8 < n / 2) return CharCode::None;
  return little ? CharCode::Utf16LE : CharCode::Utf16BE;
}

// What the UTF-8 reading of the scanned bytes finds: its multi-byte
// sequences, and the 8-bit bytes that belong to none (kept as they are when
// such text is decoded). A sequence may reach beyond the scan limit, not
// beyond the buffer.
struct Utf8Scan {
  size_t sequences = 0;
  size_t strays = 0;
  size_t lone = 0;  // strays that look like Latin-1 letters among ASCII
  bool high = false;

  // UTF-8 with some bytes of no sequence, as in a list a Unix checksum tool
  // made of UTF-8 names and Latin-1 ones: each such byte is a letter
  // 0xA0 to 0xFF between 7-bit bytes. Text in a Japanese code forms UTF-8
  // sequences by chance too, but the bytes it leaves outside them are lead
  // bytes next to their 8-bit trail bytes, or runs of katakana.
  bool Utf8WithForeignBytes() const { return sequences > 0 && strays == lone; }
};

Utf8Scan ScanUtf8(const char* bytes, size_t length, size_t n) {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  const qolCodeUtf8 utf8;
  Utf8Scan scan;
  for (size_t i = 0; i < n; ++i) {
    const uint8_t b = s[i];
    if (b < 0x80) continue;
    scan.high = true;
    const int k = utf8.ProbeChar(bytes + i, length - i);
    if (k > 0) {
      ++scan.sequences;
      i += static_cast<size_t>(k) - 1;
      continue;
    }
    ++scan.strays;
    const bool asciiBefore = i == 0 || s[i - 1] < 0x80;
    const bool asciiAfter = i + 1 == length || s[i + 1] < 0x80;
    scan.lone += b >= 0xA0 && asciiBefore && asciiAfter;
  }
  return scan;
}

}  // namespace

qolCharCode::qolCharCode(const wxString& localeName, const wxString& charset) {
  Init(localeName, charset);
}

qolCharCode& qolCharCode::Get() {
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
  m_table.clear();
  m_matchKeys.clear();
  m_matchDisplays.clear();
  for (const Row& row : kRows) {
    m_table.push_back({row.id, row.key, wxGetTranslation(row.display), row.enabled});
    m_matchKeys.push_back(MatchForm(m_table.back().keyName));
    m_matchDisplays.push_back(MatchForm(m_table.back().displayName));
  }
  m_internalCode = sizeof(wchar_t) == 4 ? CharCode::Utf32 : CharCode::Utf16;
  if (MatchForm(charset) == "UTF8")
    m_defaultCode = CharCode::Utf8;
  else
    m_defaultCode = m_japanese ? CharCode::ShiftJis : CharCode::Ascii;
  if (!IsEnabled(m_defaultCode)) m_defaultCode = m_internalCode;
  m_internalCodec = CreateCodec(m_internalCode);
}

CharCodeId qolCharCode::FindId(const wxString& name) const {
  const wxString form = MatchForm(name);
  for (size_t i = 0; i < m_table.size(); ++i)
    if (m_matchKeys[i] == form || m_matchDisplays[i] == form) return m_table[i].id;
  return CharCode::None;
}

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

wxString qolCharCode::GetKeyNameOf(const wxString& name) const {
  const CharCodeId id = FindId(name);
  return id == CharCode::None ? name : GetKeyName(id);
}

bool qolCharCode::IsEnabled(CharCodeId id) const {
  for (const qolCharCodeData& row : m_table)
    if (row.id == id) return row.enabled;
  return false;
}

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

CharCodeId qolCharCode::DetectPlain(const char* bytes, size_t length) {
  const size_t n = std::min(length, scanLimit);
  const CharCodeId wide = ZeroByteCode(reinterpret_cast<const uint8_t*>(bytes), n);
  if (wide != CharCode::None) return wide;
  const Utf8Scan utf8 = ScanUtf8(bytes, length, n);
  if (!utf8.high) return CharCode::Ascii;
  return utf8.strays == 0 || utf8.Utf8WithForeignBytes() ? CharCode::Utf8 : CharCode::None;
}

CharCodeId qolCharCode::DetectJapanese(const char* bytes, size_t length) {
  const uint8_t* s = reinterpret_cast<const uint8_t*>(bytes);
  const size_t n = std::min(length, scanLimit);
  const CharCodeId wide = ZeroByteCode(s, n);
  if (wide != CharCode::None) return wide;
  const qolCodeShiftJis sjis;
  const qolCodeEucJp euc;
  const qolCodeBase* codecs[2] = {&sjis, &euc};
  bool possible[2] = {true, true};
  size_t next[2] = {0, 0};
  for (size_t i = 0; i < n; ++i) {
    const uint8_t b = s[i];
    if (b == 0x1B) {
      qolCodeJis::Set set;
      if (qolCodeJis::MatchEscape(bytes + i, length - i, &set)) return CharCode::Jis;
    }
    if (b < 0x80) continue;
    for (int k = 0; k < 2; ++k) {
      if (!possible[k] || i < next[k]) continue;
      const int len = codecs[k]->ProbeChar(bytes + i, length - i);
      possible[k] = len > 0;
      next[k] = i + static_cast<size_t>(len);
    }
  }
  const Utf8Scan utf8 = ScanUtf8(bytes, length, n);
  if (!utf8.high) return CharCode::Ascii;
  if (possible[0]) return CharCode::ShiftJis;
  if (utf8.strays == 0) return CharCode::Utf8;
  if (possible[1]) return CharCode::EucJp;
  // Bytes no code reads whole: UTF-8 keeps the ones outside its sequences.
  if (utf8.sequences > 0) return CharCode::Utf8;
  return CharCode::None;
}

CharCodeId qolCharCode::Detect(const char* bytes, size_t length) const {
  if (length == 0) return m_defaultCode;
  const CharCodeId bom = DetectBom(bytes, length);
  if (bom != CharCode::None && IsEnabled(bom)) return bom;
  if (m_japanese) {
    // ASCII is no answer here: such text takes the default code.
    const CharCodeId id = DetectJapanese(bytes, length);
    return id > CharCode::Ascii && IsEnabled(id) ? id : m_defaultCode;
  }
  const CharCodeId plain = DetectPlain(bytes, length);
  if (plain == CharCode::Ascii || plain == CharCode::None) {
    // Checksum files made on Japanese systems read right in any locale:
    // 7-bit text with JIS escapes, or 8-bit text that isn't UTF-8. What no
    // Japanese code reads either may still be UTF-8 with foreign bytes.
    const CharCodeId japanese = DetectJapanese(bytes, length);
    if (japanese == CharCode::Jis || japanese == CharCode::ShiftJis || japanese == CharCode::EucJp ||
        japanese == CharCode::Utf8)
      return japanese;
  }
  return plain != CharCode::None && IsEnabled(plain) ? plain : m_defaultCode;
}

bool qolCharCode::Decode(CharCodeId id, const char* bytes, size_t length, wxString& text) {
  if (length == 0) {
    text.clear();
    return true;
  }
  return CreateCodec(id)->Decode(bytes, length, text);
}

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
    width += (c < 0x80 || c == 0xA5 || c == 0x203E || c - 0xFF61u < 0x3Fu) ? 1 : 2;
  }
  return width;
}
