#pragma once

#include <wx/arrstr.h>
#include <wx/frame.h>
#include <wx/iconbndl.h>
#include <wx/timer.h>

#include <array>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "app/MainCommandRules.h"
#include "checksum/ListSession.h"
#include "checksum/ReadThread.h"
#include "filelist/ListSummary.h"
#include "filelist/OpenData.h"
#include "filelist/WorkerPort.h"
#include "filelist/WorkerRegistry.h"
#include "filelist/WorkerWindow.h"
#include "qol/qolHelpBook.h"

class ComputeThread;
class EntryList;
class FileEntry;
class FileThread;
struct ResultData;
class ThreadBase;
class wxGauge;
class HashListCtrl;
class MainConfig;
class qoAuiConfig;
class HashTypeChoice;
class qoAuiManager;
class qoAuiToolBar;
class wxHtmlHelpController;
class wxListEvent;

/**
 * The main window: the docking toolbar, the three-field status bar and the
 * menu bar of MainMenuTable, with the enabling rules of MainCommandRules
 * applied through the toolkit's update-UI events. The window keeps its
 * place in "FramePosition", "FrameSize" and "FrameMaximize".
 *
 * The commands that change the view, the hash type, and show the about box
 * and the help are in MainFrameCommands.cpp; the commands on the list rows
 * in MainListCommands.cpp; the queue of incoming names, the workers and
 * their finish in MainWorkCommands.cpp; the reads of checksum files on a
 * worker in MainReadCommands.cpp; opening and saving checksum files in
 * MainChecksumCommands.cpp; the dialogs (find, file information,
 * compute from text string, self test) in MainDialogCommands.cpp; Show
 * Text in MainTextCommands.cpp; directory conversion in
 * MainConvertCommands.cpp; Preferences in MainPrefCommands.cpp.
 *
 * The list, its queue and its workers are the list session's
 * (ListSession); the window is a view and a set of commands over it. Names
 * handed to the window (event 3857: the command line, a drop) pass the
 * session's queue: checksum files by the recognition rules wait in their
 * type's queue and are read one after another, everything else is added
 * by the file adding worker; when nothing is left the pending entries are
 * computed ("AutoStartCompute"). One worker runs at a time; the window is
 * busy meanwhile and drops names that arrive.
 *
 * The window never waits for a worker (MainStopCommands.cpp): Stop asks the
 * worker and the window stays busy until its finish comes; a worker that
 * hasn't finished within kStopWaitMilliseconds (blocked in the system) is
 * given up, and the window says which file still blocks it. Closing the
 * window asks the workers the same way and closes when they have finished
 * or the time is up.
 */
class MainFrame : public wxFrame, public WorkerWindow {
 public:
  static constexpr int kWindowId = 1000;

  static constexpr int kListId = 1061;

  /** How long Stop and closing the window wait for a worker's finish. */
  static constexpr int kStopWaitMilliseconds = 1000;

  /** The window at the position with the stored size (750 x 500 when none
   *  is stored); maximised when "FrameMaximize" is on. The list view shows
   *  `entries`, which the window shares with the application and with its
   *  workers. */
  MainFrame(const wxPoint& position, std::shared_ptr<EntryList> entries);
  ~MainFrame() override;

  /** Hands `names` (files and folders) to the queue of `window` with event
   *  3857; with none it only asks the window to go on with its queue. */
  static void PostNames(wxEvtHandler* window, const wxArrayString& names = wxArrayString());

  /** True while a worker runs: most commands do nothing then and the
   *  window shows the busy icon and cursor. */
  bool IsBusy() const;
  void SetBusy(bool on);

  /** The running workers; the window stops them all when it is destroyed. */
  WorkerRegistry& GetWorkers() { return session.GetWorkers(); }
  /** Creates, registers and starts a computation of the mode's rows (0 all,
   *  1 selected, 2 pending) or an add of the names, and turns busy; false,
   *  with a message, when the worker can't be created or started. */
  bool StartComputeThread(int mode);
  bool StartFileThread(const std::vector<wxString>& names);

  /** Whether `name` is a checksum file by the recognition rules; if so it
   *  joins its type's queue. */
  bool QueueChecksumFile(const wxString& name);

