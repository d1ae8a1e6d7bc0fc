// The main window's reads of checksum files, each on a worker: its start
// and what its finish leaves the window.
#include <wx/intl.h>

#include "app/MainFrame.h"
#include "filelist/EntryList.h"
#include "qol/ui/qolLogDialog.h"
#include "settings/MainConfig.h"

bool MainFrame::StartChecksumRead(const OpenData& record, bool fromDialog) {
  if (IsBusy()) return false;
  MainConfig& config = MainConfig::Get();
  // The type is made current here, on the window's thread, before the
  // entries of the read arrive.
  SetHashType(record.hashType);
  ReadThread::Settings settings;
  settings.options = config.GetEntryOptions();
  settings.progressInterval = config.progressInterval;
  auto* worker = new ReadThread(port, workers, entryList, record, settings);
  readOutcome = worker->GetOutcome();
  readFromDialog = fromDialog;
  if (StartWorker(worker)) return true;
  readOutcome.reset();
  return false;
}

bool MainFrame::FinishChecksumRead() {
  const std::shared_ptr<const ReadThread::Outcome> outcome = std::move(readOutcome);
  readOutcome.reset();
  if (!outcome) return true;
  using State = ReadThread::Outcome::State;
  const OpenData& record = outcome->record;
  if (outcome->state == State::Read)
    session.GetSummary().SetUnreadLines(record.fileName, outcome->unreadLines);
  // Whatever the end, the record is offered as the list's checksum file and
  // put first in the history.
  RememberOpenData(record, false);
  MainConfig::Get().AddOpenData(record);
  if (outcome->state != State::Failed) return true;
  SetStatusText(wxEmptyString, 1);
  if (readFromDialog) {
    // The detail names the file and, when known, the system's reason.
    qolLogDialog::Show(this, _("File read error"),
                       outcome->reason.empty()
                           ? record.fileName
                           : wxString::Format(_("%s: %s"), record.fileName, outcome->reason));
  } else {
    // A queued file that can't be read is reported when the queue is done;
    // the queue goes on.
    session.GetProblems().Add(record.fileName,
                              outcome->reason.empty() ? wxString(_("File read error")) : outcome->reason);
    PostNames(this);
  }
  return false;
}
