#pragma once

#include <wx/aui/framemanager.h>

#include "qoaui/qoAuiConfig.h"

/**
 * The docking manager in the colours of the current theme: vertical caption
 * gradients, the given sash size and the theme's ten docking colours.
 */
class qoAuiManager : public wxAuiManager {
 public:
  /** Manages the window with the flags; applies the global config's theme. */
  qoAuiManager(wxWindow* managed, unsigned int flags, int sashSize);

  /** Sets the ten docking colours (background, sash, active and inactive
   *  caption with gradient and text, border, gripper) from table slots
   *  0..9. False when the config has no valid theme. */
  bool ApplyTheme(const qoAuiConfig& config);

  /** Keeps the current pane layout in the manager. */
  void SaveLayout() { layout = SavePerspective(); }
  /** Keeps the current pane layout in a config. */
  void SaveLayout(qoAuiConfig& config) { config.perspective = SavePerspective(); }
  /** Restores the layout kept by SaveLayout(); false when none is kept. */
  bool LoadLayout() { return LoadLayout(layout); }
  /** Restores a layout and updates the window; false for an empty one. */
  bool LoadLayout(const wxString& perspective);

 private:
  wxString layout;
};
