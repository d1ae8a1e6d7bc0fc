/*
 * Builds a modal dialog that edits a TextFormat through its own controls. Each entry of the two
 * delimiter choices carries its character as client data, and the column ids being edited live in
 * `items`, from which FillOutputList rebuilds the output list box after every Add, Delete or Move.
 * OK checks the controls and only then writes all four members of the referenced format and ends
 * the dialog. Reset refills the controls from a default TextFormat and leaves the format as it is.
 * Update-UI events enable the four item buttons from the current selections.
 */
#include "textout/ui/TextFormatDialog.h"

#include <algorithm>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/intl.h>
#include <wx/listbox.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "filelist/FileColumn.h"
#include "filelist/FileEntry.h"
#include "qol/ui/qolChoiceData.h"

namespace {
constexpr int kAddId = 1501;
constexpr int kDeleteId = 1502;
constexpr int kUpId = 1503;
constexpr int kDownId = 1504;
constexpr int kResetId = 1505;

// The name a delimiter is offered with; one without a name shows its code.
wxString DelimiterName(wxChar c) {
  switch (c) {
    case 0: return _("None");
    case '\t': return _("Tab");
    case ',': return _("Comma (,)");
    case ';': return _("Semicolon (;)");
    case ':': return _("Colon (:)");
    case ' ': return _("Space ( )");
    // The quote is appended outside the translated text, so translators see only the words.
    case '"': return _("Double Quotes") + " (\")";
    case '\'': return _("Single Quotes (')");
    // Any other character shows as its code in hexadecimal, with at least two digits.
    default: return wxString::Format("0x%02x", static_cast<unsigned>(c));
  }
}

// "None" first, then the allowed characters in their order; each entry
// carries its character.
void FillDelimiters(wxChoice* choice, const std::vector<wxChar>& allowed) {
  // Index 0 is always "None" with id 0, the entry SelectCharacter falls back to.
  choice->Append(DelimiterName(0), qolChoiceData::FromId(0));
  // The client data is the character's code, which SelectedCharacter casts back to a wxChar.
  for (wxChar c : allowed) choice->Append(DelimiterName(c), qolChoiceData::FromId(static_cast<int>(c)));
}

bool IsAllowed(wxChar c, const std::vector<wxChar>& allowed) {
  // The same rule as TextFormat::Load uses: 0 or one of the listed characters.
  return c == 0 || std::find(allowed.begin(), allowed.end(), c) != allowed.end();
}
}  // namespace

