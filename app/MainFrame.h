#pragma once

#include <functional>
#include <memory>

#include <wx/arrstr.h>
#include <wx/frame.h>
#include <wx/iconbndl.h>

#include "app/MainCommandRules.h"
#include "filelist/OpenData.h"

class EntryList;
class FileEntry;
class HashListCtrl;
class HashTypeChoice;
class qoAuiManager;
class qoAuiToolBar;
class wxHtmlHelpController;

/**
 * The main window: the docking toolbar, the three-field status bar and the
 * menu bar of MainMenuTable, with the enabling rules of MainCommandRules
 * applied through the toolkit's update-UI events. The window keeps its
 * place in "FramePosition", "FrameSize" and "FrameMaximize".
 *
 * The commands that change the view, the hash type, and show the about box
 * and the help are in MainFrameCommands.cpp; the commands on the list rows
 * in MainListCommands.cpp.
 */
class MainFrame : public wxFrame {
 public:
  static constexpr int kWindowId = 1000;

  static constexpr int kListId = 1061;

  /** The window at the position with the stored size (750 x 500 when none
   *  is stored); maximised when "FrameMaximize" is on. The list view shows
   *  `entries`, which the application owns. */
  MainFrame(const wxPoint& position, EntryList& entries);
  ~MainFrame() override;

  /** The names received so far, in order. */
  const wxArrayString& GetReceivedNames() const { return received; }

  /** True while a worker runs: most commands do nothing then and the
   *  window shows the busy icon. */
  bool IsBusy() const { return busy; }
  void SetBusy(bool on);

  /** Makes the type current ("HashType"), selects it in the toolbar
   *  choice; nothing while busy or when it is already current. */
  void SetHashType(int type);

  /** Does nothing while the status bar is hidden. */
  void SetStatusText(const wxString& text, int number = 0) override;
  bool IsStatusBarShown() const;

  /** What the enabling rules see now. */
  MainCommandRules::State GetCommandState() const;

  qoAuiManager& GetAuiManager() { return *manager; }
  /** The toolbar and its hash type choice; null while the toolbar is hidden. */
  qoAuiToolBar* GetMainToolBar() const { return toolBar; }
  HashTypeChoice* GetHashChoice() const { return hashChoice; }
  HashListCtrl* GetListView() const { return listView; }

  /** The record of the current checksum file and the list's base
   *  directory; both are reset when the list empties. */
  const OpenData& GetOpenData() const { return openData; }
  OpenData& GetOpenData() { return openData; }
  const wxString& GetListBaseDir() const { return listBaseDir; }
  void SetListBaseDir(const wxString& dir) { listBaseDir = dir; }

  /** The help file the Help command opens: "<program dir>/docs/<language>/vellumix.htb". */
  static wxString GetHelpFilePath();
  /** The width of status field 2: the summary text's width in the status
   *  bar's font, rounded down to a multiple of 50, plus 50. */
  static int MeasureSummaryWidth(const wxWindow& statusBar);

 private:
  void CreateStatusFields();
  /** Builds the toolbar pane when the toolbar is shown (after removing the
   *  old one) and lays the window out again. */
  void RebuildToolBar();
  void BindCommands();

  void OnUpdateUI(wxUpdateUIEvent& event);
  void OnMove(wxMoveEvent& event);
  void OnSize(wxSizeEvent& event);
  void OnProcessQueue(wxCommandEvent& event);

  // Commands (MainFrameCommands.cpp).
  void OnExit(wxCommandEvent& event);
  void OnAbout(wxCommandEvent& event);
  void OnHelp(wxCommandEvent& event);
  void OnShowToolbar(wxCommandEvent& event);
  void OnShowToolbarText(wxCommandEvent& event);
  void OnToolbarFont(wxCommandEvent& event);
  void OnStatusbar(wxCommandEvent& event);
  void OnHashTypeItem(wxCommandEvent& event);
  void OnHashChoice(wxCommandEvent& event);

  // Commands on the list rows (MainListCommands.cpp).
  void BindListCommands();
  /** Puts the lines of every selected row on the clipboard. */
  void CopyRows(const std::function<wxString(const FileEntry&)>& line);
  void ResetListRecord();
  void OnCopy(wxCommandEvent& event);
  void OnCopyItem(wxCommandEvent& event);
  void OnDelete(wxCommandEvent& event);
  void OnClear(wxCommandEvent& event);
  void OnSetMode(wxCommandEvent& event);
  void OnSelectAll(wxCommandEvent& event);
  void OnUpdateFiles(wxCommandEvent& event);
  void OnFindAgain(wxCommandEvent& event);

  wxIconBundle normalIcon;
  wxIconBundle busyIcon;
  std::unique_ptr<qoAuiManager> manager;
  qoAuiToolBar* toolBar = nullptr;
  HashTypeChoice* hashChoice = nullptr;
  EntryList& entries;
  HashListCtrl* listView = nullptr;
  OpenData openData;
  wxString listBaseDir;
  std::unique_ptr<wxHtmlHelpController> help;
  bool busy = false;
  bool constructed = false;
  wxArrayString received;
};
