// The window program in a Japanese locale (the test runs with
// LANG=ja_JP.UTF-8 and LANGUAGE=ja): the catalogue built beside the program
// translates the menus, the columns and the messages, the toolkit's own
// catalogue the standard buttons, and the character-code service learns
// that the language is Japanese.
#include <gtest/gtest.h>
#include <wx/combobox.h>
#include <wx/filename.h>
#include <wx/intl.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/stockitem.h>

#include <memory>
#include <vector>

#include "app/App.h"
#include "app/MainFrame.h"
#include "filelist/EntryList.h"
#include "filelist/FileColumn.h"
#include "filelist/ui/FindDialog.h"
#include "hash/HashMgr.h"
#include "qoaui/qoAuiConfig.h"
#include "qol/qolCharCode.h"
#include "settings/MainConfig.h"
#include "support/DialogDrive.h"
#include "support/GuiWait.h"
#include "support/TestPaths.h"

namespace {
using testsupport::WaitFor;

// Takes the text of every message box and answers it; other dialogs show.
class MessageCatcher : public wxModalDialogHook {
 public:
  MessageCatcher() { Register(); }
  ~MessageCatcher() override { Unregister(); }
  std::vector<wxString> messages;

 protected:
  int Enter(wxDialog* dialog) override {
    auto* box = dynamic_cast<wxMessageDialog*>(dialog);
    if (box == nullptr) return wxID_NONE;
    messages.push_back(box->GetMessage());
    return wxID_OK;
  }
  void Exit(wxDialog*) override {}
};

class JapaneseLocaleTest : public ::testing::Test {
 protected:
  // Start-up's translation step: the locale of the environment with the
  // toolkit's catalogue, then the program's catalogue from the folder beside
  // the program the build made.
  static void SetUpTestSuite() {
    locale = new wxLocale(wxLANGUAGE_DEFAULT, wxLOCALE_LOAD_DEFAULT);
    App::LoadCatalogue(*locale, wxFileName(VELLUMIX_APP_PATH).GetPath());
  }
  static void TearDownTestSuite() {
    delete locale;
    locale = nullptr;
  }

  void SetUp() override {
    HashMgr::Get().Build(std::string(_("(Confirm)").utf8_str()), std::string(_("(General File)").utf8_str()));
    MainConfig::Get().SetDefaults();
    MainConfig::Get().items = {ColumnFileName, ColumnStatus};
    qoAuiConfig::Get().Init(true);
    frame = new MainFrame(wxDefaultPosition, entryList);
    frame->Show();
    WaitFor([&] { return frame->IsShownOnScreen(); });
  }
  void TearDown() override {
    frame->Destroy();
    WaitFor([] { return false; }, 50);
  }
  void Command(int id) {
    wxCommandEvent event(wxEVT_MENU, id);
    frame->GetEventHandler()->ProcessEvent(event);
  }

  static wxLocale* locale;
  MainFrame* frame = nullptr;
  std::shared_ptr<EntryList> entryList = std::make_shared<EntryList>();
  EntryList& entries = *entryList;
};

wxLocale* JapaneseLocaleTest::locale = nullptr;

TEST_F(JapaneseLocaleTest, LocaleAndCharacterCodesAreJapanese) {
  ASSERT_TRUE(locale->GetCanonicalName().StartsWith("ja"))
      << "the locale ja_JP.UTF-8 is missing (scripts/install-deps.sh generates it): \""
      << locale->GetCanonicalName().utf8_string() << "\"";
  EXPECT_EQ(App::LanguageName(locale->GetCanonicalName()), "Japanese");
  const qolCharCode codes(App::LanguageName(locale->GetCanonicalName()), qolCharCode::SystemCharset());
  EXPECT_TRUE(codes.IsJapaneseLocale());
  EXPECT_EQ(codes.GetDisplayName(CharCode::EucJp), wxString::FromUTF8("日本語 (EUC-JP)"));
}

TEST_F(JapaneseLocaleTest, MenusAndColumnsAreJapanese) {
  wxMenuBar* bar = frame->GetMenuBar();
  const std::vector<const char*> menus = {"ファイル(&F)", "編集(&E)",   "表示(&V)",
                                          "ハッシュ(&A)", "ツール(&T)", "ヘルプ(&H)"};
  ASSERT_EQ(bar->GetMenuCount(), menus.size());
  for (size_t i = 0; i < menus.size(); ++i) EXPECT_EQ(bar->GetMenuLabel(i), wxString::FromUTF8(menus[i]));

  // The accelerator after the tab stays as it is.
  struct ItemCase {
    int id;
    const char* label;
    const char* help;
  };
  const ItemCase items[] = {
      {1001, "ファイルを追加(&F)...", "ファイルをリストに追加します"},
      {5000, "チェックサムファイルを開く(&O)...\tCtrl+O", "チェックサムファイルを開きます"},
      {5038, "削除(&D)\tDel", "選択したファイルをリストから削除します"},
      {1006, "最新の情報に更新(&U)\tF5", "ファイル情報を更新します"},
  };
  for (const ItemCase& c : items) {
    wxMenuItem* item = bar->FindItem(c.id);
    ASSERT_NE(item, nullptr) << c.id;
    EXPECT_EQ(item->GetItemLabel(), wxString::FromUTF8(c.label));
    EXPECT_EQ(item->GetHelp(), wxString::FromUTF8(c.help));
  }

  auto* list = dynamic_cast<wxListCtrl*>(frame->FindWindow("listCtrl"));
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->GetColumnCount(), 2);
  const char* const headers[] = {"ファイル名", "状態"};
  for (int i = 0; i < 2; ++i) {
    wxListItem column;
    column.SetMask(wxLIST_MASK_TEXT);
    ASSERT_TRUE(list->GetColumn(i, column));
    EXPECT_EQ(column.GetText(), wxString::FromUTF8(headers[i]));
  }
}

