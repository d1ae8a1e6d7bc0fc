/*
 * One dialog serves both opening and saving a checksum file, choosing its controls by openMode and
 * filling the caller's OpenData reference. The constructor builds the controls, fills them from
 * the current record or the last-used settings, and then binds the handlers. Choosing a name from
 * the history reloads its remembered record; in open mode, typing a name can also detect the
 * list's type. OK validates the name, copies the controls into data and into the last-read or
 * last-write setting, may offer registration, and then ends the dialog. Controls that exist only
 * in save mode stay null in open mode, and each use of them either checks for null or runs only
 * when saving.
 */
#include "checksum/ui/ChecksumIODialog.h"

#include <fcntl.h>
#include <unistd.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/combobox.h>
#include <wx/datetime.h>
#include <wx/dnd.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>

#include "checksum/ChecksumNames.h"
#include "checksum/ChecksumRecognizer.h"
#include "checksum/ui/ChecksumAcceptDialog.h"
#include "hash/HashMgr.h"
#include "hash/ui/HashTypeChoice.h"
#include "qol/qolCharCode.h"
#include "qol/qolFileName.h"
#include "qol/ui/qolCharCodeChoice.h"
#include "qol/ui/qolDropDownButton.h"
#include "qol/ui/qolLfCodeChoice.h"
#include "settings/MainConfig.h"

namespace {
// Hands the names of files dropped on the dialog to it.
class DialogDropTarget : public wxFileDropTarget {
 public:
  explicit DialogDropTarget(ChecksumIODialog& dialog) : dialog(dialog) {}
  // The drop always counts as taken, since DropFiles returns true whatever the names were.
  bool OnDropFiles(wxCoord, wxCoord, const wxArrayString& names) override { return dialog.DropFiles(names); }

