// The preference pages of the file list, hash values, toolbar and text
// output, each on a plain dialog: values reach the edited copies, Reset
// touches only the page's own settings, the validations and the enabling
// rules, the colour panels and the sample list.
#include <gtest/gtest.h>

#if defined(__linux__)
#include <dlfcn.h>
#endif

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/checklst.h>
#include <wx/colordlg.h>
#include <wx/dialog.h>
#include <wx/filedlg.h>
#include <wx/fontdlg.h>
#include <wx/listctrl.h>
#include <wx/modalhook.h>
#include <wx/msgdlg.h>
#include <wx/radiobut.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "filelist/FileColumn.h"
#include "filelist/FileEntry.h"
#include "hash/HashMgr.h"
#include "qoaui/qoAuiConfig.h"
#include "qoaui/ui/qoAuiThemeChoice.h"
#include "qol/qolCharCode.h"
#include "qol/ui/qolCharCodeChoice.h"
#include "qol/ui/qolColourPanel.h"
#include "qol/ui/qolFontConv.h"
#include "qol/ui/qolLfCodeChoice.h"
#include "settings/MainConfig.h"
#include "settings/MainConfigKeys.h"
#include "settings/ui/PrefPageFileList1.h"
#include "settings/ui/PrefPageFileList2.h"
#include "settings/ui/PrefPageHashValue.h"
#include "settings/ui/PrefPageTable.h"
#include "settings/ui/PrefPageText.h"
#include "settings/ui/PrefPageToolbar.h"
#include "support/DialogDrive.h"
#include "support/GuiWait.h"
#include "textout/ui/TextFormatDialog.h"

namespace {

// The pages this file tests: the list, hash value, toolbar and text pages,
// numbered from 0 here.
const std::vector<PrefPageInfo>& Pages() {
  // PrefPageTable holds ten pages. Dropping the first five (File, Directory and the three checksum
  // pages) leaves the five this file tests, so index 0 here is "File List 1" and matches PageNo.
  // The static copy is built once, on the first call.
  static const std::vector<PrefPageInfo> pages(PrefPageTable().begin() + 5, PrefPageTable().end());
  return pages;
}
using testsupport::ClickButton;
using testsupport::DriveModal;
using testsupport::WaitFor;

// Positions of the pages in the table.
enum PageNo { FileList1, FileList2, HashValue, Toolbar, Text };

// ---- Whole-config helpers, walking the key table ----

// Gives every setting a value other than the one it has.
void Change(int& v) {
  // Each Change overload makes the value differ from what it was before. The visitor below can
  // then alter every key in one pass, whatever the current values are.
  v += 1;
}
void Change(bool& v) {
  v = !v;
}
void Change(wxString& v) {
  v += "-changed";
}
void Change(qolPoint& v) {
  v.x += 7;
}
void Change(qolSize& v) {
  v.width += 7;
}
void Change(qolColour& v) {
  // XOR with a non-zero mask always flips some bits, so every channel differs; for example, red
  // 255 becomes 170.
  v = qolColour(v.red ^ 0x55, v.green ^ 0x33, v.blue ^ 0x11);
}
// Both the size and the face name change, so the font differs on either field.
void Change(qolFontInfo& v) {
  v.pointSize += 3;
  v.faceName += "Serif";
}
void Change(TextFormat& v) {
  v.fixedWidth = !v.fixedWidth;
}
void Change(OpenData& v) {
  v.fileName += "-changed";
}
void Change(OpenDataList& v) {
  OpenData record;
  record.fileName = "history.md5";
  v.push_back(record);
}
// An empty list gains an entry and a non-empty one loses its last entry, so the size differs
// either way.
void Change(ChecksumInfoList& v) {
  if (v.empty()) {
    ChecksumInfo info;
    info.fileName = "x.md5";
    v.push_back(info);
  } else {
    v.pop_back();
  }
}
void Change(std::vector<int>& v) {
  v = {ColumnSize, ColumnMode};
}
void Change(std::vector<wxString>& v) {
  v.push_back("changed");
}
template <size_t N>
void Change(std::array<bool, N>& v) {
  for (bool& b : v) b = !b;
}
template <size_t N>
void Change(std::array<int, N>& v) {
  for (int& i : v) i += 1;
}

// Visitor for VisitMainConfigKeys. The two-argument call comes for keys with no MainConfig member
// and is ignored; the member-pointer call changes that member in place.
struct ChangeAll {
  MainConfig& config;
  template <class Kind>
  void operator()(const char*, const Kind&) {}
  template <class M, class Kind>
  void operator()(const char*, M MainConfig::*member, const Kind&) {
    Change(config.*member);
  }
};

// Copies the listed keys' members from `from` into `to`.
struct CopyKeys {
  const MainConfig& from;
  MainConfig& to;
  const std::set<std::string>& keys;
  template <class Kind>
  void operator()(const char*, const Kind&) {}
  template <class M, class Kind>
  void operator()(const char* key, M MainConfig::*member, const Kind&) {
    if (keys.count(key) != 0) to.*member = from.*member;
  }
};

// The keys whose members differ.
struct DiffKeys {
  const MainConfig& a;
  const MainConfig& b;
  std::vector<std::string> keys;
  template <class Kind>
  void operator()(const char*, const Kind&) {}
  template <class M, class Kind>
  void operator()(const char* key, M MainConfig::*member, const Kind&) {
    if (!(a.*member == b.*member)) keys.push_back(key);
  }
};

// An empty result means the two configurations agree on every key the table names.
std::vector<std::string> Differences(const MainConfig& a, const MainConfig& b) {
  DiffKeys diff{a, b, {}};
  mainconfigkeys::VisitMainConfigKeys(diff);
  return diff.keys;
}

// The keys each page edits (the toolbar page also edits the toolbar
// settings).
std::set<std::string> PageKeys(int no) {
  switch (no) {
    case FileList1:
      return {"ListFont",           "ListOddTextColor",       "ListOddBackColor",
              "ListEvenTextColor",  "ListEvenBackColor",      "ListErrorTextColor",
              "ListErrorBackColor", "ListHashErrorTextColor", "ListHashErrorBackColor"};
    case FileList2:
      return {"EnableListFreeze", "SortVague", "Items"};
    case HashValue:
      return {"AlwaysComputeBinary", "AutoStartCompute", "CapitalLetterHash"};
    case Toolbar:
      return {"ToolbarHashFont"};
    case Text:
      return {"UseTextExternalCommand",
              "TextExternalCommand",
              "TextUseChecksumFormat",
              "TextFormat",
              "TextUnixPath",
              "TextCharCode",
              "TextBom",
              "TextLfCode"};
    default:
      return {};
  }
}

// ---- Modal dialogs ----

// Answers message boxes with OK, keeping their messages, and hands every
// other dialog to `other` (which returns the code to end it with, or
// wxID_NONE to show it).
class DialogAnswerer : public wxModalDialogHook {
 public:
  // The hook is active only while the object lives, so it is created just before the call that
  // shows a dialog.
  DialogAnswerer() { Register(); }
  ~DialogAnswerer() override { Unregister(); }
  std::vector<wxString> messages;
  std::function<int(wxDialog*)> other;

