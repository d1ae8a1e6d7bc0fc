/*
 * Builds and runs the text-hash dialog: two label-and-field grids, with the inputs above a line
 * and the read-only results below it. TransferDataToWindow loads the inputs from MainConfig and
 * clears the results. Compute first validates and stores the inputs back into MainConfig. It then
 * builds a StringDigest from those stored values and fills the three result fields. The Close
 * button ends a modal run or hides a modeless window.
 */
#include "tools/ui/ComputeStringDialog.h"

#include <algorithm>
#include <vector>

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/settings.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/utils.h>

#include "checksum/ChecksumIO.h"
#include "hash/HashMgr.h"
#include "hash/ui/HashTypeChoice.h"
#include "qol/qolCharCode.h"
#include "qol/ui/qolCharCodeChoice.h"
#include "settings/MainConfig.h"
#include "tools/StringDigest.h"

namespace {
// The text font of the support library: the default GUI font, or in a
// Japanese user language its fixed-pitch Japanese face at the same size.
wxFont TextFont() {
  const wxFont gui = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
  const wxLanguageInfo* language = wxLocale::GetLanguageInfo(wxLocale::GetSystemLanguage());
  // With no language information, or a language other than Japanese, the GUI font is used
  // unchanged.
  if (language == nullptr || !language->CanonicalName.StartsWith("ja")) return gui;
  wxFont japanese(gui.GetPointSize(), wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                  wxString::FromUTF8("\xEF\xBC\xAD\xEF\xBC\xB3 \xE3\x82\xB4\xE3\x82\xB7\xE3\x83\x83\xE3\x82\xAF"),
                  wxFONTENCODING_CP932);
  // If the Japanese face cannot be created, the GUI font is used instead.
  return japanese.IsOk() ? japanese : gui;
}
}  // namespace

ComputeStringDialog::ComputeStringDialog(wxWindow* parent)
    : qolDialogBase(parent, wxID_ANY, _("Compute From Text String"), "ComputeStringDialog",
                    wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
  const wxFont font = TextFont();
  // Every label is gathered here so that all of them can later be given the same width.
  std::vector<wxStaticText*> labels;
  auto label = [&](const wxString& text) {
    auto* l = new wxStaticText(this, wxID_ANY, text);
    labels.push_back(l);
    return l;
  };
  // The read-only fields take the dialog's colours instead of the usual edit-field ones, and the
  // text font.
  auto resultField = [&] {
    auto* field = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize, wxTE_READONLY);
    field->SetFont(font);
    field->SetBackgroundColour(GetBackgroundColour());
    field->SetForegroundColour(GetForegroundColour());
    return field;
  };

  // Two columns with 5-pixel gaps; only the second column grows with the window.
  auto* inputs = new wxFlexGridSizer(2, 5, 5);
  inputs->AddGrowableCol(1);
  hashChoice = new HashTypeChoice(this, wxID_ANY, true);
  inputs->Add(label(_("Hash Type:")), 0, wxALIGN_CENTER_VERTICAL);
  inputs->Add(hashChoice, 0);
  textEntry = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(300, -1));
  textEntry->SetFont(font);
  inputs->Add(label(_("Text String:")), 0, wxALIGN_CENTER_VERTICAL);
  inputs->Add(textEntry, 1, wxEXPAND);
  codeChoice = new qolCharCodeChoice(this, wxID_ANY, false);
  auto* compute = new wxButton(this, kComputeId, _("Compute"));
  compute->SetToolTip(_("Compute the hash value"));
  compute->SetDefault();
  auto* close = new wxButton(this, kCloseId, _("Close"));
  close->SetToolTip(_("Close the window"));
  auto* codeRow = new wxBoxSizer(wxHORIZONTAL);
  codeRow->Add(codeChoice, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 30);
  codeRow->Add(compute, 0, wxRIGHT, 5);
  codeRow->Add(close, 0);
  inputs->Add(label(_("Character Code:")), 0, wxALIGN_CENTER_VERTICAL);
  inputs->Add(codeRow, 0);

  auto* results = new wxFlexGridSizer(2, 5, 5);
  results->AddGrowableCol(1);
  lengthField = resultField();
  auto* lengthRow = new wxBoxSizer(wxHORIZONTAL);
  lengthRow->Add(lengthField, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  lengthRow->Add(new wxStaticText(this, wxID_ANY, _("bytes")), 0, wxALIGN_CENTER_VERTICAL);
  results->Add(label(_("String Length:")), 0, wxALIGN_CENTER_VERTICAL);
  results->Add(lengthRow, 0);
  dumpField = resultField();
  results->Add(label(_("Hexadecimal Dump:")), 0, wxALIGN_CENTER_VERTICAL);
  results->Add(dumpField, 1, wxEXPAND);
  valueField = resultField();
  results->Add(label(_("Hash Value:")), 0, wxALIGN_CENTER_VERTICAL);
  results->Add(valueField, 1, wxEXPAND);

  // Both grids' labels take the widest label's width, so the grids line up.
  int widest = 0;
  for (wxStaticText* l : labels) widest = std::max(widest, l->GetBestSize().x);
  for (wxStaticText* l : labels) l->SetMinSize(wxSize(widest, -1));

  auto* all = new wxBoxSizer(wxVERTICAL);
  all->Add(inputs, 0, wxEXPAND);
  all->Add(new wxStaticLine(this), 0, wxEXPAND | wxTOP | wxBOTTOM, 10);
  all->Add(results, 0, wxEXPAND);
  auto* border = new wxBoxSizer(wxVERTICAL);
  border->Add(all, 1, wxEXPAND | wxALL, 10);
  SetSizerAndFit(border);
  // The toolkit knows the fields' real heights only once the window is
  // shown; the window fits them then and grows only in width.
  Bind(wxEVT_SHOW, [this](wxShowEvent& event) {
    event.Skip();
    if (!event.IsShown()) return;
    const wxSize best = GetSizer()->ComputeFittingWindowSize(this);
    SetMinSize(best);
    SetMaxSize(wxSize(-1, best.y));
    // A width the user has already widened is kept; for example, a width of 500 with a best width
    // of 420 stays at 500.
    SetSize(wxSize(std::max(GetSize().x, best.x), best.y));
  });
  textEntry->SetFocus();

  // These ids are wxID_OK and wxID_CANCEL, and the bound handlers run instead of the dialog's own
  // OK and Cancel handling. Because OnCompute does not skip the event, the dialog stays open after
  // a Compute.
  Bind(wxEVT_BUTTON, &ComputeStringDialog::OnCompute, this, kComputeId);
  Bind(wxEVT_BUTTON, &ComputeStringDialog::OnClose, this, kCloseId);
}

