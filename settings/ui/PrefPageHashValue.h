#pragma once

#include "settings/ui/PrefPageBase.h"

class wxButton;
class wxCheckBox;
class wxCheckListBox;

/**
 * The page "Hash Value": the binary computing mode, computing right after
 * adding, and per hash type whether its value is written in capitals.
 */
class PrefPageHashValue : public PrefPageBase {
 public:
  static constexpr int kPanelId = 3300;

  PrefPageHashValue(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);
  static PrefPageBase* Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);

  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;
  void SetDefaults() override;

  wxCheckBox* GetBinaryCheck() const { return binaryCheck; }
  wxCheckBox* GetAutoStartCheck() const { return autoStartCheck; }
  /** One entry per real hash type, by id; ticked is capital letters. */
  wxCheckListBox* GetHashList() const { return hashList; }
  wxButton* GetToCapitalButton() const { return toCapital; }
  wxButton* GetToSmallButton() const { return toSmall; }
  wxButton* GetAllCapitalButton() const { return allCapital; }
  wxButton* GetAllSmallButton() const { return allSmall; }

 private:
  /** Ticks (capital) or clears the selected entries, or all of them. */
  void SetCapital(bool capital, bool all);

  wxCheckBox* binaryCheck;
  wxCheckBox* autoStartCheck;
  wxCheckListBox* hashList;
  wxButton* toCapital;
  wxButton* toSmall;
  wxButton* allCapital;
  wxButton* allSmall;
};
