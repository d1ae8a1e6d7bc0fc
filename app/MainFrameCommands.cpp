// The main window's commands on the view, the hash type, the help and the
// about box. The commands on the list rows and those that open the later
// dialogs have their own units.
#include <wx/display.h>
#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/fontdlg.h>
#include <wx/fs_arc.h>
#include <wx/html/helpctrl.h>
#include <wx/html/helpdata.h>
#include <wx/intl.h>

#include "app/MainFrame.h"
#include "app/MainMenuTable.h"
#include "app/MainToolBar.h"
#include "filelist/ui/HashListCtrl.h"
#include "hash/ui/HashTypeChoice.h"
#include "qoaui/ui/qoAuiManager.h"
#include "qoaui/ui/qoAuiToolImages.h"
#include "qol/qolAboutInfo.h"
#include "qol/ui/qolAboutDialog.h"
#include "qol/ui/qolFontConv.h"
#include "qol/ui/qolLogDialog.h"
#include "settings/MainConfig.h"

namespace {
/** The version the about box shows. */
const char* const kProgramVersion = "0.12.7";
}  // namespace

void MainFrame::BindCommands() {
  Bind(wxEVT_MENU, &MainFrame::OnExit, this, wxID_EXIT);
  Bind(wxEVT_MENU, &MainFrame::OnAbout, this, wxID_ABOUT);
  Bind(wxEVT_MENU, &MainFrame::OnHelp, this, wxID_HELP);
  Bind(wxEVT_MENU, &MainFrame::OnShowToolbar, this, 1008);
  Bind(wxEVT_MENU, &MainFrame::OnShowToolbarText, this, 1009);
  Bind(wxEVT_MENU, &MainFrame::OnToolbarFont, this, 1010);
  Bind(wxEVT_MENU, &MainFrame::OnStatusbar, this, 1011);
  Bind(wxEVT_MENU, &MainFrame::OnHashTypeItem, this, 1017, 1056);
  Bind(wxEVT_CHOICE, &MainFrame::OnHashChoice, this, MainToolBar::kHashChoiceId);
  Bind(wxEVT_CHAR_HOOK, &MainFrame::OnTabKey, this);
}

void MainFrame::OnTabKey(wxKeyEvent& event) {
  // The toolbar is no container the toolkit steps into, so Tab would never
  // reach its hash choice: the list and the choice, the window's only
  // places for the keyboard, take turns.
  if (event.GetKeyCode() != WXK_TAB || (event.GetModifiers() & ~wxMOD_SHIFT) != 0 || hashChoice == nullptr ||
      !hashChoice->IsShownOnScreen()) {
    event.Skip();
    return;
  }
  wxWindow* focus = FindFocus();
  if (focus == hashChoice || (focus != nullptr && focus->GetParent() == hashChoice)) {
    listView->SetFocus();
  } else if (focus == listView || (focus != nullptr && focus->GetParent() == listView)) {
    hashChoice->SetFocus();
  } else {
    event.Skip();
  }
}

void MainFrame::SetHashType(int type) {
  MainConfig& config = MainConfig::Get();
  if (busy || type < 0 || type == config.hashType) return;
  config.hashType = type;
  if (hashChoice) hashChoice->SelectHashType(type);
  listView->SetHashType(type);
  UpdateSummary();
}

void MainFrame::OnExit(wxCommandEvent&) {
  listView->SaveColumnWidths();
  Close();
}

void MainFrame::OnAbout(wxCommandEvent&) {
  qolAboutDialog::Show(this, qolAboutInfo::ForProgram("vellumix", kProgramVersion),
                       qoAuiToolImages::Get("vellumix.png", wxSize(48, 48)));
}

void MainFrame::OnHelp(wxCommandEvent&) {
  // The viewer keeps the book it was made with for the window's lifetime.
  if (help) {
    help->DisplayContents();
    return;
  }
  const wxString language = GetHelpLanguage();
  const wxString path = helpBook.Find(language);
  if (path.empty()) {
    // Every place looked at, one per line, so the user sees where to put it.
    qolLogDialog::Show(this, _("The Help file is not found"),
                       wxJoin(helpBook.Candidates(language), '\n', '\0'));
    return;
  }
  // The book is a zip archive: the file system needs its handler once.
  static bool archivesReadable = false;
  if (!archivesReadable) {
    wxFileSystem::AddHandler(new wxArchiveFSHandler);
    archivesReadable = true;
  }
  auto viewer = std::make_unique<wxHtmlHelpController>(wxHF_DEFAULT_STYLE, this);
  if (!viewer->AddBook(wxFileName(path))) {
    qolLogDialog::Show(this, _("The Help file is not found"), path);
    return;
  }
  // The window's title names the book, then the page shown.
  const wxHtmlBookRecArray& books = viewer->GetHelpData()->GetBookRecArray();
  wxString bookTitle = books.empty() ? wxString() : books.Last().GetTitle();
  bookTitle.Replace("%", "%%");
  if (!bookTitle.empty()) viewer->SetTitleFormat(bookTitle + " - %s");
  help = std::move(viewer);
  help->DisplayContents();
  // The viewer's own first size is small for the tables of the pages: it
  // opens larger, centred on the window, inside the display.
  if (wxFrame* frame = help->GetFrame()) {
    const int display = wxDisplay::GetFromWindow(this);
    const wxRect area =
        wxDisplay(display == wxNOT_FOUND ? 0u : static_cast<unsigned>(display)).GetClientArea();
    wxSize size = frame->FromDIP(wxSize(900, 650));
    size.DecTo(area.GetSize());
    frame->SetSize(size);
    frame->CentreOnParent();
  }
}

void MainFrame::OnShowToolbar(wxCommandEvent&) {
  // The item stays enabled while busy (its check mark must stay true), but
  // like every command on the window it waits for the worker to end.
  if (busy) return;
  qoAuiConfig::Get().showToolbar = !qoAuiConfig::Get().showToolbar;
  RebuildToolBar();
}

void MainFrame::OnShowToolbarText(wxCommandEvent&) {
  if (busy) return;
  qoAuiConfig::Get().showToolbarText = !qoAuiConfig::Get().showToolbarText;
  RebuildToolBar();
}

void MainFrame::OnToolbarFont(wxCommandEvent&) {
  if (busy) return;
  wxFontData data;
  data.SetInitialFont(qolFontConv::ToFont(MainConfig::Get().toolbarHashFont));
  wxFontDialog dialog(this, data);
  if (dialog.ShowModal() != wxID_OK) return;
  MainConfig::Get().toolbarHashFont = qolFontConv::ToInfo(dialog.GetFontData().GetChosenFont());
  RebuildToolBar();
}

void MainFrame::OnStatusbar(wxCommandEvent&) {
  if (busy) return;
  MainConfig& config = MainConfig::Get();
  config.showStatusbar = !config.showStatusbar;
  if (config.showStatusbar) {
    CreateStatusFields();
    SetStatusText(wxString(), 1);
  } else if (wxStatusBar* bar = GetStatusBar()) {
    bar->Hide();
  }
  SendSizeEvent();
  manager->Update();
}

void MainFrame::OnHashTypeItem(wxCommandEvent& event) {
  // The submenu ids (HAVAL, RIPEMD) map to no type and change nothing.
  SetHashType(MainMenuTable::TypeOfId(event.GetId()));
}

void MainFrame::OnHashChoice(wxCommandEvent&) {
  if (!hashChoice) return;
  SetHashType(hashChoice->GetHashType());
  // While busy the type stays; the choice shows it again.
  hashChoice->SelectHashType(MainConfig::Get().hashType);
}
