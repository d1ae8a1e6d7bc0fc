/*
 * Builds the main frame: icons, docking manager, menu bar, toolbar, status fields and list view,
 * then binds the handlers of each command group. The busy flag drives the cursor and the icon.
 * Update-UI events go through MainCommandRules with a snapshot of the state. Moves and resizes are
 * stored in the settings only after construction and only while the window is neither maximised
 * nor minimised, so the saved place is the restored one.
 */
#include "app/MainFrame.h"

#include <wx/aui/framemanager.h>
// After the manager: it needs the manager's pane type.
#include <wx/aui/dockart.h>
#include <wx/filename.h>
#include <wx/html/helpctrl.h>
#include <wx/intl.h>
#include <wx/statusbr.h>
#include <wx/translation.h>
#include <wx/utils.h>

#include <utility>

#include "app/App.h"
#include "app/DropFile.h"
#include "app/MainMenuBar.h"
#include "app/MainStatusBar.h"
#include "app/MainToolBar.h"
#include "filelist/ui/HashListCtrl.h"
#include "hash/ui/HashTypeChoice.h"
#include "qoaui/ui/qoAuiManager.h"
#include "qoaui/ui/qoAuiToolImages.h"
#include "qol/qolDisplayFit.h"
#include "qol/ui/qolAccessible.h"
#include "settings/MainConfig.h"

namespace {
// The saved size, or 750 x 500 when none was saved.
wxSize InitialSize() {
  const qolSize size = MainConfig::Get().frameSize;
  return size.IsSet() ? wxSize(size.width, size.height) : wxSize(750, 500);
}

// A given position brought back onto the attached displays when it lies
// off every one of them (a display removed since it was stored).
wxPoint FittedPosition(const wxPoint& position) {
  // The default position lets the toolkit place the window; there is nothing to fit.
  if (position == wxDefaultPosition) return position;
  qolPoint point{position.x, position.y};
  // FitToDisplays gets the size the window will open with, along with the position.
  const wxSize initial = InitialSize();
  qolSize size{initial.x, initial.y};
  FitToDisplays(point, size, GetDisplays());
  return wxPoint(point.x, point.y);
}

// The program's icon, or its busy variant (the same page with a clock in
// place of the check mark), at the sizes window managers and task bars ask
// for.
wxIconBundle MakeIcons(bool busy) {
  wxIconBundle icons;
  const wxBitmapBundle image =
      qoAuiToolImages::Get(busy ? "vellumix_busy.png" : "vellumix.png", wxSize(32, 32));
  // With no image the bundle stays empty.
  if (!image.IsOk()) return icons;
  // One image bundle is rendered at each listed side.
  for (int side : {16, 24, 32, 48, 64, 128}) {
    wxIcon icon;
    icon.CopyFromBitmap(image.GetBitmap(wxSize(side, side)));
    icons.AddIcon(icon);
  }
  return icons;
}
}  // namespace

