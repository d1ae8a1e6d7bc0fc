// The preferences dialog: its pages and buttons, the page it opens on and
// remembers, validation on OK, Reset of the shown page, and its geometry.
#include <gtest/gtest.h>
#include <wx/checklst.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/listbox.h>
#include <wx/settings.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>
#include <string>

#include "hash/HashMgr.h"
#include "hash/HashTypes.h"
#include "qoaui/qoAuiConfig.h"
#include "qol/qolCharCode.h"
#include "qol/ui/qolFontConv.h"
#include "qol/ui/qolListBoxBook.h"
#include "settings/MainConfig.h"
#include "settings/ui/PrefDialog.h"
#include "settings/ui/PrefPageFileList2.h"
#include "settings/ui/PrefPageBase.h"
#include "settings/ui/PrefPageFile.h"
#include "settings/ui/PrefPageTable.h"
#include "support/DialogDrive.h"
#include "support/GuiWait.h"

namespace {
using testsupport::ClickButton;
using testsupport::DriveModal;
using testsupport::MessageAnswerer;
using testsupport::WaitFor;

// A page that records what the dialog asks of it and refuses OK while
// `refuse` is set, focusing its text.
struct FakeLog {
  std::vector<std::string> calls;
  bool refuse[3] = {false, false, false};
};
FakeLog fakeLog;

template <int N>
class FakePage : public PrefPageBase {
 public:
  FakePage(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar)
      : PrefPageBase(parent, 9000 + N, config, toolbar) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    text = new wxTextCtrl(this, 9100 + N, "fake");
    sizer->Add(text);
    SetSizer(sizer);
  }
  static PrefPageBase* Create(wxWindow* parent, MainConfig& config, qoAuiConfig& toolbar) {
    return new FakePage(parent, config, toolbar);
  }
  bool Validate() override {
    fakeLog.calls.push_back("validate " + std::to_string(N));
    return fakeLog.refuse[N] ? Refuse(text, wxString::Format("refused %d", N)) : true;
  }
  bool TransferDataToWindow() override {
    fakeLog.calls.push_back("to " + std::to_string(N));
    return true;
  }
  bool TransferDataFromWindow() override {
    fakeLog.calls.push_back("from " + std::to_string(N));
    return true;
  }
  void SetDefaults() override { fakeLog.calls.push_back("defaults " + std::to_string(N)); }

  wxTextCtrl* text = nullptr;
};

const std::vector<PrefPageInfo> kFakeTable = {
    {"Zero", 9000, &FakePage<0>::Create},
    {"One", 9001, &FakePage<1>::Create},
    {"Two", 9002, &FakePage<2>::Create},
};

class PrefDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build("(Confirm)", "(General File)");
    // Real default fonts, as the program has them: pages refuse unset ones.
    const qolFontInfo font = qolFontConv::ToInfo(wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT));
    MainConfig::SetDefaultFonts(font, font);
    MainConfig::Get().SetDefaults();
    toolbar.Init(true);
    toolbar.SetTheme(0);
    config = MainConfig::Get();
    fakeLog = FakeLog();
  }

  // Opens the dialog modally on the copies and runs `drive` in it, which
  // must end it; the code it ended with.
  int Run(const std::function<void(PrefDialog&)>& drive,
          const std::vector<PrefPageInfo>& table = PrefPageTable()) {
    int code = wxID_NONE;
    EXPECT_TRUE(DriveModal<PrefDialog>(
        [&] {
          PrefDialog dialog(nullptr, config, toolbar, table);
          code = dialog.ShowModal();
        },
        drive));
    return code;
  }
  // Picks a page in the list box as a click does.
  static void PickPage(PrefDialog& dialog, int index) {
    wxListBox* list = dialog.GetBook()->GetListBox();
    list->SetSelection(index);
    wxCommandEvent event(wxEVT_LISTBOX, list->GetId());
    event.SetEventObject(list);
    event.SetInt(index);
    list->GetEventHandler()->ProcessEvent(event);
  }

  MainConfig config;
  qoAuiConfig toolbar;
};

// The settings with the lists of checksum file names in one order, as the
// pages' lists sort them when they show them.
MainConfig InListOrder(MainConfig c) {
  auto sort = [](ChecksumInfoList& list) {
    std::sort(list.begin(), list.end(), [](const ChecksumInfo& a, const ChecksumInfo& b) {
      return a.fileName != b.fileName ? a.fileName < b.fileName : a.hashType < b.hashType;
    });
  };
  sort(c.checksumInfos);
  sort(c.defaultChecksumNames);
  return c;
}

