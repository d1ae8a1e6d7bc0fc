// Compute From Text String against the command line's `string`, and the
// self test dialog, alone and opened by the main window.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/textctrl.h>
#include <wx/tokenzr.h>

#include <memory>
#include <string>
#include <vector>

#include "app/MainFrame.h"
#include "filelist/EntryList.h"
#include "hash/HashMgr.h"
#include "hash/ui/HashTypeChoice.h"
#include "qoaui/qoAuiConfig.h"
#include "qol/ui/qolCharCodeChoice.h"
#include "settings/MainConfig.h"
#include "support/DialogDrive.h"
#include "support/GuiWait.h"
#include "support/TestPaths.h"
#include "tools/ui/ComputeStringDialog.h"
#include "tools/ui/SelfTestDialog.h"

namespace {
using testsupport::ClickButton;
using testsupport::MessageAnswerer;
using testsupport::WaitFor;

// Value the dialog stores for the hash type after the MD5 case; the test compares it with the
// config and with the reopened dialog's choice.
constexpr int kMd5 = 24;

// The three values `vellumix-cli string` prints, by their labels.
struct CliString {
  // RunCommand always overwrites this, so the default never reaches a check. The unconvertible
  // Shift_JIS case expects a nonzero code, and all the others expect 0.
  int exitCode = -1;
  // Each field holds the text after its label. It stays empty when the command prints no line with
  // that label.
  wxString length, dump, value;
};

// Runs the command line's `string` with each argument in single quotes and stderr discarded. It
// then picks the three labelled values out of stdout, so they can be compared field by field with
// the dialog.
CliString RunCliString(const std::string& type, const std::string& code, const std::string& text) {
  CliString result;
  std::string out;
  result.exitCode = testsupport::RunCommand(std::string(VELLUMIX_CLI_PATH) + " string -t '" + type +
                                                "' --charcode '" + code + "' '" + text + "' 2>/dev/null",
                                            &out);
  // The output is read as UTF-8 and split into lines, so multi-byte text in the dump or value
  // arrives intact.
  wxStringTokenizer lines(wxString::FromUTF8(out), "\n");
  while (lines.HasMoreTokens()) {
    const wxString line = lines.GetNextToken();
    // StartsWith writes the remainder only on a match, so each line fills at most one field. A
    // later line with the same label would overwrite the earlier one.
    line.StartsWith("String Length: ", &result.length);
    line.StartsWith("Hexadecimal Dump: ", &result.dump);
    line.StartsWith("Hash Value: ", &result.value);
  }
  return result;
}

// Each test rebuilds the hash registry and resets the settings to defaults, so stored inputs from
// one test never leak into the next. The shown frame gives the dialogs a live parent.
class ToolDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build();
    MainConfig::Get().SetDefaults();
    parent = new wxFrame(nullptr, wxID_ANY, "parent");
    parent->Show();
  }
  void TearDown() override {
    parent->Destroy();
    // The predicate is never true, so this runs for its whole limit of 50 while events are
    // handled. That lets the deferred Destroy finish before the next test.
    WaitFor([] { return false; }, 50);
  }
  wxFrame* parent = nullptr;
};
}  // namespace

