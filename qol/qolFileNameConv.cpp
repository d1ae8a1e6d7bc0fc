#include "qol/qolFileNameConv.h"

#include "qol/qolCodeUtf8.h"

namespace {
// Never destroyed: the toolkit keeps a pointer to it and may convert a
// name while the process ends.
wxMBConvUTF8& Converter() {
  static wxMBConvUTF8* const converter = new wxMBConvUTF8(wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA);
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
  std::string bytes;
  if (text.empty()) return bytes;
  // The bytes the system is given for the name: a name read from a
  // directory comes out as the bytes it was read as, also where the
  // converter took them for a character that UTF-8 has no more (the old
  // five-byte form, a value above U+10FFFF).
  size_t length = 0;
  const wxCharBuffer converted = Converter().cWC2MB(text.wc_str(), text.length(), &length);
  if (converted.data() != nullptr && length != wxCONV_FAILED) return std::string(converted.data(), length);
  // The checksum file codec maps the stand-in characters alike and, unlike
  // the converter, never gives up on a text.
  qolCodeUtf8().Encode(text, bytes);
  return bytes;
}
