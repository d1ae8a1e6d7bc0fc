/*
 * Builds a two-field dialog that edits one row of a ChecksumListCtrl at a time, showing the row's
 * hash type as a label and its file name template in a text box. ShowRow loads the current row
 * into the controls and makes it the list's only selected row. TransferDataFromWindow checks the
 * name and writes it back into a copy of the record. Step stores the edit first and only then
 * moves the row, so Previous and Next never drop an edit.
 */
#include "checksum/ui/DefaultNameDialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "checksum/ui/ChecksumListCtrl.h"
#include "hash/HashMgr.h"

DefaultNameDialog::DefaultNameDialog(wxWindow* parent, const wxString& title, ChecksumListCtrl& list,
                                     long row)
    : qolDialogBase(parent, wxID_ANY, title, "DefaultNameDialog"), list(list), row(row) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(2, 5, 5);
  grid->AddGrowableCol(1);
  grid->Add(new wxStaticText(this, wxID_ANY, _("Hash Type:")), 0, wxALIGN_CENTER_VERTICAL);
  hashText = new wxStaticText(this, wxID_ANY, wxString());
  grid->Add(hashText, 0, wxALIGN_CENTER_VERTICAL);
  grid->Add(new wxStaticText(this, wxID_ANY, _("File Name:")), 0, wxALIGN_CENTER_VERTICAL);
  auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
  nameText = new wxTextCtrl(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(250, -1));
  auto* help = new wxButton(this, wxID_ANY, "?", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
  help->SetToolTip(_("A special key word can be described."));
  help->Bind(wxEVT_BUTTON, &DefaultNameDialog::OnHelp, this);
  nameRow->Add(nameText, 1, wxALIGN_CENTER_VERTICAL);
  nameRow->Add(help, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 5);
  grid->Add(nameRow, 1, wxEXPAND);
  top->Add(grid, 1, wxEXPAND | wxALL, 5);
  top->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, 5);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  // Each button gets its tooltip and a 5-pixel border, and is returned so OK can be made the
  // default.
  const auto addButton = [this, buttons](int id, const wxString& label, const wxString& tip) {
    auto* button = new wxButton(this, id, label);
    button->SetToolTip(tip);
    buttons->Add(button, 0, wxALL, 5);
    return button;
  };
  addButton(kPreviousId, _("Previous"), _("Edit the previous file name"));
  addButton(kNextId, _("Next"), _("Edit the next file name"));
  buttons->AddStretchSpacer();
  addButton(wxID_OK, _("OK"), _("Fix the edit"))->SetDefault();
  addButton(wxID_CANCEL, _("Cancel"), _("Cancel the edit"));
  top->Add(buttons, 0, wxEXPAND);
  Bind(wxEVT_BUTTON, &DefaultNameDialog::OnPrevious, this, kPreviousId);
  Bind(wxEVT_BUTTON, &DefaultNameDialog::OnNext, this, kNextId);
  SetSizerAndFit(top);
  // Fills the controls from the starting row before the dialog is shown.
  ShowRow();
}

bool DefaultNameDialog::TransferDataFromWindow() {
  const wxString name = nameText->GetValue();
  // Returning false keeps the dialog open on OK and stops Step, so the row never changes with an
  // empty template.
  if (name.empty()) {
    wxMessageBox(_("The file name is not input"), GetTitle(), wxOK | wxICON_WARNING, this);
    nameText->SetFocus();
    return false;
  }
  const ChecksumInfo* record = list.GetRecord(row);
  // A row with no record writes nothing but is still accepted.
  if (record == nullptr) return true;
  // SetRecord takes a whole record, so the copy keeps the hash type and every other field as they
  // were.
  ChecksumInfo edited = *record;
  edited.fileName = name;
  list.SetRecord(row, edited);
  return true;
}

void DefaultNameDialog::ShowRow() {
  const ChecksumInfo* record = list.GetRecord(row);
  hashText->SetLabel(record ? wxString::FromUTF8(HashMgr::Get().GetDisplayName(record->hashType))
                            : wxString());
  nameText->ChangeValue(record ? record->fileName : wxString());
  // Clears the selected and focused state of every other row, so only the current row stays
  // highlighted.
  for (long other = 0; other < list.GetItemCount(); ++other) {
    list.SetItemState(other, other == row ? wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED : 0,
                      wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
  }
  if (record != nullptr) list.EnsureVisible(row);
  // Selecting the whole name lets typing replace it at once.
  nameText->SetFocus();
  nameText->SelectAll();
}

void DefaultNameDialog::Step(int by) {
  const long count = list.GetItemCount();
  // A count of 0 would make the modulo below divide by zero.
  if (count == 0 || !Validate() || !TransferDataFromWindow()) return;
  // Adding count keeps the sum non-negative for a step of -1: with 5 rows, (0 - 1 + 5) % 5 gives
  // 4, and (4 + 1 + 5) % 5 gives 0.
  row = (row + by + count) % count;
  ShowRow();
}

void DefaultNameDialog::OnPrevious(wxCommandEvent&) {
  Step(-1);
}

void DefaultNameDialog::OnNext(wxCommandEvent&) {
  Step(1);
}

void DefaultNameDialog::OnHelp(wxCommandEvent&) {
  wxMessageBox(
      _("The following special key word can be described.\n  %YEAR% : Year\n  %MONTH% : Month\n  %DAY% : "
        "Day\n  %HOUR% : Hour\n  %MINUTE% : Minute\n  %SECOND% : Second\n  %DIR% : Directory name\n  "
        "%HOST% : Hostname\n  %USER% : Username"),
      GetTitle(), wxOK | wxICON_INFORMATION, this);
}
