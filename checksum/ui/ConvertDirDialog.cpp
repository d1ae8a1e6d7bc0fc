/*
 * Asks for a before and an after directory and, through DirectoryConverter, converts the directory
 * of the list's entries from the first to the second. It can also check that each converted file
 * exists. The boxes are filled from the settings' histories, and the before box also gets the
 * directory of the selected or first row. OnConvert validates both boxes, stores them in the
 * histories and runs the conversion with a DialogProgress, which shows an abortable progress
 * dialog and redraws each converted row. The counts then appear in a ResultDialog.
 */
#include "checksum/ui/ConvertDirDialog.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/dirdlg.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/progdlg.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include <memory>
#include <vector>

#include "filelist/DirectoryConverter.h"
#include "filelist/EntryList.h"
#include "filelist/RowFind.h"
#include "filelist/ui/HashListCtrl.h"
#include "filelist/ui/ResultDialog.h"
#include "qol/qolFileName.h"
#include "settings/MainConfig.h"

namespace {
// A conversion's progress in a progress dialog, its converted rows redrawn.
class DialogProgress : public DirectoryConverter::Progress {
 public:
  DialogProgress(wxWindow* parent, HashListCtrl& listView) : parent(parent), listView(listView) {}
  void Begin(size_t rows) override {
    // A conversion of zero rows still gets a range of 1, since the progress dialog needs a
    // positive maximum.
    dialog = std::make_unique<wxProgressDialog>(
        _("Convert Directory"), _("Converting..."), static_cast<int>(std::max<size_t>(rows, 1)), parent,
        wxPD_APP_MODAL | wxPD_CAN_ABORT | wxPD_ELAPSED_TIME | wxPD_ESTIMATED_TIME | wxPD_REMAINING_TIME);
  }
  // Returns false once the user has pressed Abort in the progress dialog.
  bool Update(size_t row) override { return dialog->Update(static_cast<int>(row)); }
  void RowConverted(size_t row) override { listView.RefreshItem(static_cast<long>(row)); }
  // Resetting destroys the progress dialog, which closes it.
  void End() override { dialog.reset(); }

 private:
  wxWindow* parent;
  HashListCtrl& listView;
  std::unique_ptr<wxProgressDialog> dialog;
};

void Fill(wxComboBox* box, const std::vector<wxString>& items) {
  box->Clear();
  for (const wxString& item : items) box->Append(item);
  // The first item is selected so the box shows it; an empty list leaves the box empty.
  if (!items.empty()) box->SetSelection(0);
}
}  // namespace