 protected:
  // Returning anything other than wxID_NONE ends ShowModal with that code without showing the
  // dialog. Message boxes are answered with OK, and their text is kept for the test.
  int Enter(wxDialog* dialog) override {
    if (auto* box = dynamic_cast<wxMessageDialog*>(dialog)) {
      messages.push_back(box->GetMessage());
      return wxID_OK;
    }
    // With no `other` set, any dialog that is not a message box is shown for real and waits for an
    // answer.
    return other ? other(dialog) : wxID_NONE;
  }
  void Exit(wxDialog*) override {}
};

// Makes `colour` the colour a colour dialog answered by a hook gives. The
// GTK dialog reads its colour back from its native colour selection when
// it ends with OK, so there the colour goes into that selection too (the
// toolkit is loaded already; its functions are looked up, as its headers
// aren't used).
bool SetChosenColour(wxColourDialog* dialog, const wxColour& colour) {
  // On platforms other than GTK3, this alone sets the colour the hook-answered dialog returns.
  dialog->GetColourData().SetColour(colour);
#if defined(__WXGTK3__)
  struct Rgba {
    double red, green, blue, alpha;
  };
  using GetSelection = void* (*)(void*);
  using SetRgba = void (*)(void*, const Rgba*);
  auto selectionOf =
      reinterpret_cast<GetSelection>(dlsym(RTLD_DEFAULT, "gtk_color_selection_dialog_get_color_selection"));
  auto set = reinterpret_cast<SetRgba>(dlsym(RTLD_DEFAULT, "gtk_color_selection_set_current_rgba"));
  // If either symbol is missing, the colour cannot reach the native selection; false is returned
  // and the caller's check fails.
  if (selectionOf == nullptr || set == nullptr) return false;
  // GTK takes each channel as a double from 0 to 1; for example, 128 becomes about 0.502. Alpha is
  // fixed at fully opaque.
  const Rgba rgba{colour.Red() / 255.0, colour.Green() / 255.0, colour.Blue() / 255.0, 1.0};
  set(selectionOf(dialog->GetHandle()), &rgba);
#endif
  return true;
}

// Builds and processes the event a user action would cause, since a value set in code sends none.
// Only check boxes carry their state in the event's int.
void Fire(wxWindow* control, wxEventType type) {
  wxCommandEvent event(type, control->GetId());
  event.SetEventObject(control);
  if (auto* check = dynamic_cast<wxCheckBox*>(control)) event.SetInt(check->GetValue() ? 1 : 0);
  control->GetEventHandler()->ProcessEvent(event);
}

void SetCheck(wxCheckBox* check, bool value) {
  check->SetValue(value);
  Fire(check, wxEVT_CHECKBOX);
}

void SetRadio(wxRadioButton* radio) {
  radio->SetValue(true);
  Fire(radio, wxEVT_RADIOBUTTON);
}

void SelectCode(qolCharCodeChoice* choice, const wxString& name) {
  choice->SetSelectionByName(name);
  Fire(choice, wxEVT_CHOICE);
}

// Selects exactly the entries of `ids` in the list (entry = id).
void SelectOnly(wxCheckListBox* list, std::initializer_list<int> ids) {
  // On a multiple-selection list, SetSelection adds to the selection without clearing others, so
  // every entry is deselected first.
  for (unsigned int i = 0; i < list->GetCount(); ++i) list->Deselect(static_cast<int>(i));
  for (const int id : ids) list->SetSelection(id);
}

class PrefPagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Built without arguments here, unlike in the checksum page tests.
    HashMgr::Get().Build();
    MainConfig::Get().SetDefaults();
    toolbar.Init(true);
    dialog = new wxDialog(nullptr, wxID_ANY, "Preferences", wxDefaultPosition, wxSize(700, 700),
                          wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
    dialog->SetSizer(new wxBoxSizer(wxVERTICAL));
    // Somewhere for the focus to be before a page moves it.
    elsewhere = new wxButton(dialog, wxID_ANY, "Elsewhere");
    dialog->GetSizer()->Add(elsewhere, 0, wxALL, 5);
  }
  void TearDown() override {
    // Runs the events queued during the test, including those about the destroyed dialog, before
    // the next test starts.
    dialog->Destroy();
    wxTheApp->ProcessPendingEvents();
  }

  // Makes page `no` of the table on the dialog, filled from the copies.
  PrefPageBase* Make(int no) {
    // Pages() is indexed by PageNo; at() throws for a number outside 0 to 4.
    const PrefPageInfo& info = Pages().at(static_cast<size_t>(no));
    PrefPageBase* page = info.create(dialog, config, toolbar);
    // Each page must take the panel id the table gives it.
    EXPECT_EQ(page->GetId(), info.panelId);
    // Every page goes into the same sizer. The loops destroy each page before making the next, so
    // only one page is laid out at a time.
    dialog->GetSizer()->Add(page, 1, wxEXPAND | wxALL, 5);
    dialog->Layout();
    dialog->Show();
    // The page is filled after the dialog is shown, as a page in the real dialog would be.
    page->TransferDataToWindow();
    return page;
  }
  template <class Page>
  Page* MakeAs(int no) {
    auto* page = dynamic_cast<Page*>(Make(no));
    // EXPECT is used rather than ASSERT: a wrong type is reported, and the returned null pointer
    // then fails the test at its first use.
    EXPECT_NE(page, nullptr);
    return page;
  }

