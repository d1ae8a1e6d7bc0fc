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
  // The checksum file codec maps the stand-in characters alike and, unlike
  // the toolkit's converter, never gives up on a text.
  std::string bytes;
  if (!text.empty()) qolCodeUtf8().Encode(text, bytes);
  return bytes;
}