// Every setting the program's pages edit, away from its default: what
// Reset of one page must leave alone on the others.
MainConfig ChangedConfig() {
  MainConfig c;
  c.ignoreHiddenFile = !c.ignoreHiddenFile;
  c.ignoreFiles = {"one", "two"};
  c.ignoreHiddenDir = !c.ignoreHiddenDir;
  c.addSubDir = !c.addSubDir;
  c.enableDropChecksum = !c.enableDropChecksum;
  c.judgeChecksumFromHistory = !c.judgeChecksumFromHistory;
  c.showChecksumAcceptDialog = !c.showChecksumAcceptDialog;
  c.showChecksumConfirmDialog = !c.showChecksumConfirmDialog;
  c.checksumInfos = {{HashTypeMd5, "*.sums", HashTypeMd5}};
  c.dropCharCode = qolCharCode::Get().GetKeyName(0);
  c.dropLfCode = 3;
  c.cksumConformPosix = !c.cksumConformPosix;
  c.defaultChecksumNames[0].fileName = "changed";
  c.checksumSaveFormatType = 1;
  c.checksumSaveFixFormat.hashType = 29;
  c.checksumSaveFixFormat.fileName = "fixed.sha1";
  c.checksumSaveFixFormat.writeAbsolutePath = !c.checksumSaveFixFormat.writeAbsolutePath;
  c.checksumSaveFixFormat.writeUnixPath = !c.checksumSaveFixFormat.writeUnixPath;
  c.checksumSaveFixFormat.charCode = qolCharCode::Get().GetKeyName(0);
  c.checksumSaveFixFormat.writeBom = !c.checksumSaveFixFormat.writeBom;
  c.checksumSaveFixFormat.lfCode = 3;
  // Settings of no page of this table.
  c.hashType = 29;
  c.items = {0, 3};
  c.listOddTextColor = qolColour{1, 2, 3};
  c.textExternalCommand = "edit %FILE%";
  return c;
}
}  // namespace

