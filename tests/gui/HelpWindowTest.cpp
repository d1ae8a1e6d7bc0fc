// The Help command from the keyboard: F1 on the main window opens the help
// book in the viewer, whose title names the book; without a book the error
// dialog names every place looked at.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/filename.h>
#include <wx/html/helpfrm.h>
#include <wx/html/helpwnd.h>
#include <wx/modalhook.h>
#include <wx/translation.h>
#include <wx/treectrl.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "app/MainFrame.h"
#include "filelist/EntryList.h"
#include "filelist/ui/HashListCtrl.h"
#include "hash/HashMgr.h"
#include "qoaui/qoAuiConfig.h"
#include "qol/qolHelpBook.h"
#include "qol/ui/qolLogDialog.h"
#include "settings/MainConfig.h"
#include "support/DialogDrive.h"
#include "support/GuiWait.h"
#include "support/TestPaths.h"

namespace {
using testsupport::WaitFor;

// The built book of a language, beside the program the tests are built with.
std::string BuiltBook(const std::string& language) {
  return wxFileName(VELLUMIX_APP_PATH).GetPath().ToStdString() + "/docs/" + language + "/vellumix.htb";
}

// A program folder holding the built books of `languages`.
std::string ProgramWithBooks(std::initializer_list<const char*> languages) {
  const std::string dir = testsupport::MakeTempDir("program");
  for (const char* language : languages) {
    const std::string target = dir + "/docs/" + language + "/vellumix.htb";
    wxFileName::Mkdir(wxFileName(target).GetPath(), wxS_DIR_DEFAULT, wxPATH_MKDIR_FULL);
    EXPECT_TRUE(wxCopyFile(BuiltBook(language), target)) << BuiltBook(language);
  }
  return dir;
}

// The help viewer's window, when one is shown.
wxFrame* FindHelpWindow() {
  for (wxWindow* top : wxTopLevelWindows) {
    auto* frame = dynamic_cast<wxHtmlHelpFrame*>(top);
    if (frame != nullptr && frame->IsShown()) return frame;
  }
  return nullptr;
}

// Every label of the viewer's contents tree.
void CollectTopics(wxTreeCtrl* tree, const wxTreeItemId& item, wxArrayString& topics) {
  if (!item.IsOk()) return;
  topics.Add(tree->GetItemText(item));
  wxTreeItemIdValue cookie;
  for (wxTreeItemId child = tree->GetFirstChild(item, cookie); child.IsOk();
       child = tree->GetNextChild(item, cookie)) {
    CollectTopics(tree, child, topics);
  }
}

int CountHelpWindows() {
  int count = 0;
  for (wxWindow* top : wxTopLevelWindows) count += dynamic_cast<wxHtmlHelpFrame*>(top) != nullptr ? 1 : 0;
  return count;
}

// Takes the texts of the error dialog instead of showing it.
class LogDialogCatcher : public wxModalDialogHook {
 public:
  LogDialogCatcher() { Register(); }
  ~LogDialogCatcher() override { Unregister(); }
  wxString texts;
  int shown = 0;

 protected:
  int Enter(wxDialog* dialog) override {
    if (dynamic_cast<qolLogDialog*>(dialog) == nullptr) return wxID_NONE;
    ++shown;
    texts = testsupport::CollectTexts(dialog);
    return wxID_OK;
  }
  void Exit(wxDialog*) override {}
};

// Saves a picture of a window when VELLUMIX_HELP_SCREENSHOT names a folder.
// The picture is taken from the display by ImageMagick's "import": the
// toolkit's screen device keeps the first picture it took.
void SaveScreenshot(wxWindow* window, const wxString& name) {
  const char* folder = std::getenv("VELLUMIX_HELP_SCREENSHOT");
  if (folder == nullptr || *folder == '\0') return;
  window->Raise();
  WaitFor([&] { return window->IsShownOnScreen(); });
  // Only for the picture: time for the viewer to lay out and paint.
  WaitFor([] { return false; }, 1000);
  const wxRect rect = window->GetScreenRect();
  const wxString command = wxString::Format("import -window root -crop %dx%d+%d+%d %s/%s", rect.width,
                                            rect.height, rect.x, rect.y, folder, name);
  wxArrayString output;
  wxExecute(command, output, wxEXEC_SYNC | wxEXEC_NODISABLE);
}

class HelpWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build();
    MainConfig::Get().SetDefaults();
    qoAuiConfig::Get().Init(true);
    frame = new MainFrame(wxDefaultPosition, entryList);
    frame->Show();
    WaitFor([&] { return frame->IsShownOnScreen(); });
  }
  void TearDown() override {
    frame->Destroy();
    WaitFor([] { return false; }, 50);
  }

  // F1 as the user presses it, with the focus in the main window's list.
  void PressF1() {
    frame->Raise();
    frame->GetListView()->SetFocus();
    WaitFor([&] { return wxWindow::FindFocus() != nullptr; });
    wxUIActionSimulator input;
    input.Char(WXK_F1);
  }

  std::shared_ptr<EntryList> entryList = std::make_shared<EntryList>();

  EntryList& entries = *entryList;
  MainFrame* frame = nullptr;
};
}  // namespace

