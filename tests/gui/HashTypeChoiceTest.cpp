#include <gtest/gtest.h>

#include <wx/frame.h>

#include "hash/HashMgr.h"
#include "hash/HashTypes.h"
#include "hash/ui/HashTypeChoice.h"
#include "settings/MainConfig.h"

namespace {
class HashTypeChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HashMgr::Get().Build("(Confirm)", "(General File)");
    savedType = MainConfig::Get().hashType;
    frame = new wxFrame(nullptr, wxID_ANY, "host");
  }
  void TearDown() override {
    MainConfig::Get().hashType = savedType;
    frame->Destroy();
  }

  int savedType = HashTypeMd5;
  wxFrame* frame = nullptr;
};
}  // namespace

// The items: the two pseudo types first when allowed, then 0..35 in id
// order, each showing its display name and carrying its id.
TEST_F(HashTypeChoiceTest, ItemsInIdOrderWithAndWithoutPseudoTypes) {
  for (const bool realOnly : {true, false}) {
    HashTypeChoice choice(frame, wxID_ANY, realOnly);
    const int first = realOnly ? 0 : HashTypeConfirm;
    ASSERT_EQ(choice.GetCount(), realOnly ? 36u : 38u);
    std::vector<int> expected;
    if (!realOnly) expected = {HashTypeConfirm, HashTypeGeneral};
    for (int id = 0; id < HashTypeCount; ++id) expected.push_back(id);
    for (unsigned int i = 0; i < choice.GetCount(); ++i) {
      EXPECT_EQ(choice.GetHashTypeAt(i), expected[i]) << i;
      EXPECT_EQ(choice.GetString(i), wxString::FromUTF8(HashMgr::Get().GetDisplayName(expected[i]))) << i;
    }
    EXPECT_EQ(choice.GetHashTypeAt(0), first);
    EXPECT_EQ(choice.GetHashTypeAt(choice.GetCount()), -1);
  }
  HashTypeChoice withPseudo(frame, wxID_ANY, false);
  EXPECT_EQ(withPseudo.GetString(0), "(Confirm)");
  EXPECT_EQ(withPseudo.GetString(1), "(General File)");
  HashTypeChoice realOnly(frame, wxID_ANY, true);
  EXPECT_EQ(realOnly.GetString(6), "HAVAL");
  EXPECT_EQ(realOnly.GetString(35), "WHIRLPOOL 2003");
}

// Every id selects its own item and reads back unchanged; an id without an
// item leaves the selection alone.
TEST_F(HashTypeChoiceTest, SelectionRoundTripForEveryId) {
  HashTypeChoice choice(frame, wxID_ANY, false);
  for (int id = HashTypeConfirm; id < HashTypeCount; ++id) {
    if (id == -1) continue;
    choice.SelectHashType(id);
    EXPECT_EQ(choice.GetHashType(), id);
    EXPECT_EQ(choice.GetStringSelection(), wxString::FromUTF8(HashMgr::Get().GetDisplayName(id)));
  }
  choice.SelectHashType(12);
  for (const int missing : {-1, 36, 1000}) {
    choice.SelectHashType(missing);
    EXPECT_EQ(choice.GetHashType(), 12) << missing;
  }
  HashTypeChoice realOnly(frame, wxID_ANY, true);
  realOnly.SelectHashType(5);
  realOnly.SelectHashType(HashTypeGeneral);
  EXPECT_EQ(realOnly.GetHashType(), 5);
  realOnly.SetSelection(wxNOT_FOUND);
  EXPECT_EQ(realOnly.GetHashType(), -1);
}

// A new choice starts on the current hash type setting; the user's choice
// is read back as the type.
TEST_F(HashTypeChoiceTest, StartsOnTheCurrentTypeAndReportsTheUsersChoice) {
  MainConfig::Get().hashType = 30;
  HashTypeChoice choice(frame, wxID_ANY, true);
  EXPECT_EQ(choice.GetHashType(), 30);
  EXPECT_EQ(choice.GetStringSelection(), "SHA-256");
  EXPECT_EQ(choice.GetSize(), choice.GetBestSize());

  int reported = -2;
  choice.Bind(wxEVT_CHOICE, [&](wxCommandEvent&) { reported = choice.GetHashType(); });
  choice.SetSelection(29);
  wxCommandEvent event(wxEVT_CHOICE, choice.GetId());
  event.SetEventObject(&choice);
  event.SetInt(29);
  choice.GetEventHandler()->ProcessEvent(event);
  EXPECT_EQ(reported, 29);
}

// In the toolbar the choice shows the stored toolbar font and grows with it.
TEST_F(HashTypeChoiceTest, TakesTheToolbarFont) {
  frame->Show();
  HashTypeChoice choice(frame, wxID_ANY, true);
  const wxSize before = choice.GetSize();
  qolFontInfo large;
  large.pointSize = 24;
  large.faceName = "DejaVu Sans";
  choice.ApplyFont(large);
  EXPECT_EQ(choice.GetFont().GetPointSize(), 24);
  EXPECT_EQ(choice.GetFont().GetFaceName(), "DejaVu Sans");
  EXPECT_GT(choice.GetSize().x, before.x);
  EXPECT_GT(choice.GetSize().y, before.y);
  // Hosts lay the choice out by its minimum size.
  EXPECT_EQ(choice.GetMinSize(), choice.GetSize());

  // A font that can't be made leaves the one shown.
  choice.ApplyFont(qolFontInfo());
  EXPECT_EQ(choice.GetFont().GetPointSize(), 24);
}