TEST_F(PrefDialogTest, WindowPagesAndButtons) {
  const std::vector<PrefPageInfo>& table = PrefPageTable();
  Run([&](PrefDialog& dialog) {
    EXPECT_EQ(dialog.GetId(), 1100);
    EXPECT_EQ(dialog.GetTitle(), "Preferences");
    EXPECT_TRUE(dialog.HasFlag(wxRESIZE_BORDER));
    EXPECT_EQ(dialog.GetBook()->GetId(), 1101);
    ASSERT_EQ(dialog.GetPageCount(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
      EXPECT_EQ(dialog.GetBook()->GetPageName(i), table[i].name);
      EXPECT_EQ(dialog.GetPage(i)->GetId(), table[i].panelId);
    }
    const struct {
      int id;
      const char* label;
    } buttons[] = {{5100, "OK"}, {5005, "Reset"}, {5101, "Cancel"}};
    for (const auto& b : buttons) {
      auto* button = dynamic_cast<wxButton*>(dialog.FindWindow(b.id));
      ASSERT_NE(button, nullptr) << b.id;
      EXPECT_EQ(button->GetLabel(), b.label);
    }
    // The laid-out size is the smallest it can be made.
    EXPECT_EQ(dialog.GetMinSize(), dialog.GetBestSize());
    ClickButton(&dialog, wxID_CANCEL);
  });
  const std::vector<std::pair<const char*, int>> names = {{"File", 2600},
                                                          {"Directory", 2700},
                                                          {"Checksum File 1", 2800},
                                                          {"Checksum File 2", 2900},
                                                          {"Checksum File 3", 3000}};
  ASSERT_GE(table.size(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    EXPECT_STREQ(table[i].name, names[i].first);
    EXPECT_EQ(table[i].panelId, names[i].second);
  }
}

// The page of "PrefPageNo" opens, or the first one when it names none.
TEST_F(PrefDialogTest, OpensOnTheRememberedPage) {
  const int last = static_cast<int>(PrefPageTable().size()) - 1;
  for (const auto& [stored, shown] :
       std::vector<std::pair<int, int>>{{12, 0}, {-1, 0}, {3, 3}, {last, last}, {last + 1, 0}}) {
    MainConfig::Get().prefPageNo = stored;
    int selection = -1;
    Run([&](PrefDialog& dialog) {
      selection = dialog.GetBook()->GetSelection();
      ClickButton(&dialog, wxID_CANCEL);
    });
    EXPECT_EQ(selection, shown) << "stored " << stored;
    // Opening alone is no page change.
    EXPECT_EQ(MainConfig::Get().prefPageNo, stored);
  }
}

// A page change is remembered at once in the settings and in the copy, so
// a cancelled dialog still opens there next time; nothing else is taken.
TEST_F(PrefDialogTest, CancelKeepsThePageChangeOnly) {
  MainConfig::Get().prefPageNo = 12;
  config.prefPageNo = 12;
  const MainConfig before = config;
  const int code = Run([&](PrefDialog& dialog) {
    PickPage(dialog, 3);
    EXPECT_EQ(MainConfig::Get().prefPageNo, 3);
    auto* file = dynamic_cast<PrefPageFile*>(dialog.GetPage(0));
    ASSERT_NE(file, nullptr);
    file->GetHiddenCheck()->SetValue(!file->GetHiddenCheck()->GetValue());
    ClickButton(&dialog, wxID_CANCEL);
  });
  EXPECT_EQ(code, wxID_CANCEL);
  EXPECT_EQ(MainConfig::Get().prefPageNo, 3);
  EXPECT_EQ(config.prefPageNo, 3);
  MainConfig expected = before;
  expected.prefPageNo = 3;
  EXPECT_TRUE(config == expected);
}

TEST_F(PrefDialogTest, OkTakesEveryPageAfterAllValidated) {
  const int code = Run(
      [&](PrefDialog& dialog) {
        EXPECT_EQ(fakeLog.calls, (std::vector<std::string>{"to 0", "to 1", "to 2"}));
        fakeLog.calls.clear();
        ClickButton(&dialog, wxID_OK);
      },
      kFakeTable);
  EXPECT_EQ(code, wxID_OK);
  EXPECT_EQ(fakeLog.calls, (std::vector<std::string>{"validate 0", "validate 1", "validate 2", "from 0",
                                                     "from 1", "from 2"}));
}

// OK stops at the first page that refuses: that page is shown with its
// message and focus, nothing is taken, and the dialog stays open.
TEST_F(PrefDialogTest, OkShowsTheFirstRefusingPage) {
  MainConfig::Get().prefPageNo = 0;
  fakeLog.refuse[1] = true;
  fakeLog.refuse[2] = true;
  MessageAnswerer answers;
  const int code = Run(
      [&](PrefDialog& dialog) {
        fakeLog.calls.clear();
        ClickButton(&dialog, wxID_OK);
        EXPECT_TRUE(dialog.IsModal());
        EXPECT_EQ(fakeLog.calls, (std::vector<std::string>{"validate 0", "validate 1"}));
        EXPECT_EQ(answers.messages, (std::vector<wxString>{"refused 1"}));
        EXPECT_EQ(dialog.GetBook()->GetSelection(), 1);
        EXPECT_EQ(dialog.GetBook()->GetListBox()->GetSelection(), 1);
        EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == dialog.FindWindow(9101); }));
        // The page shown for its refusal is the one to open next time.
        EXPECT_EQ(MainConfig::Get().prefPageNo, 1);
        EXPECT_EQ(config.prefPageNo, 1);
        // Once it is right the next page refuses; then all pass.
        fakeLog.refuse[1] = false;
        ClickButton(&dialog, wxID_OK);
        EXPECT_EQ(dialog.GetBook()->GetSelection(), 2);
        fakeLog.refuse[2] = false;
        fakeLog.calls.clear();
        ClickButton(&dialog, wxID_OK);
      },
      kFakeTable);
  EXPECT_EQ(code, wxID_OK);
  EXPECT_EQ(fakeLog.calls, (std::vector<std::string>{"validate 0", "validate 1", "validate 2", "from 0",
                                                     "from 1", "from 2"}));
}

// With the program's own pages: no column left ticked on "File List 2"
// refuses OK there, shown with its message and the list focused, and the
// settings keep their columns.
TEST_F(PrefDialogTest, NoShownColumnRefusesOkOnTheListPage) {
  MainConfig::Get().prefPageNo = 0;
  const std::vector<int> columns = config.items;
  MessageAnswerer answers;
  const int code = Run([&](PrefDialog& dialog) {
    auto* page = dynamic_cast<PrefPageFileList2*>(dialog.GetPage(6));
    ASSERT_NE(page, nullptr);
    wxCheckListBox* list = page->GetItemList();
    for (unsigned i = 0; i < list->GetCount(); ++i) list->Check(i, false);
    ClickButton(&dialog, wxID_OK);
    EXPECT_TRUE(dialog.IsModal());
    EXPECT_EQ(answers.messages, (std::vector<wxString>{"There is no item displayed in the list"}));
    EXPECT_EQ(dialog.GetBook()->GetSelection(), 6);
    EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == list; }));
    ClickButton(&dialog, wxID_CANCEL);
  });
  EXPECT_EQ(code, wxID_CANCEL);
  EXPECT_EQ(config.items, columns);
}

