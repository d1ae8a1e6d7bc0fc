// The main window's queue of incoming names, its workers and their finish.
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/gauge.h>
#include <wx/intl.h>
#include <wx/msgdlg.h>
#include <wx/statusbr.h>
#include <wx/utils.h>

#include <algorithm>

#include "app/App.h"
#include "app/MainFrame.h"
#include "app/WorkFinishEvent.h"
#include "checksum/ChecksumRecognizer.h"
#include "checksum/ui/ChecksumConfirmDialog.h"
#include "filelist/ComputeThread.h"
#include "filelist/EntryList.h"
#include "filelist/FileThread.h"
#include "filelist/ResultData.h"
#include "filelist/WorkTexts.h"
#include "filelist/ui/HashListCtrl.h"
#include "hash/HashMgr.h"
#include "qol/qolSameFileName.h"
#include "settings/MainConfig.h"

namespace {
// A "(Confirm)" name asks the user, over the window brought to the front:
// the names usually come from a drop out of another program's window.
class WindowChecksumConfirm : public ChecksumConfirm {
 public:
  explicit WindowChecksumConfirm(MainFrame& frame) : frame(frame) {}
  int Confirm(const wxString& path, const ChecksumInfo& matched) override {
    frame.Raise();
    ChecksumConfirmDialog dialog(&frame, path, matched);
    return dialog.Ask();
  }

 private:
  MainFrame& frame;
};

}  // namespace

void MainFrame::PostNames(wxEvtHandler* window, const wxArrayString& names) {
  // The handler owns the copy and deletes it.
  wxCommandEvent event(wxEVT_MENU, ID_PROCESS_QUEUE);
  event.SetClientData(names.empty() ? nullptr : new wxArrayString(names));
  wxQueueEvent(window, event.Clone());
}

void MainFrame::BindWorkCommands() {
  Bind(wxEVT_MENU, &MainFrame::OnProcessQueue, this, ID_PROCESS_QUEUE);
  Bind(wxEVT_MENU, &MainFrame::OnFinish, this, ThreadBase::kFilesAddedId, ThreadBase::kChecksumReadId);
  Bind(wxEVT_MENU, &MainFrame::OnAddFiles, this, 1001);
  Bind(wxEVT_MENU, &MainFrame::OnAddDirectory, this, 1002);
  Bind(wxEVT_MENU, &MainFrame::OnCompute, this, 1013, 1014);
  Bind(wxEVT_MENU, &MainFrame::OnStop, this, 1015);
}

void MainFrame::OnProcessQueue(wxCommandEvent& event) {
  std::unique_ptr<wxArrayString> names(static_cast<wxArrayString*>(event.GetClientData()));
  if (IsBusy()) return;
  if (names) {
    // Judging may ask a question, and a question runs an event loop.
    WindowChecksumConfirm confirm(*this);
    session.Accept(std::vector<wxString>(names->begin(), names->end()), &confirm,
                   MainConfig::Get().GetRecognitionRules());
    names.reset();
  }
  const ListSession::Step step = session.Next(MainConfig::Get().autoStartCompute);
  switch (step.kind) {
    case ListSession::Step::Add:
      StartFileThread(step.names);
      return;
    case ListSession::Step::Read:
      OpenQueued(step.hashType, step.checksumFile);
      return;
    case ListSession::Step::Compute:
      // The list was new: the pending rows are all of them.
      computeWhenQueueEnds = false;
      if (StartComputeThread(ComputeThread::PendingRows)) return;
      break;
    case ListSession::Step::Idle:
      if (computeWhenQueueEnds) {
        computeWhenQueueEnds = false;
        if (StartComputeThread(ComputeThread::AllRows)) return;
      }
      break;
  }
  ReportProblems();
}

void MainFrame::ReportProblems() {
  ProblemReport& problems = session.GetProblems();
  if (problems.IsEmpty()) return;
  wxMessageDialog box(this, _("There was a file with the problem"), wxTheApp->GetAppName(),
                      wxOK | wxICON_WARNING);
  box.SetExtendedMessage(problems.Format(20));
  problems.Clear();
  box.ShowModal();
}

bool MainFrame::QueueChecksumFile(const wxString& name) {
  WindowChecksumConfirm confirm(*this);
  return session.QueueChecksumFile(name, &confirm, MainConfig::Get().GetRecognitionRules());
}

void MainFrame::OpenQueued(int t, const wxString& name) {
  StartChecksumRead(ChecksumRecognizer::MakeDropOpenData(name, t, MainConfig::Get().GetRecognitionRules()),
                    false);
}