ConvertDirDialog::ConvertDirDialog(wxWindow* parent, HashListCtrl& listView, EntryList& entries,
                                   std::function<void()> refreshSummary)
    : qolDialogBase(parent, kWindowId, _("Directory Conversion"), "ConvertDirDialog"),
      listView(listView),
      entries(entries),
      refreshSummary(std::move(refreshSummary)) {
  auto* top = new wxBoxSizer(wxVERTICAL);
  auto* grid = new wxFlexGridSizer(3, 5, 5);
  grid->AddGrowableCol(1);
  // Each call adds one three-cell row (label, combo box, browse button) to the grid and returns
  // the box.
  const auto addRow = [this, grid](const wxString& label, int browseId, const wxString& tip) {
    grid->Add(new wxStaticText(this, wxID_ANY, label), 0, wxALIGN_CENTER_VERTICAL);
    auto* box = new wxComboBox(this, wxID_ANY, wxString(), wxDefaultPosition, wxSize(300, -1));
    grid->Add(box, 1, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    auto* browse = new wxButton(this, browseId, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    browse->SetToolTip(tip);
    grid->Add(browse, 0, wxALIGN_CENTER_VERTICAL);
    return box;
  };
  beforeBox = addRow(_("Before:"), kBrowseBeforeId, _("Choose a directory before the conversion"));
  afterBox = addRow(_("After:"), kBrowseAfterId, _("Choose a directory after the conversion"));
  top->Add(grid, 0, wxEXPAND | wxALL, 10);
  checkExistBox = new wxCheckBox(this, wxID_ANY, _("Check the existence of the file after the conversion"));
  top->Add(checkExistBox, 0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  top->Add(new wxStaticText(
               this, wxID_ANY,
               _("The directory of the file in the list is converted.\n(The real file does not change. "
                 "Only data in the list is changed.)")),
           0, wxLEFT | wxRIGHT | wxBOTTOM, 10);
  top->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  wxStdDialogButtonSizer* buttons = CreateCloseButtons(_("Convert"), _("Close"));
  top->Add(buttons, 0, wxALIGN_RIGHT | wxALL, 10);
  SetSizerAndFit(top);

  // The directory of the first selected row (or of the first row) is the
  // likeliest one to convert; the settings' lists stay as they are.
  const MainConfig& config = MainConfig::Get();
  std::vector<wxString> befores = config.convertDirBefores;
  if (listView.GetItemCount() > 0) {
    const std::vector<long> selected = listView.GetSelectedRows();
    const long row = selected.empty() ? 0 : selected.front();
    wxString path;
    {
      // The lock is held only while the entry's path is read; the inner block releases it before
      // the history is touched.
      EntryList::Locked locked = entries.Lock();
      if (const FileEntry* entry = listView.GetEntry(row)) path = entry->GetPath();
    }
    if (!path.empty()) RowFind::AddToHistory(befores, path, config.convertDirMax);
  }
  Fill(beforeBox, befores);
  Fill(afterBox, config.convertDirAfters);
  checkExistBox->SetValue(config.convertDirCheckExist);

  Bind(wxEVT_BUTTON, &ConvertDirDialog::OnConvert, this, wxID_OK);
  Bind(wxEVT_BUTTON, &ConvertDirDialog::OnBrowse, this, kBrowseBeforeId, kBrowseAfterId);
}

void ConvertDirDialog::Refuse(const wxString& message, wxComboBox* box, bool selectText) {
  wxMessageBox(message, GetTitle(), wxOK | wxICON_WARNING, this);
  box->SetFocus();
  if (selectText) box->SelectAll();
}

void ConvertDirDialog::OnConvert(wxCommandEvent&) {
  const wxString before = DirectoryConverter::NormalizeDirectory(beforeBox->GetValue());
  const wxString after = DirectoryConverter::NormalizeDirectory(afterBox->GetValue());
  const wxString notAbsolute = _("Please specify the directory by the absolute path");
  // Checks run in order and stop at the first failure. The text is selected only where there is
  // wrong text to replace, not in an empty box.
  if (before.empty()) return Refuse(_("Input a directory before the conversion"), beforeBox, false);
  if (!qolFileName::IsAbsolutePath(before)) return Refuse(notAbsolute, beforeBox, true);
  if (after.empty()) return Refuse(_("Input a directory after the conversion"), afterBox, false);
  if (!qolFileName::IsAbsolutePath(after)) return Refuse(notAbsolute, afterBox, true);
  // An identical before and after is refused on the after box, the one more likely to be changed.
  if (DirectoryConverter::IsSameDirectory(before, after))
    return Refuse(_("The same directory is specified"), afterBox, true);

  MainConfig& config = MainConfig::Get();
  // The histories are updated before converting, so the directories are remembered even if the
  // conversion is aborted.
  RowFind::AddToHistory(config.convertDirBefores, before, config.convertDirMax);
  RowFind::AddToHistory(config.convertDirAfters, after, config.convertDirMax);
  Fill(beforeBox, config.convertDirBefores);
  Fill(afterBox, config.convertDirAfters);
  config.convertDirCheckExist = checkExistBox->GetValue();
  // The conversion takes the head of each history, and this guard keeps front() off an empty
  // vector.
  if (config.convertDirBefores.empty() || config.convertDirAfters.empty()) return;
  Convert(config.convertDirBefores.front(), config.convertDirAfters.front(), config.convertDirCheckExist);
}

void ConvertDirDialog::Convert(const wxString& before, const wxString& after, bool checkExist) {
  // The progress object lives on the stack for the whole conversion and redraws rows in the list
  // view as they convert.
  DialogProgress progress(this, listView);
  const DirectoryConverter::Counts counts = DirectoryConverter::ConvertDirectories(
      entries, before, after, checkExist, MainConfig::Get().progressInterval, progress);
  // The summary callback runs only after a run with the existence check, and only when one was
  // given.
  if (checkExist && refreshSummary) refreshSummary();
  const auto number = [](size_t n) { return wxString::Format(wxT("%d"), static_cast<int>(n)); };
  // Label, number and unit come in triples; the error triple is added only when existence was
  // checked.
  std::vector<wxString> texts{_("Checked:"),   number(counts.checked),   _("files"),
                              _("Converted:"), number(counts.converted), _("files")};
  if (checkExist) texts.insert(texts.end(), {_("Error:"), number(counts.errors), _("files")});
  ResultDialog result(this, _("Converted"), texts);
  result.ShowModal();
  // The progress disabled this dialog and its focused button: the focus
  // goes back to the button so that the keys, Escape among them, work.
  FindWindow(wxID_OK)->SetFocus();
}

void ConvertDirDialog::OnBrowse(wxCommandEvent& event) {
  // Both browse buttons share this handler through the ID range bound in the constructor.
  const bool before = event.GetId() == kBrowseBeforeId;
  wxComboBox* box = before ? beforeBox : afterBox;
  wxDirDialog dialog(
      this,
      before ? _("Choose a directory before the conversion.") : _("Choose a directory after the conversion."),
      box->GetValue(), wxDD_DEFAULT_STYLE);
  // Cancelling the directory dialog leaves the box as it was.
  if (dialog.ShowModal() == wxID_OK) box->SetValue(dialog.GetPath());
}
