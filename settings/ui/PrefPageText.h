#pragma once

#include "settings/ui/PrefPageBase.h"
#include "textout/TextFormat.h"

class qolCharCodeChoice;
class qolLfCodeChoice;
class wxButton;
class wxCheckBox;
class wxRadioButton;
class wxStaticText;
class wxTextCtrl;

/**
 * The page "Text Showing": the external command that shows the list as
 * text, and the form of that text (checksum file or the original format,
 * path separator, character code, byte order mark, line feed).
 */
class PrefPageText : public PrefPageBase {
 public:
  static constexpr int kPanelId = 3500;
  static constexpr int kUseCommandId = 3501;
  static constexpr int kChecksumFormatId = 3503;
  static constexpr int kOriginalFormatId = 3504;
  static constexpr int kFormatSettingId = 3505;
  static constexpr int kCharCodeId = 3506;
  /** The placeholder the command must hold for the file name. */
  static const char* const kFilePlaceholder;

  PrefPageText(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);
  static PrefPageBase* Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar);

  bool Validate() override;
  bool TransferDataToWindow() override;
  bool TransferDataFromWindow() override;
  void SetDefaults() override;

  /** Puts the program, as chosen with the browse button, into the command
   *  field: quoted, followed by the placeholder, all of it selected. */
  void UseProgram(const wxString& path);

  wxCheckBox* GetUseCommandCheck() const { return useCommandCheck; }
  wxStaticText* GetCommandLabel() const { return commandLabel; }
  wxTextCtrl* GetCommandText() const { return commandText; }
  wxButton* GetBrowseButton() const { return browseButton; }
  wxStaticText* GetCommandNote() const { return commandNote; }
  wxRadioButton* GetChecksumFormatRadio() const { return checksumRadio; }
  wxRadioButton* GetOriginalFormatRadio() const { return originalRadio; }
  wxButton* GetFormatSettingButton() const { return settingButton; }
  wxCheckBox* GetUnixPathCheck() const { return unixPathCheck; }
  qolCharCodeChoice* GetCharCodeChoice() const { return charCodeChoice; }
  wxCheckBox* GetBomCheck() const { return bomCheck; }
  qolLfCodeChoice* GetLfCodeChoice() const { return lfCodeChoice; }
  /** The page's copy of the text format, which the format dialog edits. */
  const TextFormat& GetTextFormat() const { return format; }

 private:
  void OnBrowse(wxCommandEvent& event);
  void OnFormatSetting(wxCommandEvent& event);
  /** The enabling rules: the command controls follow the check box,
   *  "Setting..." the original format, "Write BOM" the character code. */
  void UpdateEnabling();

  TextFormat format;
  wxCheckBox* useCommandCheck;
  wxStaticText* commandLabel;
  wxTextCtrl* commandText;
  wxButton* browseButton;
  wxStaticText* commandNote;
  wxRadioButton* checksumRadio;
  wxRadioButton* originalRadio;
  wxButton* settingButton;
  wxCheckBox* unixPathCheck;
  qolCharCodeChoice* charCodeChoice;
  wxCheckBox* bomCheck;
  qolLfCodeChoice* lfCodeChoice;
};
