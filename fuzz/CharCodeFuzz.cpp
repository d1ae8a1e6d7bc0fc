// Arbitrary bytes through detection, every decoder, and the decoded text back
// through every encoder: no crash, no hang, no read out of bounds, and every
// output bounded by its input (a decoder makes at most one character of a
// byte; an encoder writes at most 8 bytes a character and a final escape).
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "qol/qolCharCode.h"
#include "qol/qolLineFeed.h"

namespace {

const CharCodeId kCodes[] = {CharCode::Ascii,   CharCode::EucJp,   CharCode::ShiftJis,
                             CharCode::Jis,     CharCode::Utf8,    CharCode::Utf16BE,
                             CharCode::Utf16LE, CharCode::Utf32BE, CharCode::Utf32LE};

void Require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const qolCharCode english("English", "ISO-8859-1");
  static const qolCharCode japanese("Japanese", "SHIFT_JIS");
  const char* bytes = reinterpret_cast<const char*>(data);

  for (const qolCharCode* service : {&english, &japanese}) {
    const CharCodeId id = service->Detect(bytes, size);
    Require(id >= 0 && id < CharCode::Auto && service->IsEnabled(id));
  }
  size_t markLength = 0;
  qolCharCode::DetectBom(bytes, size, &markLength);
  Require(markLength <= size);

  for (CharCodeId from : kCodes) {
    const auto decoder = qolCharCode::CreateCodec(from);
    Require(decoder->ProbeChar(bytes, size) <= static_cast<int>(size));
    const int length = decoder->CharLength(bytes, size);
    Require(size == 0 ? length == 0 : (length >= 1 && length <= static_cast<int>(size)));

    wxString text;
    decoder->Decode(bytes, size, text);
    Require(text.length() <= size);
    for (CharCodeId to : kCodes) {
      std::string encoded;
      qolCharCode::Encode(text, to, encoded);
      Require(encoded.size() <= text.length() * 8 + 3);
    }
    DetectLineFeed(text);
    Require(ConvertLineFeeds(text, LfCode::CrLf).length() <= 2 * text.length());
    qolCharCode::GetDisplayWidth(text);
  }
  return 0;
}