// The command line is the reference: for every case the dialog's length, dump and value must equal
// what `string` prints for the same type, charcode and text.
TEST_F(ToolDialogsTest, ComputeStringMatchesTheCommandLine) {
  struct Case {
    const char* code;
    const char* type;
    const char* text;  // UTF-8
    bool converted;
  };
  // converted=false marks text the encoding can't hold. The CLI must then exit nonzero and the
  // dialog must show exactly one warning, yet both still produce a value.
  const Case cases[] = {
      {"UTF-8", "MD5", "h\xC3\xA9llo w\xC3\xB6rld", true},
      {"UTF-16", "SHA-1", "abc\xE2\x82\xAC", true},
      {"Shift_JIS", "CRC32",
       "\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E\xE3\x83\x86\xE3\x82\xAD\xE3\x82\xB9\xE3\x83\x88", true},
      // A character Shift_JIS lacks: the warning, then the delivered bytes.
      {"Shift_JIS", "MD5", "a\xC4\x81z", false},
      {"ASCII", "MD5", "abc", true},
  };
  auto* dialog = new ComputeStringDialog(parent);
  // Loads the stored settings into the controls, as a real opening would, before the test
  // overrides them.
  dialog->TransferDataToWindow();
  dialog->Show();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code + std::string(" ") + c.type);
    const CliString cli = RunCliString(c.type, c.code, c.text);
    ASSERT_EQ(cli.exitCode == 0, c.converted);
    ASSERT_FALSE(cli.value.empty());
    dialog->GetHashChoice()->SelectHashType(HashMgr::Get().FindByNameOrShortName(c.type));
    dialog->GetCodeChoice()->SetSelectionByName(c.code);
    dialog->GetTextEntry()->SetValue(wxString::FromUTF8(c.text));
    // A fresh answerer in each iteration, so the message count covers only this case's Compute
    // click.
    MessageAnswerer answers;
    ClickButton(dialog, ComputeStringDialog::kComputeId);
    EXPECT_EQ(answers.messages.size(), c.converted ? 0u : 1u);
    if (!c.converted) {
      EXPECT_EQ(answers.messages[0], "There was a character which was not able to do the code conversion");
    }
    // All three fields are compared as text, so formatting such as the dump's spacing must match
    // the CLI exactly.
    EXPECT_EQ(dialog->GetLengthField()->GetValue(), cli.length);
    EXPECT_EQ(dialog->GetDumpField()->GetValue(), cli.dump);
    EXPECT_EQ(dialog->GetValueField()->GetValue(), cli.value);
  }
  // The last case's inputs are kept; a new dialog shows them with empty results.
  EXPECT_EQ(dialog->GetValueField()->GetValue(), "900150983cd24fb0d6963f7d28e17f72");
  // The ASCII bytes of "abc" as spaced hex pairs, from the final case.
  EXPECT_EQ(dialog->GetDumpField()->GetValue(), "61 62 63");
  // The config now holds the inputs of the last computation, which was MD5, "abc" and ASCII.
  dialog->Destroy();
  const MainConfig& config = MainConfig::Get();
  EXPECT_EQ(config.computeStringHashType, kMd5);
  EXPECT_EQ(config.computeStringText, "abc");
  EXPECT_EQ(config.computeStringCharCode, "ASCII");
  // A new dialog takes its inputs from the config, but result fields are not stored, so the value
  // starts empty.
  dialog = new ComputeStringDialog(parent);
  dialog->TransferDataToWindow();
  EXPECT_EQ(dialog->GetHashChoice()->GetHashType(), kMd5);
  EXPECT_EQ(dialog->GetTextEntry()->GetValue(), "abc");
  EXPECT_EQ(dialog->GetCodeChoice()->GetSelectedKeyName(), "ASCII");
  EXPECT_EQ(dialog->GetValueField()->GetValue(), "");
  dialog->Destroy();
}

// Hashing empty text still fills the fields: length "0", an empty dump and a zero CRC. With no
// hash type chosen, the click only warns.
TEST_F(ToolDialogsTest, ComputeStringEmptyTextAndNoType) {
  auto* dialog = new ComputeStringDialog(parent);
  dialog->TransferDataToWindow();
  dialog->Show();
  dialog->GetHashChoice()->SelectHashType(4);  // CRC32
  dialog->GetTextEntry()->SetValue("");
  ClickButton(dialog, ComputeStringDialog::kComputeId);
  EXPECT_EQ(dialog->GetLengthField()->GetValue(), "0");
  EXPECT_EQ(dialog->GetDumpField()->GetValue(), "");
  EXPECT_EQ(dialog->GetValueField()->GetValue(), "00000000");

  // Nothing selected: the message, and nothing computed or stored.
  MainConfig::Get().computeStringText = "kept";
  // wxNOT_FOUND clears the choice, which the dialog must catch before hashing.
  dialog->GetHashChoice()->SetSelection(wxNOT_FOUND);
  dialog->GetTextEntry()->SetValue("other");
  MessageAnswerer answers;
  ClickButton(dialog, ComputeStringDialog::kComputeId);
  EXPECT_EQ(answers.messages, std::vector<wxString>{"The hash has not been selected"});
  EXPECT_EQ(MainConfig::Get().computeStringText, "kept");
  // The previous CRC result is left untouched.
  EXPECT_EQ(dialog->GetValueField()->GetValue(), "00000000");
  dialog->Destroy();
}