  /** Shows the gauge over status field 2 (when the status bar is shown). */
  void OnWorkStart();
  void SetProgress(int percent);
  wxGauge* GetGauge() const { return gauge; }

  /** Status field 2: the number of entries and what is still wrong with
   *  them for the current hash type (ListSummary). */
  void UpdateSummary();
  /** Shows `text` in status field 2, widened to hold it. */
  void ShowSummary(const wxString& text);
  /** The counts the summary shows now. */
  ListSummary::Counts CountSummary();

  /** The list and its queue, record, summary and problems. */
  ListSession& GetSession() { return session; }
  /** See ListSession. */
  void RememberOpenData(const OpenData& data, bool saving) { session.RememberOpenData(data, saving); }
  void SetListBase(const std::vector<wxString>& names) { session.SetListBase(names); }

  // WorkerWindow: requests of the workers, applied on the GUI thread.
  void PostWorkStart() override;
  void PostProgress(const WorkProgress& progress) override;
  void PostRowCount(size_t count) override;
  void PostRefreshRows(long first, long last) override;
  void PostProblems(const std::vector<NameProblem>& problems) override;
  void PostFinish(int id, const ResultData& result) override;

  /** The file information dialog for a type and row; nothing while busy. */
  void ShowFileInfo(int type, long row);

  /** Makes the type current ("HashType"), selects it in the toolbar
   *  choice; nothing while busy or when it is already current. */
  void SetHashType(int type);

  /** The status bar names its texts to a screen reader (MainStatusBar). */
  wxStatusBar* OnCreateStatusBar(int number, long style, wxWindowID id, const wxString& name) override;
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
  const OpenData& GetOpenData() const { return session.GetOpenData(); }
  OpenData& GetOpenData() { return session.GetOpenData(); }
  const wxString& GetListBaseDir() const { return session.GetListBaseDir(); }
  void SetListBaseDir(const wxString& dir) { session.SetListBaseDir(dir); }

  /** Where the Help command looks for its book; the program's own folders
   *  unless set otherwise (tests point it at a folder of their own). */
  void SetHelpBook(const qolHelpBook& book) { helpBook = book; }
  /** The language of the interface, as the help book's folder names it:
   *  "ja" for the locale "ja_JP"; empty without a locale. */
  static wxString GetHelpLanguage();

  /** Computes every row of the list when the queue of names now coming has
   *  been taken (added, read), once, whatever "AutoStartCompute" says. */
  void ComputeWhenQueueEnds() { computeWhenQueueEnds = true; }

  /** The settings file the program was started with (empty: the
   *  configured or per-user store); the Preferences command writes it. */
  void SetSettingsFile(const wxString& file) { settingsFile = file; }

  /** What OK of the preferences does with the edited copies: writes the
   *  store with the settings in force, then replaces the settings that
   *  differ and shows them (the list, the toolbar and its theme). */
  void ApplyPreferences(const MainConfig& edited, const qoAuiConfig& editedToolbar);
  /** Shows the list settings again (after they changed), keeping the top
   *  row in view; the columns are made again when `columnsChanged`. */
  void RebuildList(bool columnsChanged);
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

  // The queue, the workers and their finish (MainWorkCommands.cpp).
  void BindWorkCommands();
  void OnProcessQueue(wxCommandEvent& event);
  /** Starts the read of a queued checksum file of type `t`. */
  void OpenQueued(int t, const wxString& name);
  /** After a start of the session: busy when the worker runs, else the
   *  message why it can't; true when it runs. */
  bool Started(ListSession::Start start);
  /** The end of a chain of work: the names it could not take, in one
   *  message. */
  void ReportProblems();
  void OnFinish(wxCommandEvent& event);
  /** The end of a worker's run, by its finish or given up: the gauge goes,
   *  the window is idle again and the list shows every row. */
  void EndWork();
  void OnAddFiles(wxCommandEvent& event);
  void OnAddDirectory(wxCommandEvent& event);
  void OnCompute(wxCommandEvent& event);
  void OnStop(wxCommandEvent& event);

