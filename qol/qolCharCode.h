#pragma once

#include <wx/string.h>

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "qol/qolCodeBase.h"

/** One row of the character code table. */
struct qolCharCodeData {
  CharCodeId id;
  wxString keyName;      // never translated; the name settings store
  wxString displayName;  // translated when the table is built
  bool enabled;          // disabled rows are aliases only
};

/**
 * The character-code service: the table of named character codes, byte order
 * marks, detection of the code of a byte buffer, and decoding and encoding
 * through the codec classes. One instance serves the program (Get()); it is
 * initialised once at start-up and only read afterwards, from any thread.
 * Tests build their own instance with the locale they need.
 */
class qolCharCode {
 public:
  /** Bytes looked at by detection. */
  static constexpr size_t scanLimit = 32768;

  /** An instance for a locale: see Init. */
  explicit qolCharCode(const wxString& localeName = wxString(), const wxString& charset = wxString());

  /** The service of the program. Until Init is called on it, it is set up for
   *  the locale of the process (SystemLocaleName, SystemCharset). */
  static qolCharCode& Get();
  /** The language name of the process locale, e.g. "Japanese" or "English". */
  static wxString SystemLocaleName();
  /** The charset of the process locale, e.g. "UTF-8". */
  static wxString SystemCharset();

  /** Builds the table (display names translated now) and sets the codes:
   *  `localeName` is the language name of the locale ("japanese" in any
   *  case selects the Japanese detection); `charset` is the locale's charset,
   *  and when it is UTF-8 the default code is UTF-8, else Shift_JIS in the
   *  Japanese locale and ASCII in any other. */
  void Init(const wxString& localeName, const wxString& charset);

  const wxString& GetLocaleName() const { return m_localeName; }
  bool IsJapaneseLocale() const { return m_japanese; }
  /** The code of the program's own strings: UTF-32 where wchar_t has 32
   *  bits, UTF-16 where it has 16. */
  CharCodeId GetInternalCode() const { return m_internalCode; }
  /** The codec of the internal code. */
  const qolCodeBase& GetInternalCodec() const { return *m_internalCodec; }
  /** The code of text without a recognisable code. */
  CharCodeId GetDefaultCode() const { return m_defaultCode; }
  /** The key name of the default code, the name settings store for it. */
  wxString GetDefaultKeyName() const { return GetKeyName(m_defaultCode); }
  const std::vector<qolCharCodeData>& GetTable() const { return m_table; }

  /** The id of the first row whose key or display name equals `name`, both
   *  without "-" and "_" and ignoring case; -1 when none does. */
  CharCodeId FindId(const wxString& name) const;
  /** Names of the first row with the id; empty when none. */
  wxString GetKeyName(CharCodeId id) const;
  wxString GetDisplayName(CharCodeId id) const;
  /** The key name of FindId(name), or the name unchanged when not found. */
  wxString GetKeyNameOf(const wxString& name) const;
  /** The enabled flag of the first row with the id; false for unknown ids. */
  bool IsEnabled(CharCodeId id) const;
  bool IsEnabledName(const wxString& name) const { return IsEnabled(FindId(name)); }
  /** Whether two code names mean the same code (names FindId doesn't know
   *  are compared ignoring case). */
  bool NamesEqual(const wxString& a, const wxString& b) const;

  /** Ids 7 to 19. */
  static bool IsUnicode(CharCodeId id) { return id >= CharCode::Utf8 && id < CharCode::Auto; }
  /** The little-endian form of a code without byte order in its name
   *  (UCS-2, UCS-4, UTF-16, UTF-32); any other id unchanged. */
  static CharCodeId ToNativeId(CharCodeId id);
  /** A new codec for an id; ASCII for 0, 20 and unknown ids. */
  static std::unique_ptr<qolCodeBase> CreateCodec(CharCodeId id);

  /** The code of the byte order mark the buffer starts with, with the mark's
   *  length in *markLength (0 when none); -1 when there is none. */
  static CharCodeId DetectBom(const char* bytes, size_t length, size_t* markLength = nullptr);
  /** The byte order mark written for a code; empty for codes without one. */
  static std::string GetBom(CharCodeId id);

  /** The code of a buffer: its byte order mark, else the detection of the
   *  locale, else the default code. */
  CharCodeId Detect(const char* bytes, size_t length) const;
  /** The detection of the first scanLimit bytes without regard to marks or
   *  locale: 16 or 15 when zero bytes are frequent enough for UTF-16 (at
   *  odd or even offsets; a stray zero byte is no UTF-16), 0 for 7-bit
   *  bytes, 7 when the 8-bit bytes are UTF-8 (all, or all but a few that
   *  the UTF-8 decoder keeps as they are), else -1. */
  static CharCodeId DetectPlain(const char* bytes, size_t length);
  /** The same with JIS escape sequences recognised and Shift_JIS and EUC-JP
   *  tried beside UTF-8: Shift_JIS first, then UTF-8 without foreign bytes,
   *  then EUC-JP, then UTF-8 with foreign bytes when it has any sequence. */
  static CharCodeId DetectJapanese(const char* bytes, size_t length);

  /** Replaces `text` with the bytes decoded in code `id` (20 is not detected
   *  here: it decodes as ASCII). Returns false when any byte sequence could
   *  not be converted; the text is complete all the same. */
  static bool Decode(CharCodeId id, const char* bytes, size_t length, wxString& text);
  static bool Decode(CharCodeId id, const std::string& bytes, wxString& text) {
    return Decode(id, bytes.data(), bytes.size(), text);
  }
  /** Replaces `bytes` with the text encoded in code `id`, without a byte
   *  order mark. Returns false when any character could not be converted. */
  static bool Encode(const wxString& text, CharCodeId id, std::string& bytes);

  /** The width of a text in fixed-width output: 1 for U+0000 to U+007F,
   *  U+00A5, U+203E and U+FF61 to U+FF9F, 2 for every other character. */
  static int GetDisplayWidth(const wxString& text);

 private:
  wxString m_localeName;
  bool m_japanese = false;
  std::vector<qolCharCodeData> m_table;
  std::vector<wxString> m_matchKeys;      // key names without "-" and "_", upper case
  std::vector<wxString> m_matchDisplays;  // display names alike
  CharCodeId m_internalCode = CharCode::Utf16;
  CharCodeId m_defaultCode = CharCode::Ascii;
  std::unique_ptr<qolCodeBase> m_internalCodec;
};
