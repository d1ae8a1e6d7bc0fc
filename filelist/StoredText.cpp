#include "filelist/StoredText.h"

#include <type_traits>

namespace StoredText {

namespace {
using Unit = std::make_unsigned<wchar_t>::type;

// The number of bytes after the lead byte, and the value bits of the lead
// byte. Leads grow with the length of the sequence, so a longer sequence
// (a larger value) always sorts after a shorter one.
struct Lead {
  unsigned following;
  unsigned char mask;
};

Lead LeadOf(unsigned char b) {
  if (b < 0xC0) return {0, 0x7F};
  if (b < 0xE0) return {1, 0x1F};
  if (b < 0xF0) return {2, 0x0F};
  if (b < 0xF8) return {3, 0x07};
  if (b < 0xFC) return {4, 0x03};
  if (b < 0xFE) return {5, 0x01};
  return {6, 0x00};
}

void AppendUnit(std::string& out, uint32_t v) {
  if (v < 0x80) {
    out.push_back(static_cast<char>(v));
    return;
  }
  // The number of continuation bytes, each carrying six bits.
  unsigned following;
  unsigned char lead;
  if (v < 0x800) {
    following = 1, lead = 0xC0;
  } else if (v < 0x10000) {
    following = 2, lead = 0xE0;
  } else if (v < 0x200000) {
    following = 3, lead = 0xF0;
  } else if (v < 0x4000000) {
    following = 4, lead = 0xF8;
  } else if (v < 0x80000000u) {
    following = 5, lead = 0xFC;
  } else {
    following = 6, lead = 0xFE;
  }
  out.push_back(static_cast<char>(lead | (following * 6 < 32 ? v >> (following * 6) : 0)));
  for (unsigned k = following; k-- > 0;) out.push_back(static_cast<char>(0x80 | ((v >> (k * 6)) & 0x3F)));
}
}  // namespace

void Append(std::string& out, const wxString& text) {
  const wxChar* units = text.wx_str();
  const size_t length = text.length();
  out.reserve(out.size() + length);
  for (size_t i = 0; i < length; ++i) AppendUnit(out, static_cast<Unit>(units[i]));
}

uint32_t NextUnit(std::string_view stored, size_t& pos) {
  const unsigned char b = static_cast<unsigned char>(stored[pos++]);
  const Lead lead = LeadOf(b);
  uint32_t v = b & lead.mask;
  for (unsigned k = 0; k < lead.following; ++k)
    v = (v << 6) | (static_cast<unsigned char>(stored[pos++]) & 0x3F);
  return v;
}

wxString ToString(std::string_view stored) {
  std::wstring units;
  units.reserve(stored.size());
  if (IsAscii(stored)) {
    units.assign(stored.begin(), stored.end());
  } else {
    for (size_t pos = 0; pos < stored.size();) units.push_back(static_cast<wchar_t>(NextUnit(stored, pos)));
  }
  return wxString(units.data(), units.size());
}

bool IsAscii(std::string_view stored) {
  for (char c : stored) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

}  // namespace StoredText