 private:
  ChecksumIODialog& dialog;
};

// Whether a file can be opened for reading (a directory can't be read as
// one, though the system opens it). Without waiting: the open of a FIFO
// would wait for a writer, on the window's thread; the read, on a worker,
// waits for it as long as the user lets it.
bool CanRead(const wxString& name) {
  if (wxFileName::DirExists(name)) return false;
  const wxCharBuffer path = name.fn_str();
  // A name that the file system encoding can't express yields no buffer and counts as unreadable.
  if (path.data() == nullptr) return false;
  // O_NONBLOCK makes the open of a FIFO return at once instead of waiting for a writer, O_NOCTTY
  // keeps a terminal device from becoming the controlling terminal, and O_CLOEXEC keeps the
  // descriptor out of child processes.
  const int fd = open(path.data(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  // Only the open is tested; nothing is read from the file.
  close(fd);
  return true;
}
}  // namespace

ChecksumIODialog::ChecksumIODialog(wxWindow* parent, int hashType, OpenData& data, bool openMode,
                                   const OpenData& current, const wxString& listBaseDir)
    : qolDialogBase(parent, kWindowId, openMode ? _("Open Checksum File") : _("Save Checksum File"),
                    "ChecksumIODialog", wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      hashType(hashType),
      data(data),
      openMode(openMode) {
  // CreateControls must run before FillRecord, which writes into fileName and the choices.
  CreateControls();
  FillRecord(current, listBaseDir);
  SetDropTarget(new DialogDropTarget(*this));

  Bind(wxEVT_COMBOBOX, &ChecksumIODialog::OnHistoryChosen, this, ID_FILE_NAME);
  // Only opening reacts to typing; saving keeps the type it was given.
  if (openMode) Bind(wxEVT_TEXT, &ChecksumIODialog::OnNameChanged, this, ID_FILE_NAME);
  Bind(wxEVT_CHOICE, &ChecksumIODialog::OnCharCode, this, ID_CHAR_CODE);
  Bind(wxEVT_BUTTON, &ChecksumIODialog::OnBrowse, this, ID_BROWSE);
  // One handler serves every id from ID_TO_UPPER to ID_END_LAST, and OnEditCommand tells them
  // apart by their ids.
  Bind(wxEVT_MENU, &ChecksumIODialog::OnEditCommand, this, ID_TO_UPPER, ID_END_LAST);
  Bind(wxEVT_BUTTON, &ChecksumIODialog::OnOK, this, wxID_OK);
}

void ChecksumIODialog::CreateControls() {
  const MainConfig& config = MainConfig::Get();
  auto* grid = new wxFlexGridSizer(2, 8, 8);
  grid->AddGrowableCol(1);
  auto addLabel = [&](const wxString& text) {
    grid->Add(new wxStaticText(this, wxID_ANY, text), 0, wxALIGN_CENTER_VERTICAL);
  };

  addLabel(_("Hash Type:"));
  if (openMode) {
    // Opening lets the user pick the type; saving shows the list's type as fixed text.
    hashChoice = new HashTypeChoice(this, wxID_ANY, true);
    grid->Add(hashChoice, 0);
  } else {
    grid->Add(new wxStaticText(this, wxID_ANY, wxString::FromUTF8(HashMgr::Get().GetDisplayName(hashType))),
              0, wxALIGN_CENTER_VERTICAL);
  }

  addLabel(_("File Name:"));
  wxArrayString history;
  for (const OpenData& record : config.openDatas) {
    // The history offers at most openDatasMax names, in the order the settings keep them; a
    // maximum of zero or less leaves the list empty.
    if (static_cast<int>(history.size()) >= config.openDatasMax) break;
    history.Add(record.fileName);
  }
  auto* nameRow = new wxBoxSizer(wxHORIZONTAL);
  fileName = new wxComboBox(this, ID_FILE_NAME, wxString(), wxDefaultPosition, wxSize(300, -1), history);
  nameRow->Add(fileName, 1, wxALIGN_CENTER_VERTICAL);
  if (!openMode) {
    editButton = new qolDropDownButton(this, ID_EDIT, _("Edit"));
    editButton->SetToolTip(_("Edit the file name"));
    editButton->SetMenu(CreateEditMenu());
    nameRow->Add(editButton, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 4);
  }
  auto* browse = new wxButton(this, ID_BROWSE, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
  browse->SetToolTip(_("Select the file"));
  nameRow->Add(browse, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 4);
  grid->Add(nameRow, 1, wxEXPAND);

  if (!openMode) {
    addLabel(_("Path:"));
    auto* pathRow = new wxBoxSizer(wxHORIZONTAL);
    absoluteRadio = new wxRadioButton(this, wxID_ANY, _("Make absolute path"), wxDefaultPosition,
                                      wxDefaultSize, wxRB_GROUP);
    relativeRadio = new wxRadioButton(this, wxID_ANY, _("Make relative path"));
    pathRow->Add(absoluteRadio, 0, wxRIGHT, 10);
    pathRow->Add(relativeRadio, 0);
    grid->Add(pathRow, 0);

    addLabel(_("Path Separator:"));
    unixPathCheck = new wxCheckBox(this, wxID_ANY, _("Make unix path separator"));
    grid->Add(unixPathCheck, 0);
  }

  addLabel(_("Character Code:"));
  auto* codeRow = new wxBoxSizer(wxHORIZONTAL);
  codeChoice = new qolCharCodeChoice(this, ID_CHAR_CODE, openMode);
  codeRow->Add(codeChoice, 0, wxALIGN_CENTER_VERTICAL);
  if (!openMode) {
    bomCheck = new wxCheckBox(this, wxID_ANY, _("Write BOM"));
    codeRow->Add(bomCheck, 0, wxLEFT | wxALIGN_CENTER_VERTICAL, 10);
  }
  grid->Add(codeRow, 0);

  addLabel(_("Line Feed:"));
  lfChoice = new qolLfCodeChoice(this, wxID_ANY, openMode);
  grid->Add(lfChoice, 0);

  auto* all = new wxBoxSizer(wxVERTICAL);
  all->Add(grid, 1, wxEXPAND | wxALL, 10);
  all->Add(new wxStaticLine(this), 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  wxStdDialogButtonSizer* buttons = CreateCloseButtons(_("OK"), _("Cancel"));
  all->Add(buttons, 0, wxEXPAND | wxALL, 10);
  SetSizerAndFit(all);
  // Only the name grows with the window.
  SetMaxSize(wxSize(-1, GetSize().GetHeight()));
}

wxMenu* ChecksumIODialog::CreateEditMenu() const {
  // Appends the same six entries at consecutive ids starting from first, so OnEditCommand can read
  // the offset; for example, Username in the End menu is ID_END_FIRST + 5.
  auto addSix = [](wxMenu* menu, int first) {
    menu->Append(first, _("&Date"));
    menu->Append(first + 1, _("&Time"));
    menu->Append(first + 2, _("D&ate && Time"));
    menu->Append(first + 3, _("Directory &Name"));
    menu->Append(first + 4, _("&Hostname"));
    menu->Append(first + 5, _("&Username"));
  };
  auto* menu = new wxMenu;
  menu->Append(ID_TO_UPPER, _("To &Upper"));
  menu->Append(ID_TO_LOWER, _("To &Lower"));
  auto* head = new wxMenu;
  addSix(head, ID_HEAD_FIRST);
  menu->AppendSubMenu(head, _("Add to The &Head"));
  auto* end = new wxMenu;
  addSix(end, ID_END_FIRST);
  menu->AppendSubMenu(end, _("Add to The &End"));
  return menu;
}

void ChecksumIODialog::FillRecord(const OpenData& current, const wxString& listBaseDir) {
  const MainConfig& config = MainConfig::Get();
  // In open mode, only the character code and the line feed of the last read survive the reset;
  // everything else starts from defaults.
  data.Reset();
  if (openMode) {
    data.charCode = config.checksumLastReadData.charCode;
    data.lfCode = config.checksumLastReadData.lfCode;
  } else {
    data = current;
    const OpenData* format = nullptr;
    // A fixed save format (value 1) overrides the current record's layout; otherwise the last
    // write's layout is used only for a list that has no file yet, and a list with a file keeps
    // its own layout.
    if (config.checksumSaveFormatType == 1) {
      format = &config.checksumSaveFixFormat;
    } else if (data.fileName.empty()) {
      format = &config.checksumLastWriteData;
    }
    if (format != nullptr) {
      data.writeAbsolutePath = format->writeAbsolutePath;
      data.writeUnixPath = format->writeUnixPath;
      data.charCode = format->charCode;
      data.writeBom = format->writeBom;
      data.lfCode = format->lfCode;
    }
    // A name is proposed when the list has no file yet or its file holds another type; ProposeName
    // receives the old name and the dialog's type.
    if (data.fileName.empty() || data.hashType != hashType) {
      ChecksumNames names(config.defaultChecksumNames, config.checksumInfos, listBaseDir);
      data.fileName = names.ProposeName(data.fileName, hashType);
    }
  }
  // The dialog's type is written in both modes, so in open mode the record carries it until the
  // user picks another.
  data.hashType = hashType;
  // The constructor binds the text handler only after FillRecord, so setting the name here doesn't
  // trigger a history lookup or type detection.
  fileName->SetValue(data.fileName);
  ShowRecord(data);
}

void ChecksumIODialog::ShowRecord(const OpenData& record) {
  if (hashChoice != nullptr) hashChoice->SelectHashType(record.hashType);
  if (absoluteRadio != nullptr) {
    absoluteRadio->SetValue(record.writeAbsolutePath);
    relativeRadio->SetValue(!record.writeAbsolutePath);
  }
  if (unixPathCheck != nullptr) unixPathCheck->SetValue(record.writeUnixPath);
  codeChoice->SetSelectionByName(record.charCode);
  if (bomCheck != nullptr) bomCheck->SetValue(record.writeBom);
  // The BOM box follows the character code just selected, so this call must come after
  // SetSelectionByName.
  UpdateBomEnabled();
  lfChoice->SetSelectionById(record.lfCode);
}

void ChecksumIODialog::UpdateBomEnabled() {
  // A BOM is offered only for a Unicode character code; the box keeps its value while disabled,
  // and TakeValues still reads that value.
  if (bomCheck != nullptr) bomCheck->Enable(qolCharCode::IsUnicode(codeChoice->GetSelectedId()));
}

bool ChecksumIODialog::DropFiles(const wxArrayString& names) {
  // Takes the first name that is an existing file; folders and missing names are skipped, and when
  // none qualifies the field is left untouched.
  for (const wxString& name : names) {
    if (wxFileName::FileExists(name)) {
      fileName->SetValue(name);
      break;
    }
  }
  return true;
}

void ChecksumIODialog::FocusName(bool select) {
  fileName->SetFocus();
  if (select) fileName->SelectAll();
}

void ChecksumIODialog::OnHistoryChosen(wxCommandEvent& event) {
  OpenData record;
  // A name that isn't in the history leaves the controls as they are.
  if (FindOpenData(MainConfig::Get().openDatas, event.GetString(), record)) ShowRecord(record);
}

void ChecksumIODialog::OnNameChanged(wxCommandEvent& event) {
  const wxString name = event.GetString();
  const MainConfig& config = MainConfig::Get();
  OpenData record;
  // A remembered record takes precedence over detection from the name.
  if (FindOpenData(config.openDatas, name, record)) {
    ShowRecord(record);
    return;
  }
  // A list whose tag lines or name tell its type is read as that type: as
  // MD5, a list of SHA-256 values would read as nothing.
  const int type = ChecksumRecognizer::TypeOfList(name, config.checksumInfos, config.cksumConformPosix);
  // A negative result means no type was recognized, and the user's current choice stays.
  if (type >= 0) hashChoice->SelectHashType(type);
}

void ChecksumIODialog::OnCharCode(wxCommandEvent&) {
  UpdateBomEnabled();
}

void ChecksumIODialog::OnBrowse(wxCommandEvent&) {
  const wxFileName current(fileName->GetValue());
  // Opening requires an existing file; saving lets the system dialog accept a new name.
  const long style = openMode ? wxFD_OPEN | wxFD_FILE_MUST_EXIST : wxFD_SAVE;
  wxFileDialog dialog(this, openMode ? _("Open Checksum File") : _("Save Checksum File"), current.GetPath(),
                      current.GetFullName(), "*.*", style);
  if (dialog.ShowModal() != wxID_OK) return;
  fileName->SetValue(dialog.GetPath());
  // The picked path is focused and selected, so it can be typed over at once.
  FocusName(true);
}

void ChecksumIODialog::OnEditCommand(wxCommandEvent& event) {
  const int id = event.GetId();
  const wxString name = fileName->GetValue();
  if (id == ID_TO_UPPER || id == ID_TO_LOWER) {
    fileName->SetValue(ChecksumNames::ChangeCase(name, id == ID_TO_UPPER));
    return;
  }
  // Relies on every head id lying below every end id: any id up to ID_HEAD_LAST inserts its text
  // at the front.
  const bool atHead = id <= ID_HEAD_LAST;
  const wxDateTime now = wxDateTime::Now();
  wxString text;
  // The offset within the six-item block picks the text; for example, ID_END_FIRST + 2 appends the
  // date and time at the end.
  switch (id - (atHead ? ID_HEAD_FIRST : ID_END_FIRST)) {
    case 0:
      text = now.Format("%Y%m%d");
      break;
    case 1:
      text = now.Format("%H%M%S");
      break;
    case 2:
      text = now.Format("%Y%m%d%H%M%S");
      break;
    case 3:
      text = ChecksumNames::GetDirectoryName(name);
      break;
    case 4:
      text = ChecksumNames::GetPlatformHostName();
      break;
    case 5:
      text = ChecksumNames::GetPlatformUserName();
      break;
    // An offset outside the six entries leaves the name unchanged.
    default:
      return;
  }
  fileName->SetValue(ChecksumNames::InsertIntoName(name, text, atHead));
}

bool ChecksumIODialog::Validate() {
  const wxString name = fileName->GetValue();
  // An empty name only takes the focus; the other failures also select the name so it can be
  // retyped.
  if (name.empty()) {
    wxMessageBox(_("The file name is not input"), GetTitle(), wxOK | wxICON_WARNING, this);
    FocusName(false);
    return false;
  }
  // Only opening checks readability; saving checks only whether the file exists, and asks before
  // overwriting it.
  if (openMode && !CanRead(name)) {
    wxMessageBox(_("The file can't read"), GetTitle(), wxOK | wxICON_WARNING, this);
    FocusName(true);
    return false;
  }
  if (!openMode && wxFileName::FileExists(name) &&
      wxMessageBox(_("The file exists. Do you overwrite?"), GetTitle(), wxYES_NO | wxICON_QUESTION, this) !=
          wxYES) {
    FocusName(true);
    return false;
  }
  return true;
}

void ChecksumIODialog::TakeValues() {
  MainConfig& config = MainConfig::Get();
  const wxString name = fileName->GetValue();
  // The path style and the written flag of a file opened before come from
  // its history record; what the dialog shows replaces the rest.
  FindOpenData(config.openDatas, name, data);
  // The type comes from the choice when opening and from the list's type when saving.
  data.hashType = hashChoice != nullptr ? hashChoice->GetHashType() : hashType;
  data.fileName = name;
  if (!openMode) {
    data.writeAbsolutePath = absoluteRadio->GetValue();
    data.writeUnixPath = unixPathCheck->GetValue();
    data.writeBom = bomCheck->GetValue();
  }
  // The record also becomes the last read or the last write, which FillRecord uses to preset the
  // next dialog.
  data.charCode = codeChoice->GetSelectedKeyName();
  data.lfCode = lfChoice->GetSelectedId();
  (openMode ? config.checksumLastReadData : config.checksumLastWriteData) = data;
}

void ChecksumIODialog::OnOK(wxCommandEvent&) {
  if (!Validate()) return;
  TakeValues();
  // A name is never registered for a type its file's own lines contradict.
  if (!openMode ||
      ChecksumRecognizer::CheckLinesFit(data.fileName, data.hashType, MainConfig::Get().cksumConformPosix) !=
          ChecksumRecognizer::LinesFit::Contradict) {
    // Saving always makes the offer; opening makes it for any line check result other than
    // Contradict.
    OfferRegistration(this, data);
  }
  // Like the accept dialog, a modeless run only stores the return code and hides.
  if (IsModal()) {
    EndModal(wxID_OK);
  } else {
    SetReturnCode(wxID_OK);
    Hide();
  }
}
