/*
 * Builds the toolbar preferences page: whether the toolbar and its labels show, its theme, and a
 * read-only sample with a button for the hash choice font. TransferDataToWindow copies the toolbar
 * settings and the config's font into the controls, and TransferDataFromWindow copies them back.
 * Between the two calls the font lives only in the member `font`, which ChangeFont and the Choose
 * button replace and ShowFont displays. Validate checks that member and refuses it by pointing at
 * the sample field.
 */
#include "settings/ui/PrefPageToolbar.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/fontdlg.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "qoaui/qoAuiConfig.h"
#include "qoaui/ui/qoAuiThemeChoice.h"
#include "qol/ui/qolFontConv.h"
#include "settings/MainConfig.h"

PrefPageToolbar::PrefPageToolbar(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar)
    : PrefPageBase(parent, kPanelId, config, toolbar) {
  auto* page = new wxBoxSizer(wxVERTICAL);

  wxStaticBoxSizer* showGroup = AddGroup(page, _("Show"));
  showCheck = new wxCheckBox(showGroup->GetStaticBox(), kShowToolbarId, _("Show the toolbar"));
  textCheck = new wxCheckBox(showGroup->GetStaticBox(), wxID_ANY, _("Show the text string in the toolbar"));
  showGroup->Add(showCheck, 0, wxALL, 5);
  showGroup->Add(textCheck, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);

  wxStaticBoxSizer* themeGroup = AddGroup(page, _("Theme"));
  themeChoice = new qoAuiThemeChoice(themeGroup->GetStaticBox(), wxID_ANY);
  themeGroup->Add(themeChoice, 0, wxALL, 5);

  wxStaticBoxSizer* fontGroup = AddGroup(page, _("Hash Choice Font"));
  wxWindow* fontBox = fontGroup->GetStaticBox();
  auto* fontRow = new wxBoxSizer(wxHORIZONTAL);
  // A read-only field rather than a label, so that a refused font can put
  // the focus on it.
  fontSample = new wxTextCtrl(fontBox, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
  fontRow->Add(fontSample, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  auto* choose = new wxButton(fontBox, kChooseFontId, _("Choose..."));
  choose->SetToolTip(_("Select the font"));
  fontRow->Add(choose, 0, wxALIGN_CENTER_VERTICAL);
  fontGroup->Add(fontRow, 0, wxEXPAND | wxALL, 5);

  SetSizer(page);
  choose->Bind(wxEVT_BUTTON, &PrefPageToolbar::OnChooseFont, this);
}

PrefPageBase* PrefPageToolbar::Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar) {
  return new PrefPageToolbar(parent, config, toolbar);
}

bool PrefPageToolbar::Validate() {
  if (!IsUsableFont(font)) return Refuse(fontSample, _("Wrong hash choice font"));
  return true;
}

bool PrefPageToolbar::TransferDataToWindow() {
  showCheck->SetValue(toolbar.showToolbar);
  textCheck->SetValue(toolbar.showToolbarText);
  themeChoice->SetTheme(toolbar.GetTheme());
  // The page edits its own copy of the font; config changes only in TransferDataFromWindow.
  font = config.toolbarHashFont;
  ShowFont();
  return true;
}

bool PrefPageToolbar::TransferDataFromWindow() {
  toolbar.showToolbar = showCheck->GetValue();
  toolbar.showToolbarText = textCheck->GetValue();
  toolbar.SetTheme(themeChoice->GetTheme());
  config.toolbarHashFont = font;
  return true;
}

void PrefPageToolbar::SetDefaults() {
  // The toolbar's defaults are those start-up gives it: labels shown. The
  // saved pane layout is no setting of this page.
  qoAuiConfig defaults;
  defaults.Init(true);
  toolbar.showToolbar = defaults.showToolbar;
  toolbar.showToolbarText = defaults.showToolbarText;
  toolbar.SetTheme(defaults.GetTheme());
  // SetDefaults writes straight into toolbar and config, not into the controls, so they show the
  // defaults only after a later TransferDataToWindow.
  config.toolbarHashFont = MainConfig().toolbarHashFont;
}

void PrefPageToolbar::ChangeFont(const qolFontInfo& chosen) {
  font = chosen;
  ShowFont();
}

void PrefPageToolbar::OnChooseFont(wxCommandEvent&) {
  // The dialog works on a copy, so when ChooseFont returns false, `font` and the sample stay as
  // they were.
  qolFontInfo chosen = font;
  if (ChooseFont(chosen)) ChangeFont(chosen);
}

void PrefPageToolbar::ShowFont() {
  ShowFontSample(fontSample, font);
  Layout();
}
