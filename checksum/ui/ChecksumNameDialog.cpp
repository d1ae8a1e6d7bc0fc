/*
 * Builds a two-row form for one registered name record: a pattern text with a help button, and a
 * HashTypeChoice. On OK, TransferDataFromWindow runs CheckPattern against every other row of the
 * list. It shows the first problem and keeps the dialog open, or else writes the pattern and type
 * into the caller's record. When the record has no valid default hash type, it takes one from the
 * matching default record.
 */
#include "checksum/ui/ChecksumNameDialog.h"

#include <wx/button.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include "checksum/ChecksumRecognizer.h"
#include "checksum/ui/ChecksumListCtrl.h"
#include "hash/HashMgr.h"
#include "hash/HashTypes.h"
#include "hash/ui/HashTypeChoice.h"

ChecksumNameDialog::ChecksumNameDialog(wxWindow* parent, const wxString& title, const ChecksumListCtrl& list,
                                       long row, ChecksumInfo& record)
    : qolDialogBase(parent, wxID_ANY, title, "ChecksumNameDialog"), list(list), row(row), record(record) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  // Two columns, labels and fields, with 5-pixel gaps; column 1 stretches with the dialog.
  auto* grid = new wxFlexGridSizer(2, 5, 5);
  grid->AddGrowableCol(1);

  grid->Add(new wxStaticText(this, wxID_ANY, _("File Name:")), 0, wxALIGN_CENTER_VERTICAL);
  auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
  nameText = new wxTextCtrl(this, wxID_ANY, record.fileName, wxDefaultPosition, wxSize(250, -1));
  auto* help = new wxButton(this, wxID_ANY, "?", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
  help->SetToolTip(_("The wildcard can be used."));
  help->Bind(wxEVT_BUTTON, &ChecksumNameDialog::OnHelp, this);
  nameRow->Add(nameText, 1, wxALIGN_CENTER_VERTICAL);
  nameRow->Add(help, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 5);
  grid->Add(nameRow, 1, wxEXPAND);

  grid->Add(new wxStaticText(this, wxID_ANY, _("Hash Type:")), 0, wxALIGN_CENTER_VERTICAL);
  hashChoice = new HashTypeChoice(this, wxID_ANY, false);
  // A type the choice doesn't hold (none yet) shows as "(Confirm)".
  hashChoice->SelectHashType(HashTypeConfirm);
  hashChoice->SelectHashType(record.hashType);
  grid->Add(hashChoice, 0);

  top->Add(grid, 1, wxEXPAND | wxALL, 5);
  top->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
  wxStdDialogButtonSizer* buttons = CreateCloseButtons(_("OK"), _("Cancel"));
  top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 5);
  SetSizerAndFit(top);
  nameText->SetFocus();
}

wxString ChecksumNameDialog::CheckPattern(const wxString& pattern) const {
  if (pattern.empty()) return _("The file name is not input");
  // Patterns match without regard to letter case, so *.MD5 and *.md5 are
  // one registration.
  const wxString lowered = pattern.Lower();
  // With row -1, as for a new record, no index is skipped and every row is checked. Editing row 2
  // skips only row 2, so keeping its own pattern is allowed.
  for (long other = 0; other < list.GetItemCount(); ++other) {
    if (other == row) continue;
    const ChecksumInfo* info = list.GetRecord(other);
    // Rows out of range give null and are passed over.
    if (info != nullptr && info->fileName.Lower() == lowered) return _("It has already been registered");
  }
  return wxString();
}

bool ChecksumNameDialog::TransferDataFromWindow() {
  const wxString pattern = nameText->GetValue();
  const wxString problem = CheckPattern(pattern);
  if (!problem.empty()) {
    wxMessageBox(problem, GetTitle(), wxOK | wxICON_WARNING, this);
    // The focus goes back to the pattern so it can be corrected at once.
    nameText->SetFocus();
    return false;
  }
  record.fileName = pattern;
  record.hashType = hashChoice->GetHashType();
  // A valid default type that the record already has is kept untouched.
  if (!HashMgr::IsValid(record.defaultHashType, true)) {
    // The type the default names propose for the pattern, so that a newly
    // registered *.md5 is offered as MD5 when it asks.
    const ChecksumInfoList defaults = MakeDefaultChecksumInfos();
    // When no default record is found, or the one found has no valid default type, the record
    // keeps its own.
    const ChecksumInfo* match = ChecksumRecognizer::FindChecksumInfo(pattern, defaults);
    if (match != nullptr && HashMgr::IsValid(match->defaultHashType, true))
      record.defaultHashType = match->defaultHashType;
  }
  return true;
}

void ChecksumNameDialog::OnHelp(wxCommandEvent&) {
  wxMessageBox(_("* : substitutes for any zero or more characters\n? : substitutes for any one character"),
               GetTitle(), wxOK | wxICON_INFORMATION, this);
}
