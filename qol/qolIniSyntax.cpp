#include "qol/qolIniSyntax.h"

#include <wx/crt.h>

#include <cwctype>

namespace {
// The length of the space character at `i`, or 0 when there is none. Spaces
// are what the C library's wide classification calls spaces, beyond ASCII
// too, as the toolkit's reader skips them.
size_t SpaceAt(std::string_view text, size_t i) {
  const auto b = static_cast<unsigned char>(text[i]);
  if (b < 0x80) return std::iswspace(b) ? 1 : 0;
  size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 0;
  if (length == 0 || i + length > text.size()) return 0;
  wint_t c = b & (0x7F >> length);
  for (size_t k = 1; k < length; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
  return std::iswspace(c) ? length : 0;
}

size_t SkipSpaces(std::string_view text, size_t i) {
  for (size_t n; i < text.size() && (n = SpaceAt(text, i)) != 0;) i += n;
  return i;
}

// Trailing spaces of a name are cut by the rule of ASCII alone.
bool IsAsciiSpace(char c) {
  return c > 0 && c < 127 && std::iswspace(static_cast<wint_t>(c));
}
}  // namespace

qolIniSyntax::Parts qolIniSyntax::Split(std::string_view line) {
  Parts parts;
  const size_t start = SkipSpaces(line, 0);
  if (start == line.size() || line[start] == ';' || line[start] == '#') return parts;
  if (line[start] == '[') {
    // The header ends at the first "]" that no "\" escapes; anything after
    // it is ignored.
    for (size_t i = start + 1; i < line.size(); ++i) {
      if (line[i] == ']') {
        parts.kind = Kind::Group;
        parts.name = line.substr(start + 1, i - start - 1);
        return parts;
      }
      if (line[i] == '\\') ++i;
    }
    return parts;
  }
  size_t end = start;
  while (end < line.size() && line[end] != '=') {
    if (line[end] == '\\' && ++end == line.size()) break;
    ++end;
  }
  if (end >= line.size()) return parts;
  size_t nameEnd = end;
  while (nameEnd > start && IsAsciiSpace(line[nameEnd - 1])) --nameEnd;
  parts.kind = Kind::Entry;
  parts.name = line.substr(start, nameEnd - start);
  parts.value = line.substr(SkipSpaces(line, end + 1));
  return parts;
}

wxString qolIniSyntax::UnescapeName(std::string_view raw) {
  const wxString text = wxString::FromUTF8(raw.data(), raw.size());
  if (raw.find('\\') == std::string_view::npos) return text;
  wxString name;
  name.reserve(text.length());
  for (auto i = text.begin(); i != text.end(); ++i) {
    if (*i == '\\' && ++i == text.end()) break;
    name += *i;
  }
  return name;
}

wxString qolIniSyntax::UnescapeValue(std::string_view raw) {
  const wxString text = wxString::FromUTF8(raw.data(), raw.size());
  if (raw.find_first_of("\\\"") == std::string_view::npos) return text;
  wxString value;
  value.reserve(text.length());
  auto i = text.begin();
  const bool quoted = *i == '"';
  if (quoted) ++i;
  for (const auto end = text.end(); i != end; ++i) {
    if (*i == '\\') {
      if (++i == end) break;
      switch (static_cast<wxChar>(*i)) {
        case 'n':
          value += '\n';
          break;
        case 'r':
          value += '\r';
          break;
        case 't':
          value += '\t';
          break;
        case '\\':
          value += '\\';
          break;
        case '"':
          value += '"';
          break;
        default:
          break;
      }
    } else if (*i != '"' || !quoted) {
      value += *i;
    }
    // A quote inside a quoted value is dropped; the closing one belongs to
    // the quoting.
  }
  return value;
}

wxString qolIniSyntax::EscapeName(const wxString& name) {
  wxString escaped;
  escaped.reserve(name.length());
  for (const wxChar c : name) {
    // Stops at a zero character, as the written line would.
    if (c == 0) break;
    if (!wxIsalnum(c) && !wxStrchr(wxT("@_/-!.*%()"), c)) escaped += '\\';
    escaped += c;
  }
  return escaped;
}

wxString qolIniSyntax::EscapeValue(const wxString& value) {
  if (value.empty()) return value;
  // Quotes keep leading spaces, which the reader would skip otherwise.
  const bool quote = wxIsspace(value[0]) || value[0] == '"';
  wxString escaped;
  escaped.reserve(value.length() + 2);
  if (quote) escaped += '"';
  for (const wxChar c : value) {
    // A zero character is left out: a file holding one is no text and is
    // not read again (see qolFileConfig).
    if (c == 0) continue;
    wxChar code = 0;
    switch (c) {
      case '\n':
        code = 'n';
        break;
      case '\r':
        code = 'r';
        break;
      case '\t':
        code = 't';
        break;
      case '\\':
        code = '\\';
        break;
      case '"':
        code = quote ? '"' : 0;
        break;
      default:
        break;
    }
    if (code == 0) {
      escaped += c;
    } else {
      escaped += '\\';
      escaped += code;
    }
  }
  if (quote) escaped += '"';
  return escaped;
}
