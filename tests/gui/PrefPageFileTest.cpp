// The preference pages "File" and "Directory" and the dialog that adds or
// edits an ignored file name: values to the settings copy, Reset, and the
// ignored name's validation.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/dialog.h>
#include <wx/listbox.h>
#include <wx/textctrl.h>

#include <memory>

#include "qoaui/qoAuiConfig.h"
#include "settings/MainConfig.h"
#include "settings/ui/IgnoreFileDialog.h"
#include "settings/ui/PrefPageDirectory.h"
#include "settings/ui/PrefPageFile.h"
#include "support/DialogDrive.h"
#include "support/GuiWait.h"

namespace {
using testsupport::ClickButton;
using testsupport::DriveModal;
using testsupport::MessageAnswerer;
using testsupport::WaitFor;

class PrefPageFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MainConfig::Get().SetDefaults();
    toolbar.Init(true);
    host = new wxDialog(nullptr, wxID_ANY, "host", wxDefaultPosition, wxSize(500, 400));
  }
  void TearDown() override { host->Destroy(); }

  // Clicks `button` of the page; the dialog it opens gets `text` and OK,
  // or Cancel when `ok` is false.
  static void AnswerNameDialog(wxWindow* page, int button, const wxString& text, bool ok = true) {
    EXPECT_TRUE(DriveModal<IgnoreFileDialog>([&] { ClickButton(page, button); },
                                             [&](IgnoreFileDialog& dialog) {
                                               dialog.GetNameText()->SetValue(text);
                                               ClickButton(&dialog, ok ? wxID_OK : wxID_CANCEL);
                                             }));
  }
  static std::vector<wxString> Listed(wxListBox* list) {
    std::vector<wxString> names;
    for (unsigned int i = 0; i < list->GetCount(); ++i) names.push_back(list->GetString(i));
    return names;
  }

  MainConfig config;
  qoAuiConfig toolbar;
  wxDialog* host = nullptr;
};
}  // namespace

TEST_F(PrefPageFileTest, FilePageShowsTheSettingsAndStoresTheEditedList) {
  config.ignoreHiddenFile = false;
  config.ignoreFiles = {"Thumbs.db", "*.tmp", "desktop.ini"};
  auto* page = new PrefPageFile(host, config, toolbar);
  EXPECT_EQ(page->GetId(), 2600);
  page->TransferDataToWindow();
  EXPECT_FALSE(page->GetHiddenCheck()->GetValue());
  EXPECT_EQ(Listed(page->GetNameList()), config.ignoreFiles);
  EXPECT_EQ(page->GetNameList()->GetId(), 2601);

  page->GetHiddenCheck()->SetValue(true);
  // Add appends and selects the new name.
  AnswerNameDialog(page, PrefPageFile::kAddId, "*.bak");
  EXPECT_EQ(page->GetNameList()->GetSelection(), 3);
  // Edit replaces the selected name in place.
  page->GetNameList()->SetSelection(1);
  AnswerNameDialog(page, PrefPageFile::kEditId, "*.temp");
  // A cancelled edit changes nothing.
  AnswerNameDialog(page, PrefPageFile::kEditId, "ignored", false);
  // Delete removes the selected one.
  page->GetNameList()->SetSelection(0);
  ClickButton(page, PrefPageFile::kDeleteId);

  // The copy changes only when the page hands its values over.
  EXPECT_EQ(config.ignoreFiles.size(), 3u);
  page->TransferDataFromWindow();
  EXPECT_TRUE(config.ignoreHiddenFile);
  EXPECT_EQ(config.ignoreFiles, (std::vector<wxString>{"*.temp", "desktop.ini", "*.bak"}));
}

TEST_F(PrefPageFileTest, EditAndDeleteWithoutASelectionDoNothing) {
  config.ignoreFiles = {"a", "b"};
  auto* page = new PrefPageFile(host, config, toolbar);
  page->TransferDataToWindow();
  page->GetNameList()->SetSelection(wxNOT_FOUND);
  ClickButton(page, PrefPageFile::kDeleteId);
  // No dialog may open: a dialog would wait here for an answer.
  ClickButton(page, PrefPageFile::kEditId);
  EXPECT_EQ(Listed(page->GetNameList()), config.ignoreFiles);
}

