/*
 * Runs the worker threads of one list and queues the names handed to the window. Accept sorts the
 * names into an add queue and one queue per hash type. Next returns the next step to start: all
 * pending adds first, then one checksum file, then a compute when asked. The caller starts each
 * step with StartAdd, StartRead or StartCompute. The workers reach the window through a shared
 * WorkerPort; detaching it cuts off their requests. listBaseDir and openData give the list its
 * base: SetListBase fills the base only while neither is set, and a saved record clears it.
 */
#include "checksum/ListSession.h"

#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/intl.h>

#include <utility>

#include "checksum/ChecksumIO.h"
#include "filelist/EntryList.h"
#include "filelist/FileThread.h"
#include "filelist/WorkerPort.h"
#include "hash/HashMgr.h"
#include "qol/qolSameFileName.h"

namespace {
bool IsFile(const wxString& name) {
  return wxFileName::FileExists(name);
}
}  // namespace

ListSession::ListSession(std::shared_ptr<EntryList> entries, WorkerWindow& window)
    : entries(std::move(entries)), window(window), port(std::make_shared<WorkerPort>(window)) {}

ListSession::~ListSession() {
  Close();
}

// Run takes ownership of `worker`: it is deleted when creating it fails, and when running it
// fails. In the second case it was already registered, so it is discarded from `workers` before
// the delete.
ListSession::Start ListSession::Run(ThreadBase* worker) {
  if (worker->Create() != wxTHREAD_NO_ERROR) {
    delete worker;
    return Start::NotCreated;
  }
  workers.AddThread(worker);
  if (worker->Run() != wxTHREAD_NO_ERROR) {
    workers.DiscardThread(worker);
    delete worker;
    return Start::NotRun;
  }
  return Start::Started;
}

ListSession::Start ListSession::StartAdd(const std::vector<wxString>& names,
                                         const FileCollector::Settings& settings) {
  if (names.empty()) return Start::Nothing;
  SetListBase(names);
  return Run(new FileThread(port, workers, entries, names, settings));
}

ListSession::Start ListSession::StartRead(const OpenData& record, const ReadThread::Settings& settings,
                                          bool fromDialog) {
  auto* worker = new ReadThread(port, workers, entries, record, settings);
  // The outcome is taken before Run, which deletes the worker if it fails. It is kept only once
  // the thread has started.
  std::shared_ptr<const ReadThread::Outcome> outcome = worker->GetOutcome();
  const Start started = Run(worker);
  if (started == Start::Started) {
    readOutcome = std::move(outcome);
    readFromDialog = fromDialog;
  }
  return started;
}

ListSession::Start ListSession::StartCompute(ComputeThread::Mode mode, const std::vector<long>& selected,
                                             const ComputeThread::Settings& settings) {
  // Computing selected rows with no rows selected starts nothing.
  if (mode == ComputeThread::SelectedRows && selected.empty()) return Start::Nothing;
  return Run(new ComputeThread(port, workers, entries, mode, selected, settings));
}

ListSession::ReadEnd ListSession::FinishRead() {
  ReadEnd end;
  // The outcome is moved out and reset, so a second FinishRead without a new read returns an empty
  // outcome and records nothing.
  end.outcome = std::move(readOutcome);
  end.fromDialog = readFromDialog;
  readOutcome.reset();
  if (!end.outcome) return end;
  using State = ReadThread::Outcome::State;
  const OpenData& record = end.outcome->record;
  if (end.outcome->state == State::Read) summary.SetUnreadLines(record.fileName, end.outcome->unreadLines);
  // Whatever the end, the record is offered as the list's checksum file.
  RememberOpenData(record, false);
  // A queued file that can't be read is reported when the queue is done.
  if (end.outcome->state == State::Failed && !end.fromDialog) {
    problems.Add(record.fileName,
                 end.outcome->reason.empty() ? wxString(_("File read error")) : end.outcome->reason);
  }
  // So is one whose bytes its code could not decode: its names name no file.
  if (end.outcome->state == State::Read && end.outcome->conversionError && !end.fromDialog)
    problems.Add(record.fileName, ChecksumIO::GetConversionErrorMessage());
  return end;
}

