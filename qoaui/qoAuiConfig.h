#pragma once

#include <array>

#include <wx/config.h>
#include <wx/string.h>

#include "qol/qolTypes.h"

/**
 * The toolbar settings: whether the toolbar and its labels are shown, the
 * colour theme with its colour table, and a saved pane layout. One instance
 * serves the process (Get()); the preferences edit a copy.
 */
class qoAuiConfig {
 public:
  static constexpr int kThemeCount = 4;
  static constexpr int kColourCount = 13;

  static qoAuiConfig& Get();

  /** Theme 0, toolbar shown, labels as given, no layout. */
  void Init(bool showToolbarText);

  /** False for an index outside 0..3; otherwise makes it the theme and
   *  fills the colour table from it. */
  bool SetTheme(int index);
  int GetTheme() const { return theme; }

  /** "Standard", "Black", "Grey" or "Aqua" (untranslated); empty for any
   *  other index. */
  static wxString GetThemeName(int index);
  /** The index of an exact theme name; -1. */
  static int FindTheme(const wxString& name);

  /** The colour of a table slot; black outside 0..12. Slots 0..9 are the
   *  docking manager's colours, 2 and 3 the toolbar's gradient. */
  qolColour GetColour(int slot) const;

  /** Reads path + "/Theme" (a theme name; an unknown one keeps the theme),
   *  "/ShowToolbar", "/ShowToolbarText" (non-zero is true) and
   *  "/Perspective"; what can't be read stays. Always true. */
  bool Load(const wxConfigBase& store, const wxString& path);
  /** Writes the four values in that order; false at the first failure. */
  bool Save(wxConfigBase& store, const wxString& path) const;

  /** Same theme, flags and perspective (the table follows the theme). */
  bool operator==(const qoAuiConfig& other) const;
  bool operator!=(const qoAuiConfig& other) const { return !(*this == other); }

  bool showToolbar = true;
  bool showToolbarText = true;
  /** A docking manager perspective; empty when none. */
  wxString perspective;

 private:
  /** -1 until Init(). */
  int theme = -1;
  std::array<qolColour, kColourCount> colours{};
};
