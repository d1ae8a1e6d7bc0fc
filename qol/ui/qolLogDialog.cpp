/*
 * Builds a resizable modal error dialog that shows an error icon beside a message, with a
 * read-only text field below it that holds the detail and a single OK button. Show supplies the
 * application's display name as the title and runs the dialog to completion. ShowWriteError adds a
 * sentence to the message and a second detail line when a copy of the old content exists.
 */
#include "qol/ui/qolLogDialog.h"

#include <wx/app.h>
#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

qolLogDialog::qolLogDialog(wxWindow* parent, const wxString& title, const wxString& message,
                           const wxString& detail)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER) {
  auto* top = new wxBoxSizer(wxHORIZONTAL);
  top->Add(new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_ERROR, wxART_MESSAGE_BOX)), 0,
           wxALL, 10);
  auto* texts = new wxBoxSizer(wxVERTICAL);
  texts->Add(new wxStaticText(this, wxID_ANY, message), 0, wxBOTTOM, 10);
  // A detail of several lines (several paths) shows each on its own line.
  const size_t lines = detail.Freq('\n') + 1;
  // A single line stays a one-line field; several lines become a multi-line field without
  // wrapping, so long paths scroll sideways instead of breaking.
  const long style = lines > 1 ? wxTE_READONLY | wxTE_MULTILINE | wxTE_DONTWRAP : wxTE_READONLY;
  auto* detailText = new wxTextCtrl(this, wxID_ANY, detail, wxDefaultPosition, wxSize(400, -1), style);
  if (lines > 1) {
    const int lineHeight = detailText->GetCharHeight();
    // One spare line height is added on top of the text, e.g. two lines at a 16-pixel character
    // height give a minimum height of 48 pixels.
    detailText->SetMinSize(wxSize(400, lineHeight * static_cast<int>(lines) + lineHeight));
  }
  texts->Add(detailText, 0, wxEXPAND);
  top->Add(texts, 1, wxEXPAND | wxTOP | wxRIGHT | wxBOTTOM, 10);
  auto* all = new wxBoxSizer(wxVERTICAL);
  all->Add(top, 1, wxEXPAND);
  all->Add(CreateStdDialogButtonSizer(wxOK), 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(all);
  // The fitted height becomes the maximum, so the user can widen the dialog (width -1 is
  // unbounded) but not make it taller.
  SetMaxSize(wxSize(-1, GetSize().GetHeight()));
}

void qolLogDialog::Show(wxWindow* parent, const wxString& message, const wxString& detail) {
  // The title is empty when no application object exists.
  qolLogDialog dialog(parent, wxTheApp != nullptr ? wxTheApp->GetAppDisplayName() : wxString(), message,
                      detail);
  dialog.ShowModal();
}

void qolLogDialog::ShowWriteError(wxWindow* parent, const wxString& message, const wxString& path,
                                  const wxString& keptCopy) {
  // Without a kept copy the detail is the path alone, so it stays a one-line field.
  if (keptCopy.empty()) {
    Show(parent, message, path);
    return;
  }
  Show(parent,
       message + "\n" +
           _("The file may be incomplete. Its previous content is kept in the second file below."),
       path + "\n" + keptCopy);
}
