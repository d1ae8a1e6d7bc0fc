/*
 * Shows the preference pages listed in a table inside a list-box book, keeping them in the pages
 * vector in table order so that an index means the same page in both. OK validates every page and
 * transfers data only when all of them pass; Reset returns just the shown page to its defaults.
 * The shown page's index is stored as prefPageNo, in both the global and the passed MainConfig,
 * for the next opening.
 */
#include "settings/ui/PrefDialog.h"

#include <wx/bookctrl.h>
#include <wx/button.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>

#include "qol/ui/qolListBoxBook.h"
#include "settings/MainConfig.h"
#include "settings/ui/PrefPageBase.h"

PrefDialog::PrefDialog(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar,
                       const std::vector<PrefPageInfo>& table)
    : qolDialogBase(parent, kWindowId, _("Preferences"), wxString(), wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
                    true),
      config(config) {
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  book = new qolListBoxBook(this, kBookId);
  for (const PrefPageInfo& info : table) {
    PrefPageBase* page = info.create(book->GetBook(), config, toolbar);
    book->AddPage(page, wxGetTranslation(info.name));
    pages.push_back(page);
  }
  sizer->Add(book, 1, wxEXPAND | wxALL, 10);
  sizer->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, 10);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* ok = new wxButton(this, wxID_OK, _("OK"));
  ok->SetDefault();
  buttons->Add(ok, 0, wxRIGHT, 8);
  buttons->Add(new wxButton(this, wxID_REVERT, _("Reset")), 0, wxRIGHT, 8);
  buttons->Add(new wxButton(this, wxID_CANCEL, _("Cancel")));
  sizer->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 10);
  SetSizerAndFit(sizer);
  // The fitted size becomes the minimum size.
  SetMinSize(GetSize());

  const int number = MainConfig::Get().prefPageNo;
  // A stored index out of range opens the first page.
  book->ChangeSelection(number >= 0 && static_cast<size_t>(number) < pages.size() ? number : 0);

  // Only changes after the first page is shown are remembered.
  Bind(wxEVT_BOOKCTRL_PAGE_CHANGED, &PrefDialog::OnPageChanged, this);
  Bind(wxEVT_BUTTON, &PrefDialog::OnOK, this, wxID_OK);
  Bind(wxEVT_BUTTON, &PrefDialog::OnReset, this, wxID_REVERT);
}

PrefPageBase* PrefDialog::GetPage(size_t index) const {
  return index < pages.size() ? pages[index] : nullptr;
}

wxString PrefDialog::GetResetQuestion(const wxString& pageName) {
  wxString name = pageName;
  // Each "&" is doubled before formatting, so "A&B" becomes "A&&B".
  name.Replace("&", "&&");
  return wxString::Format(_("Is \"%s\" setting returned to an initial value?"), name);
}

bool PrefDialog::TransferDataToWindow() {
  for (PrefPageBase* page : pages) page->TransferDataToWindow();
  return true;
}

void PrefDialog::RememberPage(int index) {
  MainConfig::Get().prefPageNo = index;
  config.prefPageNo = index;
}

void PrefDialog::OnPageChanged(wxBookCtrlEvent& event) {
  // Skip lets other handlers of the event still run.
  event.Skip();
  // Pages may hold books of their own; only this book's pages count.
  if (event.GetEventObject() != book->GetBook()) return;
  if (event.GetSelection() >= 0) RememberPage(event.GetSelection());
}

void PrefDialog::OnOK(wxCommandEvent&) {
  const int shown = book->GetSelection();
  for (size_t i = 0; i < pages.size(); ++i) {
    // The page is shown before it validates, so that its message and the
    // control it focuses are in view.
    book->ChangeSelection(i);
    if (!pages[i]->Validate()) {
      // ChangeSelection sends no page-changed event, so the failing page left in view is
      // remembered here.
      if (static_cast<int>(i) != shown) RememberPage(static_cast<int>(i));
      return;
    }
  }
  book->ChangeSelection(static_cast<size_t>(shown));
  // No page transfers data unless every page passed its check.
  for (PrefPageBase* page : pages) page->TransferDataFromWindow();
  // EndModal is called here because this handler takes over the OK button.
  EndModal(wxID_OK);
}

void PrefDialog::OnReset(wxCommandEvent&) {
  const int index = book->GetSelection();
  // With no page selected there is nothing to reset.
  if (index < 0) return;
  PrefPageBase* page = pages[static_cast<size_t>(index)];
  const wxString question = GetResetQuestion(book->GetPageName(static_cast<size_t>(index)));
  if (wxMessageBox(question, GetTitle(), wxYES_NO | wxICON_QUESTION, this) != wxYES) return;
  page->SetDefaults();
  page->TransferDataToWindow();
}
