/*
 * Builds the Text Showing preference page. It covers whether text is shown through an external
 * command line, and the output format: checksum-file or original layout, path separator, character
 * code, BOM and line feed. The command must contain kFilePlaceholder, and Validate enforces this
 * only while the command is enabled. The format settings are held in the member `format` and
 * handed to TextFormatDialog by the Setting button, then copied to config in
 * TransferDataFromWindow. UpdateEnabling ties the controls' enabled states to the check box, the
 * radio buttons and the code choice, and runs after each load and on each change of those.
 */
#include "settings/ui/PrefPageText.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "qol/qolCharCode.h"
#include "qol/ui/qolCharCodeChoice.h"
#include "qol/ui/qolLfCodeChoice.h"
#include "settings/MainConfig.h"
#include "textout/ui/TextFormatDialog.h"

// The same placeholder is shown in the note, required by Validate and appended by UseProgram.
const char* const PrefPageText::kFilePlaceholder = "%FILE%";

PrefPageText::PrefPageText(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar)
    : PrefPageBase(parent, kPanelId, config, toolbar) {
  auto* page = new wxBoxSizer(wxVERTICAL);

  wxStaticBoxSizer* commandGroup = AddGroup(page, _("External Command"));
  wxWindow* commandBox = commandGroup->GetStaticBox();
  useCommandCheck = new wxCheckBox(commandBox, kUseCommandId, _("Show the text by an external command"));
  commandGroup->Add(useCommandCheck, 0, wxALL, 5);
  auto* commandRow = new wxBoxSizer(wxHORIZONTAL);
  commandLabel = new wxStaticText(commandBox, wxID_ANY, _("Command:"));
  commandRow->Add(commandLabel, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  commandText = new wxTextCtrl(commandBox, wxID_ANY);
  commandRow->Add(commandText, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 3);
  // wxBU_EXACTFIT sizes the "..." button to its text instead of the default button width.
  browseButton = new wxButton(commandBox, wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
  commandRow->Add(browseButton, 0, wxALIGN_CENTER_VERTICAL);
  commandGroup->Add(commandRow, 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
  commandNote = new wxStaticText(
      commandBox, wxID_ANY, wxString::Format(_("(Program Argument: %s is a file name)"), kFilePlaceholder));
  commandGroup->Add(commandNote, 0, wxALL, 5);

  wxStaticBoxSizer* formatGroup = AddGroup(page, _("Format"), _("Specify the showing format of the text."));
  wxWindow* formatBox = formatGroup->GetStaticBox();
  // Two columns, with labels on the left and controls on the right, so each pair of Adds below
  // fills one row.
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  grid->Add(new wxStaticText(formatBox, wxID_ANY, _("Format:")), 0, wxALIGN_CENTER_VERTICAL);
  auto* formatRow = new wxBoxSizer(wxHORIZONTAL);
  // wxRB_GROUP starts a radio group, so picking one of the two format buttons clears the other.
  checksumRadio = new wxRadioButton(formatBox, kChecksumFormatId, _("Checksum file"), wxDefaultPosition,
                                    wxDefaultSize, wxRB_GROUP);
  originalRadio = new wxRadioButton(formatBox, kOriginalFormatId, _("Original"));
  settingButton = new wxButton(formatBox, kFormatSettingId, _("Setting..."));
  settingButton->SetToolTip(_("Setup the format"));
  formatRow->Add(checksumRadio, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
  formatRow->Add(originalRadio, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  formatRow->Add(settingButton, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(formatRow);

  grid->Add(new wxStaticText(formatBox, wxID_ANY, _("Path Separator:")), 0, wxALIGN_CENTER_VERTICAL);
  unixPathCheck = new wxCheckBox(formatBox, wxID_ANY, _("Make unix path separator"));
  grid->Add(unixPathCheck, 0, wxALIGN_CENTER_VERTICAL);

  grid->Add(new wxStaticText(formatBox, wxID_ANY, _("Character Code:")), 0, wxALIGN_CENTER_VERTICAL);
  auto* codeRow = new wxBoxSizer(wxHORIZONTAL);
  charCodeChoice = new qolCharCodeChoice(formatBox, kCharCodeId, false);
  bomCheck = new wxCheckBox(formatBox, wxID_ANY, _("Write BOM"));
  codeRow->Add(charCodeChoice, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
  codeRow->Add(bomCheck, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(codeRow);

  grid->Add(new wxStaticText(formatBox, wxID_ANY, _("Line Feed:")), 0, wxALIGN_CENTER_VERTICAL);
  lfCodeChoice = new qolLfCodeChoice(formatBox, wxID_ANY, false);
  grid->Add(lfCodeChoice, 0, wxALIGN_CENTER_VERTICAL);
  formatGroup->Add(grid, 0, wxALL, 5);

  SetSizer(page);

  useCommandCheck->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { UpdateEnabling(); });
  checksumRadio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateEnabling(); });
  originalRadio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateEnabling(); });
  charCodeChoice->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { UpdateEnabling(); });
  browseButton->Bind(wxEVT_BUTTON, &PrefPageText::OnBrowse, this);
  settingButton->Bind(wxEVT_BUTTON, &PrefPageText::OnFormatSetting, this);
}

PrefPageBase* PrefPageText::Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar) {
  return new PrefPageText(parent, config, toolbar);
}

bool PrefPageText::Validate() {
  // No check is made while the command is disabled, so an empty or placeholder-less command is
  // kept as it is.
  if (!useCommandCheck->GetValue()) return true;
  const wxString command = commandText->GetValue();
  if (command.empty()) return Refuse(commandText, _("An external command is empty"));
  if (!command.Contains(kFilePlaceholder)) {
    return Refuse(commandText,
                  wxString::Format(_("%s is not included in an external command"), kFilePlaceholder));
  }
  return true;
}

bool PrefPageText::TransferDataToWindow() {
  useCommandCheck->SetValue(config.useTextExternalCommand);
  // ChangeValue sets the text without emitting a text-change event.
  commandText->ChangeValue(config.textExternalCommand);
  (config.textUseChecksumFormat ? checksumRadio : originalRadio)->SetValue(true);
  // A copy, so the format can be changed on the page while config keeps its value until
  // TransferDataFromWindow.
  format = config.textFormat;
  unixPathCheck->SetValue(config.textUnixPath);
  charCodeChoice->SetSelectionByName(config.textCharCode);
  bomCheck->SetValue(config.textBom);
  lfCodeChoice->SetSelectionById(config.textLfCode);
  UpdateEnabling();
  return true;
}

bool PrefPageText::TransferDataFromWindow() {
  config.useTextExternalCommand = useCommandCheck->GetValue();
  config.textExternalCommand = commandText->GetValue();
  config.textUseChecksumFormat = checksumRadio->GetValue();
  config.textFormat = format;
  config.textUnixPath = unixPathCheck->GetValue();
  const wxString code = charCodeChoice->GetSelectedKeyName();
  // An empty key name from the choice leaves the stored character code unchanged.
  if (!code.empty()) config.textCharCode = code;
  config.textBom = bomCheck->GetValue();
  const LfCodeId lf = lfCodeChoice->GetSelectedId();
  // A negative line-feed id likewise leaves the stored value unchanged.
  if (lf >= 0) config.textLfCode = lf;
  return true;
}

void PrefPageText::SetDefaults() {
  const MainConfig defaults;
  config.useTextExternalCommand = defaults.useTextExternalCommand;
  config.textExternalCommand = defaults.textExternalCommand;
  config.textUseChecksumFormat = defaults.textUseChecksumFormat;
  config.textFormat = defaults.textFormat;
  config.textUnixPath = defaults.textUnixPath;
  config.textCharCode = defaults.textCharCode;
  config.textBom = defaults.textBom;
  config.textLfCode = defaults.textLfCode;
}

void PrefPageText::UseProgram(const wxString& path) {
  // For example, the path /opt/my viewer becomes "/opt/my viewer" %FILE%. The quotes keep a path
  // with spaces together, and selecting all lets the user edit the line straight away.
  commandText->ChangeValue("\"" + path + "\" " + kFilePlaceholder);
  commandText->SetFocus();
  commandText->SelectAll();
}

void PrefPageText::OnBrowse(wxCommandEvent&) {
#ifdef __WINDOWS__
  // A wx filter is a description, then "|", then the pattern to match.
  const wxString filter = _("Programs (*.exe)|*.exe");
#else
  // Programs here have no common extension: every file is offered.
  const wxString filter = wxString(_("All files")) + " (*)|*";
#endif
  wxFileDialog dialog(this, _("Select Program"), wxString(), wxString(), filter,
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return;
  UseProgram(dialog.GetPath());
}

void PrefPageText::OnFormatSetting(wxCommandEvent&) {
  TextFormatDialog dialog(this, format);
  dialog.ShowModal();
}

void PrefPageText::UpdateEnabling() {
  const bool command = useCommandCheck->GetValue();
  commandLabel->Enable(command);
  commandText->Enable(command);
  browseButton->Enable(command);
  commandNote->Enable(command);
  // The Setting button applies only to the original format, so it is enabled only while that radio
  // button is on.
  settingButton->Enable(originalRadio->GetValue());
  // The BOM box is enabled only for character codes that qolCharCode::IsUnicode accepts.
  bomCheck->Enable(qolCharCode::IsUnicode(charCodeChoice->GetSelectedId()));
}