bool MainFrame::Started(ListSession::Start start) {
  switch (start) {
    case ListSession::Start::Started:
      SetBusy(true);
      return true;
    case ListSession::Start::NotCreated:
      wxMessageBox(_("Can't create thread"), wxTheApp->GetAppName(), wxOK | wxICON_ERROR, this);
      return false;
    case ListSession::Start::NotRun:
      wxMessageBox(_("Can't execute thread"), wxTheApp->GetAppName(), wxOK | wxICON_ERROR, this);
      return false;
    case ListSession::Start::Nothing:
      break;
  }
  return false;
}

bool MainFrame::StartComputeThread(int mode) {
  if (IsBusy()) return false;
  const std::vector<long> selected =
      mode == ComputeThread::SelectedRows ? listView->GetSelectedRows() : std::vector<long>();
  return Started(session.StartCompute(static_cast<ComputeThread::Mode>(mode), selected,
                                      MainConfig::Get().GetComputeSettings()));
}

bool MainFrame::StartFileThread(const std::vector<wxString>& names) {
  if (IsBusy()) return false;
  return Started(session.StartAdd(names, MainConfig::Get().GetCollectSettings()));
}

void MainFrame::OnWorkStart() {
  if (gauge || !MainConfig::Get().showStatusbar || !IsStatusBarShown()) return;
  gauge = new wxGauge(GetStatusBar(), wxID_ANY, 100, wxDefaultPosition, wxDefaultSize,
                      wxGA_HORIZONTAL | wxGA_SMOOTH, wxDefaultValidator, "gauge");
  // The bar is thinner than the field here and would leave the summary's
  // text showing through; the finish writes the summary again.
  SetStatusText(wxEmptyString, 2);
  PlaceGauge();
}

void MainFrame::PlaceGauge() {
  wxRect field;
  if (!gauge || !GetStatusBar()->GetFieldRect(2, field)) return;
  // Inside the field, clear of its border, in the middle of its height.
  if (field.width > 8 && field.height > 4)
    field = wxRect(field.x + 1, field.y + 2, field.width - 6, field.height - 4);
  const int height = std::min(field.height, gauge->GetBestSize().y);
  gauge->SetSize(field.x, field.y + (field.height - height) / 2, field.width, height);
  gaugeMoved = false;
}

void MainFrame::SetProgress(int percent) {
  if (!gauge) return;
  if (gaugeMoved) PlaceGauge();
  gauge->SetValue(std::clamp(percent, 0, 100));
}

ListSummary::Counts MainFrame::CountSummary() {
  return session.CountSummary(MainConfig::Get().hashType);
}

void MainFrame::ShowSummary(const wxString& text) {
  wxStatusBar* bar = GetStatusBar();
  if (!IsStatusBarShown() || bar == nullptr) return;
  // A summary with several notes is wider than the field's usual width:
  // the field grows to show it whole and shrinks back for a short one.
  const int width = std::max(MeasureSummaryWidth(*bar), bar->GetTextExtent(text).x + 30);
  if (bar->GetStatusWidth(2) != width) {
    const int widths[] = {0, -1, width};
    bar->SetStatusWidths(3, widths);
    gaugeMoved = true;
  }
  SetStatusText(text, 2);
}

void MainFrame::EndWork() {
  if (gauge) {
    gauge->Destroy();
    gauge = nullptr;
  }
  SetBusy(false);
  listView->UpdateRowCount();
  listView->Refresh();
}

void MainFrame::UpdateSummary() {
  wxBusyCursor wait;
  ShowSummary(ListSummary::Format(CountSummary()));
}

void MainFrame::OnFinish(wxCommandEvent& event) {
  if (!TakeFinish(event)) return;
  // Whatever the worker asked for before its finish comes first.
  ApplyWorkerRequests();
  EndWork();
  if (event.GetId() == ThreadBase::kChecksumReadId && !FinishChecksumRead()) return;
  const auto* finish = dynamic_cast<const WorkFinishEvent*>(&event);
  const ResultData result = finish != nullptr ? finish->GetResult() : ResultData();
  const ListSummary::Counts counts = CountSummary();
  ShowSummary(ListSummary::Format(counts));
  if (result.result >= 0 && result.result < listView->GetItemCount()) listView->EnsureVisible(result.result);
  SetStatusText(WorkTexts::Finish(event.GetId(), result), 1);
  // Lines of the list's checksum files that were never read are files that
  // were never verified: a run over the list has not checked everything.
  const bool unverified = event.GetId() == ThreadBase::kComputedId && counts.unreadLines > 0;
  // Names that could not be taken come in one message at the end of the
  // chain, which says the same.
  if ((result.errors > 0 || unverified) && session.GetProblems().IsEmpty())
    wxMessageBox(_("There was a file with the problem"), wxTheApp->GetAppName(), wxOK | wxICON_WARNING, this);
  PostNames(this);
}

