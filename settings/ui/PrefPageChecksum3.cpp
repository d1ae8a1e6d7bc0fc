/*
 * Builds the "Checksum File 3" page and moves the save format settings between its controls and
 * the settings copy. The constructor gathers the fixed format's labels and controls into
 * fixedControls. UpdateEnabling enables them by the format radio buttons and runs after a fill and
 * on each radio or character code change, since "Write BOM" also depends on the code.
 */
#include "settings/ui/PrefPageChecksum3.h"

#include <wx/checkbox.h>
#include <wx/intl.h>
#include <wx/radiobut.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "qol/qolCharCode.h"
#include "qol/ui/qolCharCodeChoice.h"
#include "qol/ui/qolLfCodeChoice.h"
#include "settings/MainConfig.h"

PrefPageBase* PrefPageChecksum3::Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar) {
  return new PrefPageChecksum3(parent, config, toolbar);
}

PrefPageChecksum3::PrefPageChecksum3(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar)
    : PrefPageBase(parent, kPanelId, config, toolbar) {
  auto* page = new wxBoxSizer(wxVERTICAL);
  wxStaticBoxSizer* group =
      AddGroup(page, _("Default Saving Format"),
               _("Set an initial value of the file format of the checksum saving dialog."));
  wxWindow* box = group->GetStaticBox();
  // wxRB_GROUP starts the format pair's radio group.
  lastRadio = new wxRadioButton(box, kLastFormatId, _("Last I/O format"), wxDefaultPosition, wxDefaultSize,
                                wxRB_GROUP);
  fixedRadio = new wxRadioButton(box, kFixedFormatId, _("Fixed format"));
  group->Add(lastRadio, 0, wxALL, 5);
  group->Add(fixedRadio, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);

  // The fixed format's values, indented under their radio button.
  auto* grid = new wxFlexGridSizer(2, 6, 8);
  // Each row puts its label into fixedControls and the grid's first column, and its control sizer
  // into the second; the controls themselves are listed after the grid is built.
  auto addRow = [&](const wxString& label, wxSizer* controls) {
    auto* text = new wxStaticText(box, wxID_ANY, label);
    fixedControls.push_back(text);
    grid->Add(text, 0, wxALIGN_CENTER_VERTICAL);
    grid->Add(controls, 0, wxALIGN_CENTER_VERTICAL);
  };

  auto* path = new wxBoxSizer(wxHORIZONTAL);
  // A second wxRB_GROUP starts a separate pair, so choosing a path style doesn't clear the format
  // choice.
  absoluteRadio =
      new wxRadioButton(box, wxID_ANY, _("Make absolute path"), wxDefaultPosition, wxDefaultSize, wxRB_GROUP);
  relativeRadio = new wxRadioButton(box, wxID_ANY, _("Make relative path"));
  path->Add(absoluteRadio, 0, wxRIGHT, 10);
  path->Add(relativeRadio);
  addRow(_("Path:"), path);

  auto* separator = new wxBoxSizer(wxHORIZONTAL);
  unixPathCheck = new wxCheckBox(box, wxID_ANY, _("Make unix path separator"));
  separator->Add(unixPathCheck);
  addRow(_("Path Separator:"), separator);

  auto* code = new wxBoxSizer(wxHORIZONTAL);
  charCode = new qolCharCodeChoice(box, kCharCodeId, false);
  // bomCheck stays out of fixedControls, since its enabling also depends on the code.
  bomCheck = new wxCheckBox(box, wxID_ANY, _("Write BOM"));
  code->Add(charCode, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 10);
  code->Add(bomCheck, 0, wxALIGN_CENTER_VERTICAL);
  addRow(_("Character Code:"), code);

  auto* lf = new wxBoxSizer(wxHORIZONTAL);
  lfCode = new qolLfCodeChoice(box, wxID_ANY, false);
  lf->Add(lfCode);
  addRow(_("Line Feed:"), lf);

  group->Add(grid, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
  // The larger border indents the values under "Fixed format"; it applies to every flagged side,
  // so right and bottom also become 25.
  group->GetItem(grid)->SetBorder(25);
  for (wxWindow* control :
       std::initializer_list<wxWindow*>{absoluteRadio, relativeRadio, unixPathCheck, charCode, lfCode}) {
    fixedControls.push_back(control);
  }
  SetSizer(page);

  lastRadio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateEnabling(); });
  fixedRadio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateEnabling(); });
  // A new code can gain or lose a byte order mark, so "Write BOM" is re-enabled.
  charCode->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { UpdateEnabling(); });
}

bool PrefPageChecksum3::TransferDataToWindow() {
  // Type 1 selects "Fixed format"; any other value selects "Last I/O format".
  const OpenData& fixed = config.checksumSaveFixFormat;
  (config.checksumSaveFormatType == 1 ? fixedRadio : lastRadio)->SetValue(true);
  (fixed.writeAbsolutePath ? absoluteRadio : relativeRadio)->SetValue(true);
  unixPathCheck->SetValue(fixed.writeUnixPath);
  charCode->TransferDataToWindow();
  charCode->SetSelectionByName(fixed.charCode);
  bomCheck->SetValue(fixed.writeBom);
  // A negative result means the stored line feed couldn't be selected, and the choice's own fill
  // sets the selection instead.
  if (lfCode->SetSelectionById(fixed.lfCode) < 0) lfCode->TransferDataToWindow();
  UpdateEnabling();
  return true;
}

bool PrefPageChecksum3::TransferDataFromWindow() {
  OpenData& fixed = config.checksumSaveFixFormat;
  // Written back as exactly 1 or 0, whatever value was read.
  config.checksumSaveFormatType = fixedRadio->GetValue() ? 1 : 0;
  fixed.writeAbsolutePath = absoluteRadio->GetValue();
  fixed.writeUnixPath = unixPathCheck->GetValue();
  const wxString code = charCode->GetSelectedKeyName();
  // An empty key name or negative line feed id keeps the stored value.
  if (!code.empty()) fixed.charCode = code;
  fixed.writeBom = bomCheck->GetValue();
  const LfCodeId lf = lfCode->GetSelectedId();
  if (lf >= 0) fixed.lfCode = lf;
  return true;
}

void PrefPageChecksum3::SetDefaults() {
  // Only fields this page shows are copied from a default-constructed MainConfig.
  const MainConfig defaults;
  config.checksumSaveFormatType = defaults.checksumSaveFormatType;
  // The fixed format's hash type and file name are not this page's.
  OpenData& fixed = config.checksumSaveFixFormat;
  const OpenData& initial = defaults.checksumSaveFixFormat;
  fixed.writeAbsolutePath = initial.writeAbsolutePath;
  fixed.writeUnixPath = initial.writeUnixPath;
  fixed.charCode = initial.charCode;
  fixed.writeBom = initial.writeBom;
  fixed.lfCode = initial.lfCode;
}

void PrefPageChecksum3::UpdateEnabling() {
  const bool fixed = fixedRadio->GetValue();
  for (wxWindow* control : fixedControls) control->Enable(fixed);
  const CharCodeId code = charCode->GetSelectedId();
  // Example: with "Fixed format" chosen and a code whose GetBom is empty, "Write BOM" is disabled;
  // a negative id also disables it, and GetBom is not called then.
  bomCheck->Enable(fixed && code >= 0 && !qolCharCode::GetBom(code).empty());
}