  MainConfig config;
  qoAuiConfig toolbar;
  wxDialog* dialog = nullptr;
  wxButton* elsewhere = nullptr;
};

}  // namespace

// The table holds the ten pages in list order with their panel ids.
TEST_F(PrefPagesTest, TableListsThePagesInOrder) {
  const std::vector<PrefPageInfo>& table = PrefPageTable();
  // There are ten pages with ids in steps of 100. Page i gets 2600 + 100 * i; for example, "Hash
  // Value" at index 7 gets 3300.
  ASSERT_EQ(table.size(), 10u);
  const char* names[] = {
      "File",        "Directory",   "Checksum File 1", "Checksum File 2", "Checksum File 3",
      "File List 1", "File List 2", "Hash Value",      "Toolbar",         "Text Showing"};
  for (size_t i = 0; i < table.size(); ++i) {
    EXPECT_STREQ(table[i].name, names[i]);
    EXPECT_EQ(table[i].panelId, 2600 + 100 * static_cast<int>(i));
  }
}

// A value changed in each page's controls and accepted reaches the copies,
// and only the page's own keys change.
TEST_F(PrefPagesTest, AcceptedControlsReachTheCopies) {
  const qolColour red(255, 0, 0), blue(0, 0, 255);
  qolFontInfo serif;
  serif.pointSize = 14;
  serif.family = 72;
  serif.faceName = "Serif";
  struct Case {
    int page;
    std::function<void(PrefPageBase*)> edit;
    std::function<void()> check;
    std::vector<std::string> keys;
  };
  const std::vector<Case> cases = {
      {FileList1,
       [&](PrefPageBase* p) {
         auto* page = dynamic_cast<PrefPageFileList1*>(p);
         page->GetColourPanel(PrefPageFileList1::PanelEven)->SetColours(red, blue);
         page->GetColourPanel(PrefPageFileList1::PanelHashError)->SetColours(blue, red);
         page->ChangeFont(serif);
       },
       [&] {
         EXPECT_EQ(config.listEvenTextColor, red);
         EXPECT_EQ(config.listEvenBackColor, blue);
         EXPECT_EQ(config.listHashErrorTextColor, blue);
         EXPECT_EQ(config.listHashErrorBackColor, red);
         EXPECT_EQ(config.listFont, serif);
       },
       {"ListEvenTextColor", "ListEvenBackColor", "ListHashErrorTextColor", "ListHashErrorBackColor",
        "ListFont"}},
      {FileList2,
       [&](PrefPageBase* p) {
         auto* page = dynamic_cast<PrefPageFileList2*>(p);
         page->GetFreezeCheck()->SetValue(true);
         page->GetSortCheck()->SetValue(false);
         page->GetItemList()->Check(0, false);  // "Path", the first shown column
       },
       [&] {
         EXPECT_TRUE(config.enableListFreeze);
         EXPECT_FALSE(config.sortVague);
         EXPECT_EQ(config.items, (std::vector<int>{ColumnBaseFileName, ColumnNewHashValue, ColumnPreHashValue,
                                                   ColumnStatus}));
       },
       {"EnableListFreeze", "SortVague", "Items"}},
      {HashValue,
       [&](PrefPageBase* p) {
         auto* page = dynamic_cast<PrefPageHashValue*>(p);
         page->GetBinaryCheck()->SetValue(false);
         page->GetAutoStartCheck()->SetValue(true);
         // Entry indexes equal hash type ids. Ticking Md5 and unticking 0 changes only those two
         // flags, and entry 1 is left as filled.
         page->GetHashList()->Check(HashTypeMd5, true);
         page->GetHashList()->Check(0, false);
       },
       [&] {
         EXPECT_FALSE(config.alwaysComputeBinary);
         EXPECT_TRUE(config.autoStartCompute);
         EXPECT_TRUE(config.capitalLetterHash[HashTypeMd5]);
         EXPECT_FALSE(config.capitalLetterHash[0]);
         EXPECT_TRUE(config.capitalLetterHash[1]);
       },
       {"AlwaysComputeBinary", "AutoStartCompute", "CapitalLetterHash"}},
      {Toolbar,
       [&](PrefPageBase* p) {
         auto* page = dynamic_cast<PrefPageToolbar*>(p);
         page->GetShowToolbarCheck()->SetValue(false);
         page->GetShowTextCheck()->SetValue(false);
         page->GetThemeChoice()->SetTheme(3);
         page->ChangeFont(serif);
       },
       [&] {
         EXPECT_FALSE(toolbar.showToolbar);
         EXPECT_FALSE(toolbar.showToolbarText);
         EXPECT_EQ(toolbar.GetTheme(), 3);
         EXPECT_EQ(toolbar.GetColour(2), qolColour(238, 255, 255));
         EXPECT_EQ(config.toolbarHashFont, serif);
       },
       {"ToolbarHashFont"}},
      {Text,
       [&](PrefPageBase* p) {
         auto* page = dynamic_cast<PrefPageText*>(p);
         // SetCheck fires the event, so the command controls are enabled before the command text
         // is set.
         SetCheck(page->GetUseCommandCheck(), true);
         page->GetCommandText()->SetValue("mousepad %FILE%");
         SetRadio(page->GetOriginalFormatRadio());
         page->GetUnixPathCheck()->SetValue(true);
         // SelectCode fires the choice event, so the BOM box is enabled for UTF-16BE before it is
         // ticked.
         SelectCode(page->GetCharCodeChoice(), "UTF-16BE");
         page->GetBomCheck()->SetValue(true);
         page->GetLfCodeChoice()->SetSelectionById(LfCode::Cr);
       },
       [&] {
         EXPECT_TRUE(config.useTextExternalCommand);
         EXPECT_EQ(config.textExternalCommand, "mousepad %FILE%");
         EXPECT_FALSE(config.textUseChecksumFormat);
         EXPECT_TRUE(config.textUnixPath);
         EXPECT_EQ(config.textCharCode, "UTF-16BE");
         EXPECT_TRUE(config.textBom);
         EXPECT_EQ(config.textLfCode, LfCode::Cr);
       },
       {"UseTextExternalCommand", "TextExternalCommand", "TextUseChecksumFormat", "TextUnixPath",
        "TextCharCode", "TextBom", "TextLfCode"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Pages()[c.page].name);
    // Each case starts from a fresh copy and a re-initialised toolbar, so earlier cases leave
    // nothing behind.
    config = MainConfig();
    toolbar.Init(true);
    const MainConfig before = config;
    PrefPageBase* page = Make(c.page);
    // Filling and taking back unchanged controls changes nothing.
    EXPECT_TRUE(page->TransferDataFromWindow());
    EXPECT_EQ(Differences(before, config), std::vector<std::string>{});
    c.edit(page);
    // Validation runs before the transfer, in the same order the preference dialog uses.
    ASSERT_TRUE(page->Validate());
    EXPECT_TRUE(page->TransferDataFromWindow());
    c.check();
    // The text page's expected keys leave out TextFormat, because its edit does not touch the
    // format.
    std::vector<std::string> expected = c.keys;
    std::vector<std::string> changed = Differences(before, config);
    // Both lists are sorted, because Differences reports keys in table order while each case lists
    // them in its own order.
    std::sort(expected.begin(), expected.end());
    std::sort(changed.begin(), changed.end());
    EXPECT_EQ(changed, expected);
    page->Destroy();
  }
}

// Each page shows settings that aren't the defaults as they are: taking
// its controls back unchanged changes nothing.
TEST_F(PrefPagesTest, PagesShowNonDefaultSettingsAsTheyAre) {
  // Values for the keys of all five pages, set on a fresh configuration; each page is filled from
  // this copy in turn.
  MainConfig shown;
  shown.listFont.pointSize = 13;
  shown.listFont.faceName = "Serif";
  shown.listOddTextColor = qolColour(1, 2, 3);
  shown.listOddBackColor = qolColour(4, 5, 6);
  shown.listEvenTextColor = qolColour(7, 8, 9);
  shown.listEvenBackColor = qolColour(10, 11, 12);
  shown.listErrorTextColor = qolColour(13, 14, 15);
  shown.listErrorBackColor = qolColour(16, 17, 18);
  shown.listHashErrorTextColor = qolColour(19, 20, 21);
  shown.listHashErrorBackColor = qolColour(22, 23, 24);
  shown.enableListFreeze = true;
  shown.sortVague = false;
  shown.items = {ColumnSpace, ColumnFullFileName, ColumnSize};
  shown.alwaysComputeBinary = false;
  shown.autoStartCompute = true;
  // Flips every type's flag, whatever it was.
  for (bool& capital : shown.capitalLetterHash) capital = !capital;
  shown.toolbarHashFont.pointSize = 9;
  shown.toolbarHashFont.faceName = "Monospace";
  shown.useTextExternalCommand = true;
  shown.textExternalCommand = "\"/opt/view\" %FILE%";
  shown.textUseChecksumFormat = false;
  shown.textFormat.fixedWidth = false;
  shown.textUnixPath = true;
  shown.textCharCode = "UTF-32LE";
  shown.textBom = true;
  shown.textLfCode = 2;
  // Theme 2 and a hidden toolbar, for the toolbar page to show and hand back.
  qoAuiConfig shownToolbar;
  shownToolbar.Init(false);
  shownToolbar.SetTheme(2);
  shownToolbar.showToolbar = false;
  for (int no = FileList1; no <= Text; ++no) {
    SCOPED_TRACE(Pages()[no].name);
    config = shown;
    toolbar = shownToolbar;
    PrefPageBase* page = Make(no);
    // Pages hold copies of what they show: the settings may change under them.
    config = MainConfig();
    toolbar.Init(true);
    ASSERT_TRUE(page->Validate());
    ASSERT_TRUE(page->TransferDataFromWindow());
    // Expected is the defaults with only this page's keys taken from `shown`; every other key must
    // come out of the transfer at its default.
    MainConfig expected;
    CopyKeys pageKeys{shown, expected, PageKeys(no)};
    mainconfigkeys::VisitMainConfigKeys(pageKeys);
    EXPECT_EQ(Differences(config, expected), std::vector<std::string>{});
    qoAuiConfig expectedToolbar;
    expectedToolbar.Init(true);
    // Only the toolbar page writes the toolbar settings; every other page must leave the
    // re-initialised toolbar alone.
    EXPECT_EQ(toolbar, no == Toolbar ? shownToolbar : expectedToolbar);
    page->Destroy();
  }
}

// Reset on a page returns exactly its own keys to the defaults of a fresh
// configuration and leaves every other key as it was.
TEST_F(PrefPagesTest, SetDefaultsResetsOnlyThePagesSettings) {
  const MainConfig defaults;
  for (int no = FileList1; no <= Text; ++no) {
    SCOPED_TRACE(Pages()[no].name);
    const std::set<std::string> keys = PageKeys(no);
    const bool toolbarReset = no == Toolbar;
    config = MainConfig();
    toolbar.Init(true);
    PrefPageBase* page = Make(no);

    // Every key in the table is changed, not only the page's keys, so a reset that reached other
    // keys would show.
    ChangeAll change{config};
    mainconfigkeys::VisitMainConfigKeys(change);
    // The toolbar settings change too, including the pane layout, which no page edits.
    toolbar.SetTheme(2);
    toolbar.showToolbar = false;
    toolbar.showToolbarText = false;
    toolbar.perspective = "layout";
    const MainConfig changed = config;
    // The page's keys really changed, so that their reset shows.
    const std::vector<std::string> changedKeys = Differences(changed, defaults);
    for (const std::string& key : keys) {
      EXPECT_NE(std::find(changedKeys.begin(), changedKeys.end(), key), changedKeys.end()) << key;
    }

    // SetDefaults writes straight into the copies; no transfer happens before the checks.
    page->SetDefaults();

    // Expected is the changed configuration with this page's keys put back to the defaults.
    MainConfig expected = changed;
    CopyKeys reset{defaults, expected, keys};
    mainconfigkeys::VisitMainConfigKeys(reset);
    EXPECT_EQ(Differences(config, expected), std::vector<std::string>{});
    // Every key that still differs from its default must be one the page does not own.
    for (const std::string& key : Differences(config, defaults)) EXPECT_EQ(keys.count(key), 0u) << key;

    // Only the toolbar page resets the toolbar. There, the theme becomes 0 and both show flags
    // true; on every other page they stay at theme 2 and false.
    EXPECT_EQ(toolbar.GetTheme(), toolbarReset ? 0 : 2);
    EXPECT_EQ(toolbar.showToolbar, toolbarReset);
    EXPECT_EQ(toolbar.showToolbarText, toolbarReset);
    EXPECT_EQ(toolbar.perspective, "layout");  // no page edits the pane layout
    page->Destroy();
  }
}

// Each validation shows its message over the dialog and focuses the
// control; values that can be taken pass without a message.
TEST_F(PrefPagesTest, ValidationsShowTheirMessageAndFocusTheControl) {
  qolFontInfo sizeless;  // a face without a size: no font can be made
  sizeless.faceName = "Serif";
  struct Case {
    const char* what;
    int page;
    std::function<void(PrefPageBase*)> edit;
    wxString message;  // empty: passes
    std::function<wxWindow*(PrefPageBase*)> focused;
  };
  // This and the next three lambdas return the control a refused case must leave focused.
  auto list1Font = [](PrefPageBase* p) -> wxWindow* {
    return dynamic_cast<PrefPageFileList1*>(p)->GetFontSample();
  };
  auto toolbarFont = [](PrefPageBase* p) -> wxWindow* {
    return dynamic_cast<PrefPageToolbar*>(p)->GetFontSample();
  };
  auto itemList = [](PrefPageBase* p) -> wxWindow* {
    return dynamic_cast<PrefPageFileList2*>(p)->GetItemList();
  };
  auto command = [](PrefPageBase* p) -> wxWindow* {
    return dynamic_cast<PrefPageText*>(p)->GetCommandText();
  };
  // Returns an edit that sets the check box with its event, then the command text, so validation
  // sees the state the page's handler applied.
  auto setCommand = [](bool use, const wxString& text) {
    return [use, text](PrefPageBase* p) {
      auto* page = dynamic_cast<PrefPageText*>(p);
      SetCheck(page->GetUseCommandCheck(), use);
      page->GetCommandText()->SetValue(text);
    };
  };
  const std::vector<Case> cases = {
      {"list font without a size", FileList1,
       [&](PrefPageBase* p) { dynamic_cast<PrefPageFileList1*>(p)->ChangeFont(sizeless); }, "Wrong font",
       list1Font},
      {"the platform's list font", FileList1,
       [&](PrefPageBase* p) { dynamic_cast<PrefPageFileList1*>(p)->ChangeFont(qolFontInfo()); }, "", nullptr},
      {"no shown column", FileList2,
       [](PrefPageBase* p) {
         wxCheckListBox* list = dynamic_cast<PrefPageFileList2*>(p)->GetItemList();
         for (unsigned int i = 0; i < list->GetCount(); ++i) list->Check(i, false);
       },
       "There is no item displayed in the list", itemList},
      {"one shown column", FileList2,
       [](PrefPageBase* p) {
         wxCheckListBox* list = dynamic_cast<PrefPageFileList2*>(p)->GetItemList();
         // Only entry 14 stays ticked; one shown column is enough to pass.
         for (unsigned int i = 0; i < list->GetCount(); ++i) list->Check(i, i == 14);
       },
       "", nullptr},
      {"hash choice font without a size", Toolbar,
       [&](PrefPageBase* p) { dynamic_cast<PrefPageToolbar*>(p)->ChangeFont(sizeless); },
       "Wrong hash choice font", toolbarFont},
      {"empty command ticked", Text, setCommand(true, ""), "An external command is empty", command},
      {"notepad.exe ticked", Text, setCommand(true, "notepad.exe"),
       "%FILE% is not included in an external command", command},
      {"notepad.exe not ticked", Text, setCommand(false, "notepad.exe"), "", nullptr},
      {"empty command not ticked", Text, setCommand(false, ""), "", nullptr},
      {"command with the file", Text, setCommand(true, "\"/opt/ed\" %FILE%"), "", nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    config = MainConfig();
    PrefPageBase* page = Make(c.page);
    c.edit(page);
    // The dialog is raised and the focus moved to the spare button, and the test waits up to 3000
    // for it. A control that already held the focus therefore cannot pass the focus check by
    // itself.
    dialog->Raise();
    elsewhere->SetFocus();
    ASSERT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == elsewhere; }, 3000));
    // Created right before Validate, so the message box is answered with OK and its text kept,
    // instead of blocking the test.
    DialogAnswerer answerer;
    const bool passed = page->Validate();
    if (c.message.empty()) {
      EXPECT_TRUE(passed);
      EXPECT_TRUE(answerer.messages.empty());
    } else {
      EXPECT_FALSE(passed);
      EXPECT_EQ(answerer.messages, std::vector<wxString>{c.message});
      wxWindow* control = c.focused(page);
      // The test waits because the focus may move only after later events are processed; either
      // report of the focus counts.
      EXPECT_TRUE(WaitFor([&] { return wxWindow::FindFocus() == control || control->HasFocus(); }, 3000));
    }
    page->Destroy();
  }
}

