#pragma once

#include <array>

#include "qol/qolTypes.h"
#include "settings/ui/PrefPageBase.h"

class qolColourPanel;
class wxButton;
class wxListCtrl;
class wxTextCtrl;

/**
 * The page "File List 1": the font and the row colours of the file list,
 * with a sample list drawn in them.
 */
class PrefPageFileList1 : public PrefPageBase {
 public:
  static constexpr int kPanelId = 3100;
  static constexpr int kChooseFontId = 3101;
  /** The colour panels, in the order shown. */
  enum Panel { PanelOdd, PanelEven, PanelError, PanelHashError, PanelCount };
  /** Rows of the sample list: normal rows, then one of each error. */
  static constexpr int kNormalRows = 4;

  PrefPageFileList1(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);
  static PrefPageBase* Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);

  bool Validate() override;
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;
  void SetDefaults() override;

  /** Takes `font` as the list font, as a choice in the font dialog does. */
  void ChangeFont(const qolFontInfo& font);

  wxTextCtrl* GetFontSample() const { return fontSample; }
  qolColourPanel* GetColourPanel(Panel panel) const { return panels[panel]; }
  wxListCtrl* GetSampleList() const { return sample; }

 private:
  void OnChooseFont(wxCommandEvent& event);
  /** The font sample and the sample list show the font and colours held. */
  void ShowSample();

  qolFontInfo font;
  wxTextCtrl* fontSample;
  std::array<qolColourPanel*, PanelCount> panels{};
  wxListCtrl* sample;
};
