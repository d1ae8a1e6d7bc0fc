/*
 * Reads each display's geometry from wxDisplay into a qolDisplayList, and registers that reader as
 * the display provider used by the settings' display fitting.
 */
#include "qol/ui/qolDisplays.h"

#include <wx/display.h>

qolDisplayList qolGetScreenDisplays() {
  qolDisplayList displays;
  const unsigned count = wxDisplay::GetCount();
  for (unsigned i = 0; i < count; ++i) {
    const wxRect r = wxDisplay(i).GetGeometry();
    displays.push_back(qolRect{r.x, r.y, r.width, r.height});
  }
  return displays;
}

void qolInstallDisplayProvider() { SetDisplayProvider(&qolGetScreenDisplays); }