// entries binds to *entryList and session takes entryList, so entryList must stay declared before
// both in the class. Member order, not this list, decides initialisation.
MainFrame::MainFrame(const wxPoint& position, std::shared_ptr<EntryList> list)
    : wxFrame(nullptr, kWindowId, "vellumix", FittedPosition(position), InitialSize()),
      normalIcon(MakeIcons(false)),
      busyIcon(MakeIcons(true)),
      entryList(std::move(list)),
      entries(*entryList),
      session(entryList, *this) {
  SetIcons(normalIcon);
  if (MainConfig::Get().frameMaximize) Maximize();

  manager = std::make_unique<qoAuiManager>(this,
                                           wxAUI_MGR_ALLOW_FLOATING | wxAUI_MGR_TRANSPARENT_HINT |
                                               wxAUI_MGR_HINT_FADE | wxAUI_MGR_NO_VENETIAN_BLINDS_FADE,
                                           8);
  // With zero sash and border sizes, panes touch with no visible frame between them.
  manager->GetArtProvider()->SetMetric(wxAUI_DOCKART_SASH_SIZE, 0);
  manager->GetArtProvider()->SetMetric(wxAUI_DOCKART_PANE_BORDER_SIZE, 0);

  SetMenuBar(MainMenuBar::Create());
  // The toolbar pane is added before the list pane; RebuildToolBar calls manager->Update itself.
  RebuildToolBar();
  if (MainConfig::Get().showStatusbar) CreateStatusFields();
  // The busy test reads the flag directly, without windowLock; both run on the GUI thread.
  listView = new HashListCtrl(this, entries, MainConfig::Get().hashType, kListId);
  listView->SetBusyTest([this] { return busy; });
  manager->AddPane(listView, wxAuiPaneInfo().Name("FileList").CenterPane());
  qolAccessible::Describe(*listView, _("File list"));
  manager->Update();
  // Files may be dropped anywhere on the window; the list covers most of it.
  SetDropTarget(new DropFile(this));
  listView->SetDropTarget(new DropFile(this));

  Bind(wxEVT_UPDATE_UI, &MainFrame::OnUpdateUI, this);
  Bind(wxEVT_MOVE, &MainFrame::OnMove, this);
  Bind(wxEVT_SIZE, &MainFrame::OnSize, this);
  BindCommands();
  BindListCommands();
  BindWorkCommands();
  BindChecksumCommands();
  BindConvertCommands();
  BindDialogCommands();
  BindTextCommands();
  BindPrefCommands();
  BindStopCommands();
  // Set last: OnMove and OnSize ignore the events that construction itself raises (Maximize, the
  // first layout) until then.
  constructed = true;
}

MainFrame::~MainFrame() {
  // The column widths and maximised state are taken before the child windows go.
  listView->SaveColumnWidths();
  MainConfig::Get().frameMaximize = IsMaximized();
  // Nothing a worker still reports reaches the window from now on; what
  // they asked for before is dropped with the window's queued events.
  stopTimer.Stop();
  session.Close();
  // A busy cursor begun by SetBusy(true) must be ended; wxBeginBusyCursor calls nest.
  if (busy) wxEndBusyCursor();
  // The manager lets go of the frame before the frame's children are destroyed.
  manager->UnInit();
}

bool MainFrame::IsBusy() const {
  wxCriticalSectionLocker lock(windowLock);
  return busy;
}

void MainFrame::SetBusy(bool on) {
  {
    wxCriticalSectionLocker lock(windowLock);
    // A repeated call with the same value returns here, so begin and end busy cursor calls stay
    // paired.
    if (busy == on) return;
    busy = on;
  }
  if (on)
    wxBeginBusyCursor();
  else
    wxEndBusyCursor();
  SetIcons(on ? busyIcon : normalIcon);
}

int MainFrame::MeasureSummaryWidth(const wxWindow& statusBar) {
  const int text = statusBar.GetTextExtent(_("999999 files (999999 errors)")).x;
  // A text 437 pixels wide gives 437 / 50 * 50 + 50 = 450. A multiple of 50, such as 400, still
  // gains 50 and also gives 450.
  return text / 50 * 50 + 50;
}

void MainFrame::CreateStatusFields() {
  wxStatusBar* bar = GetStatusBar();
  // Made once; when the status bar is shown again it is reused and only its widths are set again.
  if (!bar) bar = CreateStatusBar(3);
  // Field 0 stays hidden: the toolkit shows menu help there.
  const int widths[] = {0, -1, MeasureSummaryWidth(*bar)};
  // Field 1 takes the remaining width (-1), field 2 the fixed summary width.
  bar->SetStatusWidths(3, widths);
  // SetStatusBarPane(1) makes field 1 the one the toolkit writes menu and tool help into.
  SetStatusBarPane(1);
  bar->Show();
}

bool MainFrame::IsStatusBarShown() const {
  const wxStatusBar* bar = GetStatusBar();
  return bar && bar->IsShown();
}

wxStatusBar* MainFrame::OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) {
  auto* bar = new MainStatusBar(this, id, style, name);
  bar->SetFieldsCount(number);
  return bar;
}

void MainFrame::SetStatusText(const wxString& text, int number) {
  // The toolkit call is skipped while the bar is hidden or absent.
  if (!IsStatusBarShown()) return;
  wxFrame::SetStatusText(text, number);
}