// The book of the interface's language opens, English when there is none
// in that language; the viewer's title names the book, and a second F1
// brings back the same viewer.
TEST_F(HelpWindowTest, F1OpensTheBookOfTheLanguageInTheViewer) {
  const struct {
    wxLanguage language;
    std::initializer_list<const char*> books;
    const char* title;
    const char* topic;  // a page of the contents
    const char* screenshot;
  } cases[] = {
      {wxLANGUAGE_ENGLISH_US, {"en", "ja"}, "vellumix Help", "Getting started", "help-en.png"},
      {wxLANGUAGE_JAPANESE, {"en", "ja"}, "vellumix ヘルプ", "はじめに", "help-ja.png"},
      {wxLANGUAGE_GERMAN, {"en", "ja"}, "vellumix Help", "Getting started", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(wxLocale::GetLanguageCanonicalName(c.language).ToStdString());
    // The language the interface speaks: the locale's. The system may lack
    // the locale itself; its name is what the help follows.
    wxLocale locale;
    locale.Init(c.language, 0);
    ASSERT_EQ(wxGetLocale(), &locale);
    frame->SetHelpBook(qolHelpBook(ProgramWithBooks(c.books), ""));
    PressF1();
    ASSERT_TRUE(WaitFor([] { return FindHelpWindow() != nullptr; }));
    wxFrame* help = FindHelpWindow();
    EXPECT_TRUE(help->GetTitle().StartsWith(wxString::FromUTF8(c.title))) << help->GetTitle();
    // The contents show the pages by their names in the book's language.
    wxArrayString topics;
    wxTreeCtrl* tree = static_cast<wxHtmlHelpFrame*>(help)->GetHelpWindow()->GetTreeCtrl();
    CollectTopics(tree, tree->GetRootItem(), topics);
    EXPECT_NE(topics.Index(wxString::FromUTF8(c.topic)), wxNOT_FOUND) << wxJoin(topics, '|');
    if (c.screenshot) SaveScreenshot(help, c.screenshot);

    help->Hide();
    PressF1();
    ASSERT_TRUE(WaitFor([] { return FindHelpWindow() != nullptr; }));
    EXPECT_EQ(FindHelpWindow(), help);
    EXPECT_EQ(CountHelpWindows(), 1);
    // A fresh main window for the next language: the viewer lives and
    // goes with the window.
    TearDown();
    EXPECT_TRUE(WaitFor([] { return CountHelpWindows() == 0; }));
    SetUp();
  }
}

TEST_F(HelpWindowTest, WithoutABookF1NamesEveryPlaceLookedAt) {
  const std::string program = testsupport::MakeTempDir("program");
  const std::string data = testsupport::MakeTempDir("data");
  wxLocale locale;
  locale.Init(wxLANGUAGE_JAPANESE, 0);
  frame->SetHelpBook(qolHelpBook(program, data));
  LogDialogCatcher catcher;
  PressF1();
  ASSERT_TRUE(WaitFor([&] { return catcher.shown > 0; }));
  EXPECT_NE(catcher.texts.find("The Help file is not found"), wxString::npos) << catcher.texts;
  for (const std::string& path : {program + "/docs/ja/vellumix.htb", data + "/docs/ja/vellumix.htb",
                                  program + "/docs/en/vellumix.htb", data + "/docs/en/vellumix.htb"}) {
    EXPECT_NE(catcher.texts.find(path), wxString::npos) << path << "\n" << catcher.texts;
  }
  EXPECT_EQ(FindHelpWindow(), nullptr);
  EXPECT_EQ(catcher.shown, 1);
}

// The book follows the language the menus are shown in: with an English
// locale but the program's Japanese catalogue in use (LANGUAGE=ja), the
// Japanese book.
TEST_F(HelpWindowTest, TheBookFollowsTheCatalogueInUse) {
  wxLocale locale;
  locale.Init(wxLANGUAGE_ENGLISH_US, 0);
  EXPECT_EQ(MainFrame::GetHelpLanguage(), "en");
  auto* translations = new wxTranslations;
  wxTranslations::Set(translations);
  translations->SetLanguage("ja");
  wxFileTranslationsLoader::AddCatalogLookupPathPrefix(wxFileName(VELLUMIX_APP_PATH).GetPath() + "/locale");
  ASSERT_TRUE(translations->AddCatalog("vellumix"));
  EXPECT_EQ(MainFrame::GetHelpLanguage(), "ja");
}
