// The main window's reads of checksum files, each on a worker: its start
// and what its finish leaves the window.
#include <wx/intl.h>

#include "app/MainFrame.h"
#include "checksum/ChecksumIO.h"
#include "filelist/EntryList.h"
#include "qol/qolCharCode.h"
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
  return Started(session.StartRead(record, settings, fromDialog));
}

bool MainFrame::FinishChecksumRead() {
  const ListSession::ReadEnd end = session.FinishRead();
  const std::shared_ptr<const ReadThread::Outcome>& outcome = end.outcome;
  if (!outcome) return true;
  const OpenData& record = outcome->record;
  // Whatever the end, the record is put first in the history.
  MainConfig::Get().AddOpenData(record);
  if (outcome->state != ReadThread::Outcome::State::Failed) {
    // Names decoded in a code the file is not in name no file: the user
    // learns why, with the code, and can open it again in another. A queued
    // read's is told with the problems of the queue.
    if (outcome->conversionError && end.fromDialog) {
      const qolCharCode& codes = qolCharCode::Get();
      qolLogDialog::Show(this, ChecksumIO::GetConversionErrorMessage(),
                         wxString::Format(_("%s: %s"), record.fileName,
                                          codes.GetDisplayName(codes.FindId(record.charCode))));
    }
    return true;
  }
  SetStatusText(wxEmptyString, 1);
  if (end.fromDialog) {
    // The detail names the file and, when known, the system's reason.
    qolLogDialog::Show(this, _("File read error"),
                       outcome->reason.empty()
                           ? record.fileName
                           : wxString::Format(_("%s: %s"), record.fileName, outcome->reason));
  } else {
    // The session keeps it for the report at the end of the queue, which
    // goes on.
    PostNames(this);
  }
  return false;
}
