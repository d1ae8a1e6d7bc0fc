#pragma once

#include <vector>

#include "settings/ui/PrefPageBase.h"

class qolCharCodeChoice;
class qolLfCodeChoice;
class wxCheckBox;
class wxRadioButton;

/**
 * The page "Checksum File 3": whether the save dialog starts from the last
 * format read or written, or from a fixed one, and that fixed format's path
 * style, separator, character code with byte order mark, and line feed. The
 * fixed values are enabled only while "Fixed format" is chosen; "Write BOM"
 * moreover only for a code that has a byte order mark.
 */
class PrefPageChecksum3 : public PrefPageBase {
 public:
  static constexpr int kPanelId = 3000;
  static constexpr int kLastFormatId = 3001;
  static constexpr int kFixedFormatId = 3002;
  static constexpr int kCharCodeId = 3003;

  PrefPageChecksum3(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);
  static PrefPageBase* Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);

  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;
  void SetDefaults() override;

  wxRadioButton* GetLastRadio() const { return lastRadio; }
  wxRadioButton* GetFixedRadio() const { return fixedRadio; }
  wxRadioButton* GetAbsoluteRadio() const { return absoluteRadio; }
  wxRadioButton* GetRelativeRadio() const { return relativeRadio; }
  wxCheckBox* GetUnixPathCheck() const { return unixPathCheck; }
  qolCharCodeChoice* GetCharCodeChoice() const { return charCode; }
  wxCheckBox* GetBomCheck() const { return bomCheck; }
  qolLfCodeChoice* GetLfCodeChoice() const { return lfCode; }

 private:
  /** Enables the fixed format's controls by the chosen format type and
   *  "Write BOM" by the chosen code too. */
  void UpdateEnabling();

  wxRadioButton* lastRadio = nullptr;
  wxRadioButton* fixedRadio = nullptr;
  wxRadioButton* absoluteRadio = nullptr;
  wxRadioButton* relativeRadio = nullptr;
  wxCheckBox* unixPathCheck = nullptr;
  qolCharCodeChoice* charCode = nullptr;
  wxCheckBox* bomCheck = nullptr;
  qolLfCodeChoice* lfCode = nullptr;
  /** The fixed format's controls and labels, "Write BOM" aside. */
  std::vector<wxWindow*> fixedControls;
};
