#pragma once

#include <wx/string.h>

class wxWindow;

/**
 * What assistive technology (a screen reader) is told about a window the
 * toolkit draws itself: its name and its role. A native control names
 * itself from its label; a self-drawn one (a status bar, a tool bar, a
 * report list) is an unnamed panel to a screen reader until it is told.
 * On platforms without such a bridge the calls do nothing.
 */
class qolAccessible {
 public:
  enum class Role { Unchanged, StatusBar, ToolBar };

  /** Sets the name a screen reader reads for `window`, and its role. */
  static void Describe(wxWindow& window, const wxString& name, Role role = Role::Unchanged);
  /** The name set for `window` (or the one the toolkit gave it). */
  static wxString GetName(wxWindow& window);
};
