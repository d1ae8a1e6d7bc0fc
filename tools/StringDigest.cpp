/*
 * Encodes a text in a character code, then keeps the byte count, a lowercase hexadecimal dump and
 * the hash of those bytes as display strings.
 */
#include "tools/StringDigest.h"

#include <string>

#include "hash/HashMgr.h"
#include "qol/qolCharCode.h"

StringDigest::StringDigest(const wxString& text, int charCode, int hashType, const HashFormat& format) {
  std::string bytes;
  // Empty text is never encoded, so converted stays true and the fields show "0", an empty dump
  // and the hash of zero bytes.
  if (!text.empty()) converted = qolCharCode::Encode(text, qolCharCode::ToNativeId(charCode), bytes);
  lengthText = wxString::Format("%u", static_cast<unsigned>(bytes.size()));
  static const char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(bytes.size() * 3);
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i > 0) hex.push_back(' ');
    const auto b = static_cast<unsigned char>(bytes[i]);
    // The high nibble comes first, so byte 0x4F gives "4f".
    hex.push_back(kHex[b >> 4]);
    hex.push_back(kHex[b & 0xF]);
  }
  dump = wxString::FromAscii(hex.c_str());
  value = wxString::FromUTF8(ComputeHash(hashType, bytes.data(), bytes.size(), format));
}