TEST_F(PrefPageFileTest, AddAndEditTitles) {
  config.ignoreFiles = {"a"};
  auto* page = new PrefPageFile(host, config, toolbar);
  page->TransferDataToWindow();
  page->GetNameList()->SetSelection(0);
  struct Case {
    int button;
    const char* title;
    const char* text;
  };
  for (const Case& c : {Case{PrefPageFile::kAddId, "Add Ignore File", ""},
                        Case{PrefPageFile::kEditId, "Edit Ignore File", "a"}}) {
    wxString title, text;
    int id = 0;
    wxString name;
    DriveModal<IgnoreFileDialog>([&] { ClickButton(page, c.button); },
                                 [&](IgnoreFileDialog& dialog) {
                                   title = dialog.GetTitle();
                                   text = dialog.GetNameText()->GetValue();
                                   id = dialog.GetId();
                                   name = dialog.GetName();
                                   ClickButton(&dialog, wxID_CANCEL);
                                 });
    EXPECT_EQ(title, c.title);
    EXPECT_EQ(text, c.text) << c.title;
    EXPECT_EQ(id, 1300);
    EXPECT_EQ(name, "dialog");
  }
}

// Each refusal shows its message and puts the focus on the text; names of
// other entries are compared as file names of this platform.
TEST_F(PrefPageFileTest, IgnoredNameValidation) {
  const std::vector<wxString> names{"Thumbs.db", "*.tmp"};
  struct Case {
    int editIndex;
    const char* text;
    const char* message;  // empty: accepted
  };
  const Case cases[] = {
      {-1, "", "The file name is not input"},
      {-1, "*.tmp", "It has already been registered"},
      {0, "*.tmp", "It has already been registered"},
      // The edited entry itself is no duplicate.
      {1, "*.tmp", ""},
      {-1, "*.log", ""},
#ifdef __WINDOWS__
      {-1, "THUMBS.DB", "It has already been registered"},
#else
      // a.txt and A.TXT are two files here.
      {-1, "THUMBS.DB", ""},
#endif
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto* dialog = new IgnoreFileDialog(host, "Add Ignore File", names, c.editIndex, c.text);
    dialog->Show();
    WaitFor([&] { return dialog->IsShownOnScreen(); });
    dialog->SetFocus();  // away from the text, if the message moves it back
    MessageAnswerer answers;
    const bool accepted = dialog->Validate();
    EXPECT_EQ(accepted, *c.message == '\0');
    if (*c.message != '\0') {
      ASSERT_EQ(answers.messages.size(), 1u);
      EXPECT_EQ(answers.messages[0], c.message);
      EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == dialog->GetNameText(); }));
    } else {
      EXPECT_TRUE(answers.messages.empty());
    }
    dialog->Destroy();
  }
}

// OK of the name dialog runs the validation: a refused name keeps it open.
TEST_F(PrefPageFileTest, ARefusedNameKeepsTheNameDialogOpen) {
  config.ignoreFiles = {"a"};
  auto* page = new PrefPageFile(host, config, toolbar);
  page->TransferDataToWindow();
  MessageAnswerer answers;
  bool stayedOpen = false;
  DriveModal<IgnoreFileDialog>([&] { ClickButton(page, PrefPageFile::kAddId); },
                               [&](IgnoreFileDialog& dialog) {
                                 dialog.GetNameText()->SetValue("a");
                                 ClickButton(&dialog, wxID_OK);
                                 stayedOpen = dialog.IsModal();
                                 ClickButton(&dialog, wxID_CANCEL);
                               });
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(answers.messages, (std::vector<wxString>{"It has already been registered"}));
  EXPECT_EQ(Listed(page->GetNameList()), (std::vector<wxString>{"a"}));
}

TEST_F(PrefPageFileTest, DirectoryPageBindsItsTwoCheckBoxes) {
  auto* page = new PrefPageDirectory(host, config, toolbar);
  EXPECT_EQ(page->GetId(), 2700);
  for (const bool value : {true, false}) {
    config.ignoreHiddenDir = value;
    config.addSubDir = !value;
    page->TransferDataToWindow();
    EXPECT_EQ(page->GetHiddenCheck()->GetValue(), value);
    EXPECT_EQ(page->GetSubDirCheck()->GetValue(), !value);
    page->GetHiddenCheck()->SetValue(!value);
    page->GetSubDirCheck()->SetValue(value);
    page->TransferDataFromWindow();
    EXPECT_EQ(config.ignoreHiddenDir, !value);
    EXPECT_EQ(config.addSubDir, value);
  }
}
