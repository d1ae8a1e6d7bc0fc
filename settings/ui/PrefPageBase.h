#pragma once

#include <wx/font.h>
#include <wx/panel.h>
#include <wx/sizer.h>

#include "qol/qolTypes.h"

class MainConfig;
class qoAuiConfig;
class wxTextCtrl;

/**
 * One page of the preferences: a panel that edits a group of settings of
 * the two copies the dialog works on (the application settings and the
 * toolbar settings). The dialog fills every page when it is shown, asks
 * every page to validate and then to take its controls' values on OK, and
 * asks the shown page to return its own settings to their defaults on
 * Reset.
 */
class PrefPageBase : public wxPanel {
 public:
  PrefPageBase(wxWindow* parent, wxWindowID id, MainConfig& config, qoAuiConfig& toolbar)
      : wxPanel(parent, id), config(config), toolbar(toolbar) {}

  /** False when a control holds a value that can't be taken; the page has
   *  then shown its message and put the focus on that control. */
  bool Validate() override { return true; }
  /** The settings of the copies into the controls. */
  bool TransferDataToWindow() override = 0;
  /** The controls' values into the copies. */
  bool TransferDataFromWindow() override = 0;
  /** The page's own settings of the copies back to their defaults (those
   *  of a freshly defaulted MainConfig and qoAuiConfig); the controls are
   *  refilled by the caller. */
  virtual void SetDefaults() = 0;

 protected:
  /** A titled group box added to `page` (expanding horizontally), with
   *  `description` as a line of text at its top when not empty. */
  wxStaticBoxSizer* AddGroup(wxSizer* page, const wxString& title, const wxString& description = wxString());
  /** A failed validation: `message` in an error box over the dialog, the
   *  focus on `control`. Returns false for Validate to return. */
  bool Refuse(wxWindow* control, const wxString& message);

  /** Whether a font setting can be taken: the blank one (the platform's
   *  font, which the list and the toolbar then show) or one that makes a
   *  font. */
  static bool IsUsableFont(const qolFontInfo& font);
  /** The font a setting shows: its own, else the platform's GUI font. */
  static wxFont ShownFont(const qolFontInfo& font);
  /** The font dialog, starting at `font`; true with the chosen font put
   *  into `font`. */
  bool ChooseFont(qolFontInfo& font);
  /** A font sample field shows `font` in itself and by name and size. */
  static void ShowFontSample(wxTextCtrl* sample, const qolFontInfo& font);

  MainConfig& config;
  qoAuiConfig& toolbar;
};
