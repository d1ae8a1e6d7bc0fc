#pragma once

#include <wx/button.h>
#include <wx/menu.h>

#include <memory>

/**
 * A button with a down arrow that pops up a menu. The menu opens where the
 * mouse is when it is over the button (a click), else at the button's
 * centre (the keyboard). Its commands go to the button and from there up to
 * the window that holds it.
 */
class qolDropDownButton : public wxButton {
 public:
  qolDropDownButton(wxWindow* parent, wxWindowID id, const wxString& label);

  /** The menu to pop up; the button owns it. */
  void SetMenu(wxMenu* menu);
  wxMenu* GetMenu() const { return menu.get(); }

  /** Where the menu opens, in the button's coordinates. */
  wxPoint GetPopupPosition() const;

 private:
  void OnClick(wxCommandEvent& event);

  std::unique_ptr<wxMenu> menu;
};
