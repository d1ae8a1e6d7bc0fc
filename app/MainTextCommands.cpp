// The main window's Show Text: the list as text in the text window, or in
// a temporary file handed to the external command.
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/utils.h>

#include "app/MainFrame.h"
#include "filelist/EntryList.h"
#include "qol/qolCharCode.h"
#include "qol/ui/qolLogDialog.h"
#include "settings/MainConfig.h"
#include "textout/TextExternalCommand.h"
#include "textout/TextSerializer.h"
#include "textout/ui/TextFrame.h"

void MainFrame::BindTextCommands() {
  Bind(wxEVT_MENU, &MainFrame::OnShowText, this, 1058);
}

void MainFrame::OnShowText(wxCommandEvent&) {
  if (IsBusy()) return;
  wxBusyCursor wait;
  const MainConfig& config = MainConfig::Get();
  bool external = config.useTextExternalCommand;
  wxString missingProgram;
  if (external) {
    // A command whose program isn't there would show nothing: the text goes
    // to the own text window instead, and the user is told why.
    const std::vector<wxString> words = TextExternalCommand::SplitWords(config.textExternalCommand);
    if (words.empty() || TextExternalCommand::FindProgram(words.front()).empty()) {
      external = false;
      missingProgram = config.textExternalCommand;
    }
  }
  TextSerializer::Settings settings = config.GetTextSettings();
  // "TextUnixPath" off means the system's own separator, which is "/" here.
  settings.unixPath = settings.unixPath || wxFILE_SEP_PATH == '/';
  const wxString text = TextSerializer::BuildText(entries, config.hashType, settings,
                                                  external ? config.textLfCode : kDefaultLfCode);
  if (!external) {
    TextFrame* window = TextFrame::Open(this, text);
    if (config.useTextExternalCommand) {
      qolLogDialog::Show(window != nullptr ? static_cast<wxWindow*>(window) : this,
                         _("The program of the external command was not found. The text is shown in the "
                           "text window."),
                         missingProgram);
    }
    return;
  }
  const CharCodeId code = qolCharCode::Get().FindId(config.textCharCode);
  const TextExternalCommand::FileResult file =
      TextExternalCommand::WriteTempFile(wxFileName::GetTempDir(), text, code, config.textBom);
  if (file.path.empty()) {
    qolLogDialog::Show(this, _("The temporary file cannot be created"), wxFileName::GetTempDir());
    return;
  }
  if (!file.written) {
    qolLogDialog::Show(this, _("The temporary file write error"), file.path);
    return;
  }
  if (file.replaced) {
    qolLogDialog::Show(this, _("There was a character which was not able to do the code conversion"),
                       file.path);
  }
  const std::vector<wxString> argv = TextExternalCommand::BuildArgv(config.textExternalCommand, file.path);
  if (!TextExternalCommand::Start(argv)) {
    qolLogDialog::Show(this, _("The command execute error"), TextExternalCommand::JoinForDisplay(argv));
  }
}
