/*
 * Converts between qolFontInfo and wxFont. Family and style are range-checked, and fall back to
 * the default family and normal style. The weight goes through the stored 90, 91 and 92 numbering
 * in both directions. An unset info with a positive point size gives the default GUI font at that
 * size.
 */
#include "qol/ui/qolFontConv.h"

#include <wx/settings.h>

namespace {
wxFontWeight WeightOf(int stored) {
  switch (stored) {
    case 91:
      return wxFONTWEIGHT_LIGHT;
    case 92:
      return wxFONTWEIGHT_BOLD;
    default:
      return wxFONTWEIGHT_NORMAL;
  }
}

int StoredWeight(int weight) {
  // 600 and above store as bold and 300 and below as light, so 500 stores 90.
  if (weight >= wxFONTWEIGHT_SEMIBOLD) return 92;
  if (weight <= wxFONTWEIGHT_LIGHT) return 91;
  return 90;
}

wxFontFamily FamilyOf(int stored) {
  // Any stored value outside the toolkit's family range becomes the default family.
  return stored >= wxFONTFAMILY_DEFAULT && stored <= wxFONTFAMILY_TELETYPE ? static_cast<wxFontFamily>(stored)
                                                                            : wxFONTFAMILY_DEFAULT;
}

wxFontStyle StyleOf(int stored) {
  return stored == wxFONTSTYLE_ITALIC || stored == wxFONTSTYLE_SLANT ? static_cast<wxFontStyle>(stored)
                                                                      : wxFONTSTYLE_NORMAL;
}
}  // namespace

wxFont qolFontConv::ToFont(const qolFontInfo& info) {
  if (!info.IsSet()) {
    if (info.pointSize <= 0) return wxNullFont;
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.SetPointSize(info.pointSize);
    return font;
  }
  wxFont font(info.pointSize, FamilyOf(info.family), StyleOf(info.style), WeightOf(info.weight), info.underlined,
              info.faceName, static_cast<wxFontEncoding>(info.encoding));
  // A font the toolkit can't build gives the null font, so the caller keeps its own default.
  return font.IsOk() ? font : wxNullFont;
}

qolFontInfo qolFontConv::ToInfo(const wxFont& font) {
  qolFontInfo info;
  if (!font.IsOk()) return info;
  info.pointSize = font.GetPointSize();
  info.family = font.GetFamily();
  info.style = font.GetStyle();
  info.weight = StoredWeight(font.GetNumericWeight());
  info.underlined = font.GetUnderlined();
  info.faceName = font.GetFaceName();
  info.encoding = font.GetEncoding();
  return info;
}