TEST_F(JapaneseLocaleTest, MessageBoxIsJapanese) {
  // Find with nothing to search for refuses with a message box.
  MessageCatcher catcher;
  wxString title;
  const bool shown =
      testsupport::DriveModal<FindDialog>([&] { Command(5035); },
                                          [&](FindDialog& dialog) {
                                            title = dialog.GetTitle();
                                            dialog.GetSearchBox()->SetValue(wxString());
                                            testsupport::ClickButton(&dialog, FindDialog::kNextId);
                                            dialog.EndModal(wxID_CANCEL);
                                          });
  ASSERT_TRUE(shown);
  EXPECT_EQ(title, wxString::FromUTF8("検索"));
  EXPECT_EQ(catcher.messages,
            (std::vector<wxString>{wxString::FromUTF8("検索する文字列が入力されていません")}));
}

TEST_F(JapaneseLocaleTest, StandardButtonsComeFromTheToolkitCatalogue) {
  // The program's catalogue has no such texts: only the toolkit's can
  // translate them.
  EXPECT_TRUE(wxGetStockLabel(wxID_CANCEL).Contains(wxString::FromUTF8("キャンセル")))
      << wxGetStockLabel(wxID_CANCEL).utf8_string();
  EXPECT_TRUE(wxGetStockLabel(wxID_YES).Contains(wxString::FromUTF8("はい")))
      << wxGetStockLabel(wxID_YES).utf8_string();
}

// The program, started on its own, finds its catalogue beside itself
// ("locale" in the build folder) and, installed, under share/locale of its
// prefix; its usage text shows which it found. Started from "/", no
// "locale" folder of the current directory helps.
TEST(JapaneseCatalogueLookup, BesideTheProgramThenInstalled) {
  const std::string built = VELLUMIX_APP_PATH;
  const std::string catalogue =
      wxFileName(built).GetPath().utf8_string() + "/locale/ja/LC_MESSAGES/vellumix.mo";
  const std::string installed = testsupport::MakeTempDir("installed");
  const std::string bare = testsupport::MakeTempDir("bare");
  ASSERT_EQ(testsupport::RunCommand("mkdir -p " + installed + "/bin " + installed +
                                        "/share/locale/ja/LC_MESSAGES " + bare + "/bin && cp " + built + " " +
                                        installed + "/bin/ && cp " + built + " " + bare + "/bin/ && cp " +
                                        catalogue + " " + installed + "/share/locale/ja/LC_MESSAGES/",
                                    nullptr),
            0);
  struct Case {
    std::string program;
    const char* usage;
  };
  const Case cases[] = {
      {built, "設定ファイルを指定する"},
      {installed + "/bin/vellumix", "設定ファイルを指定する"},
      {bare + "/bin/vellumix", "specify the initial file"},
  };
  for (const Case& c : cases) {
    std::string out;
    EXPECT_EQ(testsupport::RunCommand("cd / && " + c.program + " --help", &out), 0) << c.program;
    EXPECT_NE(out.find(c.usage), std::string::npos) << c.program << ":\n" << out;
  }
}

}  // namespace
