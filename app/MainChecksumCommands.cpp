// The main window's Open Checksum File and Save Checksum File As.
#include <wx/app.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

#include "app/MainFrame.h"
#include "checksum/ChecksumIO.h"
#include "checksum/ui/ChecksumIODialog.h"
#include "filelist/EntryList.h"
#include "filelist/FormatHelpers.h"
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
    bool nothingToWrite = false;
    size_t leftOut = 0;
    wxString keptCopy;
    {
      wxBusyCursor wait;
      ChecksumIO writer(MainConfig::Get().GetEntryOptions());
      saved = writer.Write(entries, record);
      unencodable = writer.HadConversionError();
      nothingToWrite = writer.HadNothingToWrite();
      leftOut = writer.GetLeftOutCount();
      keptCopy = writer.GetKeptCopy();
    }
    if (nothingToWrite) {
      // Nothing was written: the file that was there stays.
      wxMessageBox(_("No file of the list has a checksum yet: compute them first"), wxTheApp->GetAppName(),
                   wxOK | wxICON_WARNING, this);
      return;
    }
    if (saved) {
      // The list's file and the history learn of the file only once it
      // exists: a failed save must not leave a record of a file that was
      // never written.
      RememberOpenData(record, true);
      MainConfig::Get().AddOpenData(record);
      if (unencodable) qolLogDialog::Show(this, ChecksumIO::GetConversionErrorMessage(), record.fileName);
      // A file left out is not checked by the saved list: the user must
      // know, and can compute them and save again.
      if (leftOut > 0) {
        wxMessageBox(wxString::Format(
                         wxPLURAL("%s file without a checksum was left out of the checksum file",
                                  "%s files without a checksum were left out of the checksum file", leftOut),
                         FormatHelpers::FormatCount(static_cast<uint32_t>(leftOut))),
                     wxTheApp->GetAppName(), wxOK | wxICON_WARNING, this);
      }
      return;
    }
    qolLogDialog::ShowWriteError(this, _("File write error"), record.fileName, keptCopy);
    start = record;
    baseDir.clear();
  }
}