wxString ListSession::AbandonWorkers() {
  wxString blocked;
  // The name the last worker is busy with is captured before the workers are abandoned, so the
  // caller can report what blocked.
  if (ThreadBase* last = workers.GetLastThread()) blocked = last->GetCurrentName();
  // Once the port is detached no request of the workers comes through.
  workers.AbandonAll();
  port->Detach();
  // A fresh port lets workers started later reach the window again. The abandoned read's outcome
  // is dropped with the old port.
  port = std::make_shared<WorkerPort>(window);
  readOutcome.reset();
  return blocked;
}

void ListSession::Close() {
  // The port is detached before the threads are stopped, so no stopping worker can send a request
  // to the window. The destructor relies on this.
  port->Detach();
  workers.StopAllThreads();
}

void ListSession::Accept(const std::vector<wxString>& names, ChecksumConfirm* confirm,
                         const ChecksumRecognizer::Rules& rules) {
  // Whatever is not a checksum file goes to the add, which tells the names
  // it can't take (missing, a FIFO, a device) instead of letting them
  // vanish. A file whose question the user cancelled is left out.
  for (const wxString& name : names) {
    // A name that is not an existing file, such as a directory or a missing path, goes straight to
    // the add. So does a file judged not to be a checksum file.
    if (!IsFile(name) || !QueueChecksumFile(name, confirm, rules)) addQueue.push_back(name);
  }
}

bool ListSession::QueueChecksumFile(const wxString& name, ChecksumConfirm* confirm,
                                    const ChecksumRecognizer::Rules& rules) {
  const int t = ChecksumRecognizer::JudgeChecksumFile(name, confirm, rules);
  // A cancelled question counts as handled, so the file is neither read nor added.
  if (t == ChecksumRecognizer::kJudgeCancelled) return true;
  if (!HashMgr::IsValid(t, true)) return false;
  checksumQueues[static_cast<size_t>(t)].push_back(name);
  return true;
}

ListSession::Step ListSession::Next(bool autoStartCompute) {
  Step step;
  if (!addQueue.empty()) {
    step.kind = Step::Add;
    // The swap empties the add queue, so all pending names go out as one add step.
    step.names.swap(addQueue);
    return step;
  }
  // Lower type numbers come first. Within a type, files come out in the order they were queued.
  for (size_t t = 0; t < checksumQueues.size(); ++t) {
    std::vector<wxString>& queue = checksumQueues[t];
    if (queue.empty()) continue;
    step.kind = Step::Read;
    step.hashType = static_cast<int>(t);
    step.checksumFile = queue.front();
    queue.erase(queue.begin());
    return step;
  }
  // A compute is offered only when both queues are empty and entries are pending. Otherwise the
  // step keeps its default kind.
  if (autoStartCompute && entries->Lock().HasPending()) step.kind = Step::Compute;
  return step;
}

bool ListSession::IsQueueEmpty() const {
  if (!addQueue.empty()) return false;
  for (const std::vector<wxString>& queue : checksumQueues) {
    if (!queue.empty()) return false;
  }
  return true;
}

void ListSession::SetListBase(const std::vector<wxString>& names) {
  // Only the first names of a list that has neither a base directory nor a checksum file record
  // set the base.
  if (!listBaseDir.empty() || !openData.fileName.empty() || names.empty()) return;
  const wxFileName first(names.front());
  if (IsFile(names.front())) {
    // A relative file name without a directory, such as "list.txt", gives an empty path, so the
    // current directory is used. A name that is neither a file nor a directory leaves the base
    // unset.
    listBaseDir = wxFileName(first.GetFullPath()).GetPath();
    if (listBaseDir.empty()) listBaseDir = wxGetCwd();
  } else if (wxFileName::DirExists(names.front())) {
    // DirName treats the whole name as a directory, and MakeAbsolute resolves a relative one
    // against the current directory.
    wxFileName dir = wxFileName::DirName(names.front());
    dir.MakeAbsolute();
    listBaseDir = dir.GetPath();
  }
}

void ListSession::RememberOpenData(const OpenData& data, bool saving) {
  // A saved record always replaces the current one and ends the base directory, since names are
  // now relative to the saved file.
  if (saving) {
    openData = data;
    listBaseDir.clear();
    return;
  }
  if (data.fileName.empty() || !listBaseDir.empty()) return;
  // A read record is adopted only when there is no base directory and no record yet, or the record
  // names the same file. A second, different checksum file never replaces the first.
  if (!openData.fileName.empty() && !qolIsSameFileName(openData.fileName, data.fileName)) return;
  openData = data;
}

void ListSession::ResetListRecord() {
  openData.Reset();
  listBaseDir.clear();
  summary.Clear();
}