bool ComputeStringDialog::TransferDataToWindow() {
  const MainConfig& config = MainConfig::Get();
  // The saved text-hash type is used first, then the main hash type; if neither is valid, the
  // choice keeps its current selection.
  if (HashMgr::IsValid(config.computeStringHashType, true)) {
    hashChoice->SelectHashType(config.computeStringHashType);
  } else if (HashMgr::IsValid(config.hashType, true)) {
    hashChoice->SelectHashType(config.hashType);
  }
  textEntry->ChangeValue(config.computeStringText);
  codeChoice->TransferDataToWindow();
  codeChoice->SetSelectionByName(config.computeStringCharCode);
  // The results are cleared so that old values never sit next to newly loaded inputs.
  lengthField->Clear();
  dumpField->Clear();
  valueField->Clear();
  return true;
}

bool ComputeStringDialog::Validate() {
  if (HashMgr::IsValid(hashChoice->GetHashType(), true)) return true;
  wxMessageBox(_("The hash has not been selected"), GetTitle(), wxOK | wxICON_EXCLAMATION, this);
  hashChoice->SetFocus();
  return false;
}

bool ComputeStringDialog::TransferDataFromWindow() {
  const int type = hashChoice->GetHashType();
  // The check is repeated so that a direct call can never store an invalid type.
  if (!HashMgr::IsValid(type, true)) return false;
  MainConfig& config = MainConfig::Get();
  config.computeStringHashType = type;
  config.computeStringText = textEntry->GetValue();
  config.computeStringCharCode = codeChoice->GetSelectedKeyName();
  return true;
}

void ComputeStringDialog::Compute() {
  // The inputs are stored before the digest is built, and the digest then reads them back from the
  // settings, so what is shown always matches what was saved.
  if (!Validate() || !TransferDataFromWindow()) return;
  wxBusyCursor wait;
  const MainConfig& config = MainConfig::Get();
  // The stored code name is turned back into the character code id that StringDigest expects.
  const int code = qolCharCode::Get().FindId(config.computeStringCharCode);
  const StringDigest digest(config.computeStringText, code, config.computeStringHashType, config.GetHashFormat());
  // The fields show what the delivered bytes give even after a failed conversion.
  if (!digest.IsConverted()) {
    wxMessageBox(ChecksumIO::GetConversionErrorMessage(), GetTitle(), wxOK | wxICON_EXCLAMATION, this);
  }
  // ChangeValue fills the fields without sending text-change events.
  lengthField->ChangeValue(digest.GetLengthText());
  dumpField->ChangeValue(digest.GetDump());
  valueField->ChangeValue(digest.GetValue());
}

void ComputeStringDialog::OnCompute(wxCommandEvent&) { Compute(); }

void ComputeStringDialog::OnClose(wxCommandEvent&) {
  if (IsModal()) {
    EndModal(wxID_CANCEL);
  } else {
    // A modeless dialog is only hidden, so it keeps its inputs and results when it is shown again.
    Hide();
  }
}
