/*
 * Builds the find dialog from the settings: the combo box lists the search history in
 * config.findStrings, and the two check boxes show the stored options. Previous and Next both run
 * OnFind. It rejects an empty string, puts the text on top of the history (bounded by findsMax),
 * refills the drop-down and stores both options. It then queues menu command 3851 or 3852 to the
 * parent, which does the searching. Close, and the Escape key through the escape id, either ends a
 * modal run or only hides the dialog.
 */
#include "filelist/ui/FindDialog.h"

#include <wx/arrstr.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/msgdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "filelist/RowFind.h"
#include "settings/MainConfig.h"

namespace {
// Copies the items in order, because the combo box and its Set take a wxArrayString.
wxArrayString ToArray(const std::vector<wxString>& items) {
  wxArrayString array;
  for (const wxString& item : items) array.Add(item);
  return array;
}
}  // namespace

FindDialog::FindDialog(wxWindow* parent, const wxString& keywordPrefix, const wxString& initialText)
    : qolDialogBase(parent, kWindowId, _("Find"), keywordPrefix + "FindDialog") {
  const MainConfig& config = MainConfig::Get();
  auto* row = new wxBoxSizer(wxHORIZONTAL);
  row->Add(new wxStaticText(this, wxID_ANY, _("Search String:")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 5);
  searchBox = new wxComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(250, -1),
                             ToArray(config.findStrings), wxCB_DROPDOWN);
  // The initial text shows in the edit field; the history only fills the drop-down.
  searchBox->SetValue(initialText);
  row->Add(searchBox, 1, wxALIGN_CENTER_VERTICAL);

  ignoreCase = new wxCheckBox(this, wxID_ANY, _("Ignore case"));
  ignoreCase->SetValue(config.findIgnoreCase);
  useEscape = new wxCheckBox(this, wxID_ANY, _("Use escape sequence"));
  useEscape->SetValue(config.findUseEsc);

  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  buttons->AddStretchSpacer();
  auto* previous = new wxButton(this, kPreviousId, _("Previous"));
  previous->SetToolTip(_("Find the previous"));
  auto* next = new wxButton(this, kNextId, _("Next"));
  next->SetToolTip(_("Find the next"));
  auto* close = new wxButton(this, kCloseId, _("Close"));
  close->SetToolTip(_("Close the window"));
  buttons->Add(previous, 0, wxRIGHT, 5);
  buttons->Add(next, 0, wxRIGHT, 5);
  buttons->Add(close);
  // Next is the default button, so Enter searches forward.
  next->SetDefault();

  auto* all = new wxBoxSizer(wxVERTICAL);
  all->Add(row, 0, wxEXPAND | wxALL, 10);
  all->Add(ignoreCase, 0, wxLEFT | wxRIGHT, 10);
  all->Add(useEscape, 0, wxLEFT | wxRIGHT | wxTOP, 10);
  all->Add(new wxStaticLine(this), 0, wxEXPAND | wxALL, 10);
  all->Add(buttons, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(all);
  // Escape acts as the Close button and so goes through OnClose, which hides a modeless dialog
  // instead of destroying it.
  SetEscapeId(kCloseId);
  searchBox->SetFocus();

  // Both directions share OnFind, which tells them apart by the button id.
  Bind(wxEVT_BUTTON, &FindDialog::OnFind, this, kPreviousId);
  Bind(wxEVT_BUTTON, &FindDialog::OnFind, this, kNextId);
  Bind(wxEVT_BUTTON, &FindDialog::OnClose, this, kCloseId);
}

void FindDialog::OnFind(wxCommandEvent& event) {
  const wxString text = searchBox->GetValue();
  // The check comes before any history change, so an empty string is never stored or searched for.
  if (text.empty()) {
    wxMessageBox(_("The search string is not input"), GetTitle(), wxOK | wxICON_EXCLAMATION, this);
    return;
  }
  MainConfig& config = MainConfig::Get();
  RowFind::AddToHistory(config.findStrings, text, config.findsMax);
  // The drop-down list follows the history: the text on top, an equal item
  // or the oldest one gone.
  searchBox->Set(ToArray(config.findStrings));
  // The items were replaced, so the searched text is put back in the edit field.
  searchBox->SetValue(text);
  config.findIgnoreCase = ignoreCase->GetValue();
  config.findUseEsc = useEscape->GetValue();
  const int command = event.GetId() == kPreviousId ? kFindPreviousCommand : kFindNextCommand;
  // wxQueueEvent takes ownership of the heap event. The parent handles the search after this
  // handler has returned.
  if (GetParent() != nullptr) wxQueueEvent(GetParent(), new wxCommandEvent(wxEVT_MENU, command));
}

void FindDialog::OnClose(wxCommandEvent&) {
  // In a modal run, ShowModal's caller gets wxID_CLOSE. A modeless dialog is only hidden, so it
  // keeps its text and options for its next showing.
  if (IsModal()) {
    EndModal(wxID_CLOSE);
  } else {
    Hide();
  }
}
