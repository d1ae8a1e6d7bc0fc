/*
 * Passes a window's name and role to the GTK accessibility layer through the ATK object of its
 * native widget. On other platforms both calls do nothing, and GetName gives an empty string.
 */
#include "qol/ui/qolAccessible.h"

#include <wx/window.h>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace {
#ifdef __WXGTK__
AtkObject* AccessibleOf(wxWindow& window) {
  GtkWidget* widget = window.GetHandle();
  return widget != nullptr ? gtk_widget_get_accessible(widget) : nullptr;
}
#endif
}  // namespace

void qolAccessible::Describe(wxWindow& window, const wxString& name, Role role) {
#ifdef __WXGTK__
  AtkObject* accessible = AccessibleOf(window);
  // A window without a native widget yet, or without an ATK object, is left alone.
  if (accessible == nullptr) return;
  atk_object_set_name(accessible, name.utf8_str());
  // Role::Unchanged sets no role, so the widget keeps the one it already has.
  if (role == Role::StatusBar) atk_object_set_role(accessible, ATK_ROLE_STATUSBAR);
  if (role == Role::ToolBar) atk_object_set_role(accessible, ATK_ROLE_TOOL_BAR);
#else
  (void)window;
  (void)name;
  (void)role;
#endif
}

wxString qolAccessible::GetName(wxWindow& window) {
#ifdef __WXGTK__
  AtkObject* accessible = AccessibleOf(window);
  if (accessible == nullptr) return wxString();
  const char* name = atk_object_get_name(accessible);
  return name != nullptr ? wxString::FromUTF8(name) : wxString();
#else
  (void)window;
  return wxString();
#endif
}
