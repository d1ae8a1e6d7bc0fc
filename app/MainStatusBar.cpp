#include "app/MainStatusBar.h"

#include "qol/ui/qolAccessible.h"

MainStatusBar::MainStatusBar(wxWindow* parent, wxWindowID id, long style, const wxString& name)
    : wxStatusBar(parent, id, style, name) {
  UpdateAccessibleName();
}

void MainStatusBar::DoUpdateStatusText(int number) {
  wxStatusBar::DoUpdateStatusText(number);
  UpdateAccessibleName();
}

void MainStatusBar::UpdateAccessibleName() {
  // The fields a reader would see, in order; hidden and empty ones say
  // nothing.
  wxString name;
  for (int i = 0; i < GetFieldsCount(); ++i) {
    const wxString text = GetStatusText(i);
    if (text.empty() || GetStatusWidth(i) == 0) continue;
    if (!name.empty()) name << ", ";
    name << text;
  }
  qolAccessible::Describe(*this, name, qolAccessible::Role::StatusBar);
}