void MainFrame::RebuildToolBar() {
  // The old toolbar is detached before it is destroyed. hashChoice is cleared with it, since the
  // choice is the toolbar's child.
  if (toolBar) {
    manager->DetachPane(toolBar);
    toolBar->Destroy();
    toolBar = nullptr;
    hashChoice = nullptr;
  }
  const qoAuiConfig& layout = qoAuiConfig::Get();
  if (layout.showToolbar) {
    // The lambda runs while the toolbar is built. It makes the choice as the toolbar's child, with
    // its font and selection from the settings.
    toolBar = MainToolBar::Create(this, layout, [this](wxWindow* parent) {
      hashChoice = new HashTypeChoice(parent, MainToolBar::kHashChoiceId, true);
      hashChoice->ApplyFont(MainConfig::Get().toolbarHashFont);
      hashChoice->SelectHashType(MainConfig::Get().hashType);
      return hashChoice;
    });
    manager->AddPane(toolBar, wxAuiPaneInfo().Name("Toolbar").ToolbarPane().Top().Gripper(false).Resizable());
  }
  // Update runs even with no toolbar, so a removed pane's space goes back to the list.
  manager->Update();
}

MainCommandRules::State MainFrame::GetCommandState() const {
  const MainConfig& config = MainConfig::Get();
  MainCommandRules::State state;
  state.busy = busy;
  state.rows = static_cast<size_t>(listView->GetItemCount());
  state.selected = static_cast<size_t>(listView->GetSelectedItemCount());
  state.hashType = config.hashType;
  // An empty first history entry counts as no find string, which disables the commands that need
  // one.
  state.findStringEmpty = config.findStrings.empty() || config.findStrings.front().empty();
  state.showToolbar = qoAuiConfig::Get().showToolbar;
  state.showToolbarText = qoAuiConfig::Get().showToolbarText;
  state.statusbarShown = IsStatusBarShown();
  return state;
}

void MainFrame::OnUpdateUI(wxUpdateUIEvent& event) {
  const MainCommandRules::Result rule = MainCommandRules::Evaluate(event.GetId(), GetCommandState());
  // Ids without a rule are skipped so that other handlers or the toolkit's default can update
  // them.
  if (!rule.known) {
    event.Skip();
    return;
  }
  event.Enable(rule.enabled);
  // Only rules that set a check touch the check mark; others leave it as it is.
  if (rule.check != MainCommandRules::Check::None) event.Check(rule.check == MainCommandRules::Check::On);
}

void MainFrame::OnMove(wxMoveEvent& event) {
  // Skipped first so the toolkit's own handling still happens when nothing is stored.
  event.Skip();
  if (!constructed || IsMaximized() || IsIconized()) return;
  const wxPoint position = GetPosition();
  MainConfig::Get().framePosition = qolPoint{position.x, position.y};
}

void MainFrame::OnSize(wxSizeEvent& event) {
  event.Skip();
  if (!constructed || IsMaximized() || IsIconized()) return;
  const wxSize size = GetSize();
  MainConfig::Get().frameSize = qolSize{size.x, size.y};
  // The gauge is to be placed again over field 2, since a resize moves the status fields.
  gaugeMoved = true;
}

wxString MainFrame::GetHelpLanguage() {
  // The language the menus are shown in: that of the program's catalogue
  // in use, which follows LANGUAGE as well as the locale.
  if (wxTranslations* translations = wxTranslations::Get()) {
    if (translations->IsLoaded("vellumix")) {
      // GetBestTranslation names the language of the catalogue chosen, with US English as the
      // fallback.
      return qolHelpBook::LanguageOf(translations->GetBestTranslation("vellumix", wxLANGUAGE_ENGLISH_US));
    }
  }
  // Without the program's catalogue loaded, the locale's canonical name decides; with no locale
  // the name is empty.
  const wxLocale* locale = wxGetLocale();
  return qolHelpBook::LanguageOf(locale ? locale->GetCanonicalName() : wxString());
}