TextFormatDialog::TextFormatDialog(wxWindow* parent, TextFormat& format)
    : qolDialogBase(parent, wxID_ANY, _("Text Format"), "TextFormatDialog"), format(format) {
  auto* top = new wxBoxSizer(wxVERTICAL);

  auto* formatBox = new wxStaticBoxSizer(wxVERTICAL, this, _("Format"));
  auto* radios = new wxBoxSizer(wxHORIZONTAL);
  // wxRB_GROUP on the first button makes the two radios one group, so choosing one clears the
  // other.
  fixedRadio = new wxRadioButton(formatBox->GetStaticBox(), wxID_ANY, _("Fixed width"), wxDefaultPosition,
                                 wxDefaultSize, wxRB_GROUP);
  csvRadio = new wxRadioButton(formatBox->GetStaticBox(), wxID_ANY, _("CSV"));
  radios->Add(fixedRadio, 0, wxRIGHT, 15);
  radios->Add(csvRadio, 0);
  formatBox->Add(radios, 0, wxALL, 5);
  // Two columns, so each row holds a label and its choice.
  auto* delimiters = new wxFlexGridSizer(2, 5, 5);
  itemLabel = new wxStaticText(formatBox->GetStaticBox(), wxID_ANY, _("Item Delimiter:"));
  itemChoice = new wxChoice(formatBox->GetStaticBox(), wxID_ANY);
  FillDelimiters(itemChoice, TextFormat::GetItemDelimiters());
  textLabel = new wxStaticText(formatBox->GetStaticBox(), wxID_ANY, _("Text Delimiter:"));
  textChoice = new wxChoice(formatBox->GetStaticBox(), wxID_ANY);
  FillDelimiters(textChoice, TextFormat::GetTextDelimiters());
  delimiters->Add(itemLabel, 0, wxALIGN_CENTER_VERTICAL);
  delimiters->Add(itemChoice, 0);
  delimiters->Add(textLabel, 0, wxALIGN_CENTER_VERTICAL);
  delimiters->Add(textChoice, 0);
  formatBox->Add(delimiters, 0, wxLEFT | wxRIGHT | wxBOTTOM, 5);
  top->Add(formatBox, 0, wxEXPAND | wxALL, 10);

  auto* itemsBox = new wxStaticBoxSizer(wxHORIZONTAL, this, _("Items"));
  wxWindow* box = itemsBox->GetStaticBox();
  auto* outputColumn = new wxBoxSizer(wxVERTICAL);
  outputColumn->Add(new wxStaticText(box, wxID_ANY, _("Output Items")), 0, wxBOTTOM, 3);
  outputList = new wxListBox(box, wxID_ANY, wxDefaultPosition, wxSize(160, 200));
  outputColumn->Add(outputList, 1, wxEXPAND);
  auto* buttons = new wxBoxSizer(wxVERTICAL);
  addButton = new wxButton(box, kAddId, _("<<<"));
  addButton->SetToolTip(_("Add the item"));
  deleteButton = new wxButton(box, kDeleteId, _("Delete"));
  deleteButton->SetToolTip(_("Delete the selected item"));
  upButton = new wxButton(box, kUpId, _("Up"));
  upButton->SetToolTip(_("Move the selected item up"));
  downButton = new wxButton(box, kDownId, _("Down"));
  downButton->SetToolTip(_("Move the selected item downward"));
  buttons->AddStretchSpacer();
  // The stretch spacers before and after keep the buttons vertically centred between the two
  // lists.
  for (wxButton* button : {addButton, deleteButton, upButton, downButton}) buttons->Add(button, 0, wxEXPAND | wxTOP, 5);
  buttons->AddStretchSpacer();
  auto* candidateColumn = new wxBoxSizer(wxVERTICAL);
  candidateColumn->Add(new wxStaticText(box, wxID_ANY, _("Candidates")), 0, wxBOTTOM, 3);
  candidateList = new wxListBox(box, wxID_ANY, wxDefaultPosition, wxSize(160, 200));
  // Each row's index equals its column id, which OnAdd relies on when it inserts the selected row
  // number as an id.
  for (int column = 0; column < ColumnCount; ++column) candidateList->Append(FileEntry::GetColumnName(column));
  candidateColumn->Add(candidateList, 1, wxEXPAND);
  itemsBox->Add(outputColumn, 1, wxEXPAND | wxALL, 5);
  itemsBox->Add(buttons, 0, wxEXPAND | wxTOP | wxBOTTOM, 5);
  itemsBox->Add(candidateColumn, 1, wxEXPAND | wxALL, 5);
  top->Add(itemsBox, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);

  top->Add(new wxStaticLine(this), 0, wxEXPAND | wxALL, 10);
  auto* closing = new wxBoxSizer(wxHORIZONTAL);
  auto* ok = new wxButton(this, wxID_OK, _("OK"));
  ok->SetDefault();
  closing->AddStretchSpacer();
  closing->Add(ok, 0, wxRIGHT, 5);
  closing->Add(new wxButton(this, kResetId, _("Reset")), 0, wxRIGHT, 5);
  closing->Add(new wxButton(this, wxID_CANCEL, _("Cancel")), 0);
  top->Add(closing, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(top);

  // Fill needs every control, so it runs after the layout is built.
  Fill(format);
  fixedRadio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateDelimiterControls(); });
  csvRadio->Bind(wxEVT_RADIOBUTTON, [this](wxCommandEvent&) { UpdateDelimiterControls(); });
  Bind(wxEVT_BUTTON, &TextFormatDialog::OnAdd, this, kAddId);
  Bind(wxEVT_BUTTON, &TextFormatDialog::OnDelete, this, kDeleteId);
  // One binding over the id range kUpId..kDownId sends both buttons to OnMove, which tells them
  // apart by id.
  Bind(wxEVT_BUTTON, &TextFormatDialog::OnMove, this, kUpId, kDownId);
  Bind(wxEVT_BUTTON, &TextFormatDialog::OnReset, this, kResetId);
  Bind(wxEVT_BUTTON, &TextFormatDialog::OnOk, this, wxID_OK);
  for (int id : {kAddId, kDeleteId, kUpId, kDownId}) Bind(wxEVT_UPDATE_UI, &TextFormatDialog::OnUpdateButtons, this, id);
}

