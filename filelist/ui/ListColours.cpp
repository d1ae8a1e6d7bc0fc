#include "filelist/ui/ListColours.h"

#include <wx/gdicmn.h>
#include <wx/settings.h>

#include <algorithm>
#include <cmath>

namespace {
// The colours the settings start with for the odd and even rows.
const qolColour kDefaultText(0, 0, 0), kDefaultOddBack(255, 255, 255), kDefaultEvenBack(240, 240, 255);

// Below this ratio a text is hard to read on its background; 3 is the
// usual floor for large or bold text, kept low so that chosen pairs of
// modest contrast stay as they were picked.
constexpr double kMinContrast = 3.0;

bool Same(const qolColour& a, const qolColour& b) {
  return a.red == b.red && a.green == b.green && a.blue == b.blue;
}

wxColour ToColour(const qolColour& c) {
  return wxColour(c.red, c.green, c.blue);
}

double Channel(unsigned char value) {
  const double c = value / 255.0;
  return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double RelativeLuminance(const wxColour& c) {
  return 0.2126 * Channel(c.Red()) + 0.7152 * Channel(c.Green()) + 0.0722 * Channel(c.Blue());
}

// `base` with `share` (0..1) of `tint` mixed in.
wxColour Mix(const wxColour& base, const wxColour& tint, double share) {
  auto mix = [share](unsigned char a, unsigned char b) {
    return static_cast<unsigned char>(std::lround(a * (1 - share) + b * share));
  };
  return wxColour(mix(base.Red(), tint.Red()), mix(base.Green(), tint.Green()),
                  mix(base.Blue(), tint.Blue()));
}
}  // namespace

ListColours::Theme ListColours::Theme::FromSystem() {
  return {wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOXTEXT),
          wxSystemSettings::GetColour(wxSYS_COLOUR_LISTBOX),
          wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHT)};
}

ListColours::ListColours(const qolColour (&texts)[StyleCount], const qolColour (&backs)[StyleCount],
                         const Theme& theme) {
  for (int i = 0; i < StyleCount; ++i) {
    text[i] = ToColour(texts[i]);
    back[i] = ToColour(backs[i]);
  }
  if (Same(texts[Odd], kDefaultText) && Same(backs[Odd], kDefaultOddBack)) {
    text[Odd] = theme.text;
    back[Odd] = theme.back;
  }
  if (Same(texts[Even], kDefaultText) && Same(backs[Even], kDefaultEvenBack)) {
    text[Even] = theme.text;
    back[Even] = Mix(theme.back, theme.highlight, 0.08);
  }
  for (int i = 0; i < StyleCount; ++i) text[i] = ReadableOn(text[i], back[i]);
}

double ListColours::Contrast(const wxColour& a, const wxColour& b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

wxColour ListColours::ReadableOn(const wxColour& wanted, const wxColour& back) {
  if (Contrast(wanted, back) >= kMinContrast) return wanted;
  return Contrast(*wxBLACK, back) >= Contrast(*wxWHITE, back) ? *wxBLACK : *wxWHITE;
}
