#include <gtest/gtest.h>

#include <cstdlib>
#include <type_traits>

#include <wx/app.h>
#include <wx/display.h>
#include <wx/fileconf.h>
#include <wx/sstream.h>
#include <wx/stopwatch.h>
#include <wx/utils.h>

#include "qol/qolWindowInfo.h"
#include "qol/ui/qolDialogBase.h"
#include "qol/ui/qolFrameBase.h"
#include "support/GuiWait.h"

namespace {
using testsupport::WaitFor;

void Settle() { WaitFor([] { return false; }, 100); }

class WindowBasesTest : public ::testing::Test {
 protected:
  void SetUp() override { qolWindowInfoList::Get().Clear(); }
  void TearDown() override { qolWindowInfoList::Get().Clear(); }

};

template <typename Window>
Window* MakeWindow(const wxString& keyword, wxWindow* parent = nullptr, bool centreWhenNew = true);

template <>
qolDialogBase* MakeWindow<qolDialogBase>(const wxString& keyword, wxWindow* parent, bool centreWhenNew) {
  return new qolDialogBase(parent, wxID_ANY, "Test dialog", keyword, wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER,
                           centreWhenNew);
}

template <>
qolFrameBase* MakeWindow<qolFrameBase>(const wxString& keyword, wxWindow* parent, bool centreWhenNew) {
  return new qolFrameBase(parent, wxID_ANY, "Test frame", keyword, wxDEFAULT_FRAME_STYLE, centreWhenNew);
}

// Opens a window of the keyword, moves and resizes it as the user would,
// closes it, and opens a second one of the same keyword after the list went
// through the settings store: the second one comes back at the same place.
template <typename Window>
void CheckGeometryRoundTrip(const wxString& keyword) {
  const wxPoint place(210, 140);
  const wxSize size(430, 290);
  Window* first = MakeWindow<Window>(keyword);
  first->Show();
  first->SetSize(place.x, place.y, size.x, size.y);
  ASSERT_TRUE(WaitFor([&] { return first->GetPosition() == place && first->GetSize() == size; }));
  first->Close(true);
  if (std::is_same<Window, qolDialogBase>::value) first->Destroy();
  Settle();

  const qolWindowInfo* info = qolWindowInfoList::Get().Find(keyword);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->posMargin, (qolPoint{place.x, place.y}));
  EXPECT_EQ(info->size, (qolSize{size.x, size.y}));
  EXPECT_FALSE(info->maximized);

  // The list goes through a settings store and back, as between two runs.
  wxStringInputStream empty("");
  wxFileConfig store(empty);
  ASSERT_TRUE(SaveLibrarySettings(store, "/veriza"));
  qolWindowInfoList::Get().Clear();
  LoadLibrarySettings(store, "/veriza");

  Window* second = MakeWindow<Window>(keyword);
  second->Show();
  EXPECT_TRUE(WaitFor([&] { return second->GetPosition() == place && second->GetSize() == size; }))
      << second->GetPosition().x << "," << second->GetPosition().y << " " << second->GetSize().x << "x"
      << second->GetSize().y;
  second->Destroy();
  Settle();
}
}  // namespace

TEST_F(WindowBasesTest, DialogComesBackWhereItWasClosed) { CheckGeometryRoundTrip<qolDialogBase>("TestDialog"); }

TEST_F(WindowBasesTest, FrameComesBackWhereItWasClosed) { CheckGeometryRoundTrip<qolFrameBase>("TestFrame"); }

// A place remembered beyond the right edge of the only display is brought
// back onto it by the window's own width.
TEST_F(WindowBasesTest, OffScreenPlaceIsFittedToTheDisplay) {
  ASSERT_EQ(wxDisplay::GetCount(), 1u);
  const wxRect screen = wxDisplay(0u).GetGeometry();
  qolWindowInfo& info = qolWindowInfoList::Get().FindOrAdd("FarAway");
  info.posMargin = qolPoint{screen.width + 3000, 40};
  info.size = qolSize{500, 260};
  auto* dialog = MakeWindow<qolDialogBase>("FarAway");
  dialog->Show();
  const wxPoint expected(screen.width - 500, 40);
  EXPECT_TRUE(WaitFor([&] { return dialog->GetPosition() == expected; })) << dialog->GetPosition().x;
  EXPECT_EQ(dialog->GetSize(), wxSize(500, 260));
  dialog->Destroy();
  Settle();
}