void TextFormatDialog::Fill(const TextFormat& shown) {
  // Both radios are set explicitly, so the one not chosen is cleared as well.
  fixedRadio->SetValue(shown.fixedWidth);
  csvRadio->SetValue(!shown.fixedWidth);
  SelectCharacter(itemChoice, shown.itemDelimiter);
  SelectCharacter(textChoice, shown.textDelimiter);
  items = shown.items;
  FillOutputList(0);
  // The first candidate is selected, so Add is usable at once.
  candidateList->SetSelection(0);
  UpdateDelimiterControls();
}

void TextFormatDialog::FillOutputList(int selection) {
  outputList->Clear();
  for (int column : items) outputList->Append(FileEntry::GetColumnName(column));
  // The selection is clamped to the list: after deleting the last of three items, the requested
  // row 2 becomes row 1. An empty list is left with nothing selected.
  if (!items.empty()) outputList->SetSelection(std::clamp(selection, 0, static_cast<int>(items.size()) - 1));
}

void TextFormatDialog::UpdateDelimiterControls() {
  const bool csv = csvRadio->GetValue();
  // The delimiters only matter for CSV; under fixed width they are disabled but keep their
  // selection.
  for (wxWindow* control : std::initializer_list<wxWindow*>{itemLabel, itemChoice, textLabel, textChoice})
    control->Enable(csv);
}

void TextFormatDialog::SelectCharacter(wxChoice* choice, wxChar c) {
  for (unsigned int i = 0; i < choice->GetCount(); ++i) {
    // Matches by the client data, not by the label.
    if (qolChoiceData::ToId(choice->GetClientData(i)) == static_cast<int>(c)) {
      choice->SetSelection(static_cast<int>(i));
      return;
    }
  }
  // A character that is not listed shows as "None".
  choice->SetSelection(0);
}

bool TextFormatDialog::SelectedCharacter(const wxChoice* choice, wxChar& c) {
  const int selection = choice->GetSelection();
  // No entry is chosen; the caller decides what that means.
  if (selection == wxNOT_FOUND) return false;
  c = static_cast<wxChar>(qolChoiceData::ToId(choice->GetClientData(static_cast<unsigned int>(selection))));
  return true;
}

void TextFormatDialog::OnAdd(wxCommandEvent&) {
  const int candidate = candidateList->GetSelection();
  if (candidate == wxNOT_FOUND) return;
  const int selected = outputList->GetSelection();
  // Inserts before the selected output row, or appends when none is selected: items {8, 14} with
  // row 1 selected and candidate 0 become {8, 0, 14}, and row 1 stays selected on the new item.
  const int at = selected == wxNOT_FOUND ? static_cast<int>(items.size()) : selected;
  items.insert(items.begin() + at, candidate);
  FillOutputList(at);
}