// A second Execute or a Close that arrives mid-run is ignored, and the report ends with its
// success line.
TEST_F(ToolDialogsTest, SelfTestReportsAllOkAndIgnoresClicksDuringTheRun) {
  auto* dialog = new SelfTestDialog(parent);
  dialog->Show();
  // Clicks are sent only after the dialog is realised on screen.
  WaitFor([&] { return dialog->IsShownOnScreen(); });
  // Clicks that arrive while the report grows: neither starts a second
  // run nor closes the dialog.
  bool sawRunning = false;
  bool executeEnabled = true;
  wxTheApp->CallAfter([&] {
    sawRunning = dialog->IsRunning();
    executeEnabled = dialog->FindWindow(SelfTestDialog::kExecuteId)->IsEnabled();
    ClickButton(dialog, SelfTestDialog::kExecuteId);
    ClickButton(dialog, SelfTestDialog::kCloseId);
  });
  // The click returns only after the run has finished, so IsRunning() is false again afterwards.
  ClickButton(dialog, SelfTestDialog::kExecuteId);
  EXPECT_TRUE(sawRunning);
  EXPECT_FALSE(executeEnabled);
  EXPECT_TRUE(dialog->IsShown());
  EXPECT_FALSE(dialog->IsRunning());
  EXPECT_EQ(dialog->GetErrorCount(), 0);
  const wxString report = dialog->GetOutput()->GetValue();
  // The report has a fixed number of lines, 378 in total.
  EXPECT_EQ(report.Freq('\n'), 2 + 10 + 1 + 360 + 1 + 2 + 1 + 1);
  EXPECT_TRUE(report.StartsWith("Start "));
  EXPECT_TRUE(report.EndsWith("\nAll OK\n"));
  // The same MD5 of "abc" that the compute dialog showed.
  EXPECT_NE(report.Find("\nOK MD5 Test3: 900150983cd24fb0d6963f7d28e17f72\n"), wxNOT_FOUND);
  // Once done, Close ends it.
  ClickButton(dialog, SelfTestDialog::kCloseId);
  EXPECT_FALSE(dialog->IsShown());
  dialog->Destroy();
}

TEST_F(ToolDialogsTest, SelfTestCountsFailures) {
  // Cksum printed in hexadecimal fails its ten tests.
  MainConfig::Get().cksumConformPosix = false;
  auto* dialog = new SelfTestDialog(parent);
  dialog->Show();
  // Calls the run directly; it returns false when any test failed.
  EXPECT_FALSE(dialog->RunSelfTest());
  EXPECT_EQ(dialog->GetErrorCount(), 10);
  EXPECT_TRUE(dialog->GetOutput()->GetValue().EndsWith("\nThere are 10 errors\n"));
  dialog->Destroy();
}

// Compute From Text String (1016) and Self Test (1059) open their dialogs.
TEST(MainWindowTools, TheCommandsOpenTheDialogs) {
  HashMgr::Get().Build();
  MainConfig::Get().SetDefaults();
  // The toolbar config with labels on, which the main frame needs.
  qoAuiConfig::Get().Init(true);
  std::shared_ptr<EntryList> entryList = std::make_shared<EntryList>();
  auto* frame = new MainFrame(wxDefaultPosition, entryList);
  frame->Show();
  WaitFor([&] { return frame->IsShownOnScreen(); });
  // Builds an opener that sends a menu event with the given id to the frame, just as choosing the
  // menu item would.
  auto command = [&](int id) {
    return [frame, id] {
      wxCommandEvent event(wxEVT_MENU, id);
      frame->GetEventHandler()->ProcessEvent(event);
    };
  };
  wxString last;
  EXPECT_TRUE(testsupport::DriveModal<SelfTestDialog>(command(1059), [&](SelfTestDialog& dialog) {
    ClickButton(&dialog, SelfTestDialog::kExecuteId);
    // BeforeLast drops the empty piece after the final newline, and AfterLast then takes the last
    // line. For "...\nAll OK\n" that gives "All OK".
    last = dialog.GetOutput()->GetValue().BeforeLast('\n').AfterLast('\n');
    ClickButton(&dialog, SelfTestDialog::kCloseId);
  }));
  EXPECT_EQ(last, "All OK");
  wxString title;
  EXPECT_TRUE(testsupport::DriveModal<ComputeStringDialog>(command(1016), [&](ComputeStringDialog& dialog) {
    title = dialog.GetTitle();
    ClickButton(&dialog, ComputeStringDialog::kCloseId);
  }));
  EXPECT_EQ(title, "Compute From Text String");
  frame->Destroy();
  // Runs the event loop for its limit so the frame's deferred Destroy completes.
  WaitFor([] { return false; }, 50);
}
