// The text format dialog: filling, the item buttons, the enabling rules,
// the validation order, Reset, and OK or Cancel on the edited format.
#include <gtest/gtest.h>

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listbox.h>
#include <wx/radiobut.h>

#include "filelist/FileColumn.h"
#include "filelist/FileEntry.h"
#include "hash/HashMgr.h"
#include "settings/MainConfig.h"
#include "support/DialogDrive.h"
#include "textout/ui/TextFormatDialog.h"

namespace {
using testsupport::ClickButton;
using testsupport::DriveModal;
using testsupport::MessageAnswerer;

constexpr int kAddId = 1501, kDeleteId = 1502, kUpId = 1503, kDownId = 1504, kResetId = 1505;

class TextFormatDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build();
    MainConfig::Get().SetDefaults();
  }
  // Opens the dialog on `format` modally and runs `drive` inside it, which
  // must end it; the code it ended with.
  int Run(TextFormat& format, const std::function<void(TextFormatDialog&)>& drive) {
    int code = wxID_NONE;
    EXPECT_TRUE(DriveModal<TextFormatDialog>(
        [&] {
          TextFormatDialog dialog(nullptr, format);
          code = dialog.ShowModal();
        },
        drive));
    return code;
  }
  static void Click(TextFormatDialog& dialog, int id) {
    ClickButton(&dialog, id);
    dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
  }
  static void ChooseCsv(TextFormatDialog& dialog, bool csv) {
    wxRadioButton* radio = csv ? dialog.GetCsvRadio() : dialog.GetFixedWidthRadio();
    radio->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, radio->GetId());
    event.SetEventObject(radio);
    radio->GetEventHandler()->ProcessEvent(event);
  }
  static bool Enabled(TextFormatDialog& dialog, int id) { return dialog.FindWindow(id)->IsEnabled(); }
};
}  // namespace

// The controls show the format; the delimiters follow the radio buttons.
TEST_F(TextFormatDialogTest, FillsFromTheFormatAndEnablesTheDelimitersForCsv) {
  TextFormat format;
  format.itemDelimiter = ';';
  format.textDelimiter = 0;
  Run(format, [&](TextFormatDialog& dialog) {
    EXPECT_TRUE(dialog.GetFixedWidthRadio()->GetValue());
    EXPECT_FALSE(dialog.GetItemDelimiterChoice()->IsEnabled());
    EXPECT_EQ(dialog.GetItemDelimiterChoice()->GetStringSelection(), "Semicolon (;)");
    EXPECT_EQ(dialog.GetTextDelimiterChoice()->GetStringSelection(), "None");
    EXPECT_EQ(dialog.GetTextDelimiterChoice()->GetString(1), "Double Quotes (\")");
    ASSERT_EQ(dialog.GetOutputList()->GetCount(), 4u);
    EXPECT_EQ(dialog.GetOutputList()->GetString(0), FileEntry::GetColumnName(ColumnHashValue));
    EXPECT_EQ(dialog.GetCandidateList()->GetCount(), static_cast<unsigned>(ColumnCount));
    ChooseCsv(dialog, true);
    EXPECT_TRUE(dialog.GetItemDelimiterChoice()->IsEnabled());
    EXPECT_TRUE(dialog.GetTextDelimiterChoice()->IsEnabled());
    ChooseCsv(dialog, false);
    EXPECT_FALSE(dialog.GetTextDelimiterChoice()->IsEnabled());
    dialog.EndModal(wxID_CANCEL);
  });
}

