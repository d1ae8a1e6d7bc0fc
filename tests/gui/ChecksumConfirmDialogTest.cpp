// The question asked for a dropped file whose name matched a "(Confirm)"
// pattern: what it preselects, the answers of its two radio buttons and
// what its two check boxes do to the settings.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/radiobut.h>

#include "checksum/ChecksumRecognizer.h"
#include "checksum/ui/ChecksumConfirmDialog.h"
#include "hash/HashMgr.h"
#include "hash/HashTypes.h"
#include "hash/ui/HashTypeChoice.h"
#include "settings/MainConfig.h"
#include "support/GuiWait.h"

namespace {
constexpr int kSha1 = 29;
constexpr int kSha256 = 30;

class ChecksumConfirmDialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build("(Confirm)", "(General File)");
    MainConfig::Get().SetDefaults();
    MainConfig::Get().hashType = kSha1;
    frame = new wxFrame(nullptr, wxID_ANY, "host");
    frame->Show();
  }
  void TearDown() override {
    frame->Destroy();
    MainConfig::Get().SetDefaults();
  }

  // The registered record the default list has for the name.
  ChecksumInfo& Registered(const wxString& path) {
    ChecksumInfo* info = ChecksumRecognizer::FindChecksumInfo(path, MainConfig::Get().checksumInfos);
    EXPECT_NE(info, nullptr);
    return *info;
  }
  static void Choose(wxRadioButton* button) {
    button->SetValue(true);
    wxCommandEvent event(wxEVT_RADIOBUTTON, button->GetId());
    event.SetEventObject(button);
    event.SetInt(1);
    button->GetEventHandler()->ProcessEvent(event);
  }
  // Shows the dialog and, from the event loop it runs, presses OK (wxID_OK),
  // its close box (wxID_CLOSE) or Escape (anything else).
  static int AskAndPress(ChecksumConfirmDialog& dialog, int id = wxID_OK) {
    dialog.CallAfter([&dialog, id] {
      if (id == wxID_OK) {
        wxCommandEvent click(wxEVT_BUTTON, wxID_OK);
        click.SetEventObject(dialog.FindWindow(wxID_OK));
        dialog.GetEventHandler()->ProcessEvent(click);
      } else if (id == wxID_CLOSE) {
        // The frame's close box.
        dialog.Close();
      } else {
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(&dialog);
        dialog.GetEventHandler()->ProcessEvent(escape);
      }
    });
    return dialog.Ask();
  }

  wxFrame* frame = nullptr;
};
}  // namespace

TEST_F(ChecksumConfirmDialogTest, StartsOnReadingWithThePatternsTypeOrTheCurrentOne) {
  const wxString path = "/data/list.md5";
  ChecksumConfirmDialog dialog(frame, path, Registered(path));
  EXPECT_EQ(dialog.GetTitle(), "Confirm Checksum File");
  EXPECT_TRUE(dialog.GetReadButton()->GetValue());
  EXPECT_FALSE(dialog.GetUsualButton()->GetValue());
  EXPECT_EQ(dialog.GetHashChoice()->GetHashType(), HashTypeMd5);
  EXPECT_EQ(dialog.GetHashChoice()->GetCount(), 36u);
  EXPECT_TRUE(dialog.GetHashChoice()->IsEnabled());
  EXPECT_FALSE(dialog.GetSaveBox()->GetValue());
  EXPECT_FALSE(dialog.GetHideBox()->GetValue());

  // The hash type follows the radio buttons.
  Choose(dialog.GetUsualButton());
  EXPECT_FALSE(dialog.GetHashChoice()->IsEnabled());
  Choose(dialog.GetReadButton());
  EXPECT_TRUE(dialog.GetHashChoice()->IsEnabled());

  // A pattern without a type of its own proposes the window's type.
  ChecksumConfirmDialog noDefault(frame, "/data/x.lst", ChecksumInfo(HashTypeConfirm, "*.lst", -1));
  EXPECT_EQ(noDefault.GetHashChoice()->GetHashType(), kSha1);
}

TEST_F(ChecksumConfirmDialogTest, ReadingWithSaveAndHideStoresTheChosenType) {
  const wxString path = "/data/list.md5";
  ChecksumConfirmDialog dialog(frame, path, Registered(path));
  dialog.GetHashChoice()->SelectHashType(kSha256);
  dialog.GetSaveBox()->SetValue(true);
  dialog.GetHideBox()->SetValue(true);
  EXPECT_EQ(AskAndPress(dialog), kSha256);
  EXPECT_EQ(Registered(path).hashType, kSha256);
  EXPECT_EQ(Registered(path).defaultHashType, HashTypeMd5);
  EXPECT_FALSE(MainConfig::Get().showChecksumConfirmDialog);
  // Only the record that matched changed.
  EXPECT_EQ(Registered("/data/MD5SUM").hashType, HashTypeConfirm);
}

TEST_F(ChecksumConfirmDialogTest, TreatAsUsualWithSaveRegistersAnOrdinaryFile) {
  const wxString path = "/data/list.md5";
  ChecksumConfirmDialog dialog(frame, path, Registered(path));
  Choose(dialog.GetUsualButton());
  dialog.GetSaveBox()->SetValue(true);
  EXPECT_EQ(AskAndPress(dialog), HashTypeGeneral);
  EXPECT_EQ(Registered(path).hashType, HashTypeGeneral);
  EXPECT_TRUE(MainConfig::Get().showChecksumConfirmDialog);

  // The next file of the pattern is added as an ordinary file, unasked.
  class Refuse : public ChecksumConfirm {
   public:
    int Confirm(const wxString&, const ChecksumInfo&) override {
      ADD_FAILURE() << "asked again";
      return -1;
    }
  } refuse;
  EXPECT_EQ(ChecksumRecognizer::JudgeChecksumFile("/data/other.md5", &refuse,
                                                  MainConfig::Get().GetRecognitionRules()),
            HashTypeNone);
}

TEST_F(ChecksumConfirmDialogTest, AnswerWithoutSaveLeavesTheRecordAndClosingAnswersNothing) {
  const wxString path = "/data/list.md5";
  {
    ChecksumConfirmDialog dialog(frame, path, Registered(path));
    Choose(dialog.GetUsualButton());
    dialog.GetHideBox()->SetValue(true);
    EXPECT_EQ(AskAndPress(dialog), HashTypeGeneral);
    EXPECT_EQ(Registered(path).hashType, HashTypeConfirm);
    EXPECT_FALSE(MainConfig::Get().showChecksumConfirmDialog);
  }
  {
    // The question switched off shows "Do not show" ticked; closing the
    // dialog keeps every setting, whatever its boxes say.
    ChecksumConfirmDialog dialog(frame, path, Registered(path));
    EXPECT_TRUE(dialog.GetHideBox()->GetValue());
    dialog.GetHideBox()->SetValue(false);
    dialog.GetSaveBox()->SetValue(true);
    EXPECT_EQ(AskAndPress(dialog, wxID_CLOSE), HashTypeNone);
    EXPECT_EQ(Registered(path).hashType, HashTypeConfirm);
    EXPECT_FALSE(MainConfig::Get().showChecksumConfirmDialog);
    EXPECT_EQ(AskAndPress(dialog, wxID_CANCEL), HashTypeNone);
    EXPECT_EQ(Registered(path).hashType, HashTypeConfirm);
    EXPECT_FALSE(MainConfig::Get().showChecksumConfirmDialog);
  }
}