// Each colour panel's buttons take the colour chosen in the colour dialog;
// the sample list shows it on the rows of that kind at once.
TEST_F(PrefPagesTest, ColourPanelsShowTheirColoursInTheSample) {
  auto* page = MakeAs<PrefPageFileList1>(FileList1);
  wxListCtrl* sample = page->GetSampleList();
  // Six sample rows: four normal, one file error and one hash error. The odd and even panels
  // colour rows 0 and 2, and rows 1 and 3, as the cases below list.
  ASSERT_EQ(sample->GetItemCount(), 6);
  const wxString firstColumn[] = {"Normal", "Normal", "Normal", "Normal", "File I/O Error", "Hash Error"};
  for (long row = 0; row < 6; ++row) {
    EXPECT_EQ(sample->GetItemText(row, 0), firstColumn[row]);
    // The second column reads "Item 1" to "Item 6", that is, row + 1.
    EXPECT_EQ(sample->GetItemText(row, 1), wxString::Format("Item %d", static_cast<int>(row + 1)));
  }
  // The defaults as filled: white odd rows, light blue even rows.
  EXPECT_EQ(sample->GetItemBackgroundColour(0), *wxWHITE);
  EXPECT_EQ(sample->GetItemBackgroundColour(1), wxColour(240, 240, 255));
  EXPECT_EQ(sample->GetItemBackgroundColour(4), wxColour(255, 128, 128));

  struct Case {
    PrefPageFileList1::Panel panel;
    std::vector<long> rows;
  };
  const std::vector<Case> cases = {
      {PrefPageFileList1::PanelOdd, {0, 2}},
      {PrefPageFileList1::PanelEven, {1, 3}},
      {PrefPageFileList1::PanelError, {4}},
      {PrefPageFileList1::PanelHashError, {5}},
  };
  DialogAnswerer answerer;
  wxColour chosen;
  // Colour dialogs get `chosen` and end with OK; any other dialog is cancelled. `chosen` is read
  // when the dialog opens, so setting it before each click decides the colour.
  answerer.other = [&](wxDialog* d) {
    auto* colours = dynamic_cast<wxColourDialog*>(d);
    if (colours == nullptr) return static_cast<int>(wxID_CANCEL);
    EXPECT_TRUE(SetChosenColour(colours, chosen));
    return static_cast<int>(wxID_OK);
  };
  // `step` grows with each panel, so no two panels share colours. For example, step 2 gives text
  // (20, 20, 30) and back (40, 52, 60).
  int step = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.panel);
    qolColourPanel* panel = page->GetColourPanel(c.panel);
    ++step;
    chosen = wxColour(10 * step, 20, 30);
    // Clicking the text button opens the colour dialog, which the hook answers with `chosen`.
    ClickButton(panel, panel->GetTextButton()->GetId());
    chosen = wxColour(40, 50 + step, 60);
    ClickButton(panel, panel->GetBackButton()->GetId());
    EXPECT_EQ(panel->GetTextColour(), qolColour(10 * step, 20, 30));
    EXPECT_EQ(panel->GetBackColour(), qolColour(40, 50 + step, 60));
    for (const long row : c.rows) {
      EXPECT_EQ(sample->GetItemTextColour(row), wxColour(10 * step, 20, 30)) << row;
      EXPECT_EQ(sample->GetItemBackgroundColour(row), wxColour(40, 50 + step, 60)) << row;
    }
  }
  // A cancelled colour dialog keeps the colour.
  answerer.other = [](wxDialog*) { return static_cast<int>(wxID_CANCEL); };
  qolColourPanel* odd = page->GetColourPanel(PrefPageFileList1::PanelOdd);
  ClickButton(odd, odd->GetTextButton()->GetId());
  // This is still the text colour from step 1, (10, 20, 30).
  EXPECT_EQ(odd->GetTextColour(), qolColour(10, 20, 30));

  ASSERT_TRUE(page->TransferDataFromWindow());
  // The odd panel was step 1, so its back colour is (40, 50 + 1, 60). The hash error panel was
  // step 4, so its text colour is (10 * 4, 20, 30).
  EXPECT_EQ(config.listOddBackColor, qolColour(40, 51, 60));
  EXPECT_EQ(config.listHashErrorTextColor, qolColour(40, 20, 30));
}