void MainFrame::OnAddFiles(wxCommandEvent&) {
  if (IsBusy()) return;
  wxFileDialog dialog(this, _("Add Files"), wxEmptyString, wxEmptyString, wxFileSelectorDefaultWildcardStr,
                      wxFD_OPEN | wxFD_MULTIPLE | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return;
  wxArrayString paths;
  dialog.GetPaths(paths);
  StartFileThread(std::vector<wxString>(paths.begin(), paths.end()));
}

void MainFrame::OnAddDirectory(wxCommandEvent&) {
  if (IsBusy()) return;
  MainConfig& config = MainConfig::Get();
  wxDirDialog dialog(this, _("Add the directory."), config.selectedDir,
                     wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return;
  config.selectedDir = dialog.GetPath();
  StartFileThread({dialog.GetPath()});
}

void MainFrame::OnCompute(wxCommandEvent& event) {
  StartComputeThread(event.GetId() == 1013 ? ComputeThread::SelectedRows : ComputeThread::AllRows);
}

void MainFrame::OnStop(wxCommandEvent&) {
  AskToStop();
}

void MainFrame::WakeForRequests() {
  if (requests.wakeQueued) return;
  requests.wakeQueued = true;
  CallAfter(&MainFrame::ApplyWorkerRequests);
}

void MainFrame::PostWorkStart() {
  std::lock_guard<std::mutex> lock(requestsMutex);
  requests.workStart = true;
  WakeForRequests();
}

void MainFrame::PostProgress(const WorkProgress& progress) {
  std::lock_guard<std::mutex> lock(requestsMutex);
  // The text and the gauge each keep their newest: a record without a
  // stage or without a percentage leaves the other's newest in place.
  if (progress.stage != WorkProgress::Stage::None) {
    requests.status = progress;
    requests.hasStatus = true;
  }
  if (progress.percent >= 0) requests.progress = progress.percent;
  WakeForRequests();
}

void MainFrame::PostRowCount(size_t count) {
  std::lock_guard<std::mutex> lock(requestsMutex);
  requests.rowCount = count;
  requests.hasRowCount = true;
  WakeForRequests();
}

void MainFrame::PostRefreshRows(long first, long last) {
  if (first > last) return;
  std::lock_guard<std::mutex> lock(requestsMutex);
  if (requests.refreshFirst < 0) {
    requests.refreshFirst = first;
    requests.refreshLast = last;
  } else {
    requests.refreshFirst = std::min(requests.refreshFirst, first);
    requests.refreshLast = std::max(requests.refreshLast, last);
  }
  WakeForRequests();
}

void MainFrame::PostProblems(const std::vector<NameProblem>& found) {
  std::lock_guard<std::mutex> lock(requestsMutex);
  requests.problems.insert(requests.problems.end(), found.begin(), found.end());
  WakeForRequests();
}

void MainFrame::PostFinish(int id, const ResultData& result) {
  // Queued after every request of the worker, so it is handled after them.
  wxQueueEvent(this, new WorkFinishEvent(id, result, portNumber.load()));
}

void MainFrame::ApplyWorkerRequests() {
  WorkerRequests taken;
  {
    std::lock_guard<std::mutex> lock(requestsMutex);
    taken = requests;
    requests = WorkerRequests();
  }
  if (taken.workStart) OnWorkStart();
  session.GetProblems().Add(taken.problems);
  if (taken.hasRowCount) {
    listView->Freeze();
    listView->UpdateRowCount();
    listView->Thaw();
  }
  if (taken.refreshFirst >= 0) {
    const long last = std::min(taken.refreshLast, static_cast<long>(listView->GetItemCount()) - 1);
    if (taken.refreshFirst <= last) listView->RefreshItems(taken.refreshFirst, last);
  }
  // Worded here, on the GUI thread, in the language the window shows.
  if (taken.hasStatus) SetStatusText(WorkTexts::Progress(taken.status), 1);
  if (taken.progress >= 0) SetProgress(taken.progress);
}
