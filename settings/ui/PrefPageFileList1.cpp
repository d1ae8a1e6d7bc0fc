/*
 * Builds the File List 1 preference page, where the list font and four text/background colour
 * pairs are edited and previewed. The font is held in the member `font` and the colours in the
 * qolColourPanel controls until TransferDataFromWindow writes them to config. kBindings maps each
 * panel index to the MainConfig members it loads from and stores to, so the transfer and default
 * methods loop over panels instead of naming each colour. ShowSample redraws the font field and a
 * six-row sample list whenever the font or any colour picker changes.
 */
#include "settings/ui/PrefPageFileList1.h"

#include <wx/button.h>
#include <wx/clrpicker.h>
#include <wx/fontdlg.h>
#include <wx/listctrl.h>
#include <wx/settings.h>
#include <wx/statbox.h>
#include <wx/textctrl.h>

#include "qol/ui/qolColourPanel.h"
#include "qol/ui/qolFontConv.h"
#include "settings/MainConfig.h"

namespace {
// Only the red, green and blue fields are used to build the wx colour.
wxColour ToColour(const qolColour& c) {
  return wxColour(c.red, c.green, c.blue);
}

// The colours a panel edits, as members of the settings.
struct PanelBinding {
  // Pointers to members: `config.*text` reaches the actual field of whichever MainConfig is given.
  qolColour MainConfig::*text;
  qolColour MainConfig::*back;
};

// Entries must follow the order of the Panel enum, because the loops use the same index p for both
// the panel and its binding.
const PanelBinding kBindings[PrefPageFileList1::PanelCount] = {
    {&MainConfig::listOddTextColor, &MainConfig::listOddBackColor},
    {&MainConfig::listEvenTextColor, &MainConfig::listEvenBackColor},
    {&MainConfig::listErrorTextColor, &MainConfig::listErrorBackColor},
    {&MainConfig::listHashErrorTextColor, &MainConfig::listHashErrorBackColor},
};

}  // namespace

