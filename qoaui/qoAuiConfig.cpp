/*
 * Holds the process-wide toolbar settings: the theme index with a 13-slot colour table drawn from
 * four fixed themes of nine base colours, the toolbar and label flags, and a pane layout string.
 * The theme is stored by its untranslated name, so Load maps the name back through FindTheme and
 * SetTheme refills the table. Because theme starts at -1, the SetTheme(0) inside Init always fills
 * the table.
 */
#include "qoaui/qoAuiConfig.h"

#include <wx/translation.h>

#include "qol/qolConfig.h"

namespace {
// The names are the settings' values; the theme choice shows them translated.
const char* const kThemeNames[qoAuiConfig::kThemeCount] = {wxTRANSLATE("Standard"), wxTRANSLATE("Black"),
                                                           wxTRANSLATE("Grey"), wxTRANSLATE("Aqua")};

// The nine base colours B1..B9 of each theme.
const qolColour kBaseColours[qoAuiConfig::kThemeCount][9] = {
    {{240, 240, 238}, {246, 246, 238}, {198, 198, 184}, {0, 0, 0}, {0, 0, 0}, {153, 153, 153}, {17, 17, 17},
     {172, 168, 153}, {119, 119, 119}},
    {{34, 34, 34}, {119, 119, 119}, {34, 34, 34}, {238, 238, 238}, {238, 238, 238}, {17, 17, 17}, {17, 17, 17},
     {0, 0, 0}, {0, 0, 0}},
    {{232, 232, 234}, {252, 252, 255}, {172, 172, 175}, {17, 17, 17}, {17, 17, 17}, {136, 136, 136}, {17, 17, 17},
     {156, 156, 159}, {102, 102, 102}},
    {{238, 255, 255}, {238, 255, 255}, {169, 207, 255}, {17, 17, 20}, {17, 17, 20}, {136, 136, 170}, {17, 17, 20},
     {0, 191, 255}, {102, 102, 204}},
};

// Which base colour (1-based) fills each slot of the colour table.
const int kSlotBase[qoAuiConfig::kColourCount] = {1, 1, 2, 3, 2, 3, 4, 4, 8, 9, 5, 6, 7};

bool IsValidTheme(int index) { return index >= 0 && index < qoAuiConfig::kThemeCount; }
}  // namespace

qoAuiConfig& qoAuiConfig::Get() {
  static qoAuiConfig instance;
  return instance;
}

void qoAuiConfig::Init(bool showText) {
  SetTheme(0);
  showToolbar = true;
  showToolbarText = showText;
  perspective.clear();
}

bool qoAuiConfig::SetTheme(int index) {
  if (!IsValidTheme(index)) return false;
  // Returning early is harmless because the table already matches this theme.
  if (index == theme) return true;
  theme = index;
  // kSlotBase is 1-based. For example, slot 8 maps to base 8, which is kBaseColours[index][7], or
  // {172, 168, 153} in theme 0.
  for (int slot = 0; slot < kColourCount; ++slot) colours[slot] = kBaseColours[index][kSlotBase[slot] - 1];
  return true;
}

wxString qoAuiConfig::GetThemeName(int index) { return IsValidTheme(index) ? kThemeNames[index] : ""; }

int qoAuiConfig::FindTheme(const wxString& name) {
  for (int i = 0; i < kThemeCount; ++i) {
    // The comparison is exact and case-sensitive against the untranslated name, so a translated
    // name finds nothing.
    if (name == kThemeNames[i]) return i;
  }
  return -1;
}

qolColour qoAuiConfig::GetColour(int slot) const {
  return slot >= 0 && slot < kColourCount ? colours[slot] : qolColour();
}

bool qoAuiConfig::Load(const wxConfigBase& store, const wxString& path) {
  // The current theme's name is the fallback. An unreadable entry then resolves to the same theme,
  // and a theme of -1 gives an empty name, which FindTheme rejects.
  wxString name = GetThemeName(theme);
  ReadString(store, path + "/Theme", name);
  const int index = FindTheme(name);
  if (index >= 0) SetTheme(index);
  ReadBool(store, path + "/ShowToolbar", showToolbar);
  ReadBool(store, path + "/ShowToolbarText", showToolbarText);
  ReadString(store, path + "/Perspective", perspective);
  return true;
}

bool qoAuiConfig::Save(wxConfigBase& store, const wxString& path) const {
  // The && chain stops writing at the first failed write.
  return WriteString(store, path + "/Theme", GetThemeName(theme)) &&
         WriteBool(store, path + "/ShowToolbar", showToolbar) &&
         WriteBool(store, path + "/ShowToolbarText", showToolbarText) &&
         WriteString(store, path + "/Perspective", perspective);
}

bool qoAuiConfig::operator==(const qoAuiConfig& o) const {
  // The colours are left out because they follow from theme.
  return theme == o.theme && showToolbar == o.showToolbar && showToolbarText == o.showToolbarText &&
         perspective == o.perspective;
}