// "Choose..." takes the font chosen in the font dialog into the sample and,
// on OK, the copy; a cancelled dialog keeps the font.
TEST_F(PrefPagesTest, ChooseTakesTheFontDialogsFont) {
  struct Case {
    int page;
    int buttonId;
    // A member pointer lets one loop check both pages' fonts.
    qolFontInfo MainConfig::*member;
    std::function<wxTextCtrl*(PrefPageBase*)> sample;
  };
  const std::vector<Case> cases = {
      {FileList1, PrefPageFileList1::kChooseFontId, &MainConfig::listFont,
       [](PrefPageBase* p) { return dynamic_cast<PrefPageFileList1*>(p)->GetFontSample(); }},
      {Toolbar, PrefPageToolbar::kChooseFontId, &MainConfig::toolbarHashFont,
       [](PrefPageBase* p) { return dynamic_cast<PrefPageToolbar*>(p)->GetFontSample(); }},
  };
  const wxFont chosen(wxFontInfo(15).Family(wxFONTFAMILY_TELETYPE).FaceName("Monospace").Bold());
  // A font that cannot be made would make the later point-size checks meaningless.
  ASSERT_TRUE(chosen.IsOk());
  for (const Case& c : cases) {
    SCOPED_TRACE(Pages()[c.page].name);
    config = MainConfig();
    const qolFontInfo before = config.*c.member;
    PrefPageBase* page = Make(c.page);
    DialogAnswerer answerer;
    // The first click is cancelled, so the transfer must keep the font as it was.
    answerer.other = [](wxDialog*) { return static_cast<int>(wxID_CANCEL); };
    ClickButton(page, c.buttonId);
    ASSERT_TRUE(page->TransferDataFromWindow());
    EXPECT_EQ(config.*c.member, before);

    // The font dialog gets the chosen font in its data and ends with OK, which the page reads
    // back.
    answerer.other = [&](wxDialog* d) {
      auto* fonts = dynamic_cast<wxFontDialog*>(d);
      if (fonts == nullptr) return static_cast<int>(wxID_CANCEL);
      fonts->GetFontData().SetChosenFont(chosen);
      return static_cast<int>(wxID_OK);
    };
    ClickButton(page, c.buttonId);
    EXPECT_EQ(config.*c.member, before);  // only OK of the preferences takes it
    wxTextCtrl* sample = c.sample(page);
    ASSERT_NE(sample, nullptr);
    // The sample shows the new font at once, before any transfer.
    EXPECT_EQ(sample->GetFont().GetPointSize(), 15);
    ASSERT_TRUE(page->Validate());
    ASSERT_TRUE(page->TransferDataFromWindow());
    // Compared with qolFontConv's conversion of the chosen font, so every field of the info must
    // match.
    EXPECT_EQ(config.*c.member, qolFontConv::ToInfo(chosen));
    EXPECT_EQ((config.*c.member).pointSize, 15);
    EXPECT_EQ((config.*c.member).weight, 92);
    page->Destroy();
  }
}