PrefPageFileList1::PrefPageFileList1(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar)
    : PrefPageBase(parent, kPanelId, config, toolbar) {
  auto* page = new wxBoxSizer(wxVERTICAL);

  wxStaticBoxSizer* fontGroup = AddGroup(page, _("Font"));
  wxWindow* fontBox = fontGroup->GetStaticBox();
  auto* fontRow = new wxBoxSizer(wxHORIZONTAL);
  // A read-only field rather than a label: a refused font puts the focus
  // on the sample, and a label can't take it.
  fontSample = new wxTextCtrl(fontBox, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
  fontRow->Add(fontSample, 1, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  auto* choose = new wxButton(fontBox, kChooseFontId, _("Choose..."));
  choose->SetToolTip(_("Select the font"));
  fontRow->Add(choose, 0, wxALIGN_CENTER_VERTICAL);
  fontGroup->Add(fontRow, 0, wxEXPAND | wxALL, 5);

  wxStaticBoxSizer* colourGroup = AddGroup(page, _("Color"));
  wxWindow* colourBox = colourGroup->GetStaticBox();
  // Two columns, so the four colour panels form a 2 by 2 grid.
  auto* grid = new wxGridSizer(2, 5, 10);
  const wxString labels[PanelCount][3] = {
      {_("Odd Line (Base)"), _("Select an odd line text color"), _("Select an odd line background color")},
      {_("Even Line"), _("Select an even line text color"), _("Select an even line background color")},
      {_("File I/O Error"), _("Select a file I/O error text color"),
       _("Select a file I/O error background color")},
      {_("Hash Error"), _("Select a hash error text color"), _("Select a hash error background color")},
  };
  for (int p = 0; p < PanelCount; ++p) {
    panels[p] = new qolColourPanel(colourBox, wxID_ANY, labels[p][0], labels[p][1], labels[p][2]);
    grid->Add(panels[p], 1, wxEXPAND);
  }
  colourGroup->Add(grid, 0, wxEXPAND | wxALL, 5);

  wxStaticBoxSizer* sampleGroup = AddGroup(page, _("Sample"));
  sample = new wxListCtrl(sampleGroup->GetStaticBox(), wxID_ANY, wxDefaultPosition, wxSize(-1, 185),
                          wxLC_REPORT | wxLC_SINGLE_SEL);
  sample->InsertColumn(0, _("Column 1"), wxLIST_FORMAT_LEFT, 150);
  sample->InsertColumn(1, _("Column 2"), wxLIST_FORMAT_LEFT, 150);
  const wxString normal = _("Normal");
  // The first kNormalRows (4) rows are normal lines that alternate odd and even, followed by one
  // I/O-error row and one hash-error row. ShowSample picks colours by this layout.
  const wxString rowNames[] = {normal, normal, normal, normal, _("File I/O Error"), _("Hash Error")};
  for (long row = 0; row < static_cast<long>(WXSIZEOF(rowNames)); ++row) {
    sample->InsertItem(row, rowNames[row]);
    sample->SetItem(row, 1, wxString::Format(_("Item %d"), static_cast<int>(row + 1)));
  }
  sampleGroup->Add(sample, 1, wxEXPAND | wxALL, 5);

  SetSizer(page);

  choose->Bind(wxEVT_BUTTON, &PrefPageFileList1::OnChooseFont, this);
  // Colour picker events propagate up to the page, so this single binding redraws the sample for a
  // change in any of the four panels.
  Bind(wxEVT_COLOURPICKER_CHANGED, [this](wxColourPickerEvent&) { ShowSample(); });
}

PrefPageBase* PrefPageFileList1::Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar) {
  return new PrefPageFileList1(parent, config, toolbar);
}

bool PrefPageFileList1::Validate() {
  // Checks the held font, which may be a new choice not yet written to config.
  if (!IsUsableFont(font)) return Refuse(fontSample, _("Wrong font"));
  return true;
}

bool PrefPageFileList1::TransferDataToWindow() {
  // The font is copied into the member, so choosing a font changes only the page until
  // TransferDataFromWindow.
  font = config.listFont;
  for (int p = 0; p < PanelCount; ++p)
    panels[p]->SetColours(config.*kBindings[p].text, config.*kBindings[p].back);
  ShowSample();
  return true;
}

bool PrefPageFileList1::TransferDataFromWindow() {
  config.listFont = font;
  for (int p = 0; p < PanelCount; ++p) {
    config.*kBindings[p].text = panels[p]->GetTextColour();
    config.*kBindings[p].back = panels[p]->GetBackColour();
  }
  return true;
}

void PrefPageFileList1::SetDefaults() {
  const MainConfig defaults;
  config.listFont = defaults.listFont;
  for (const PanelBinding& binding : kBindings) {
    config.*binding.text = defaults.*binding.text;
    config.*binding.back = defaults.*binding.back;
  }
}

void PrefPageFileList1::ChangeFont(const qolFontInfo& chosen) {
  font = chosen;
  ShowSample();
}

void PrefPageFileList1::OnChooseFont(wxCommandEvent&) {
  // ChooseFont works on a copy, so the held font is replaced only when it returns true.
  qolFontInfo chosen = font;
  if (ChooseFont(chosen)) ChangeFont(chosen);
}

void PrefPageFileList1::ShowSample() {
  ShowFontSample(fontSample, font);
  const wxFont shown = ShownFont(font);

  sample->SetFont(shown);
  const long rows = sample->GetItemCount();
  for (long row = 0; row < rows; ++row) {
    const qolColourPanel* panel = row < kNormalRows    ? panels[row % 2 == 0 ? PanelOdd : PanelEven]
                                  : row == kNormalRows ? panels[PanelError]
                                                       : panels[PanelHashError];
    sample->SetItemTextColour(row, ToColour(panel->GetTextColour()));
    sample->SetItemBackgroundColour(row, ToColour(panel->GetBackColour()));
  }
  sample->Refresh();
  Layout();
}
