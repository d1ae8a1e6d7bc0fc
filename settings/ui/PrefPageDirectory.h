/*
 * Declares the Directory preference page with two check boxes, one for hidden directories and one
 * for searching sub-directories. The getters return these boxes, which start as null pointers, so
 * tests and other code can reach the controls.
 */
#pragma once

#include "settings/ui/PrefPageBase.h"

class wxCheckBox;

/** The page "Directory": hidden directories and the search of
 *  sub-directories. */
class PrefPageDirectory : public PrefPageBase {
 public:
  static constexpr int kPanelId = 2700;

  PrefPageDirectory(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);
  static PrefPageBase* Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);

  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;
  void SetDefaults() override;

  wxCheckBox* GetHiddenCheck() const { return hiddenCheck; }
  wxCheckBox* GetSubDirCheck() const { return subDirCheck; }

 private:
  wxCheckBox* hiddenCheck = nullptr;
  wxCheckBox* subDirCheck = nullptr;
};
