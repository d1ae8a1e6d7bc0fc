#include "qol/qolFileNameConv.h"

#include <cstring>
#include <cwchar>

#include "qol/qolCodeUtf8.h"

namespace {
/**
 * Names as bytes, both ways, by the rule of the checksum file codec
 * (qolCodeUtf8): standard UTF-8, every byte outside a sequence as the
 * character that stands for it, and the sequence of such a character as
 * its bytes. The toolkit's own converter with MAP_INVALID_UTF8_TO_PUA reads
 * a real U+1000E9 (F4 80 83 A9) as that character and writes it as the
 * byte E9: two names, one text. Here every name has a text of its own.
 */
class ByteNameConv : public wxMBConv {
 public:
  size_t ToWChar(wchar_t* dst, size_t dstLen, const char* src, size_t srcLen = wxNO_LEN) const override {
    if (src == nullptr) return wxCONV_FAILED;
    // A length not given: up to and with the terminating zero.
    if (srcLen == wxNO_LEN) srcLen = std::strlen(src) + 1;
    const uint8_t* s = reinterpret_cast<const uint8_t*>(src);
    size_t n = 0;
    for (size_t i = 0; i < srcLen; ++n) {
      uint32_t c = s[i];
      int length = 1;
      if (c >= 0x80) {
        length = qolCodeUtf8::ReadSequence(s + i, srcLen - i, &c);
        if (length == 0) {
          c = qolCodeUtf8::kByteBase + s[i];
          length = 1;
        }
      }
      i += static_cast<size_t>(length);
      if (dst == nullptr) continue;
      if (n >= dstLen) return wxCONV_FAILED;
      dst[n] = static_cast<wchar_t>(c);
    }
    return n;
  }

  size_t FromWChar(char* dst, size_t dstLen, const wchar_t* src, size_t srcLen = wxNO_LEN) const override {
    if (src == nullptr) return wxCONV_FAILED;
    if (srcLen == wxNO_LEN) srcLen = std::wcslen(src) + 1;
    size_t n = 0;
    for (size_t i = 0; i < srcLen; ++i) {
      const uint32_t c = static_cast<uint32_t>(src[i]);
      uint8_t bytes[4];
      size_t length = 1;
      if (c < 0x80 || qolCodeUtf8::IsByteChar(c)) {
        bytes[0] = static_cast<uint8_t>(c);
      } else if (c < 0x800) {
        bytes[0] = static_cast<uint8_t>(0xC0 | (c >> 6));
        bytes[1] = static_cast<uint8_t>(0x80 | (c & 0x3F));
        length = 2;
      } else if (c < 0x10000) {
        // A lone surrogate names no file.
        if (c - 0xD800u < 0x800u) return wxCONV_FAILED;
        bytes[0] = static_cast<uint8_t>(0xE0 | (c >> 12));
        bytes[1] = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
        bytes[2] = static_cast<uint8_t>(0x80 | (c & 0x3F));
        length = 3;
      } else if (c <= 0x10FFFF) {
        bytes[0] = static_cast<uint8_t>(0xF0 | (c >> 18));
        bytes[1] = static_cast<uint8_t>(0x80 | ((c >> 12) & 0x3F));
        bytes[2] = static_cast<uint8_t>(0x80 | ((c >> 6) & 0x3F));
        bytes[3] = static_cast<uint8_t>(0x80 | (c & 0x3F));
        length = 4;
      } else {
        return wxCONV_FAILED;
      }
      if (dst != nullptr) {
        if (n + length > dstLen) return wxCONV_FAILED;
        std::memcpy(dst + n, bytes, length);
      }
      n += length;
    }
    return n;
  }

  size_t GetMBNulLen() const override { return 1; }
  wxMBConv* Clone() const override { return new ByteNameConv; }
};

// Never destroyed: the toolkit keeps a pointer to it and may convert a
// name while the process ends. Where wchar_t has 16 bits names are no
// bytes and the toolkit's converter serves.
wxMBConv& Converter() {
  static wxMBConv* const converter = sizeof(wchar_t) == 4
                                         ? static_cast<wxMBConv*>(new ByteNameConv)
                                         : new wxMBConvUTF8(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
  return *converter;
}
}  // namespace

void qolFileNameConv::Install() {
  wxConvFileName = &Converter();
}

const wxMBConv& qolFileNameConv::Get() {
  return Converter();
}

wxString qolFileNameConv::FromBytes(const char* bytes) {
  return bytes != nullptr ? wxString(bytes, Converter()) : wxString();
}

std::string qolFileNameConv::ToBytes(const wxString& text) {
  // The checksum file codec maps the stand-in characters alike and, unlike
  // the converter, never gives up on a text.
  std::string bytes;
  if (!text.empty()) qolCodeUtf8().Encode(text, bytes);
  return bytes;
}
