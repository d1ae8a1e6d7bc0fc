/*
 * Builds the about box from a qolAboutInfo: a heading row of image and bold, larger version line,
 * a titled group of three label and value rows, and an OK button row. It then sizes the dialog to
 * fit and centres it on its parent. The static Show builds one on the stack and runs it modally,
 * so the dialog is gone when the call returns.
 */
#include "qol/ui/qolAboutDialog.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

qolAboutDialog::qolAboutDialog(wxWindow* parent, const qolAboutInfo& info, const wxBitmapBundle& image)
    : wxDialog(parent, wxID_ANY, info.title) {
  // An image that is not OK is replaced by the toolkit's information icon at message-box size.
  const wxBitmapBundle shown = image.IsOk() ? image : wxArtProvider::GetBitmapBundle(wxART_INFORMATION, wxART_MESSAGE_BOX);

  auto* head = new wxBoxSizer(wxHORIZONTAL);
  head->Add(new wxStaticBitmap(this, wxID_ANY, shown), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 12);
  auto* version = new wxStaticText(this, wxID_ANY, info.versionLine);
  version->SetFont(version->GetFont().Bold().Larger());
  head->Add(version, 0, wxALIGN_CENTER_VERTICAL);

  auto* group = new wxStaticBoxSizer(wxVERTICAL, this, info.groupTitle);
  // The row texts are made children of the group's static box rather than of the dialog.
  wxWindow* box = group->GetStaticBox();
  // Two columns, labels on the left and values on the right, 12 pixels apart with 6 pixels between
  // rows.
  auto* rows = new wxFlexGridSizer(2, wxSize(12, 6));
  const wxString cells[][2] = {
      {info.insideLanguageLabel, info.insideLanguage},
      {info.localeLabel, info.locale},
      {info.libraryLabel, info.library},
  };
  for (const auto& cell : cells) {
    rows->Add(new wxStaticText(box, wxID_ANY, cell[0]), 0, wxALIGN_TOP);
    rows->Add(new wxStaticText(box, wxID_ANY, cell[1]), 0, wxALIGN_TOP);
  }
  group->Add(rows, 0, wxALL, 8);

  auto* all = new wxBoxSizer(wxVERTICAL);
  all->Add(head, 0, wxALL, 12);
  all->Add(group, 0, wxEXPAND | wxLEFT | wxRIGHT, 12);
  all->Add(CreateStdDialogButtonSizer(wxOK), 0, wxEXPAND | wxALL, 12);
  SetSizerAndFit(all);
  CentreOnParent();
}

void qolAboutDialog::Show(wxWindow* parent, const qolAboutInfo& info, const wxBitmapBundle& image) {
  qolAboutDialog dialog(parent, info, image);
  dialog.ShowModal();
}
