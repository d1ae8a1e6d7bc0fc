// The main window's Open Checksum File and Save Checksum File As.
#include <wx/utils.h>

#include "app/MainFrame.h"
#include "checksum/ChecksumIO.h"
#include "checksum/ui/ChecksumIODialog.h"
#include "filelist/EntryList.h"
#include "qol/ui/qolLogDialog.h"
#include "settings/MainConfig.h"

void MainFrame::BindChecksumCommands() {
  Bind(wxEVT_MENU, &MainFrame::OnOpenChecksumFile, this, 5000);
  Bind(wxEVT_MENU, &MainFrame::OnSaveChecksumFile, this, 5004);
}

void MainFrame::OnOpenChecksumFile(wxCommandEvent&) {
  if (IsBusy()) return;
  OpenData record;
  {
    ChecksumIODialog dialog(this, MainConfig::Get().hashType, record, true, GetOpenData(), GetListBaseDir());
    if (dialog.ShowModal() != wxID_OK) return;
  }
  StartChecksumRead(record, true);
}

void MainFrame::OnSaveChecksumFile(wxCommandEvent&) {
  if (IsBusy() || entries.Lock().GetCount() == 0) return;
  // A failed write shows the dialog again, starting from what was chosen.
  OpenData start = GetOpenData();
  wxString baseDir = GetListBaseDir();
  for (;;) {
    OpenData record;
    {
      ChecksumIODialog dialog(this, MainConfig::Get().hashType, record, false, start, baseDir);
      if (dialog.ShowModal() != wxID_OK) return;
    }
    record.written = true;
    bool saved = false;
    bool unencodable = false;
    wxString keptCopy;
    {
      wxBusyCursor wait;
      ChecksumIO writer(MainConfig::Get().GetEntryOptions());
      saved = writer.Write(entries, record);
      unencodable = writer.HadConversionError();
      keptCopy = writer.GetKeptCopy();
    }
    if (saved) {
      // The list's file and the history learn of the file only once it
      // exists: a failed save must not leave a record of a file that was
      // never written.
      RememberOpenData(record, true);
      MainConfig::Get().AddOpenData(record);
      if (unencodable) qolLogDialog::Show(this, ChecksumIO::GetConversionErrorMessage(), record.fileName);
      return;
    }
    qolLogDialog::ShowWriteError(this, _("File write error"), record.fileName, keptCopy);
    start = record;
    baseDir.clear();
  }
}