// Without a record a dialog is either centred on its parent or, without
// centre-when-new, opened 30 pixels right of and 60 below it; the margin it
// records is relative to the parent.
TEST_F(WindowBasesTest, NewDialogIsPlacedRelativeToItsParent) {
  auto* parent = new wxFrame(nullptr, wxID_ANY, "parent", wxPoint(100, 80), wxSize(600, 400));
  parent->Show();
  ASSERT_TRUE(WaitFor([&] { return parent->GetPosition() == wxPoint(100, 80); }));

  auto* offset = MakeWindow<qolDialogBase>("Offset", parent, false);
  offset->SetSize(200, 100);
  offset->Show();
  EXPECT_TRUE(WaitFor([&] { return offset->GetPosition() == wxPoint(130, 140); })) << offset->GetPosition().x;
  offset->Move(150, 170);
  ASSERT_TRUE(WaitFor([&] { return offset->GetPosition() == wxPoint(150, 170); }));
  offset->Destroy();
  const qolWindowInfo* info = qolWindowInfoList::Get().Find("Offset");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->posMargin, (qolPoint{50, 90}));

  auto* centred = MakeWindow<qolDialogBase>("Centred", parent, true);
  centred->SetSize(200, 100);
  centred->Show();
  const wxRect area = parent->GetRect();
  const wxPoint middle(area.x + (area.width - 200) / 2, area.y + (area.height - 100) / 2);
  EXPECT_TRUE(WaitFor([&] {
    const wxPoint at = centred->GetPosition();
    return std::abs(at.x - middle.x) <= 1 && std::abs(at.y - middle.y) <= 1;
  })) << centred->GetPosition().x << "," << centred->GetPosition().y;
  centred->Destroy();
  parent->Destroy();
  Settle();
}

// A modal dialog is placed from its record before its loop starts, and the
// place it has when the loop ends is recorded.
TEST_F(WindowBasesTest, ModalDialogRestoresAndRecords) {
  qolWindowInfo& info = qolWindowInfoList::Get().FindOrAdd("Modal");
  info.posMargin = qolPoint{60, 70};
  info.size = qolSize{320, 200};
  qolDialogBase dialog(nullptr, wxID_ANY, "Modal", "Modal", wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER);
  wxPoint seen;
  dialog.CallAfter([&] {
    seen = dialog.GetPosition();
    dialog.SetSize(90, 110, 340, 220);
    dialog.CallAfter([&] { dialog.EndModal(wxID_OK); });
  });
  EXPECT_EQ(dialog.ShowModal(), wxID_OK);
  EXPECT_EQ(seen, wxPoint(60, 70));
  const qolWindowInfo* after = qolWindowInfoList::Get().Find("Modal");
  ASSERT_NE(after, nullptr);
  EXPECT_EQ(after->posMargin, (qolPoint{90, 110}));
  EXPECT_EQ(after->size, (qolSize{340, 220}));
}

// The title names the window when no keyword is given; nothing is recorded
// before the window has been placed.
TEST_F(WindowBasesTest, KeywordFallsBackToTheTitle) {
  auto* dialog = new qolDialogBase(nullptr, wxID_ANY, "Titled", wxString());
  EXPECT_EQ(dialog->GetKeyword(dialog), "Titled");
  dialog->RecordGeometry(dialog);
  EXPECT_EQ(qolWindowInfoList::Get().Find("Titled"), nullptr);
  dialog->Show();
  dialog->Move(44, 55);
  dialog->Hide();
  const qolWindowInfo* info = qolWindowInfoList::Get().Find("Titled");
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->posMargin, (qolPoint{44, 55}));
  EXPECT_FALSE(info->size.IsSet());  // a fixed-size dialog keeps no size
  dialog->Destroy();
  Settle();
}
