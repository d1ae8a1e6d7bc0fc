#pragma once

#include "qol/qolTypes.h"
#include "settings/ui/PrefPageBase.h"

class qoAuiThemeChoice;
class wxCheckBox;
class wxTextCtrl;

/**
 * The page "Toolbar": whether the toolbar and its labels are shown, its
 * colour theme, and the font of the hash type choice on it.
 */
class PrefPageToolbar : public PrefPageBase {
 public:
  static constexpr int kPanelId = 3400;
  static constexpr int kShowToolbarId = 3401;
  static constexpr int kChooseFontId = 3402;

  PrefPageToolbar(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);
  static PrefPageBase* Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);

  bool Validate() override;
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;
  void SetDefaults() override;

  /** Takes `font` as the hash choice font, as a choice in the font dialog
   *  does. */
  void ChangeFont(const qolFontInfo& font);

  wxCheckBox* GetShowToolbarCheck() const { return showCheck; }
  wxCheckBox* GetShowTextCheck() const { return textCheck; }
  qoAuiThemeChoice* GetThemeChoice() const { return themeChoice; }
  wxTextCtrl* GetFontSample() const { return fontSample; }

 private:
  void OnChooseFont(wxCommandEvent& event);
  void ShowFont();

  qolFontInfo font;
  wxCheckBox* showCheck;
  wxCheckBox* textCheck;
  qoAuiThemeChoice* themeChoice;
  wxTextCtrl* fontSample;
};
