// The Preferences command: the dialog edits copies of the settings; what
// OK changed is applied to the list, the toolbar and the window's layout.
#include <wx/utils.h>

#include <algorithm>
#include <array>

#include "app/App.h"
#include "app/MainFrame.h"
#include "filelist/ui/HashListCtrl.h"
#include "qoaui/qoAuiConfig.h"
#include "qoaui/ui/qoAuiManager.h"
#include "settings/MainConfig.h"
#include "settings/ui/PrefDialog.h"

namespace {
// Whether the rows look different: their font or any of the list colours.
bool ListStyleDiffers(const MainConfig& a, const MainConfig& b) {
  return a.listFont != b.listFont || a.listOddTextColor != b.listOddTextColor ||
         a.listOddBackColor != b.listOddBackColor || a.listEvenTextColor != b.listEvenTextColor ||
         a.listEvenBackColor != b.listEvenBackColor || a.listErrorTextColor != b.listErrorTextColor ||
         a.listErrorBackColor != b.listErrorBackColor ||
         a.listHashErrorTextColor != b.listHashErrorTextColor ||
         a.listHashErrorBackColor != b.listHashErrorBackColor;
}
}  // namespace

void MainFrame::BindPrefCommands() {
  Bind(wxEVT_MENU, &MainFrame::OnPreferences, this, 1057);
}

void MainFrame::OnPreferences(wxCommandEvent&) {
  if (IsBusy()) return;
  MainConfig edited = MainConfig::Get();
  qoAuiConfig editedToolbar = qoAuiConfig::Get();
  PrefDialog dialog(this, edited, editedToolbar);
  if (dialog.ShowModal() != wxID_OK) return;
  ApplyPreferences(edited, editedToolbar);
}

void MainFrame::ApplyPreferences(const MainConfig& edited, const qoAuiConfig& editedToolbar) {
  MainConfig& current = MainConfig::Get();
  qoAuiConfig& layout = qoAuiConfig::Get();
  bool listRebuilt = false;
  bool toolbarFontChanged = false;
  if (edited != current) {
    wxBusyCursor wait;
    listView->SaveColumnWidths();
    const bool columnsChanged = edited.items != current.items;
    const bool styleChanged = ListStyleDiffers(edited, current);
    toolbarFontChanged = edited.toolbarHashFont != current.toolbarHashFont;
    // The dialog doesn't edit the column widths; the copy holds those of
    // the dialog's start, the list's are the ones just saved.
    const std::array<int, MainConfig::kColumnCount> widths = current.itemWidths;
    current = edited;
    current.itemWidths = widths;
    if (columnsChanged || styleChanged) {
      RebuildList(columnsChanged);
      listRebuilt = true;
    } else {
      // Letter case, name order and the like change the rows' texts.
      listView->RefreshOptions();
    }
  }
  if (toolbarFontChanged || editedToolbar != layout) {
    layout = editedToolbar;
    manager->ApplyTheme(layout);
    RebuildToolBar();
    Layout();
  } else if (listRebuilt) {
    manager->Update();
    Layout();
  }
  // The accepted settings reach the store at once, not only at a normal
  // exit: a session that is killed or logged out keeps them.
  App::SaveSettings(settingsFile, this);
}

void MainFrame::RebuildList(bool columnsChanged) {
  wxBusyCursor wait;
  listView->Freeze();
  const long top = listView->GetTopItem();
  const long perPage = listView->GetCountPerPage();
  {
    // No worker runs (the command is disabled while busy), but the entry
    // list is read under its lock all the same.
    wxCriticalSectionLocker lock(entries.GetLock());
    listView->Rebuild(columnsChanged);
  }
  listView->Thaw();
  const long count = listView->GetItemCount();
  if (count > 0 && top >= 0) {
    // The bottom of the former page first, then its top: the former top
    // row ends up at the top again.
    listView->wxListCtrl::EnsureVisible(std::min(top + std::max(perPage, 1L) - 1, count - 1));
    listView->wxListCtrl::EnsureVisible(std::min(top, count - 1));
  }
  UpdateSummary();
}
