#pragma once

// Helpers of the character code tests: bytes written as hex, texts written as
// code points.

#include <wx/string.h>

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

namespace codectest {

/** Bytes from hex pairs separated by spaces ("E3 81 82"). */
inline std::string Bytes(const std::string& hex) {
  std::istringstream in(hex);
  std::string bytes;
  unsigned value;
  while (in >> std::hex >> value) bytes += static_cast<char>(value);
  return bytes;
}

/** Bytes as hex pairs separated by spaces. */
inline std::string Hex(const std::string& bytes) {
  std::string hex;
  char part[4];
  for (unsigned char b : bytes) {
    std::snprintf(part, sizeof part, "%02X", b);
    if (!hex.empty()) hex += ' ';
    hex += part;
  }
  return hex;
}

using CodePoints = std::vector<uint32_t>;

/** A text of code points, each one element of the string. */
inline wxString Text(const CodePoints& chars) {
  std::wstring text;
  for (uint32_t c : chars) text += static_cast<wchar_t>(c);
  return wxString(text);
}

inline CodePoints Chars(const wxString& text) {
  CodePoints chars;
  for (wxString::const_iterator it = text.begin(); it != text.end(); ++it)
    chars.push_back(static_cast<uint32_t>((*it).GetValue()));
  return chars;
}

/** Code points as "U+XXXX" words, for messages. */
inline std::string Describe(const CodePoints& chars) {
  std::string text;
  char part[16];
  for (uint32_t c : chars) {
    std::snprintf(part, sizeof part, "%sU+%04X", text.empty() ? "" : " ", c);
    text += part;
  }
  return text;
}

}  // namespace codectest