// "<<<" inserts before the selected item (a column may come twice),
// Delete selects the item now at that place or the last, Up and Down move
// the selection with the item; the buttons are enabled by the rules.
TEST_F(TextFormatDialogTest, ItemButtonsEditTheOutputList) {
  TextFormat format;
  format.items = {ColumnSize, ColumnFileName};
  const int code = Run(format, [&](TextFormatDialog& dialog) {
    wxListBox* output = dialog.GetOutputList();
    dialog.UpdateWindowUI(wxUPDATE_UI_RECURSE);
    EXPECT_FALSE(Enabled(dialog, kUpId));  // the first is selected
    EXPECT_TRUE(Enabled(dialog, kDownId));
    output->SetSelection(1);
    dialog.GetCandidateList()->SetSelection(ColumnSize);
    Click(dialog, kAddId);
    EXPECT_EQ(dialog.GetEditedItems(), (std::vector<int>{ColumnSize, ColumnSize, ColumnFileName}));
    EXPECT_EQ(output->GetSelection(), 1);
    Click(dialog, kDownId);
    EXPECT_EQ(dialog.GetEditedItems(), (std::vector<int>{ColumnSize, ColumnFileName, ColumnSize}));
    EXPECT_EQ(output->GetSelection(), 2);
    EXPECT_FALSE(Enabled(dialog, kDownId));
    Click(dialog, kUpId);
    Click(dialog, kUpId);
    EXPECT_EQ(dialog.GetEditedItems(), (std::vector<int>{ColumnSize, ColumnSize, ColumnFileName}));
    EXPECT_EQ(output->GetSelection(), 0);
    output->SetSelection(2);
    Click(dialog, kDeleteId);
    EXPECT_EQ(output->GetSelection(), 1);  // the last one
    // Nothing selected: "<<<" appends.
    output->SetSelection(wxNOT_FOUND);
    dialog.GetCandidateList()->SetSelection(ColumnExt);
    Click(dialog, kAddId);
    EXPECT_EQ(dialog.GetEditedItems(), (std::vector<int>{ColumnSize, ColumnSize, ColumnExt}));
    ClickButton(&dialog, wxID_OK);
  });
  EXPECT_EQ(code, wxID_OK);
  EXPECT_EQ(format.items, (std::vector<int>{ColumnSize, ColumnSize, ColumnExt}));
}

// The checks come in their order, each keeping the dialog open; the format
// changes only on OK, and Cancel leaves it as it was.
TEST_F(TextFormatDialogTest, ValidationOrderThenOkCopiesTheValues) {
  MessageAnswerer answers;
  TextFormat format;
  const int code = Run(format, [&](TextFormatDialog& dialog) {
    ChooseCsv(dialog, true);
    dialog.GetItemDelimiterChoice()->SetSelection(wxNOT_FOUND);
    dialog.GetTextDelimiterChoice()->SetSelection(wxNOT_FOUND);
    while (dialog.GetOutputList()->GetCount() > 0) {
      dialog.GetOutputList()->SetSelection(0);
      Click(dialog, kDeleteId);
    }
    ClickButton(&dialog, wxID_OK);
    dialog.GetItemDelimiterChoice()->SetStringSelection("Comma (,)");
    ClickButton(&dialog, wxID_OK);
    dialog.GetTextDelimiterChoice()->SetStringSelection("Single Quotes (')");
    ClickButton(&dialog, wxID_OK);
    EXPECT_EQ(format, TextFormat());  // untouched while the dialog is open
    dialog.GetCandidateList()->SetSelection(ColumnStatus);
    Click(dialog, kAddId);
    ClickButton(&dialog, wxID_OK);
  });
  EXPECT_EQ(answers.messages, (std::vector<wxString>{"Item Delimiter has not been selected",
                                                    "Text Delimiter has not been selected",
                                                    "Please add output items"}));
  EXPECT_EQ(code, wxID_OK);
  EXPECT_FALSE(format.fixedWidth);
  EXPECT_EQ(format.itemDelimiter, ',');
  EXPECT_EQ(format.textDelimiter, '\'');
  EXPECT_EQ(format.items, std::vector<int>{ColumnStatus});

  const TextFormat before = format;
  Run(format, [&](TextFormatDialog& dialog) {
    ChooseCsv(dialog, false);
    ClickButton(&dialog, wxID_CANCEL);
  });
  EXPECT_EQ(format, before);
}

// Reset asks first; No keeps the edits, Yes shows the defaults, and only
// OK stores them.
TEST_F(TextFormatDialogTest, ResetAsksThenShowsTheDefaults) {
  TextFormat format;
  format.fixedWidth = false;
  format.items = {ColumnExt};
  MessageAnswerer answers(wxID_NO);
  Run(format, [&](TextFormatDialog& dialog) {
    ClickButton(&dialog, kResetId);
    EXPECT_EQ(dialog.GetEditedItems(), std::vector<int>{ColumnExt});
    answers.answer = wxID_YES;
    ClickButton(&dialog, kResetId);
    EXPECT_EQ(dialog.GetEditedItems(), TextFormat().items);
    EXPECT_TRUE(dialog.GetFixedWidthRadio()->GetValue());
    EXPECT_FALSE(dialog.GetItemDelimiterChoice()->IsEnabled());
    ClickButton(&dialog, wxID_CANCEL);
  });
  EXPECT_EQ(answers.messages, (std::vector<wxString>{"Is the setting initialized?", "Is the setting initialized?"}));
  EXPECT_EQ(format.items, std::vector<int>{ColumnExt});
}