void TextFormatDialog::OnDelete(wxCommandEvent&) {
  const int selected = outputList->GetSelection();
  if (selected == wxNOT_FOUND) return;
  // The row index is also the index into items, because the list box is always rebuilt from items.
  items.erase(items.begin() + selected);
  // The item now at that place, or the last one.
  FillOutputList(selected);
}

void TextFormatDialog::OnMove(wxCommandEvent& event) {
  const int selected = outputList->GetSelection();
  // `other` is computed before the check; with no selection (-1) the check returns first, and Down
  // on the last of 3 rows gives 3, which is rejected.
  const int other = selected + (event.GetId() == kUpId ? -1 : 1);
  if (selected == wxNOT_FOUND || other < 0 || other >= static_cast<int>(items.size())) return;
  std::swap(items[static_cast<size_t>(selected)], items[static_cast<size_t>(other)]);
  // The selection follows the moved item.
  FillOutputList(other);
}

void TextFormatDialog::OnReset(wxCommandEvent&) {
  // The reset asks first; any answer but Yes leaves the controls unchanged.
  wxMessageDialog question(this, _("Is the setting initialized?"), GetTitle(), wxYES_NO | wxICON_QUESTION);
  if (question.ShowModal() != wxID_YES) return;
  // Only the controls and `items` take the defaults; the referenced format changes only on OK.
  Fill(TextFormat());
}

bool TextFormatDialog::Refuse(const wxString& message, wxWindow* control) {
  wxMessageBox(message, GetTitle(), wxOK | wxICON_ERROR, this);
  control->SetFocus();
  return false;
}

void TextFormatDialog::OnOk(wxCommandEvent&) {
  // In CSV mode the item delimiter is checked before the text delimiter, each for a selection and
  // then for an allowed character; the first failure shows its message and keeps the dialog open.
  const bool csv = csvRadio->GetValue();
  wxChar item = 0, text = 0;
  if (csv) {
    if (!SelectedCharacter(itemChoice, item)) {
      Refuse(_("Item Delimiter has not been selected"), itemChoice);
      return;
    }
    if (!IsAllowed(item, TextFormat::GetItemDelimiters())) {
      Refuse(_("Item delimiter is not correct"), itemChoice);
      return;
    }
    if (!SelectedCharacter(textChoice, text)) {
      Refuse(_("Text Delimiter has not been selected"), textChoice);
      return;
    }
    if (!IsAllowed(text, TextFormat::GetTextDelimiters())) {
      Refuse(_("Text delimiter is not correct"), textChoice);
      return;
    }
  } else {
    // The delimiters stay as shown, for a later switch to "CSV".
    if (!SelectedCharacter(itemChoice, item)) item = format.itemDelimiter;
    // An unselected choice keeps the format's current delimiter.
    if (!SelectedCharacter(textChoice, text)) text = format.textDelimiter;
  }
  // An empty item list is refused in either mode.
  if (items.empty()) {
    Refuse(_("Please add output items"), outputList);
    return;
  }
  // The members are written only after every check has passed, so a refused OK leaves the format
  // untouched.
  format.fixedWidth = !csv;
  format.itemDelimiter = item;
  format.textDelimiter = text;
  format.items = items;
  EndModal(wxID_OK);
}

void TextFormatDialog::OnUpdateButtons(wxUpdateUIEvent& event) {
  const int selected = outputList->GetSelection();
  const int count = static_cast<int>(items.size());
  switch (event.GetId()) {
    case kAddId: event.Enable(candidateList->GetSelection() != wxNOT_FOUND); break;
    case kDeleteId: event.Enable(selected != wxNOT_FOUND); break;
    // selected > 0 also rules out no selection (-1); e.g. with 3 items, Up is enabled on rows 1
    // and 2.
    case kUpId: event.Enable(count > 1 && selected > 0); break;
    // With 3 items, Down is enabled on rows 0 and 1 only.
    case kDownId: event.Enable(selected != wxNOT_FOUND && selected < count - 1); break;
    default: break;
  }
}
