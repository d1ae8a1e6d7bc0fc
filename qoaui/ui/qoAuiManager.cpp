/*
 * Sets up the docking manager's art with a vertical caption gradient, the given sash size and the
 * colours of the global config's theme. ApplyTheme can be called again later with another config,
 * and LoadLayout restores the perspective strings kept by SaveLayout.
 */
#include "qoaui/ui/qoAuiManager.h"

#include <wx/aui/dockart.h>

qoAuiManager::qoAuiManager(wxWindow* managed, unsigned int flags, int sashSize) : wxAuiManager(managed, flags) {
  wxAuiDockArt* art = GetArtProvider();
  art->SetMetric(wxAUI_DOCKART_GRADIENT_TYPE, wxAUI_GRADIENT_VERTICAL);
  art->SetMetric(wxAUI_DOCKART_SASH_SIZE, sashSize);
  ApplyTheme(qoAuiConfig::Get());
}

bool qoAuiManager::ApplyTheme(const qoAuiConfig& config) {
  // A theme index with no name leaves the current colours untouched.
  if (qoAuiConfig::GetThemeName(config.GetTheme()).empty()) return false;
  // The toolkit numbers these ten colours 5..14 in this order.
  static const int kIds[] = {
      wxAUI_DOCKART_BACKGROUND_COLOUR,         wxAUI_DOCKART_SASH_COLOUR,
      wxAUI_DOCKART_ACTIVE_CAPTION_COLOUR,     wxAUI_DOCKART_ACTIVE_CAPTION_GRADIENT_COLOUR,
      wxAUI_DOCKART_INACTIVE_CAPTION_COLOUR,   wxAUI_DOCKART_INACTIVE_CAPTION_GRADIENT_COLOUR,
      wxAUI_DOCKART_ACTIVE_CAPTION_TEXT_COLOUR, wxAUI_DOCKART_INACTIVE_CAPTION_TEXT_COLOUR,
      wxAUI_DOCKART_BORDER_COLOUR,             wxAUI_DOCKART_GRIPPER_COLOUR,
  };
  wxAuiDockArt* art = GetArtProvider();
  // Slot n of the config's table goes to kIds[n], so the table order must match that list.
  for (int slot = 0; slot < 10; ++slot) {
    const qolColour c = config.GetColour(slot);
    art->SetColour(kIds[slot], wxColour(c.red, c.green, c.blue));
  }
  return true;
}

bool qoAuiManager::LoadLayout(const wxString& perspective) {
  if (perspective.empty()) return false;
  // True asks the manager to update the window after loading.
  return LoadPerspective(perspective, true);
}
