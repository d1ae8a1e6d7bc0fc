/*
 * Builds an information dialog: an information image beside a three-column grid of static texts
 * filled from `texts` in order, a line, and an OK button. The layout is fitted to the texts and
 * then held to at least 200 pixels wide.
 */
#include "filelist/ui/ResultDialog.h"

#include <wx/artprov.h>
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <algorithm>

ResultDialog::ResultDialog(wxWindow* parent, const wxString& title, const std::vector<wxString>& texts)
    : wxDialog(parent, kWindowId, title), texts(texts) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* body = new wxBoxSizer(wxHORIZONTAL);
  body->Add(
      new wxStaticBitmap(this, wxID_ANY, wxArtProvider::GetBitmap(wxART_INFORMATION, wxART_MESSAGE_BOX)), 0,
      wxALL, 10);
  // Three columns with 5 pixels between rows and 10 between columns; the texts at index 1, 4, 7
  // and so on form the right-aligned middle column. A count that is not a multiple of three leaves
  // the last row short.
  auto* grid = new wxFlexGridSizer(3, 5, 10);
  for (size_t i = 0; i < texts.size(); ++i) {
    const bool number = i % 3 == 1;
    grid->Add(new wxStaticText(this, wxID_ANY, texts[i], wxDefaultPosition, wxDefaultSize,
                               number ? wxALIGN_RIGHT : wxALIGN_LEFT),
              0, (number ? wxALIGN_RIGHT : wxALIGN_LEFT) | wxALIGN_CENTER_VERTICAL);
  }
  body->Add(grid, 1, wxALIGN_CENTER_VERTICAL | wxALL, 10);
  top->Add(body, 1, wxEXPAND);
  top->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, 5);
  auto* ok = new wxButton(this, wxID_OK, _("OK"));
  ok->SetDefault();
  top->Add(ok, 0, wxALIGN_CENTER | wxALL, 5);
  // Fitting comes before the width floor: a fitted width below 200, such as 160, is widened to 200
  // while the fitted height stays.
  SetSizerAndFit(top);
  SetMinSize(wxSize(200, -1));
  if (GetSize().x < 200) SetSize(wxSize(200, GetSize().y));
  CentreOnParent();
  // Focus starts on OK so the keyboard acts on it at once.
  ok->SetFocus();
}