  // Stopping and closing without waiting for a worker (MainStopCommands.cpp).
  void BindStopCommands();
  /** Asks the last worker to stop and gives it kStopWaitMilliseconds to
   *  finish; with no worker, leaves the busy state. */
  void AskToStop();
  void OnStopTimer(wxTimerEvent& event);
  /** Gives up every worker still running: its reports and finish are
   *  dropped from now on. The first one's current name, or empty. */
  wxString AbandonWorkers();
  void OnCloseWindow(wxCloseEvent& event);
  /** Whether the finish event is to be handled: false for the finish of a
   *  worker given up on, and while the window closes (it closes now). */
  bool TakeFinish(const wxCommandEvent& event);
  /** Applies what the workers asked for since the last time. */
  void ApplyWorkerRequests();
  /** Queues ApplyWorkerRequests unless one is queued; under requestsMutex. */
  void WakeForRequests();
  void PlaceGauge();

  // Reads of checksum files (MainReadCommands.cpp).
  /** Makes the type of `record` current and starts a worker that reads its
   *  file into the list; false, with the message, when it can't start. A
   *  failure of the read is shown at once when `fromDialog`, else reported
   *  with the problems of the queue. */
  bool StartChecksumRead(const OpenData& record, bool fromDialog);
  /** At the read's finish (3856): the unread lines for the summary, the
   *  record as read remembered and put first in the history, a failure
   *  reported. False when the read failed: the finish has nothing more to
   *  show then. */
  bool FinishChecksumRead();

  // Open and Save Checksum File (MainChecksumCommands.cpp).
  void BindChecksumCommands();
  void OnOpenChecksumFile(wxCommandEvent& event);
  void OnSaveChecksumFile(wxCommandEvent& event);
  // Directory conversion (MainConvertCommands.cpp).
  void BindConvertCommands();
  void OnConvertDirectory(wxCommandEvent& event);

  // The dialogs the window opens (MainDialogCommands.cpp).
  void BindDialogCommands();
  void OnFind(wxCommandEvent& event);
  void OnFileInformation(wxCommandEvent& event);
  void OnRowActivated(wxListEvent& event);
  void OnShowFileInfoEvent(wxCommandEvent& event);
  void OnRedrawEntry(wxCommandEvent& event);
  void OnComputeString(wxCommandEvent& event);
  void OnSelfTest(wxCommandEvent& event);

  // Preferences (MainPrefCommands.cpp).
  void BindPrefCommands();
  void OnPreferences(wxCommandEvent& event);

  // Show Text (MainTextCommands.cpp).
  void BindTextCommands();
  void OnShowText(wxCommandEvent& event);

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
  void OnTabKey(wxKeyEvent& event);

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
  const std::shared_ptr<EntryList> entryList;
  EntryList& entries;
  HashListCtrl* listView = nullptr;
  // The queue of incoming names, the list's checksum file record, the
  // summary's lines not read and the problems of the current chain.
  ListSession session;
  wxString settingsFile;
  // The help viewer: made on the first Help command, kept with the window.
  std::unique_ptr<wxHtmlHelpController> help;
  qolHelpBook helpBook = qolHelpBook::ForProgram();
  bool busy = false;
  bool constructed = false;

  // Guards the busy flag; taken on the GUI thread only.
  mutable wxCriticalSection windowLock;
  wxGauge* gauge = nullptr;
  bool gaugeMoved = false;
  // Tags the finish events; counts up when the workers are given up, so
  // that a finish already queued by one of them is dropped.
  std::atomic<long> portNumber{1};
  wxTimer stopTimer;
  // Closing waits for the workers' finish (closing), or is due now.
  bool closing = false;
  // The list is computed when the queue ends (ComputeWhenQueueEnds).
  bool computeWhenQueueEnds = false;
  bool closeNow = false;

  // What the workers asked for and the GUI thread has not applied yet: the
  // newest progress record with a stage and the newest percentage, the row
  // count, the rows to redraw.
  struct WorkerRequests {
    bool wakeQueued = false;
    bool workStart = false;
    bool hasStatus = false;
    WorkProgress status;
    int progress = -1;
    size_t rowCount = 0;
    bool hasRowCount = false;
    long refreshFirst = -1;
    long refreshLast = -1;
    std::vector<NameProblem> problems;
  };
  std::mutex requestsMutex;
  WorkerRequests requests;
};