// "Showing Item" lists the shown columns first, ticked and in their order,
// then the others by id; Show, Hide, Up and Down edit the selected entry.
TEST_F(PrefPagesTest, ShowingItemListAndItsButtons) {
  // Two shown columns in an order other than by id, so the list must follow the stored order.
  config.items = {ColumnStatus, ColumnFullFileName};
  auto* page = MakeAs<PrefPageFileList2>(FileList2);
  wxCheckListBox* list = page->GetItemList();
  ASSERT_EQ(list->GetCount(), static_cast<unsigned>(ColumnCount));
  // The two shown columns come first, as stored, followed by each remaining id in ascending order.
  const std::vector<int> order = {
      ColumnStatus, ColumnFullFileName, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14};
  for (unsigned int i = 0; i < list->GetCount(); ++i) {
    EXPECT_EQ(list->GetString(i), FileEntry::GetColumnName(order[i])) << i;
    // Only the first two entries are ticked.
    EXPECT_EQ(list->IsChecked(i), i < 2) << i;
  }

  // Each press is followed by a transfer, so every case checks the stored list the button
  // produces.
  auto press = [&](int id) {
    ClickButton(page, id);
    page->TransferDataFromWindow();
    return config.items;
  };
  struct Case {
    const char* what;
    int select;
    int button;
    std::vector<int> items;
    int selectionAfter;
  };
  // The cases run in order on one list, each starting from the state the previous one left. Moving
  // a ticked entry over an unticked one changes its position in the list but not the stored order,
  // because only ticked entries are stored.
  const std::vector<Case> cases = {
      {"show Size", 7, PrefPageFileList2::kShowId, {ColumnStatus, ColumnFullFileName, ColumnSize}, 7},
      {"Size up, over an unticked column",
       7,
       PrefPageFileList2::kUpId,
       {ColumnStatus, ColumnFullFileName, ColumnSize},
       6},
      {"Full File Name up", 1, PrefPageFileList2::kUpId, {ColumnFullFileName, ColumnStatus, ColumnSize}, 0},
      {"the first stays first",
       0,
       PrefPageFileList2::kUpId,
       {ColumnFullFileName, ColumnStatus, ColumnSize},
       0},
      {"Full File Name down",
       0,
       PrefPageFileList2::kDownId,
       {ColumnStatus, ColumnFullFileName, ColumnSize},
       1},
      {"the last stays last",
       14,
       PrefPageFileList2::kDownId,
       {ColumnStatus, ColumnFullFileName, ColumnSize},
       14},
      {"hide Status", 0, PrefPageFileList2::kHideId, {ColumnFullFileName, ColumnSize}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // SetSelection sends no event, so the buttons act on the selection as it stands in the
    // control.
    list->SetSelection(c.select);
    EXPECT_EQ(press(c.button), c.items);
    EXPECT_EQ(list->GetSelection(), c.selectionAfter);
  }
  // Names and ticks moved together.
  const std::vector<int>& listed = page->GetListedColumns();
  for (unsigned int i = 0; i < list->GetCount(); ++i) {
    EXPECT_EQ(list->GetString(i), FileEntry::GetColumnName(listed[i])) << i;
  }
}

// The capital-letter list ticks the types whose values are in capitals;
// the four buttons set the selected types or all of them.
TEST_F(PrefPagesTest, CapitalLetterListAndItsButtons) {
  // All flags are cleared, then type 3 is set, so the list's ticks can only come from the stored
  // flags.
  config.capitalLetterHash.fill(false);
  config.capitalLetterHash[3] = true;
  auto* page = MakeAs<PrefPageHashValue>(HashValue);
  wxCheckListBox* list = page->GetHashList();
  ASSERT_EQ(list->GetCount(), static_cast<unsigned>(HashTypeCount));
  // Each entry's text is the hash manager's display name, converted from UTF-8.
  EXPECT_EQ(list->GetString(HashTypeMd5), wxString::FromUTF8(HashMgr::Get().GetDisplayName(HashTypeMd5)));
  EXPECT_TRUE(list->IsChecked(3));
  EXPECT_FALSE(list->IsChecked(HashTypeMd5));

  // Transfers, then returns the ids whose flag is set, in ascending order.
  auto capitals = [&] {
    page->TransferDataFromWindow();
    std::vector<int> ids;
    for (int id = 0; id < HashTypeCount; ++id) {
      if (config.capitalLetterHash[id]) ids.push_back(id);
    }
    return ids;
  };
  // The buttons act on the selected entries, not the ticked ones: 3 stays capital while Md5 and 30
  // are added.
  SelectOnly(list, {HashTypeMd5, 30});
  ClickButton(page, page->GetToCapitalButton()->GetId());
  EXPECT_EQ(capitals(), (std::vector<int>{3, HashTypeMd5, 30}));
  SelectOnly(list, {3});
  // With only 3 selected, the small-letter button clears just that one.
  ClickButton(page, page->GetToSmallButton()->GetId());
  EXPECT_EQ(capitals(), (std::vector<int>{HashTypeMd5, 30}));
  // The "all" buttons ignore the selection: every type becomes capital, then none.
  ClickButton(page, page->GetAllCapitalButton()->GetId());
  EXPECT_EQ(capitals().size(), static_cast<size_t>(HashTypeCount));
  ClickButton(page, page->GetAllSmallButton()->GetId());
  EXPECT_EQ(capitals(), std::vector<int>{});
}

// The text page's enabling rules: the command controls follow the check
// box, "Setting..." the original format, "Write BOM" a code with a byte
// order mark.
TEST_F(PrefPagesTest, TextPageEnablingRules) {
  auto* page = MakeAs<PrefPageText>(Text);
  std::vector<wxWindow*> commandControls = {page->GetCommandLabel(), page->GetCommandText(),
                                            page->GetBrowseButton(), page->GetCommandNote()};
  EXPECT_EQ(page->GetCommandNote()->GetLabel(), "(Program Argument: %FILE% is a file name)");
  // Both states are visited, so each control is seen enabled and disabled.
  for (const bool use : {true, false}) {
    SetCheck(page->GetUseCommandCheck(), use);
    for (wxWindow* control : commandControls) EXPECT_EQ(control->IsEnabled(), use);
  }

  EXPECT_TRUE(page->GetChecksumFormatRadio()->GetValue());
  EXPECT_FALSE(page->GetFormatSettingButton()->IsEnabled());
  SetRadio(page->GetOriginalFormatRadio());
  EXPECT_TRUE(page->GetFormatSettingButton()->IsEnabled());
  SetRadio(page->GetChecksumFormatRadio());
  EXPECT_FALSE(page->GetFormatSettingButton()->IsEnabled());

  // The choice offers no auto detection.
  EXPECT_EQ(page->GetCharCodeChoice()->FindString("Auto Detect"), wxNOT_FOUND);
  struct Code {
    const char* name;
    bool bom;
  };
  // The codes alternate between having a byte order mark and not, so every change flips the box's
  // enabled state.
  for (const Code& c : {Code{"UTF-8", true}, Code{"ASCII", false}, Code{"UTF-16BE", true},
                        Code{"SHIFT_JIS", false}, Code{"UTF-32BE", true}, Code{"EUC-JP", false}}) {
    SelectCode(page->GetCharCodeChoice(), c.name);
    // GetSelectedKeyName must return the same name the selection was made by.
    EXPECT_EQ(page->GetCharCodeChoice()->GetSelectedKeyName(), c.name);
    EXPECT_EQ(page->GetBomCheck()->IsEnabled(), c.bom) << c.name;
  }

  // Filling follows the settings too.
  config.useTextExternalCommand = true;
  config.textUseChecksumFormat = false;
  config.textCharCode = "ASCII";
  config.textLfCode = 3;
  page->TransferDataToWindow();
  for (wxWindow* control : commandControls) EXPECT_TRUE(control->IsEnabled());
  EXPECT_TRUE(page->GetFormatSettingButton()->IsEnabled());
  EXPECT_FALSE(page->GetBomCheck()->IsEnabled());
  EXPECT_EQ(page->GetLfCodeChoice()->GetSelectedId(), 3);
}

// "Setting..." edits the page's own copy of the text format; the copy
// reaches the settings only when the page is accepted.
TEST_F(PrefPagesTest, FormatSettingEditsThePagesCopy) {
  auto* page = MakeAs<PrefPageText>(Text);
  // The original format is chosen first, because "Setting..." is enabled only then.
  SetRadio(page->GetOriginalFormatRadio());
  // Fixed width must be set beforehand, so that choosing CSV is a visible change.
  ASSERT_TRUE(config.textFormat.fixedWidth);
  // Opens the format dialog, picks CSV or fixed width, and ends the dialog with `end`.
  auto openAndChoose = [&](bool csv, int end) {
    return DriveModal<TextFormatDialog>([&] { ClickButton(page, PrefPageText::kFormatSettingId); },
                                        [&](TextFormatDialog& d) {
                                          (csv ? d.GetCsvRadio() : d.GetFixedWidthRadio())->SetValue(true);
                                          ClickButton(&d, end);
                                        });
  };
  ASSERT_TRUE(openAndChoose(true, wxID_CANCEL));
  EXPECT_TRUE(page->GetTextFormat().fixedWidth);
  ASSERT_TRUE(openAndChoose(true, wxID_OK));
  EXPECT_FALSE(page->GetTextFormat().fixedWidth);
  // The settings copy stays unchanged until the page transfers.
  EXPECT_TRUE(config.textFormat.fixedWidth);
  ASSERT_TRUE(page->TransferDataFromWindow());
  EXPECT_FALSE(config.textFormat.fixedWidth);
}

// The browse button asks for a program among all files; a chosen program
// becomes the quoted command with the file placeholder, all selected.
TEST_F(PrefPagesTest, BrowseForTheExternalProgram) {
  auto* page = MakeAs<PrefPageText>(Text);
  SetCheck(page->GetUseCommandCheck(), true);
  page->GetCommandText()->SetValue("old %FILE%");
  DialogAnswerer answerer;
  wxString title, wildcard;
  // Any file dialog has its title and wildcard recorded and is then cancelled.
  answerer.other = [&](wxDialog* d) {
    if (auto* files = dynamic_cast<wxFileDialog*>(d)) {
      title = files->GetMessage();
      wildcard = files->GetWildcard();
    }
    return static_cast<int>(wxID_CANCEL);
  };
  ClickButton(page, page->GetBrowseButton()->GetId());
  EXPECT_EQ(title, "Select Program");
  // The filter ends in "*", which matches every file, with no .exe restriction.
  EXPECT_TRUE(wildcard.EndsWith("|*")) << wildcard;
  EXPECT_FALSE(wildcard.Contains(".exe"));
  // A cancelled browse leaves the command as it was.
  EXPECT_EQ(page->GetCommandText()->GetValue(), "old %FILE%");

  // This is the call a chosen file leads to. The path contains a space, so it has to be quoted.
  page->UseProgram("/opt/my editor/edit");
  const wxString expected = "\"/opt/my editor/edit\" %FILE%";
  EXPECT_EQ(page->GetCommandText()->GetValue(), expected);
  long from = -1, to = -1;
  page->GetCommandText()->GetSelection(&from, &to);
  EXPECT_EQ(from, 0);
  // The whole text is selected, from 0 to its length, which is 28 characters here.
  EXPECT_EQ(to, static_cast<long>(expected.length()));
  ASSERT_TRUE(page->Validate());
  ASSERT_TRUE(page->TransferDataFromWindow());
  EXPECT_EQ(config.textExternalCommand, expected);
}