TEST_F(PrefDialogTest, ResetAsksAndRefillsOnlyTheShownPage) {
  MainConfig::Get().prefPageNo = 2;
  for (const int answer : {wxNO, wxYES}) {
    MessageAnswerer answers(answer == wxYES ? wxID_YES : wxID_NO);
    Run(
        [&](PrefDialog& dialog) {
          fakeLog.calls.clear();
          ClickButton(&dialog, wxID_REVERT);
          ClickButton(&dialog, wxID_CANCEL);
        },
        kFakeTable);
    EXPECT_EQ(answers.messages, (std::vector<wxString>{"Is \"Two\" setting returned to an initial value?"}));
    if (answer == wxYES)
      EXPECT_EQ(fakeLog.calls, (std::vector<std::string>{"defaults 2", "to 2"}));
    else
      EXPECT_TRUE(fakeLog.calls.empty());
  }
  // A "&" of a page name is shown as itself.
  EXPECT_EQ(PrefDialog::GetResetQuestion("Drag & Drop"),
            "Is \"Drag && Drop\" setting returned to an initial value?");
}

// Reset on a page returns exactly that page's settings to their defaults
// and leaves every other setting as it was.
TEST_F(PrefDialogTest, ResetRestoresExactlyThePagesSettings) {
  const MainConfig defaults;
  const MainConfig changed = ChangedConfig();
  using Restore = std::function<void(MainConfig&)>;
  const std::vector<std::pair<int, Restore>> pages = {
      {0,
       [&](MainConfig& c) {
         c.ignoreHiddenFile = defaults.ignoreHiddenFile;
         c.ignoreFiles = defaults.ignoreFiles;
       }},
      {1,
       [&](MainConfig& c) {
         c.ignoreHiddenDir = defaults.ignoreHiddenDir;
         c.addSubDir = defaults.addSubDir;
       }},
      {2,
       [&](MainConfig& c) {
         c.enableDropChecksum = defaults.enableDropChecksum;
         c.judgeChecksumFromHistory = defaults.judgeChecksumFromHistory;
         c.showChecksumAcceptDialog = defaults.showChecksumAcceptDialog;
         c.showChecksumConfirmDialog = defaults.showChecksumConfirmDialog;
         c.checksumInfos = defaults.checksumInfos;
         c.dropCharCode = defaults.dropCharCode;
         c.dropLfCode = defaults.dropLfCode;
       }},
      {3,
       [&](MainConfig& c) {
         c.cksumConformPosix = defaults.cksumConformPosix;
         c.defaultChecksumNames = defaults.defaultChecksumNames;
       }},
      {4,
       [&](MainConfig& c) {
         c.checksumSaveFormatType = defaults.checksumSaveFormatType;
         OpenData& f = c.checksumSaveFixFormat;
         const OpenData& d = defaults.checksumSaveFixFormat;
         f.writeAbsolutePath = d.writeAbsolutePath;
         f.writeUnixPath = d.writeUnixPath;
         f.charCode = d.charCode;
         f.writeBom = d.writeBom;
         f.lfCode = d.lfCode;
       }},
  };
  for (const auto& [index, restore] : pages) {
    SCOPED_TRACE(PrefPageTable()[index].name);
    MainConfig::Get().prefPageNo = index;
    config = changed;
    config.prefPageNo = index;
    MessageAnswerer answers(wxID_YES);
    Run([&](PrefDialog& dialog) {
      ClickButton(&dialog, wxID_REVERT);
      ClickButton(&dialog, wxID_CANCEL);
    });
    MainConfig expected = changed;
    expected.prefPageNo = index;
    restore(expected);
    EXPECT_TRUE(config == expected);
  }
}

// Filling every page and taking its values back without an edit changes
// no setting, from the defaults or from changed settings. (The lists of
// checksum file names come back in the order they were shown in.)
TEST_F(PrefDialogTest, UneditedPagesGiveBackTheSettings) {
  for (const MainConfig& start : {MainConfig(), ChangedConfig()}) {
    config = start;
    const int code = Run([&](PrefDialog& dialog) { ClickButton(&dialog, wxID_OK); });
    EXPECT_EQ(code, wxID_OK);
    MainConfig expected = start;
    expected.prefPageNo = config.prefPageNo;
    EXPECT_TRUE(InListOrder(config) == InListOrder(expected));
  }
}

// The dialog opens again where it was left, at the size it was given.
TEST_F(PrefDialogTest, RemembersItsSize) {
  wxSize left;
  Run([&](PrefDialog& dialog) {
    left = dialog.GetSize() + wxSize(60, 40);
    dialog.SetSize(left);
    WaitFor([&] { return dialog.GetSize() == left; }, 2000);
    ClickButton(&dialog, wxID_CANCEL);
  });
  wxSize reopened;
  Run([&](PrefDialog& dialog) {
    reopened = dialog.GetSize();
    ClickButton(&dialog, wxID_CANCEL);
  });
  EXPECT_EQ(reopened, left);
}
